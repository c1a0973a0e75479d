#pragma once
// The vs and battle stage carousel: drag the row of stage cards and it settles on the nearest card.
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"

class MenuFocus;

class _2PSwipeMenu final : public rl::Component {
  RL_COMPONENT(_2PSwipeMenu)
  rl::GameObject* scrollBar = nullptr;
  rl::GameObject* map = nullptr;
  float scroll_pos = 0;
  std::vector<float> pos;
  rl::GameObject* LoadingPanel = nullptr;
  bool touch = false;

  void Start();
  void FixedUpdate();
  static void Bind(rl::Binder<_2PSwipeMenu>& b);

private:
  rl::Ref<MenuFocus> focus_; // the menu's keyboard focus, found at first activation
};
