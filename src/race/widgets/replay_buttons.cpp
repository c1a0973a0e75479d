/*
 * Passes the two button presses on to the replay hooks; a press whose hook is unset does nothing.
 */
#include "race/widgets/replay_buttons.h"

#include "foundation/replay_hooks.h"
#include "platform/ui.h"

void ReplayButtons::SaveReplay() {
  if (saved_ || !replay_hooks::saveRun) return;
  // Marked only after the hook check, so a press made while no hook is set does not use up the one
  // save.
  saved_ = true;
  replay_hooks::saveRun();
  if (saveButton) {
    if (auto* label = saveButton->GetComponentInChildren<rl::Text>()) label->SetText("SAVED");
  }
}

void ReplayButtons::WatchReplay() {
  if (replay_hooks::watchRun) replay_hooks::watchRun();
}

void ReplayButtons::Bind(rl::Binder<ReplayButtons>& b) {
  b.field("saveButton", &ReplayButtons::saveButton)
      .handler("SaveReplay", &ReplayButtons::SaveReplay)
      .handler("WatchReplay", &ReplayButtons::WatchReplay);
}
