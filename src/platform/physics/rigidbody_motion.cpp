// Rigidbody: velocities, forces, torques and moves.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/time.h"

namespace rl {

// Reads and changes a body's motion. Getters ask the Box2D body when there is one and otherwise
// fall back on the transform or on the pending velocities. A push is first cut to its mode's bound
// and turned into a force or an impulse. Forces and torques add up in stepForce_ and stepTorque_
// and are queued with the world, while impulses act on the body at once, after which HoldSpeeds
// trims the speeds that result. Pushes do nothing without a dynamic body.
glm::vec2 Rigidbody::physicsPosition() const {
  if (const b2Body* b = B(body_)) return glm::vec2(b->GetPosition().x, b->GetPosition().y);
  return glm::vec2(transform().position());
}

float Rigidbody::physicsAngle() const {
  if (const b2Body* b = B(body_)) return b->GetAngle();
  return glm::eulerAngles(transform().rotation()).z;
}

glm::vec3 Rigidbody::velocity() const {
  if (const b2Body* b = B(body_)) return glm::vec3(b->GetLinearVelocity().x, b->GetLinearVelocity().y, 0.0f);
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!Finite(v)) {
    LogOnce("rb-velocity", "Rigidbody: velocity must be finite; ignored.");
    return;
  }
  glm::vec2 u(v.x, v.y);
  if (ClampLength(u, Physics::kMaxSpeed)) LogOnce("rb-speed", "Rigidbody: speed above 1,000 m/s; clamped.");
  // Kept even while a body exists: EnsureBody starts a new body with this velocity, so one set
  // before there is a body is not lost.
  pendingVelocity_ = glm::vec3(u, 0.0f);
  if (b2Body* b = B(body_)) b->SetLinearVelocity(ToB2(u));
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
  // Only the spin about z exists in the plane. SetMaxAngularVelocity refuses negative values, so
  // the two bounds stay in order.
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
  glm::vec2 v(f.x, f.y);
  // From here v is a force or an impulse: the mass-independent modes have been multiplied by the
  // mass, which leaves two cases.
  bool cut = BoundForce(v, mode);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    // The sum has its own bound, since several forces that each pass BoundForce could together
    // exceed it. With |= the force is added even when cut is already true.
    cut |= AddClamped(stepForce_, v, MaxStepForce());
    QueueForces();
  } else {
    b->ApplyLinearImpulseToCenter(ToB2(v), true);
    // An allowed impulse can still push a moving body too far: 700 m/s on top of 800 gives 1,500,
    // which is brought back to 1,000.
    cut |= HoldSpeeds();
  }
  if (cut) LogBound();
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint, ForceMode mode) {
  if (!Finite(f) || !Finite(worldPoint)) {
    LogOnce("rb-force-at", "Rigidbody: AddForceAtPosition with a non-finite force or point; ignored.");
    return;
  }
  b2Body* b = B(body_);
  if (!b || b->GetType() != b2_dynamicBody) return;
  glm::vec2 point(worldPoint.x, worldPoint.y);
  if (ClampToWorld(point)) LogOnce("rb-force-point", "Rigidbody: AddForceAtPosition point past 100 km; clamped.");
  glm::vec2 v(f.x, f.y);
  bool cut = BoundForce(v, mode);
  const b2Vec2 c = b->GetWorldCenter();
  // Lever arm from the centre of mass, not the body's origin, so a force through the centre gives
  // no torque.
  const glm::vec2 r(point.x - c.x, point.y - c.y);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    cut |= AddClamped(stepForce_, v, MaxStepForce());
    // Bounded apart from the force, because a long arm can turn a modest force into a huge torque.
    if (!b->IsFixedRotation()) cut |= AddClamped(stepTorque_, Cross(r, v), MaxStepTorque());
    QueueForces();
  } else {
    b->ApplyLinearImpulse(ToB2(v), ToB2(point), true);
    cut |= HoldSpeeds();
  }
  if (cut) LogBound();
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  if (!Finite(t)) {
    LogOnce("rb-torque", "Rigidbody: AddTorque with a non-finite torque; ignored.");
    return;
  }
  b2Body* b = B(body_);
  // A body with fixed rotation has no inertia to turn against, so torques are dropped here.
  if (!b || b->GetType() != b2_dynamicBody || b->IsFixedRotation()) return;
  float z = t.z;
  bool cut = BoundTorque(z, mode);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    cut |= AddClamped(stepTorque_, z, MaxStepTorque());
    QueueForces();
  } else {
    b->ApplyAngularImpulse(z, true);
    cut |= HoldSpeeds();
  }
  if (cut) LogBound();
}

void Rigidbody::AddRelativeTorque(const glm::vec3& t, ForceMode mode) {
  if (!Finite(t)) {
    LogOnce("rb-torque", "Rigidbody: AddTorque with a non-finite torque; ignored.");
    return;
  }
  // Turns the torque from local to world axes; AddTorque then uses only its z. On an object turned
  // 180 degrees about x, a local (0, 0, 5) becomes -5 about world z.
  AddTorque(transform().rotation() * t, mode);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (const b2Body* b = B(body_))
    return glm::vec3(b->GetWorldCenter().x, b->GetWorldCenter().y, transform().position().z);
  // Without a body, an unset centre of mass counts as the object's own origin.
  return transform().TransformPoint(centerOfMass_.value_or(glm::vec3(0.0f)));
}

void Rigidbody::MovePosition(const glm::vec3& to) {
  if (!Finite(to)) {
    LogOnce("rb-move", "Rigidbody: MovePosition to a non-finite point; ignored.");
    return;
  }
  glm::vec2 xy(to.x, to.y);
  if (ClampToWorld(xy)) LogOnce("rb-move-far", "Rigidbody: MovePosition past 100 km; clamped.");
  const glm::vec3 p(xy, to.z);
  b2Body* b = B(body_);
  // Box2D does not let a body be moved while its world is locked, so in that case only the
  // transform is written.
  if (!b || b->GetWorld()->IsLocked()) {
    transform().SetPosition(p);
    return;
  }
  const b2Vec2 bp(p.x, p.y);
  b->SetTransform(bp, b->GetAngle());
  b->SetAwake(true);
  transform().SetPosition(p);
  if (link_) {
    // Previous and current pose are made equal so that no blend runs between the old place and the
    // new one. The hash is taken after SetPosition, so it describes the new pose.
    link_->prevPos = link_->currPos = bp;
    link_->prevAngle = link_->currAngle = b->GetAngle();
    link_->blended = false;
    link_->hash = PoseHash(transform());
  }
}

// ---- bounds ----

float Rigidbody::MaxStepForce() const {
  // The force that takes the body from rest to top speed in one step: 2 kg at a 0.02 s step gives
  // 2 * 1000 / 0.02 = 100,000 N. The 1 ms floor avoids a division by zero. The caller must have
  // checked that a body exists.
  return B(body_)->GetMass() * Physics::kMaxSpeed / std::max(Time::fixedDeltaTime(), 1e-3f);
}

float Rigidbody::MaxStepTorque() const {
  return InertiaAboutCenter() * Physics::kMaxAngularSpeed / std::max(Time::fixedDeltaTime(), 1e-3f);
}

bool Rigidbody::BoundForce(glm::vec2& v, ForceMode mode) const {
  const float m = B(body_)->GetMass();
  const float step = std::max(Time::fixedDeltaTime(), 1e-3f);
  bool cut = false;
  switch (mode) {
    case ForceMode::Force:
      cut = ClampLength(v, MaxStepForce());
      break;
    case ForceMode::Acceleration:
      // Cut before the mass goes in, so the bound is in the mode's own unit: at a 0.02 s step,
      // 50,000 m/s^2 whatever the body weighs.
      cut = ClampLength(v, Physics::kMaxSpeed / step);
      v *= m;
      break;
    case ForceMode::Impulse:
      cut = ClampLength(v, m * Physics::kMaxSpeed);
      break;
    case ForceMode::VelocityChange:
      cut = ClampLength(v, Physics::kMaxSpeed);
      v *= m;
      break;
  }
  return cut;
}

bool Rigidbody::BoundTorque(float& z, ForceMode mode) const {
  // Mass-independent torques scale by the inertia about the centre of mass, not the body origin.
  const float inertia = InertiaAboutCenter();
  const float step = std::max(Time::fixedDeltaTime(), 1e-3f);
  float bound = 0;
  switch (mode) {
    case ForceMode::Force:
      bound = MaxStepTorque();
      break;
    case ForceMode::Acceleration:
      bound = Physics::kMaxAngularSpeed / step;
      break;
    case ForceMode::Impulse:
      bound = inertia * Physics::kMaxAngularSpeed;
      break;
    case ForceMode::VelocityChange:
      bound = Physics::kMaxAngularSpeed;
      break;
  }
  const bool cut = std::abs(z) > bound;
  // Keeps the direction of the turn and cuts only its size.
  if (cut) z = z > 0 ? bound : -bound;
  // Done after the cut, whose bound holds no inertia in these two modes. A velocity change of 2
  // rad/s at inertia 0.5 becomes an angular impulse of 1.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) z *= inertia;
  return cut;
}

// Trims what an impulse has just done to the body. The result reports only a cut in linear speed;
// a spin held to maxAngularVelocity_ is not reported.
bool Rigidbody::HoldSpeeds() {
  b2Body* b = B(body_);
  glm::vec2 v(b->GetLinearVelocity().x, b->GetLinearVelocity().y);
  const bool fast = ClampLength(v, Physics::kMaxSpeed);
  if (fast) b->SetLinearVelocity(ToB2(v));
  const float w = b->GetAngularVelocity();
  if (std::abs(w) > maxAngularVelocity_) b->SetAngularVelocity(w > 0 ? maxAngularVelocity_ : -maxAngularVelocity_);
  return fast;
}

void Rigidbody::LogBound() {
  LogOnce("rb-force-bound",
          "Rigidbody: a force, torque or impulse past what a step can take (1,000 m/s or rad/s in a step); clamped.");
}

} // namespace rl
