/*
 * Brings angles into the range from 0 up to, but not including, 360 and converts between Euler
 * degrees and quaternions, turning about z first, then x, then y.
 */
#include "platform/mathf.h"

#include <glm/gtc/constants.hpp>

namespace rl {

float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative angle such as -1e-9 rounds to exactly 360 after the addition above; this makes
  // it 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

glm::quat QuatFromEulerDegrees(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 EulerDegrees(const glm::quat& qIn) {
  const glm::quat q = glm::normalize(qIn);
  // Decompose q = qy * qx * qz.
  const glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; m[2] is the third column.
  const float sx = -m[2][1];
  float x, y, z;
  // Near x = ±90 degrees, y and z turn about the same axis, so the other branch gives the whole
  // turn to y.
  if (std::abs(sx) < 0.9999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

} // namespace rl
