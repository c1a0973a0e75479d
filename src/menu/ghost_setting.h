#pragma once
// The settings switch for the ghost of the best run: on unless the player turned it off.
#include "platform/game_object.h"
#include "platform/ui.h"

class ghost_setting final : public rl::Component {
  RL_COMPONENT(ghost_setting)
  rl::Text* label = nullptr; // "GHOST: ON" / "GHOST: OFF"
  void Start();
  void Toggle();
  static void Bind(rl::Binder<ghost_setting>& b);

private:
  void Show();
};
