#pragma once
// The single-mode stage carousel: drag the row of stage cards, and it snaps to the nearest card; before
// the first drag it glides to the card of the stage chosen last ("SaveMap").
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"

class MenuFocus;

class SwipeMenu final : public rl::Component {
  RL_COMPONENT(SwipeMenu)
  rl::GameObject* scrollBar = nullptr;
  rl::GameObject* map = nullptr;
  float scroll_pos = 0;
  std::vector<float> pos;
  rl::GameObject* LoadingPanel = nullptr;
  bool touch = false;
  /// The stage number of card 0: the cards are the stages in order, so the stored stage s is card s - 1.
  int firstStage = 1;

  void Start();
  void FixedUpdate();
  static void Bind(rl::Binder<SwipeMenu>& b);

private:
  rl::Ref<MenuFocus> focus_; // the menu's keyboard focus, found at first activation
};
