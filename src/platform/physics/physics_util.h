#pragma once
// Small helpers shared by the physics files: Box2D casts, poses and finiteness checks.
// Internal to the engine layer (it pulls in Box2D).
#include <box2d/box2d.h>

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

} // namespace rl
