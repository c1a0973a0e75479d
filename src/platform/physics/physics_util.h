#pragma once
// Small helpers shared by the physics files: Box2D casts, poses and finiteness checks.
// Internal to the engine layer (it pulls in Box2D).
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

#include "platform/physics.h"

namespace rl {

class PhysicsWorld;

inline b2Body* B(void* p) { return static_cast<b2Body*>(p); }
inline const b2Body* B(const void* p) { return static_cast<const b2Body*>(p); }
inline Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
inline float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

/// Fingerprint of a transform chain: changes when any transform up the chain changes.
uint64_t PoseHash(const Transform& t);
b2Vec2 ToB2(const glm::vec2& v);
bool Finite(const glm::vec3& v);
bool Finite(float v);
/// The rotation about z, radians.
float AngleOf(const Transform& t);
void WritePose(Transform& t, b2Vec2 p, float angle);

// Bounds (see Physics::kMaxSpeed and the rest). Each returns whether it had to cut; sums and lengths of
// huge values are taken in double so that they cannot overflow.
/// Cuts v to a length of at most `max`, keeping its direction.
bool ClampLength(glm::vec2& v, float max);
/// sum += add, the result cut to a length of at most `max`.
bool AddClamped(glm::vec2& sum, glm::vec2 add, float max);
bool AddClamped(float& sum, float add, float max);
/// Cuts x and y to within Physics::kWorldExtent.
bool ClampToWorld(glm::vec2& p);
/// The same for a body's position, with the log line.
bool PlaceInWorld(glm::vec2& p);
[[nodiscard]] inline bool WithinWorld(glm::vec2 p) {
  return std::abs(p.x) <= Physics::kWorldExtent && std::abs(p.y) <= Physics::kWorldExtent;
}

} // namespace rl
