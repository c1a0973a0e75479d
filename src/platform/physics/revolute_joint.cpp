// The hinge joint: a body turning about an anchor on another body or on the world, with limits and a motor.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {

// Copies the settings only. The measured anchor, the reference angle and the anchored_ flag are
// not taken from the source, while connectedBody still points at the same body.
RevoluteJoint::RevoluteJoint(const RevoluteJoint& o)
    : Joint(o),
      connectedBody(o.connectedBody),
      anchor(o.anchor),
      connectedAnchor(o.connectedAnchor),
      autoConfigureConnectedAnchor(o.autoConfigureConnectedAnchor),
      enableLimit_(o.enableLimit_),
      lowerAngle_(o.lowerAngle_),
      upperAngle_(o.upperAngle_),
      enableMotor_(o.enableMotor_),
      motorSpeed_(o.motorSpeed_),
      maxMotorTorque_(o.maxMotorTorque_) {}

void RevoluteJoint::EnableLimit(bool on) {
  // The setters store first and then apply, so they also work before a joint exists: Create
  // applies the stored values later.
  enableLimit_ = on;
  ApplyLimits();
}

void RevoluteJoint::SetLimits(float lowerDegrees, float upperDegrees) {
  // A rejected call changes neither limit.
  if (!std::isfinite(lowerDegrees) || !std::isfinite(upperDegrees)) {
    LogOnce("revolute-limits", "RevoluteJoint: limits must be finite; ignored.");
    return;
  }
  lowerAngle_ = lowerDegrees;
  upperAngle_ = upperDegrees;
  ApplyLimits();
}

void RevoluteJoint::EnableMotor(bool on) {
  enableMotor_ = on;
  ApplyMotor();
}

void RevoluteJoint::SetMotor(float degreesPerSecond, float maxTorque) {
  if (!std::isfinite(degreesPerSecond) || !std::isfinite(maxTorque) || maxTorque < 0) {
    LogOnce("revolute-motor", "RevoluteJoint: motor speed and torque must be finite, the torque 0 or more; ignored.");
    return;
  }
  // The bound is kept in radians but this interface takes degrees, so convert before comparing.
  const float fastest = glm::degrees(Physics::kMaxAngularSpeed);
  if (std::abs(degreesPerSecond) > fastest) {
    LogOnce("revolute-motor-bound", "RevoluteJoint: motor speed above 1,000 rad/s; clamped.");
    degreesPerSecond = std::clamp(degreesPerSecond, -fastest, fastest);
  }
  motorSpeed_ = degreesPerSecond;
  maxMotorTorque_ = maxTorque;
  ApplyMotor();
}

void RevoluteJoint::ApplyLimits() {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  if (!j) return;
  j->EnableLimit(enableLimit_);
  // Box2D requires lower <= upper, so the pair is ordered here and the stored values stay as
  // given: 30 and -10 become -10 to 30.
  j->SetLimits(glm::radians(std::min(lowerAngle_, upperAngle_)), glm::radians(std::max(lowerAngle_, upperAngle_)));
}

void RevoluteJoint::ApplyMotor() {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  if (!j) return;
  j->EnableMotor(enableMotor_);
  j->SetMotorSpeed(glm::radians(motorSpeed_));
  j->SetMaxMotorTorque(maxMotorTorque_);
}

float RevoluteJoint::angle() const {
  const auto* j = static_cast<const b2RevoluteJoint*>(joint_);
  // Measured from the reference angle taken in Create, so it reads 0 at the pose where the joint
  // was first anchored; also 0 without a joint.
  return j ? glm::degrees(j->GetJointAngle()) : 0.0f;
}

float RevoluteJoint::angularSpeed() const {
  const auto* j = static_cast<const b2RevoluteJoint*>(joint_);
  return j ? glm::degrees(j->GetJointSpeed()) : 0.0f;
}

void RevoluteJoint::Create() {
  // Safe to call repeatedly: an existing joint is kept, and the early returns below leave joint_
  // null so that a later call can try again.
  if (joint_) return;
  Rigidbody* own = GetComponent<Rigidbody>();
  if (!own || own == connectedBody) {
    LogOnce("revolute-bodies",
            "RevoluteJoint: needs a Rigidbody on its object and a different connected body; no joint.");
    return;
  }
  if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y) || !std::isfinite(connectedAnchor.x) ||
      !std::isfinite(connectedAnchor.y)) {
    LogOnce("revolute-anchor", "RevoluteJoint: anchors must be finite; no joint.");
    return;
  }
  own->EnsureBody();
  if (connectedBody) connectedBody->EnsureBody();
  // EnsureBody may leave no body, and Box2D cannot join bodies of two different worlds.
  if (!own->body_ || (connectedBody && (!connectedBody->body_ || connectedBody->world_ != own->world_))) return;
  PhysicsWorld* w = own->world_;
  // Box2D does not allow joints to be created during a step.
  if (w->world().IsLocked()) return;
  // Brings both bodies to where their transforms are now; otherwise the anchor and angle below
  // would be measured from old poses.
  w->SyncFromTransform(own->link_);
  if (connectedBody) w->SyncFromTransform(connectedBody->link_);
  b2Body* a = connectedBody ? B(connectedBody->body_) : w->Ground();
  b2Body* b = B(own->body_);
  // Measured once and then kept. A joint made again later would otherwise take the current angle
  // as zero, and its limits would shift.
  if (!anchored_) {
    // An unrotated body at (2, 1) with anchor (0, -1) meets at world (2, 0); on the ground body,
    // which sits at the origin, the local point is the same.
    const b2Vec2 meet = b->GetWorldPoint(ToB2(anchor));
    const b2Vec2 onA = autoConfigureConnectedAnchor ? a->GetLocalPoint(meet) : ToB2(connectedAnchor);
    connectedAnchor_ = glm::vec2(onA.x, onA.y);
    // Angles 0.5 for b and 0.2 for a give 0.3, which Box2D subtracts from the joint angle.
    referenceAngle_ = b->GetAngle() - a->GetAngle();
    anchored_ = true;
  }
  b2RevoluteJointDef d;
  // The connected body is A and our own is B, so positive angles and motor speeds turn our body
  // counter-clockwise relative to the other.
  d.bodyA = a;
  d.bodyB = b;
  d.localAnchorA = ToB2(connectedAnchor_);
  d.localAnchorB = ToB2(anchor);
  d.referenceAngle = referenceAngle_;
  d.collideConnected = false;
  // Cast to Joint first because the world reads this pointer back as a Joint, whose address may
  // differ from that of the derived object.
  d.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint*>(this));
  joint_ = w->world().CreateJoint(&d);
  world_ = w;
  // The definition says nothing of limits or motor, so the stored settings are applied once the
  // joint exists.
  ApplyLimits();
  ApplyMotor();
}

void RevoluteJoint::Bind(Binder<RevoluteJoint>& b) {
  // Plain fields that only Create reads: changing one does not alter a joint that already exists.
  b.field("connectedBody", &RevoluteJoint::connectedBody);
  b.field("autoConfigureConnectedAnchor", &RevoluteJoint::autoConfigureConnectedAnchor);
  b.property<bool>(
      "enableLimit", +[](const RevoluteJoint& j) { return j.enableLimit(); },
      +[](RevoluteJoint& j, const bool& v) { j.EnableLimit(v); });
  // Each setter passes the other limit's current value. Going from 0..30 to 50..90 one at a time
  // works, because ApplyLimits orders the passing state 50, 30.
  b.property<float>(
      "lowerAngle", +[](const RevoluteJoint& j) { return j.lowerAngle(); },
      +[](RevoluteJoint& j, const float& v) { j.SetLimits(v, j.upperAngle()); });
  b.property<float>(
      "upperAngle", +[](const RevoluteJoint& j) { return j.upperAngle(); },
      +[](RevoluteJoint& j, const float& v) { j.SetLimits(j.lowerAngle(), v); });
  b.property<bool>(
      "enableMotor", +[](const RevoluteJoint& j) { return j.enableMotor(); },
      +[](RevoluteJoint& j, const bool& v) { j.EnableMotor(v); });
  b.property<float>(
      "motorSpeed", +[](const RevoluteJoint& j) { return j.motorSpeed(); },
      +[](RevoluteJoint& j, const float& v) { j.SetMotor(v, j.maxMotorTorque()); });
  b.property<float>(
      "maxMotorTorque", +[](const RevoluteJoint& j) { return j.maxMotorTorque(); },
      +[](RevoluteJoint& j, const float& v) { j.SetMotor(j.motorSpeed(), v); });
  // No setter: the angle is a result of the simulation and can only be read.
  b.property<float>(
      "angle", +[](const RevoluteJoint& j) { return j.angle(); }, nullptr);
}

} // namespace rl
