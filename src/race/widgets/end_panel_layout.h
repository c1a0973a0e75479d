#pragma once
#include "platform/game_object.h"

/// Keeps the single-mode end panel centred. Its results card sits left of centre beside the continue
/// choices; once the game moves the choices card aside (no continue left) or hides its choices, the
/// results card moves to the centre and the empty choices card goes.
class EndPanelLayout final : public rl::Component {
  RL_COMPONENT(EndPanelLayout)
  rl::GameObject* results = nullptr; // the results card
  rl::GameObject* choices = nullptr; // the continue card (the panel's second child)
  rl::GameObject* choiceButtons = nullptr;
  /// the results card's anchored x beside the choices, reference pixels
  float besideX = -210;
  void LateUpdate();
  static void Bind(rl::Binder<EndPanelLayout>& b);
};
