#pragma once
// A panel that drops in from above each time it is shown and settles at its resting place.
#include "platform/game_object.h"

class gradientKontrol final : public rl::Component {
  RL_COMPONENT(gradientKontrol)
  float speed = 3000; // units per second

  void OnEnable();
  void Update();
  static void Bind(rl::Binder<gradientKontrol>& b);
};
