#pragma once
#include <glm/vec4.hpp>

namespace rl {
/// red, green, blue, alpha; 0 to 1 for display (values above 1 are allowed and clamped when drawn)
using Color = glm::vec4;
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
} // namespace rl
