#pragma once
// Removes an effect once it has shrunk away: when `coin` is "coin" and the first child's x scale is 0.
#include <string>

#include "platform/game_object.h"

class DestroyScript final : public rl::Component {
  RL_COMPONENT(DestroyScript)
  std::string coin;
  void Update();
  static void Bind(rl::Binder<DestroyScript>& b);
};
