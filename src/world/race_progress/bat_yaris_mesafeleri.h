#pragma once
// The progress bar of a race against three computer vehicles: marker 3 the player, markers 2, 1 and 0 the
// battle's cars 0, 1 and 2. The finish is looked up once, on first activation, so the race track must be
// laid before this bar first becomes active.
#include "platform/game_object.h"

class bat_yaris_mesafeleri final : public rl::Component {
  RL_COMPONENT(bat_yaris_mesafeleri)
  rl::GameObject* canvas = nullptr;
  rl::GameObject* Finish = nullptr;

  void Start();
  void Update();
  static void Bind(rl::Binder<bat_yaris_mesafeleri>& b);
};
