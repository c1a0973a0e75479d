// Rigidbody: velocities, forces, torques and moves.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {

glm::vec3 Rigidbody::velocity() const {
  if (const b2Body* b = B(body_)) return glm::vec3(b->GetLinearVelocity().x, b->GetLinearVelocity().y, 0.0f);
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!Finite(v)) {
    LogOnce("rb-velocity", "Rigidbody: velocity must be finite; ignored.");
    return;
  }
  pendingVelocity_ = glm::vec3(v.x, v.y, 0.0f);
  if (b2Body* b = B(body_)) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (const b2Body* b = B(body_)) return glm::vec3(0.0f, 0.0f, b->GetAngularVelocity());
  return glm::vec3(0.0f, 0.0f, pendingAngular_);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (!Finite(w)) {
    LogOnce("rb-angular", "Rigidbody: angular velocity must be finite; ignored.");
    return;
  }
  pendingAngular_ = std::clamp(w.z, -maxAngularVelocity_, maxAngularVelocity_);
  if (b2Body* b = B(body_)) b->SetAngularVelocity(pendingAngular_);
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  if (!Finite(f)) {
    LogOnce("rb-force", "Rigidbody: AddForce with a non-finite force; ignored.");
    return;
  }
  b2Body* b = B(body_);
  if (!b || b->GetType() != b2_dynamicBody) return;
  const glm::vec2 v(f.x, f.y);
  switch (mode) {
    case ForceMode::Force: stepForce_ += v; QueueForces(); break;
    case ForceMode::Acceleration: stepForce_ += v * b->GetMass(); QueueForces(); break;
    case ForceMode::Impulse: b->ApplyLinearImpulseToCenter(ToB2(v), true); break;
    case ForceMode::VelocityChange: b->ApplyLinearImpulseToCenter(ToB2(v * b->GetMass()), true); break;
  }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint, ForceMode mode) {
  if (!Finite(f) || !Finite(worldPoint)) {
    LogOnce("rb-force-at", "Rigidbody: AddForceAtPosition with a non-finite force or point; ignored.");
    return;
  }
  b2Body* b = B(body_);
  if (!b || b->GetType() != b2_dynamicBody) return;
  glm::vec2 v(f.x, f.y);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) v *= b->GetMass();
  const b2Vec2 c = b->GetWorldCenter();
  const glm::vec2 r(worldPoint.x - c.x, worldPoint.y - c.y);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    stepForce_ += v;
    if (!b->IsFixedRotation()) stepTorque_ += Cross(r, v);
    QueueForces();
  } else {
    b->ApplyLinearImpulse(ToB2(v), b2Vec2(worldPoint.x, worldPoint.y), true);
    const float w = b->GetAngularVelocity();
    if (std::abs(w) > maxAngularVelocity_) b->SetAngularVelocity(w > 0 ? maxAngularVelocity_ : -maxAngularVelocity_);
  }
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  if (!Finite(t)) {
    LogOnce("rb-torque", "Rigidbody: AddTorque with a non-finite torque; ignored.");
    return;
  }
  b2Body* b = B(body_);
  if (!b || b->GetType() != b2_dynamicBody || b->IsFixedRotation()) return;
  float z = t.z;
  // Mass-independent torques scale by the inertia about the centre of mass, not the body origin.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) z *= InertiaAboutCenter();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    stepTorque_ += z;
    QueueForces();
  } else {
    b->ApplyAngularImpulse(z, true);
    const float w = b->GetAngularVelocity();
    if (std::abs(w) > maxAngularVelocity_) b->SetAngularVelocity(w > 0 ? maxAngularVelocity_ : -maxAngularVelocity_);
  }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& t, ForceMode mode) {
  if (!Finite(t)) {
    LogOnce("rb-torque", "Rigidbody: AddTorque with a non-finite torque; ignored.");
    return;
  }
  AddTorque(transform().rotation() * t, mode);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (const b2Body* b = B(body_)) return glm::vec3(b->GetWorldCenter().x, b->GetWorldCenter().y, transform().position().z);
  return transform().TransformPoint(centerOfMass_.value_or(glm::vec3(0.0f)));
}

void Rigidbody::MovePosition(const glm::vec3& p) {
  if (!Finite(p)) {
    LogOnce("rb-move", "Rigidbody: MovePosition to a non-finite point; ignored.");
    return;
  }
  b2Body* b = B(body_);
  if (!b || b->GetWorld()->IsLocked()) {
    transform().SetPosition(p);
    return;
  }
  const b2Vec2 bp(p.x, p.y);
  b->SetTransform(bp, b->GetAngle());
  b->SetAwake(true);
  transform().SetPosition(p);
  if (link_) {
    link_->prevPos = link_->currPos = bp;
    link_->prevAngle = link_->currAngle = b->GetAngle();
    link_->blended = false;
    link_->hash = PoseHash(transform());
  }
}

} // namespace rl
