// Collider base (fixtures on the object's body, or a static body of its own) and the shared material.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {
namespace {

// Keeps Box2D fixtures in step with collider components. Setters and OnEnable only queue a
// rebuild; BuildNow does the work: it drops the old fixtures, picks the nearest living Rigidbody
// up the parent chain or makes a static body, and lets the derived BuildShapes call back into
// AddFixture. DropFixtures is the reverse path. A material lists the colliders using it, so a
// friction change reaches live fixtures; a collider joins that list only while it has fixtures.
constexpr float kDefaultFriction = 0.6f;

/// The object's world matrix flattened to the x-y plane, seen from a body frame at (pos, angle).
glm::mat3 RelativeToBody(b2Vec2 pos, float angle, const Transform& t) {
  const glm::mat4 w = t.localToWorldMatrix();
  // Columns 0, 1 and 3 are the x axis, y axis and translation; dropping z makes a tilt out of the
  // plane look like a shrink.
  const glm::mat3 m(glm::vec3(w[0].x, w[0].y, 0), glm::vec3(w[1].x, w[1].y, 0), glm::vec3(w[3].x, w[3].y, 1));
  const float c = std::cos(angle), s = std::sin(angle);
  const glm::mat3 body(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(pos.x, pos.y, 1));
  // The body frame has no scale, so the object's scale stays in the result. A body at (2, 0) with
  // angle 0 and an object at (5, 1) give a translation of (3, 1).
  return glm::inverse(body) * m;
}

/// The material's bounciness as the solver can take it: 0 to 1 (more would add energy at every bounce).
float Bounce(const PhysicsMaterial& m) {
  if (m.bounciness >= 0 && m.bounciness <= 1) return m.bounciness;
  LogOnce("material-bounce", "PhysicsMaterial: bounciness outside 0 to 1; clamped.");
  // NaN fails both range tests above and would pass through clamp unchanged, so it becomes 0 here;
  // 1.5 becomes 1.
  return std::isnan(m.bounciness) ? 0.0f : std::clamp(m.bounciness, 0.0f, 1.0f);
}

} // namespace

void PhysicsMaterial::SetDynamicFriction(float f) {
  if (!std::isfinite(f) || f < 0) {
    LogOnce("material-friction", "PhysicsMaterial: friction must be a finite value of 0 or more; clamped.");
    // A negative value such as -2 becomes 0, while NaN or infinity keeps the previous friction.
    f = std::isfinite(f) ? 0.0f : dynamicFriction_;
  }
  dynamicFriction_ = f;
  for (Collider* c : users_) {
    for (void* p : c->fixtures_) {
      auto* fx = static_cast<b2Fixture*>(p);
      fx->SetFriction(f);
      // A contact mixes its friction when it starts; live ones need telling.
      for (b2ContactEdge* ce = fx->GetBody()->GetContactList(); ce; ce = ce->next) {
        if (ce->contact->GetFixtureA() == fx || ce->contact->GetFixtureB() == fx) ce->contact->ResetFriction();
      }
    }
  }
}

uint64_t Collider::NextOrder() {
  static uint64_t next = 0;
  return ++next;
}

// Fixtures, body and world are not copied: the copy has no physics until its own build.
Collider::Collider(const Collider& o)
    : Component(o), offset_(o.offset_), angle_(o.angle_), isTrigger_(o.isTrigger_), material_(o.material_) {}

Collider::~Collider() {
  if (material_) std::erase(material_->users_, this);
  if (world_ && (!fixtures_.empty() || ownLink_)) DropFixtures(false);
}

void Collider::SetTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  Rebuild();
}

void Collider::SetOffset(const glm::vec2& offset, float degrees) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(degrees)) {
    LogOnce("collider-offset", "Collider: offset and angle must be finite; ignored.");
    return;
  }
  offset_ = offset;
  angle_ = degrees;
  Rebuild();
}

void Collider::SetMaterial(PhysicsMaterialPtr m) {
  // Leave the old material's list before the pointer is replaced, or that material would keep a
  // stale user.
  if (material_) std::erase(material_->users_, this);
  material_ = std::move(m);
  const float friction = material_ ? material_->dynamicFriction() : kDefaultFriction;
  const float bounce = material_ ? Bounce(*material_) : 0.0f;
  for (void* p : fixtures_) {
    auto* fx = static_cast<b2Fixture*>(p);
    fx->SetFriction(friction);
    fx->SetRestitution(bounce);
    for (b2ContactEdge* ce = fx->GetBody()->GetContactList(); ce; ce = ce->next) {
      if (ce->contact->GetFixtureA() == fx || ce->contact->GetFixtureB() == fx) {
        ce->contact->ResetFriction();
        ce->contact->ResetRestitution();
      }
    }
  }
  if (material_ && !fixtures_.empty()) material_->users_.push_back(this);
}

Rigidbody* Collider::FindBody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // A dying body is skipped, so colliders rebuilt while it goes away land on the next body up or
    // a static one.
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && !rb->dying_) return rb;
  }
  return nullptr;
}

void Collider::Awake() { scene().system<PhysicsWorld>(); }
void Collider::OnEnable() { Rebuild(); }
void Collider::OnDisable() { DropFixtures(); }

void Collider::OnDestroy() {
  DropFixtures();
  if (PhysicsWorld* w = WorldOf(scene())) w->FlushCollider(*this);
}

void Collider::Rebuild() {
  if (!isActiveAndEnabled()) return;
  scene().system<PhysicsWorld>().QueueBuild(*this);
}

void Collider::AddFixture(void* body, const void* shape) {
  b2FixtureDef d;
  d.shape = static_cast<const b2Shape*>(shape);
  d.density = 0; // the body's mass comes from Rigidbody::ApplyMass
  d.friction = material_ ? material_->dynamicFriction() : kDefaultFriction;
  d.restitution = material_ ? Bounce(*material_) : 0.0f;
  d.isSensor = isTrigger_;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // CreateFixture clones the shape, so callers may pass one from their stack.
  fixtures_.push_back(B(body)->CreateFixture(&d));
}

void Collider::BuildNow() {
  DropFixtures();
  PhysicsWorld& w = scene().system<PhysicsWorld>();
  if (w.world().IsLocked()) return;
  Rigidbody* rb = FindBody();
  b2Body* target = nullptr;
  if (rb) {
    rb->EnsureBody();
    if (!rb->body_) return;
    // Must come before RelativeToBody below reads the body's pose.
    w.SyncFromTransform(rb->link_);
    target = B(rb->body_);
    body_ = rb;
  } else {
    const glm::vec3 p = transform().position();
    const float a = AngleOf(transform());
    if (!Finite(p) || !std::isfinite(a)) {
      LogOnce("collider-pose", "Collider: object at a non-finite position; collider left out.");
      return;
    }
    glm::vec2 xy(p.x, p.y);
    if (PlaceInWorld(xy)) WritePose(transform(), ToB2(xy), a);
    b2BodyDef d;
    d.type = b2_staticBody;
    d.position = ToB2(xy);
    d.angle = a;
    target = w.world().CreateBody(&d);
    ownLink_ = w.AddLink(target, transform(), nullptr, this);
  }
  world_ = &w;
  const float r = glm::radians(angle_);
  // Points are turned by angle_ first, then shifted by offset_: with 90 degrees and offset (1, 0),
  // point (1, 0) goes to (0, 1), then (1, 1). The object's own scale applies afterwards, to the
  // offset too.
  const glm::mat3 local(glm::vec3(std::cos(r), std::sin(r), 0), glm::vec3(-std::sin(r), std::cos(r), 0),
                        glm::vec3(offset_, 1));
  BuildShapes(target, RelativeToBody(target->GetPosition(), target->GetAngle(), transform()) * local);
  // No shape was accepted, so the static body made above is taken down again.
  if (fixtures_.empty() && ownLink_) {
    w.RemoveLink(ownLink_);
    ownLink_ = nullptr;
    w.world().DestroyBody(target);
    world_ = nullptr;
    return;
  }
  if (material_ && !fixtures_.empty()) material_->users_.push_back(this);
  if (rb) rb->ApplyMass();
}

void Collider::DropFixtures(bool updateMass) {
  if (material_) std::erase(material_->users_, this);
  PhysicsWorld* w = world_;
  if (w && !w->world().IsLocked()) {
    if (ownLink_) {
      // Read the body before RemoveLink, since the link is not used after that. Destroying the
      // body takes its fixtures along.
      b2Body* b = ownLink_->body;
      w->RemoveLink(ownLink_);
      w->world().DestroyBody(b);
    } else {
      for (void* p : fixtures_) {
        auto* fx = static_cast<b2Fixture*>(p);
        fx->GetBody()->DestroyFixture(fx);
      }
      if (updateMass && body_) body_->ApplyMass();
    }
  }
  ownLink_ = nullptr;
  fixtures_.clear();
  body_ = nullptr;
  world_ = nullptr;
}

} // namespace rl
