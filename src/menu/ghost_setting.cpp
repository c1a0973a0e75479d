/*
 * Keeps one on/off choice in the store and mirrors it on a label. Any stored text but "False"
 * reads as on. Toggle must save before it calls Show, which reads the store again.
 */
#include "menu/ghost_setting.h"

#include "foundation/prefs.h"

namespace {
bool On() { return prefs::GetString(prefs::keys::GhostStatus) != "False"; }
} // namespace

void ghost_setting::Start() { Show(); }

void ghost_setting::Toggle() {
  prefs::SetString(prefs::keys::GhostStatus, On() ? "False" : "True");
  Show();
}

void ghost_setting::Show() {
  if (label) label->SetText(On() ? "GHOST: ON" : "GHOST: OFF");
}

void ghost_setting::Bind(rl::Binder<ghost_setting>& b) {
  b.field("label", &ghost_setting::label).handler("Toggle", &ghost_setting::Toggle);
}
