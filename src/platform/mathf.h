#pragma once
// Small numeric helpers shared by game code.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rl {

/// Moves a toward b by the fraction t, with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// Euler angles in degrees, each in [0, 360), applied z, then x, then y (so a pure z rotation reads back as z).
glm::vec3 EulerDegrees(const glm::quat& q);
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
/// Wraps an angle in degrees into [0, 360).
float Wrap360(float degrees);

} // namespace rl
