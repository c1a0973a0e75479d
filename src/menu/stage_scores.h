#pragma once
// The best distance and the next milestone of one stage on a vs or battle stage card, read from the
// store every frame as the single-mode cards' labels are.
#include "platform/game_object.h"
#include "platform/ui.h"

class StageScores final : public rl::Component {
  RL_COMPONENT(StageScores)
  int stage = 1; // scene number, 1 to 5
  rl::Text* best = nullptr;
  rl::Text* milestone = nullptr;

  void Update();
  static void Bind(rl::Binder<StageScores>& b);
};
