// Rigidbody: its Box2D body, mass, settings and life cycle.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {

Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      freezeRotation_(o.freezeRotation_),
      bullet_(o.bullet_),
      centerOfMass_(o.centerOfMass_) {}

Rigidbody::~Rigidbody() {
  if (body_) DestroyBody();
}

void Rigidbody::EnsureBody() {
  if (body_ || dying_) return;
  PhysicsWorld& w = scene().system<PhysicsWorld>();
  if (w.world().IsLocked()) return;
  b2BodyDef d;
  d.type = isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  const glm::vec3 p = transform().position();
  const float a = AngleOf(transform());
  if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(a)) {
    glm::vec2 xy(p.x, p.y);
    if (PlaceInWorld(xy)) WritePose(transform(), ToB2(xy), a);
    d.position = ToB2(xy);
    d.angle = a;
  }
  d.linearDamping = drag_;
  d.angularDamping = angularDrag_;
  d.gravityScale = useGravity_ ? 1.0f : 0.0f;
  d.fixedRotation = freezeRotation_;
  d.bullet = bullet_;
  d.enabled = false;
  d.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  d.angularVelocity = pendingAngular_;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  b2Body* b = w.world().CreateBody(&d);
  body_ = b;
  world_ = &w;
  link_ = w.AddLink(b, transform(), this, nullptr);
  if (bullet_) w.BulletChanged(+1);
  ApplyMass();
  // Colliders below that sat on a static body (or a body further up) belong to this one now.
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->body_ == this || c->FindBody() != this) continue;
    if (!c->fixtures_.empty() || c->ownLink_) {
      c->DropFixtures();
      w.QueueBuild(*c);
    }
  }
}

void Rigidbody::DestroyBody() {
  b2Body* b = B(body_);
  PhysicsWorld* w = world_;
  if (!b || !w) return;
  w->ForgetForces(*this);
  // Its colliders move to another body or a static one of their own at the next step, if they stay.
  std::vector<Collider*> cols;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    if (c && std::find(cols.begin(), cols.end(), c) == cols.end()) cols.push_back(c);
  }
  for (Collider* c : cols) {
    c->DropFixtures(false);
    w->QueueBuild(*c);
  }
  if (bullet_) w->BulletChanged(-1);
  w->RemoveLink(link_);
  link_ = nullptr;
  body_ = nullptr;
  world_ = nullptr;
  w->world().DestroyBody(b); // its joints say goodbye through the world
}

float Rigidbody::InertiaAboutCenter() const {
  const b2Body* b = B(body_);
  if (!b) return 0;
  const b2Vec2 c = b->GetLocalCenter();
  return std::max(0.0f, b->GetInertia() - b->GetMass() * b2Dot(c, c));
}

namespace {

/// Mass, centre and inertia about the centre of the body's solid shapes at density 1, summed in the order
/// and with the roundings of Box2D's own ResetMassData (so bodies move exactly as they did), but without
/// its abort when a small shape sits far from the body's origin: then the inertia comes back as 0.
/// Fixtures carry density 0 so that Box2D never runs that sum itself.
b2MassData ShapesMass(const b2Body& b) {
  b2MassData out{0, b2Vec2_zero, 0};
  float aboutOrigin = 0;
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue; // triggers add no mass
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    out.mass += md.mass;
    out.center += md.mass * md.center;
    aboutOrigin += md.I;
  }
  if (out.mass > 0) out.center *= 1.0f / out.mass;
  const float shift = out.mass * b2Dot(out.center, out.center);
  const float centred = aboutOrigin > 0 && !b.IsFixedRotation() ? aboutOrigin - shift : 0.0f;
  out.I = centred > 0 ? (centred + shift) - shift : 0.0f; // Box2D's round trip through GetMassData
  return out;
}

} // namespace

void Rigidbody::ApplyMass() {
  b2Body* b = B(body_);
  if (!b || b->GetType() != b2_dynamicBody || b->GetWorld()->IsLocked()) return;
  // Let the shapes give the mass distribution, then scale it to the mass we were given.
  const b2MassData md = ShapesMass(*b);
  const float shapeInertia = md.I;
  const bool shaped = md.mass > 0 && shapeInertia > 0;
  const float inertia = shaped ? shapeInertia * (mass_ / md.mass) : mass_ / 6.0f; // no area: a unit box
  b2MassData out;
  out.mass = mass_;
  out.center = centerOfMass_ ? b2Vec2(centerOfMass_->x, centerOfMass_->y) : (md.mass > 0 ? md.center : b2Vec2_zero);
  // Box2D keeps the inertia about the body origin and takes m |c|^2 back off in floats: with the centre far
  // from the origin the rest would round to nothing and Box2D would abort, so keep it above the rounding.
  const float offset = mass_ * b2Dot(out.center, out.center);
  out.I = std::max(inertia, 1e-5f * offset) + offset;
  b->SetMassData(&out);
}

void Rigidbody::QueueForces() {
  if (world_) world_->QueueForces(*this);
}

void Rigidbody::Awake() { EnsureBody(); }

void Rigidbody::OnEnable() {
  EnsureBody();
  if (world_) world_->SetLinkEnabled(link_, true);
}

void Rigidbody::OnDisable() {
  if (!world_) return;
  world_->ForgetForces(*this);
  world_->SetLinkEnabled(link_, false);
}

void Rigidbody::OnDestroy() {
  dying_ = true;
  DestroyBody();
}

void Rigidbody::SetMass(float kg) {
  if (!std::isfinite(kg) || kg <= 0) {
    LogOnce("rb-mass", "Rigidbody: mass must be a finite value above 0; ignored.");
    return;
  }
  if (kg < Physics::kMinMass || kg > Physics::kMaxMass) {
    LogOnce("rb-mass-bound", "Rigidbody: mass outside 0.001 to 1,000,000 kg; clamped.");
    kg = std::clamp(kg, Physics::kMinMass, Physics::kMaxMass);
  }
  mass_ = kg;
  ApplyMass();
}

void Rigidbody::SetDrag(float d) {
  if (!std::isfinite(d) || d < 0) {
    LogOnce("rb-drag", "Rigidbody: drag must be a finite value of 0 or more; ignored.");
    return;
  }
  drag_ = d;
  if (b2Body* b = B(body_)) b->SetLinearDamping(d);
}

void Rigidbody::SetAngularDrag(float d) {
  if (!std::isfinite(d) || d < 0) {
    LogOnce("rb-angular-drag", "Rigidbody: angular drag must be a finite value of 0 or more; ignored.");
    return;
  }
  angularDrag_ = d;
  if (b2Body* b = B(body_)) b->SetAngularDamping(d);
}

void Rigidbody::SetMaxAngularVelocity(float w) {
  if (std::isnan(w) || w < 0) {
    LogOnce("rb-max-angular", "Rigidbody: maxAngularVelocity must be 0 or more; ignored.");
    return;
  }
  if (w > Physics::kMaxAngularSpeed) {
    LogOnce("rb-max-angular-bound", "Rigidbody: maxAngularVelocity above 1,000 rad/s; clamped.");
    w = Physics::kMaxAngularSpeed;
  }
  maxAngularVelocity_ = w;
}

void Rigidbody::SetUseGravity(bool g) {
  useGravity_ = g;
  if (b2Body* b = B(body_)) b->SetGravityScale(g ? 1.0f : 0.0f);
}

void Rigidbody::SetKinematic(bool k) {
  isKinematic_ = k;
  b2Body* b = B(body_);
  if (!b || b->GetWorld()->IsLocked()) return;
  b->SetType(k ? b2_kinematicBody : b2_dynamicBody);
  ApplyMass();
}

void Rigidbody::SetFreezeRotation(bool f) {
  freezeRotation_ = f;
  b2Body* b = B(body_);
  if (!b) return;
  b->SetFixedRotation(f);
  ApplyMass(); // Box2D recomputes the mass from the shapes here
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
  if (!Finite(local)) {
    LogOnce("rb-com", "Rigidbody: centre of mass must be finite; ignored.");
    return;
  }
  glm::vec2 xy(local.x, local.y);
  if (ClampToWorld(xy)) LogOnce("rb-com-far", "Rigidbody: centre of mass past 100 km from the body; clamped.");
  centerOfMass_ = glm::vec3(xy, local.z);
  ApplyMass();
}

void Rigidbody::Sleep() {
  if (b2Body* b = B(body_)) b->SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (b2Body* b = B(body_)) b->SetAwake(true);
}

bool Rigidbody::IsSleeping() const {
  const b2Body* b = B(body_);
  return b && !b->IsAwake();
}

void Rigidbody::SetBullet(bool on) {
  if (bullet_ == on) return;
  bullet_ = on;
  if (b2Body* b = B(body_)) {
    b->SetBullet(on);
    world_->BulletChanged(on ? +1 : -1);
  }
}

void Rigidbody::Bind(Binder<Rigidbody>& b) {
  b.property<float>(
      "mass", +[](const Rigidbody& r) { return r.mass(); }, +[](Rigidbody& r, const float& v) { r.SetMass(v); });
  b.property<float>(
      "drag", +[](const Rigidbody& r) { return r.drag(); }, +[](Rigidbody& r, const float& v) { r.SetDrag(v); });
  b.property<float>(
      "angularDrag", +[](const Rigidbody& r) { return r.angularDrag(); },
      +[](Rigidbody& r, const float& v) { r.SetAngularDrag(v); });
  b.property<float>(
      "maxAngularVelocity", +[](const Rigidbody& r) { return r.maxAngularVelocity(); },
      +[](Rigidbody& r, const float& v) { r.SetMaxAngularVelocity(v); });
  b.property<bool>(
      "useGravity", +[](const Rigidbody& r) { return r.useGravity(); },
      +[](Rigidbody& r, const bool& v) { r.SetUseGravity(v); });
  b.property<bool>(
      "isKinematic", +[](const Rigidbody& r) { return r.isKinematic(); },
      +[](Rigidbody& r, const bool& v) { r.SetKinematic(v); });
  b.property<glm::vec3>(
      "velocity", +[](const Rigidbody& r) { return r.velocity(); },
      +[](Rigidbody& r, const glm::vec3& v) { r.SetVelocity(v); });
  b.property<glm::vec3>(
      "angularVelocity", +[](const Rigidbody& r) { return r.angularVelocity(); },
      +[](Rigidbody& r, const glm::vec3& v) { r.SetAngularVelocity(v); });
}

} // namespace rl
