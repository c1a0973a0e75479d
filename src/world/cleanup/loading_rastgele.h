#pragma once
// Shows one loading panel, drawn at random, each time it is enabled; it never hides any.
#include <vector>

#include "platform/game_object.h"

class loading_rastgele final : public rl::Component {
  RL_COMPONENT(loading_rastgele)
  std::vector<rl::GameObject*> loading_panel;
  void OnEnable();
  static void Bind(rl::Binder<loading_rastgele>& b);
};
