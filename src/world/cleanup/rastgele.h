#pragma once
// Puts its object at one of the given points, drawn afresh each time it is enabled.
#include <vector>

#include "platform/game_object.h"

class rastgele final : public rl::Component {
  RL_COMPONENT(rastgele)
  std::vector<rl::GameObject*> point;
  void OnEnable();
  static void Bind(rl::Binder<rastgele>& b);
};
