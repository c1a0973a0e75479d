#include "platform/physics/physics_util.h"

#include <cmath>

namespace rl {

// ---- pose helpers ----

uint64_t PoseHash(const Transform& t) {
  // Versions only grow, and re-parenting touches the child, so a change anywhere up the chain changes this.
  uint64_t h = 1469598103934665603ull;
  for (const Transform* p = &t; p; p = p->parent()) {
    h = (h ^ p->version()) * 1099511628211ull;
    h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
  }
  return h;
}

b2Vec2 ToB2(const glm::vec2& v) { return b2Vec2(v.x, v.y); }
bool Finite(float v) { return std::isfinite(v); }
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float AngleOf(const Transform& t) {
  const glm::vec3 x = t.rotation() * glm::vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

void WritePose(Transform& t, b2Vec2 p, float angle) {
  const glm::quat q = glm::angleAxis(angle, glm::vec3(0, 0, 1));
  if (!t.parent()) {
    t.SetLocalPosition(glm::vec3(p.x, p.y, t.localPosition().z));
    t.SetLocalRotation(q);
  } else {
    const float z = t.position().z;
    t.SetPositionAndRotation(glm::vec3(p.x, p.y, z), q);
  }
}
} // namespace rl
