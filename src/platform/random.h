#pragma once
// The one engine random source. Seed it once (command line, tests) and every run repeats.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace rl {

class Random {
public:
  static void Seed(uint64_t seed);
  /// whole number in [min, max): the upper bound is never drawn; min when max <= min
  static int Range(int min, int max);
  /// real number in [min, max]: both bounds can be drawn
  static float Range(float min, float max);
  /// real number in [0, 1]
  static float value();
  /// 64 raw bits
  static uint64_t Draw64();
  /// The source's whole state as text, and back (false, and nothing changed, for text that is not one).
  static std::string SaveState();
  static bool RestoreState(std::string_view text);
  /// Trades the source's whole state with `other`: a scene built over several frames draws from its own.
  static void Swap(std::mt19937_64& other);

private:
  static std::mt19937_64& Engine();
};

} // namespace rl
