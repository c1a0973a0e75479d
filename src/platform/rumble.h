#pragma once
// Game controller rumble. Nothing happens without a connected controller, and never in headless runs
// (the controller subsystem is not started there).
#include <cstdint>

namespace rl {

class Rumble {
public:
  /// Runs the low- and high-frequency motors at `low` and `high` (0 to 1) for `seconds`; a new pulse
  /// replaces the running one.
  static void Play(float low, float high, float seconds);
  /// Pulses that reached a controller since start-up, and the last one asked for (reached or not).
  struct Pulse {
    float low = 0, high = 0, seconds = 0;
  };
  [[nodiscard]] static uint64_t delivered();
  [[nodiscard]] static Pulse last();
  static void Reset();
};

} // namespace rl
