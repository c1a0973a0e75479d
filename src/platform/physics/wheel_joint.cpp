// The suspension joint: a wheel sliding on a sprung axis of the chassis.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {

namespace {
// Ties a wheel's body to a chassis body with a Box2D wheel joint, so that the wheel slides along
// an axis fixed in the chassis, between two limits and on a spring. Create makes sure both bodies
// exist and match their transforms before it measures the anchor and builds the joint. SetYDrive
// stores the spring settings and also updates a joint that already exists.
void SpringOf(const JointDrive& d, float& stiffness, float& damping) {
  // Box2D's wheel spring has no force cap; a zero maximum force means no spring at all.
  if (!(d.maximumForce > 0)) {
    stiffness = damping = 0;
    return;
  }
  stiffness = std::max(0.0f, d.positionSpring);
  damping = std::max(0.0f, d.positionDamper);
}
} // namespace

WheelJoint::WheelJoint(const WheelJoint& o)
    : Joint(o),
      connectedBody(o.connectedBody),
      axis(o.axis),
      lowerTranslation(o.lowerTranslation),
      upperTranslation(o.upperTranslation),
      drive_(o.drive_) {}

void WheelJoint::SetYDrive(const JointDrive& d) {
  // The maximum force may be infinite, because SpringOf only asks whether it is above 0.
  if (!std::isfinite(d.positionSpring) || !std::isfinite(d.positionDamper) || std::isnan(d.maximumForce)) {
    LogOnce("joint-drive", "WheelJoint: spring, damper and maximum force must be numbers; ignored.");
    return;
  }
  drive_ = d;
  if (auto* j = static_cast<b2WheelJoint*>(joint_)) {
    float k = 0, c = 0;
    SpringOf(drive_, k, c);
    j->SetStiffness(k);
    j->SetDamping(c);
  }
}

float WheelJoint::translation() const {
  if (const auto* j = static_cast<const b2WheelJoint*>(joint_)) return j->GetJointTranslation();
  return 0;
}

void WheelJoint::Create() {
  if (joint_) return;
  Rigidbody* wheel = GetComponent<Rigidbody>();
  if (!wheel || !connectedBody || wheel == connectedBody) {
    LogOnce("joint-bodies", "WheelJoint: needs a Rigidbody on its object and a different connected body; no joint.");
    return;
  }
  wheel->EnsureBody();
  connectedBody->EnsureBody();
  // EnsureBody can leave a body unmade, for example while the world is locked. joint_ then stays
  // null, so a later call can try again.
  if (!wheel->body_ || !connectedBody->body_ || wheel->world_ != connectedBody->world_) return;
  PhysicsWorld* w = wheel->world_;
  if (w->world().IsLocked()) return;
  // The anchor below is measured from the bodies' positions, so both must first take up any change
  // to their transforms.
  w->SyncFromTransform(wheel->link_);
  w->SyncFromTransform(connectedBody->link_);
  b2Body* a = B(connectedBody->body_);
  b2Body* b = B(wheel->body_);
  b2Vec2 ax = ToB2(axis);
  if (!std::isfinite(ax.x) || !std::isfinite(ax.y) || ax.Length() < 1e-6f) {
    LogOnce("joint-axis", "WheelJoint: axis must be a finite, non-zero vector; using up.");
    ax.Set(0, 1);
  }
  // Box2D uses the axis as given, so it needs length 1 for translation and limits to be in metres.
  ax.Normalize();
  b2WheelJointDef d;
  d.bodyA = a;
  d.bodyB = b;
  // Measured only once, so a joint made again keeps the same rest point even if the wheel has
  // moved since. With an unrotated chassis at (10, 2) and the wheel at (11, 1), the anchor is (1,
  // -1).
  if (!anchored_) {
    const b2Vec2 local = a->GetLocalPoint(b->GetPosition());
    anchor_ = glm::vec2(local.x, local.y);
    anchored_ = true;
  }
  d.localAnchorA = ToB2(anchor_);
  d.localAnchorB.SetZero();
  d.localAxisA = ax;
  d.enableLimit = true;
  // A limit that is not finite counts as 0, and the pair is then put in order: 0.3 and -0.1 give a
  // range from -0.1 to 0.3.
  const float lo = std::isfinite(lowerTranslation) ? lowerTranslation : 0.0f;
  const float hi = std::isfinite(upperTranslation) ? upperTranslation : 0.0f;
  d.lowerTranslation = std::min(lo, hi);
  d.upperTranslation = std::max(lo, hi);
  SpringOf(drive_, d.stiffness, d.damping);
  d.collideConnected = false;
  // Cast to Joint* before it becomes a number, so whoever reads it back must cast to Joint* too,
  // not to WheelJoint*.
  d.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint*>(this));
  joint_ = w->world().CreateJoint(&d);
  world_ = w;
}

void WheelJoint::Bind(Binder<WheelJoint>& b) {
  b.field("connectedBody", &WheelJoint::connectedBody);
  b.field("lowerTranslation", &WheelJoint::lowerTranslation);
  b.field("upperTranslation", &WheelJoint::upperTranslation);
}

} // namespace rl
