#pragma once
// The one engine random source. Seed it once (command line, tests) and every run repeats.
#include <cstdint>
#include <random>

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

private:
  static std::mt19937_64& Engine();
};

} // namespace rl
