/*
 * Reads the saved setting on every pulse, so switching vibration off or on applies from the next
 * one.
 */
#include "vehicle/rumble.h"

#include "foundation/prefs.h"
#include "platform/rumble.h"

namespace vehicle_rumble {
namespace {
bool Enabled() { return prefs::GetString(prefs::keys::Vibrate) != "False"; }
} // namespace

void Strong() {
  if (Enabled()) rl::Rumble::Play(1.0f, 1.0f, 0.35f);
}
void Light() {
  if (Enabled()) rl::Rumble::Play(0.25f, 0.4f, 0.12f);
}
} // namespace vehicle_rumble
