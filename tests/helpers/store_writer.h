#pragma once
// What the store writer's batch mode writes, shared by the writer and the kill test.
#include <string>

namespace rl::test {

inline constexpr int kBatchInts = 20;    // "b0".."b19" = the step
inline constexpr int kBatchStrings = 20; // "t0".."t19" = BatchText(step)

// Long enough that one batch spans several pages of the file.
inline std::string BatchText(int step) { return "batch " + std::to_string(step) + " çğış " + std::string(300, 'x'); }

} // namespace rl::test
