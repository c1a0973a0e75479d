/*
 * Sends a rumble pulse to the first game controller SDL can open and counts the pulses SDL
 * accepts. The request is remembered before any check, so last() reports it even with no
 * controller connected.
 */
#include "platform/rumble.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input.h"

namespace rl {
namespace {
uint64_t delivered_ = 0;
Rumble::Pulse last_;

// Scales 0 to 1 onto SDL's 16-bit range, dropping the fraction: 0.5 gives 32767.
Uint16 Motor(float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 0xFFFF); }
} // namespace

void Rumble::Play(float low, float high, float seconds) {
  last_ = {low, high, seconds};
  if (!Input::controllerConnected() || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  // The display holds the controller open; opening it again here only takes another reference.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (!pad) continue;
    // Durations are held to 10 seconds, so 12 becomes 10000 ms.
    const Uint32 ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 10.0f) * 1000);
    if (SDL_GameControllerRumble(pad, Motor(low), Motor(high), ms) == 0) ++delivered_;
    SDL_GameControllerClose(pad);
    return;
  }
}

uint64_t Rumble::delivered() { return delivered_; }
Rumble::Pulse Rumble::last() { return last_; }
void Rumble::Reset() {
  delivered_ = 0;
  last_ = {};
}

} // namespace rl
