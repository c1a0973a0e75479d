#pragma once
#include "platform/game_object.h"

/// The live distance of the run ("123 M") on this object's label, read from the race manager.
class DistanceLabel final : public rl::Component {
  RL_COMPONENT(DistanceLabel)
  rl::GameObject* canvas = nullptr;
  void Start();
  void Update();
  static void Bind(rl::Binder<DistanceLabel>& b);
};
