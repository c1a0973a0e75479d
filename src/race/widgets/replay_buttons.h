#pragma once
#include "platform/game_object.h"

/// The end panel's replay buttons: "SaveReplay" keeps the run driven so far, "WatchReplay" watches it from
/// its start. The program carries both out after the frame (see foundation/replay_hooks.h).
class ReplayButtons final : public rl::Component {
  RL_COMPONENT(ReplayButtons)
  rl::GameObject* saveButton = nullptr; // its caption reads "SAVED" once the run is kept
  void SaveReplay();
  void WatchReplay();
  static void Bind(rl::Binder<ReplayButtons>& b);

private:
  bool saved_ = false; // one copy per run: a second press would keep the same run twice
};
