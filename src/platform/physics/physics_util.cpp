/*
 * Turns 3D transforms into the flat poses Box2D works with and back, and keeps values within
 * bounds. PoseHash lets the world tell its own writes from moves made by code: it stores the hash
 * after a write and compares later. AngleOf and WritePose are the two directions of the pose link.
 * The clamping helpers change their argument in place and report whether they took the bounded
 * path.
 */
#include "platform/physics/physics_util.h"

#include <cmath>

#include "platform/log.h"

namespace rl {

// ---- pose helpers ----

uint64_t PoseHash(const Transform& t) {
  // Versions only grow, and re-parenting touches the child, so a change anywhere up the chain changes this.
  uint64_t h = 1469598103934665603ull;
  for (const Transform* p = &t; p; p = p->parent()) {
    h = (h ^ p->version()) * 1099511628211ull;
    // The address is mixed in too, so a new parent with the same version number still changes the
    // result.
    h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
  }
  return h;
}

b2Vec2 ToB2(const glm::vec2& v) { return b2Vec2(v.x, v.y); }
bool Finite(float v) { return std::isfinite(v); }
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float AngleOf(const Transform& t) {
  // Follows where the x axis lands, so a quarter turn gives (0, 1, 0) and pi/2; the result stays
  // within -pi to pi.
  const glm::vec3 x = t.rotation() * glm::vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

void WritePose(Transform& t, b2Vec2 p, float angle) {
  const glm::quat q = glm::angleAxis(angle, glm::vec3(0, 0, 1));
  if (!t.parent()) {
    t.SetLocalPosition(glm::vec3(p.x, p.y, t.localPosition().z));
    t.SetLocalRotation(q);
  } else {
    // The body knows nothing of depth, so the world z is read first and written back unchanged.
    const float z = t.position().z;
    t.SetPositionAndRotation(glm::vec3(p.x, p.y, z), q);
  }
}

// ---- bounds ----

bool ClampLength(glm::vec2& v, float max) {
  const double x = v.x, y = v.y, m = max;
  const double length2 = x * x + y * y;
  if (length2 <= m * m) return false;
  // The vector (30, 40) with max 10 gets scale 0.2 and becomes (6, 8).
  const double scale = m / std::sqrt(length2);
  v = glm::vec2(static_cast<float>(x * scale), static_cast<float>(y * scale));
  return true;
}

bool AddClamped(glm::vec2& sum, glm::vec2 add, float max) {
  const glm::vec2 plain = sum + add;
  const double x = plain.x, y = plain.y, m = max;
  if (std::isfinite(plain.x) && std::isfinite(plain.y) && x * x + y * y <= m * m) {
    sum = plain; // the usual case, in floats as ever
    return false;
  }
  glm::dvec2 exact = glm::dvec2(sum) + glm::dvec2(add);
  const double length = glm::length(exact);
  // Float rounding alone can lead here, so the exact length may still be within the bound.
  if (length > m) exact *= m / length;
  sum = glm::vec2(exact);
  return true;
}

bool AddClamped(float& sum, float add, float max) {
  const double exact = static_cast<double>(sum) + add;
  const float plain = sum + add;
  if (std::abs(exact) <= max) {
    sum = plain;
    return false;
  }
  sum = exact > 0 ? max : -max;
  return true;
}

bool ClampToWorld(glm::vec2& p) {
  if (WithinWorld(p)) return false;
  p = glm::clamp(p, glm::vec2(-Physics::kWorldExtent), glm::vec2(Physics::kWorldExtent));
  return true;
}

bool PlaceInWorld(glm::vec2& p) {
  if (!ClampToWorld(p)) return false;
  LogOnce("physics-far-pose", "Physics: an object with a body was placed past 100 km; clamped.");
  return true;
}

} // namespace rl
