/*
 * Draws random numbers from one shared engine with a fixed starting seed, so the same calls in the
 * same order give the same values. Its state can be saved, restored or swapped.
 */
#include "platform/random.h"

#include <sstream>

namespace rl {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(20261229u);
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

uint64_t Random::Draw64() { return Engine()(); }

std::string Random::SaveState() {
  std::ostringstream out;
  out << Engine();
  return out.str();
}

// Reads into a scratch engine first, so unreadable text leaves the shared one as it was.
bool Random::RestoreState(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::mt19937_64 e;
  in >> e;
  if (in.fail()) return false;
  Engine() = e;
  return true;
}

void Random::Swap(std::mt19937_64& other) { std::swap(Engine(), other); }

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so the sequence does not advance. Otherwise max is
  // excluded: Range(0, 3) gives 0, 1 or 2.
  if (max <= min) return min;
  std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
  return static_cast<int>(d(Engine()));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  const uint64_t bits = Engine()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / double((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

} // namespace rl
