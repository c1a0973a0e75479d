#pragma once
// The progress bar of a race against one computer vehicle: marker 1 the player, marker 0 the opponent.
#include "platform/game_object.h"

class vs_yaris_mesafeleri final : public rl::Component {
  RL_COMPONENT(vs_yaris_mesafeleri)
  rl::GameObject* canvas = nullptr;
  /// the object tagged "Finish"; its first child stands on the finish line
  rl::GameObject* Finish = nullptr;

  void Update();
  static void Bind(rl::Binder<vs_yaris_mesafeleri>& b);
};
