#pragma once
#include "platform/game_object.h"

/// Removes copies of a template (objects named "...(Clone)") after `lifetime` seconds; the template stays.
class AutoDestroy final : public rl::Component {
  RL_COMPONENT(AutoDestroy)
  float lifetime = 1;
  void Start();
  static void Bind(rl::Binder<AutoDestroy>& b);
};
