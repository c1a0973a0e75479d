// Rigidbody, colliders, materials, the wheel joint and ray casts over the scene's Box2D world.
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"

namespace rl {
namespace {

// Connects bodies, colliders, materials and wheel joints to the scene's Box2D world, and answers
// ray casts against the active scene. EnsureBody makes a Rigidbody's body, and fixtures and joints
// are attached to it afterwards; DestroyBody first sends its colliders back to the build queue.
// Settings live in the components and are copied to Box2D objects when those exist, so they can be
// set earlier. Continuous forces add up in the Rigidbody and are queued with the world, while
// impulses act at once. Box2D cannot create or destroy anything while its world is locked, which
// is why such paths test IsLocked.
constexpr float kDefaultFriction = 0.6f;
// Caps the ray length, so an infinite maxDistance still gives Box2D a finite end point.
constexpr float kLongestRay = 1e6f;

// A null pointer stays null through the cast, so callers can test the result to see whether a body
// exists.
b2Body* B(void* p) { return static_cast<b2Body*>(p); }

// Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1. The hull, area and
// torque code depend on this sign.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The third coordinate of 1 makes the translation column count; with 0 the point would only be
// turned and scaled.
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

/// The object's world matrix flattened to the x-y plane, seen from a body frame at (pos, angle).
glm::mat3 RelativeToBody(b2Vec2 pos, float angle, const Transform& t) {
  const glm::mat4 w = t.localToWorldMatrix();
  // Keeps the x axis, y axis and translation columns and drops z, giving a 2D matrix that still
  // carries scale and skew.
  const glm::mat3 m(glm::vec3(w[0].x, w[0].y, 0), glm::vec3(w[1].x, w[1].y, 0), glm::vec3(w[3].x, w[3].y, 1));
  const float c = std::cos(angle), s = std::sin(angle);
  const glm::mat3 body(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(pos.x, pos.y, 1));
  // The inverse takes world positions into the body's frame: with a body at (1, 0) turned by 90
  // degrees, world point (1, 2) becomes (2, 0).
  return glm::inverse(body) * m;
}

/// Convex hull, counter-clockwise, points closer than Box2D's weld distance merged.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> p) {
  std::sort(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Two sweeps over n points store at most 2n entries. The first builds the lower side from left
  // to right, the second the upper side back again; a corner that does not turn left is popped.
  std::vector<glm::vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
    h[k++] = p[i];
  }
  // i starts at the last point and is lowered before use, so this sweep begins at the one before
  // it. The input therefore needs at least one point.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
    h[k++] = p[i];
  }
  // Removes the repeat of the first point left by the second sweep.
  h.resize(k > 0 ? k - 1 : 0);
  const float weld = 2 * b2_linearSlop;
  std::vector<glm::vec2> out;
  for (glm::vec2 v : h) {
    if (out.empty() || glm::distance(out.back(), v) > weld) out.push_back(v);
  }
  if (out.size() > 1 && glm::distance(out.front(), out.back()) <= weld) out.pop_back();
  return out;
}

// Sums the cross product of each corner with the next, the last wrapping round to the first.
// Counter-clockwise outlines give a positive area; fewer than 3 corners give 0.
float Area(const std::vector<glm::vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * a;
}

/// Drops the vertex whose removal loses the least area until the polygon fits Box2D.
void ReduceTo(std::vector<glm::vec2>& p, size_t n) {
  while (p.size() > n) {
    size_t best = 0;
    float bestLoss = INFINITY;
    for (size_t i = 0; i < p.size(); ++i) {
      const glm::vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      // Twice the area of the corner's triangle; a corner that barely sticks out has the smallest
      // value and goes first.
      const float loss = std::abs(Cross(b - a, c - a));
      if (loss < bestLoss) {
        bestLoss = loss;
        best = i;
      }
    }
    p.erase(p.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

bool AllFinite(const std::vector<glm::vec2>& p) {
  return std::all_of(p.begin(), p.end(), [](glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); });
}

/// A Box2D polygon from points already in the body frame; false when they enclose no area.
bool MakePolygon(const std::vector<glm::vec2>& pts, b2PolygonShape& out, std::string_view what) {
  if (pts.size() < 3 || !AllFinite(pts)) return false;
  std::vector<glm::vec2> h = Hull(pts);
  // Welding close points can leave fewer than 3 corners, so the count is tested again after the
  // hull.
  if (h.size() < 3 || std::abs(Area(h)) < 1e-6f) return false;
  if (h.size() > b2_maxPolygonVertices) {
    LogOnce(std::string("polygon-many:") + std::string(what),
            std::string(what) + ": more than 8 corners; using a simplified outline.");
    ReduceTo(h, b2_maxPolygonVertices);
  }
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < h.size(); ++i) v[i] = ToB2(h[i]);
  out.Set(v, static_cast<int32>(h.size()));
  return true;
}

// May return null, unlike scene().system, whose result is used as a reference; callers test it.
PhysicsWorld* WorldOf(const Scene& s) { return s.findSystem<PhysicsWorld>(); }

} // namespace

// ---- material ----

void PhysicsMaterial::SetDynamicFriction(float f) {
  if (!std::isfinite(f) || f < 0) {
    LogOnce("material-friction", "PhysicsMaterial: friction must be a finite value of 0 or more; clamped.");
    // Negative values become 0; NaN and infinity leave the friction as it was.
    f = std::isfinite(f) ? 0.0f : dynamicFriction_;
  }
  dynamicFriction_ = f;
  for (Collider* c : users_) {
    for (void* p : c->fixtures_) {
      auto* fx = static_cast<b2Fixture*>(p);
      fx->SetFriction(f);
      // A contact mixes its friction when it starts; live ones need telling.
      for (b2ContactEdge* ce = fx->GetBody()->GetContactList(); ce; ce = ce->next) {
        // The contact list belongs to the whole body, so contacts of its other fixtures are
        // skipped. ResetFriction mixes from the fixtures' values, so SetFriction has to come
        // first.
        if (ce->contact->GetFixtureA() == fx || ce->contact->GetFixtureB() == fx) ce->contact->ResetFriction();
      }
    }
  }
}

// ---- rigidbody ----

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

// OnDestroy normally clears body_ beforehand; this covers a Rigidbody that goes away with its body
// still there.
Rigidbody::~Rigidbody() {
  if (body_) DestroyBody();
}

// Makes the body once and does nothing on later calls. It can return without one, when the
// component is dying or the world is locked, so callers must test body_ afterwards.
void Rigidbody::EnsureBody() {
  if (body_ || dying_) return;
  PhysicsWorld& w = scene().system<PhysicsWorld>();
  if (w.world().IsLocked()) return;
  b2BodyDef d;
  d.type = isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  const glm::vec3 p = transform().position();
  const float a = AngleOf(transform());
  // A non-finite pose is not passed on; the body then starts at Box2D's default, the origin with
  // angle 0.
  if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(a)) {
    d.position.Set(p.x, p.y);
    d.angle = a;
  }
  d.linearDamping = drag_;
  d.angularDamping = angularDrag_;
  d.gravityScale = useGravity_ ? 1.0f : 0.0f;
  d.fixedRotation = freezeRotation_;
  d.bullet = bullet_;
  // Starts disabled; OnEnable asks the world to enable the link.
  d.enabled = false;
  // Velocities set before the body existed take effect here.
  d.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  d.angularVelocity = pendingAngular_;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  b2Body* b = w.world().CreateBody(&d);
  body_ = b;
  world_ = &w;
  link_ = w.AddLink(b, transform(), this, nullptr);
  // Each bullet body is reported once; DestroyBody and SetBullet send the matching -1.
  if (bullet_) w.BulletChanged(+1);
  ApplyMass();
  // Colliders below that sat on a static body (or a body further up) belong to this one now.
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) {
    // Skips colliders already on this body and those with a nearer Rigidbody of their own.
    if (c->body_ == this || c->FindBody() != this) continue;
    // A collider without fixtures or a static body has nothing to move; if it is built later,
    // FindBody leads it here.
    if (!c->fixtures_.empty() || c->ownLink_) {
      c->DropFixtures();
      w.QueueBuild(*c);
    }
  }
}

// Takes the body apart in a fixed order: forces, colliders, link, then the body itself. The
// component's pointers are cleared before the last step, so code called back during the
// destruction sees a Rigidbody without a body.
void Rigidbody::DestroyBody() {
  b2Body* b = B(body_);
  PhysicsWorld* w = world_;
  if (!b || !w) return;
  w->ForgetForces(*this);
  // Its colliders move to another body or a static one of their own at the next step, if they stay.
  std::vector<Collider*> cols;
  // The colliders are gathered first because DropFixtures removes entries from this very list. One
  // collider may own several fixtures, hence the search for duplicates.
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    if (c && std::find(cols.begin(), cols.end(), c) == cols.end()) cols.push_back(c);
  }
  for (Collider* c : cols) {
    // false skips the mass update, which would be wasted on a body about to go.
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

// Box2D reports inertia about the body's origin; subtracting mass times the squared distance moves
// it to the centre of mass. Inertia 12, mass 2 and centre (1, 2) give 12 - 2 * 5 = 2. The max
// keeps rounding from going below 0.
float Rigidbody::InertiaAboutCenter() const {
  const b2Body* b = B(body_);
  if (!b) return 0;
  const b2Vec2 c = b->GetLocalCenter();
  return std::max(0.0f, b->GetInertia() - b->GetMass() * b2Dot(c, c));
}

// Must run again whenever fixtures, body type or the rotation lock change, because Box2D then
// recomputes the mass from the shapes and loses the mass and centre set here. Kinematic bodies are
// skipped.
void Rigidbody::ApplyMass() {
  b2Body* b = B(body_);
  if (!b || b->GetType() != b2_dynamicBody || b->GetWorld()->IsLocked()) return;
  // Let the shapes give the mass distribution, then scale it to the mass we were given.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  const float shapeInertia = md.I - md.mass * b2Dot(md.center, md.center);
  const bool shaped = md.mass > 0 && shapeInertia > 0;
  // Inertia grows in proportion to mass: shapes of mass 2 and inertia 0.5 under a mass_ of 6 give
  // 0.5 * 3 = 1.5. A unit box has m * (1 + 1) / 12, which is the m / 6 used without shapes.
  const float inertia = shaped ? shapeInertia * (mass_ / md.mass) : mass_ / 6.0f; // no area: a unit box
  b2MassData out;
  out.mass = mass_;
  // An explicit centre wins, then the shapes' own centre, then the body's origin.
  out.center = centerOfMass_ ? b2Vec2(centerOfMass_->x, centerOfMass_->y) : (md.mass > 0 ? md.center : b2Vec2_zero);
  // SetMassData expects inertia about the origin, so the offset of the chosen centre is added
  // back: 1.5 with mass 6 and centre (1, 0) becomes 7.5.
  out.I = inertia + mass_ * b2Dot(out.center, out.center);
  b->SetMassData(&out);
}

void Rigidbody::QueueForces() {
  if (world_) world_->QueueForces(*this);
}

void Rigidbody::Awake() { EnsureBody(); }

// Calls EnsureBody again because Awake may have met a locked world and made no body.
void Rigidbody::OnEnable() {
  EnsureBody();
  if (world_) world_->SetLinkEnabled(link_, true);
}

// The body is kept and only switched off, and forces still waiting for a step are dropped so they
// do not act after enabling again.
void Rigidbody::OnDisable() {
  if (!world_) return;
  world_->ForgetForces(*this);
  world_->SetLinkEnabled(link_, false);
}

void Rigidbody::OnDestroy() {
  // Set before DestroyBody: the colliders it queues must not find this body again through
  // FindBody, and EnsureBody must not make a new one.
  dying_ = true;
  DestroyBody();
}

// Reads the live body if there is one, otherwise the value waiting for it. z is 0 either way.
glm::vec3 Rigidbody::velocity() const {
  if (const b2Body* b = B(body_)) return glm::vec3(b->GetLinearVelocity().x, b->GetLinearVelocity().y, 0.0f);
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!Finite(v)) {
    LogOnce("rb-velocity", "Rigidbody: velocity must be finite; ignored.");
    return;
  }
  // Kept even without a body, so EnsureBody can start the body with it.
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
  // Only z matters in the plane, and it is held within the limit: with a maximum of 7, a request
  // of -10 becomes -7.
  pendingAngular_ = std::clamp(w.z, -maxAngularVelocity_, maxAngularVelocity_);
  if (b2Body* b = B(body_)) b->SetAngularVelocity(pendingAngular_);
}

// Force and Acceleration add to stepForce_ for the world to apply; Impulse and VelocityChange
// alter the velocity at once. The z part is ignored.
void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  if (!Finite(f)) {
    LogOnce("rb-force", "Rigidbody: AddForce with a non-finite force; ignored.");
    return;
  }
  b2Body* b = B(body_);
  // Kinematic bodies and components without a body ignore forces without a log entry.
  if (!b || b->GetType() != b2_dynamicBody) return;
  const glm::vec2 v(f.x, f.y);
  switch (mode) {
    case ForceMode::Force: stepForce_ += v; QueueForces(); break;
    // Acceleration is turned into a force by the mass: 3 on a body of mass 2 adds 6.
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
  // The lever arm runs from the centre of mass, not the body's origin. An arm of (2, 0) and a
  // force of (0, 3) give a torque of 6.
  const glm::vec2 r(worldPoint.x - c.x, worldPoint.y - c.y);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    stepForce_ += v;
    // The push itself still counts when rotation is frozen; only the torque is left out.
    if (!b->IsFixedRotation()) stepTorque_ += Cross(r, v);
    QueueForces();
  } else {
    b->ApplyLinearImpulse(ToB2(v), b2Vec2(worldPoint.x, worldPoint.y), true);
    const float w = b->GetAngularVelocity();
    // The impulse has already changed the spin, so the limit is applied here, keeping its
    // direction.
    if (std::abs(w) > maxAngularVelocity_) b->SetAngularVelocity(w > 0 ? maxAngularVelocity_ : -maxAngularVelocity_);
  }
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  if (!Finite(t)) {
    LogOnce("rb-torque", "Rigidbody: AddTorque with a non-finite torque; ignored.");
    return;
  }
  b2Body* b = B(body_);
  // A body with frozen rotation cannot turn, so its torque is not even collected.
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
  // Turns the vector from the object's axes to world axes; AddTorque then uses its z part. For an
  // object rotated only about z, the result equals AddTorque with the same vector.
  AddTorque(transform().rotation() * t, mode);
}

void Rigidbody::SetMass(float kg) {
  if (!std::isfinite(kg) || kg <= 0) {
    LogOnce("rb-mass", "Rigidbody: mass must be a finite value above 0; ignored.");
    return;
  }
  mass_ = kg;
  // Box2D holds mass and inertia together, so a new mass goes through the full calculation.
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
  // Infinity is accepted and means no limit; only NaN and negative values are refused. The present
  // spin is not touched: the limit is used by later calls that set or push it.
  if (std::isnan(w) || w < 0) {
    LogOnce("rb-max-angular", "Rigidbody: maxAngularVelocity must be 0 or more; ignored.");
    return;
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
  // Changing the type makes Box2D recompute the mass from the shapes, so ApplyMass has to follow.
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
  // From now on this replaces the centre worked out from the shapes. Only x and y reach Box2D.
  centerOfMass_ = local;
  ApplyMass();
}

// Box2D knows no depth, so z comes from the object. Without a body the point is worked out from
// the transform, using the object's origin if no centre was set.
glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (const b2Body* b = B(body_)) return glm::vec3(b->GetWorldCenter().x, b->GetWorldCenter().y, transform().position().z);
  return transform().TransformPoint(centerOfMass_.value_or(glm::vec3(0.0f)));
}

void Rigidbody::Sleep() {
  if (b2Body* b = B(body_)) b->SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (b2Body* b = B(body_)) b->SetAwake(true);
}

// Without a body the answer is false.
bool Rigidbody::IsSleeping() const {
  const b2Body* b = B(body_);
  return b && !b->IsAwake();
}

void Rigidbody::SetBullet(bool on) {
  // Repeating the same value must not reach BulletChanged, or the world would count this body
  // twice.
  if (bullet_ == on) return;
  bullet_ = on;
  if (b2Body* b = B(body_)) {
    b->SetBullet(on);
    world_->BulletChanged(on ? +1 : -1);
  }
}

// A jump rather than a sweep: the body lands at the point without touching what lies between.
// Angle and velocity stay as they are.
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
  // SetTransform does not wake a sleeping body.
  b->SetAwake(true);
  transform().SetPosition(p);
  if (link_) {
    // Previous and current pose are made equal, so there is no old position left to blend from.
    link_->prevPos = link_->currPos = bp;
    link_->prevAngle = link_->currAngle = b->GetAngle();
    link_->blended = false;
    // Taken after SetPosition, so the stored hash describes the new pose.
    link_->hash = PoseHash(transform());
  }
}

// Writes go through the setters, so values from outside get the same checks and reach the live
// body. The + turns each lambda into a plain function pointer.
void Rigidbody::Bind(Binder<Rigidbody>& b) {
  b.property<float>("mass", +[](const Rigidbody& r) { return r.mass(); },
                    +[](Rigidbody& r, const float& v) { r.SetMass(v); });
  b.property<float>("drag", +[](const Rigidbody& r) { return r.drag(); },
                    +[](Rigidbody& r, const float& v) { r.SetDrag(v); });
  b.property<float>("angularDrag", +[](const Rigidbody& r) { return r.angularDrag(); },
                    +[](Rigidbody& r, const float& v) { r.SetAngularDrag(v); });
  b.property<float>("maxAngularVelocity", +[](const Rigidbody& r) { return r.maxAngularVelocity(); },
                    +[](Rigidbody& r, const float& v) { r.SetMaxAngularVelocity(v); });
  b.property<bool>("useGravity", +[](const Rigidbody& r) { return r.useGravity(); },
                   +[](Rigidbody& r, const bool& v) { r.SetUseGravity(v); });
  b.property<bool>("isKinematic", +[](const Rigidbody& r) { return r.isKinematic(); },
                   +[](Rigidbody& r, const bool& v) { r.SetKinematic(v); });
  b.property<glm::vec3>("velocity", +[](const Rigidbody& r) { return r.velocity(); },
                        +[](Rigidbody& r, const glm::vec3& v) { r.SetVelocity(v); });
  b.property<glm::vec3>("angularVelocity", +[](const Rigidbody& r) { return r.angularVelocity(); },
                        +[](Rigidbody& r, const glm::vec3& v) { r.SetAngularVelocity(v); });
}

// ---- colliders ----

Collider::Collider(const Collider& o)
    : Component(o), offset_(o.offset_), angle_(o.angle_), isTrigger_(o.isTrigger_), material_(o.material_) {}

// Leaves the material's list even when there are no fixtures to drop, so no material is left
// pointing at a dead collider.
Collider::~Collider() {
  if (material_) std::erase(material_->users_, this);
  if (world_ && (!fixtures_.empty() || ownLink_)) DropFixtures(false);
}

void Collider::SetTrigger(bool t) {
  if (isTrigger_ == t) return;
  // The sensor flag is given to fixtures when they are made, so a change needs a rebuild.
  isTrigger_ = t;
  Rebuild();
}

void Collider::SetOffset(const glm::vec2& offset, float degrees) {
  // All three numbers are tested before any is stored, so a bad call changes nothing.
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(degrees)) {
    LogOnce("collider-offset", "Collider: offset and angle must be finite; ignored.");
    return;
  }
  offset_ = offset;
  angle_ = degrees;
  Rebuild();
}

// Updates the live fixtures in place instead of rebuilding them. Null is allowed and gives the
// default friction and no bounce.
void Collider::SetMaterial(PhysicsMaterialPtr m) {
  if (material_) std::erase(material_->users_, this);
  material_ = std::move(m);
  const float friction = material_ ? material_->dynamicFriction() : kDefaultFriction;
  const float bounce = material_ ? material_->bounciness : 0.0f;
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
  // The collider left the old list at the top, so setting the same material twice does not enter
  // it twice. Without fixtures it waits for BuildNow to add it.
  if (material_ && !fixtures_.empty()) material_->users_.push_back(this);
}

// The search starts at the collider's own object, so the nearest Rigidbody wins over those further
// up.
Rigidbody* Collider::FindBody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && !rb->dying_) return rb;
  }
  return nullptr;
}

void Collider::Awake() { scene().system<PhysicsWorld>(); }
void Collider::OnEnable() { Rebuild(); }
void Collider::OnDisable() { DropFixtures(); }

void Collider::OnDestroy() {
  DropFixtures();
  // DropFixtures has cleared world_, so the world is looked up through the scene, which may have
  // none.
  if (PhysicsWorld* w = WorldOf(scene())) w->FlushCollider(*this);
}

void Collider::Rebuild() {
  // Settings changed while disabled are simply stored; OnEnable queues the build that picks them
  // up.
  if (!isActiveAndEnabled()) return;
  scene().system<PhysicsWorld>().QueueBuild(*this);
}

void Collider::AddFixture(void* body, const void* shape) {
  b2FixtureDef d;
  d.shape = static_cast<const b2Shape*>(shape);
  // The value 1 only weighs the solid shapes against each other by area; ApplyMass then scales the
  // total to the Rigidbody's mass.
  d.density = isTrigger_ ? 0.0f : 1.0f; // triggers add no mass
  d.friction = material_ ? material_->dynamicFriction() : kDefaultFriction;
  d.restitution = material_ ? material_->bounciness : 0.0f;
  d.isSensor = isTrigger_;
  // DestroyBody reads this pointer back to find the colliders on a body.
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures_.push_back(B(body)->CreateFixture(&d));
}

void Collider::BuildNow() {
  // Clears the earlier build first, so fixtures and material entries do not pile up. It also
  // leaves this collider empty, which keeps EnsureBody below from queueing it again.
  DropFixtures();
  PhysicsWorld& w = scene().system<PhysicsWorld>();
  if (w.world().IsLocked()) return;
  Rigidbody* rb = FindBody();
  b2Body* target = nullptr;
  if (rb) {
    rb->EnsureBody();
    if (!rb->body_) return;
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
    b2BodyDef d;
    d.type = b2_staticBody;
    d.position.Set(p.x, p.y);
    d.angle = a;
    target = w.world().CreateBody(&d);
    // A set ownLink_ marks the static-body case, and DropFixtures goes by it to decide whether the
    // whole body or only the fixtures are removed.
    ownLink_ = w.AddLink(target, transform(), nullptr, this);
  }
  world_ = &w;
  const float r = glm::radians(angle_);
  const glm::mat3 local(glm::vec3(std::cos(r), std::sin(r), 0), glm::vec3(-std::sin(r), std::cos(r), 0),
                        glm::vec3(offset_, 1));
  // Read from right to left: the collider's offset and angle first, then the object's world
  // matrix, then the step into the body's frame.
  BuildShapes(target, RelativeToBody(target->GetPosition(), target->GetAngle(), transform()) * local);
  if (fixtures_.empty() && ownLink_) {
    w.RemoveLink(ownLink_);
    ownLink_ = nullptr;
    w.world().DestroyBody(target);
    world_ = nullptr;
    return;
  }
  if (material_ && !fixtures_.empty()) material_->users_.push_back(this);
  // Adding fixtures makes Box2D recompute the body's mass, so the chosen mass is put back once all
  // shapes are in.
  if (rb) rb->ApplyMass();
}

// Pass updateMass as false when the body is about to be destroyed. A repeated call finds world_
// null and an empty list and does nothing.
void Collider::DropFixtures(bool updateMass) {
  if (material_) std::erase(material_->users_, this);
  PhysicsWorld* w = world_;
  if (w && !w->world().IsLocked()) {
    if (ownLink_) {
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

void BoxCollider::SetSize(const glm::vec2& s) {
  size = s;
  Rebuild();
}

// The corners go through the full matrix, so a skewed or mirrored box still becomes a correct
// four-cornered shape; MakePolygon restores the winding.
void BoxCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y))) {
    LogOnce("box-size", "BoxCollider: size must be finite and above 0; collider left out.");
    return;
  }
  const glm::vec2 h = 0.5f * size;
  const std::vector<glm::vec2> corners = {Apply(toBody, {-h.x, -h.y}), Apply(toBody, {h.x, -h.y}),
                                          Apply(toBody, {h.x, h.y}), Apply(toBody, {-h.x, h.y})};
  b2PolygonShape shape;
  if (!MakePolygon(corners, shape, "BoxCollider")) {
    LogOnce("box-degenerate", "BoxCollider: box has no area after scaling; collider left out.");
    return;
  }
  AddFixture(body, &shape);
}

void BoxCollider::Bind(Binder<BoxCollider>& b) {
  b.property<bool>("isTrigger", +[](const BoxCollider& c) { return c.isTrigger(); },
                   +[](BoxCollider& c, const bool& v) { c.SetTrigger(v); });
}

void CircleCollider::SetRadius(float r) {
  radius = r;
  Rebuild();
}

void CircleCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  // The lengths of the matrix's two axis columns are the x and y scales. Scales of 1 and 3 average
  // to 2, so a radius of 0.5 becomes 1.
  const float scale = 0.5f * (glm::length(glm::vec2(toBody[0])) + glm::length(glm::vec2(toBody[1])));
  const float r = radius * scale;
  if (!(r > 0) || !std::isfinite(r)) {
    LogOnce("circle-radius", "CircleCollider: radius must be finite and above 0; collider left out.");
    return;
  }
  b2CircleShape shape;
  shape.m_p = ToB2(Apply(toBody, {0, 0}));
  shape.m_radius = r;
  AddFixture(body, &shape);
}

void CircleCollider::Bind(Binder<CircleCollider>& b) {
  b.property<float>("radius", +[](const CircleCollider& c) { return c.radius; },
                    +[](CircleCollider& c, const float& v) { c.SetRadius(v); });
  b.property<bool>("isTrigger", +[](const CircleCollider& c) { return c.isTrigger(); },
                   +[](CircleCollider& c, const bool& v) { c.SetTrigger(v); });
}

void PolygonCollider::SetPoints(std::vector<glm::vec2> p) {
  points = std::move(p);
  Rebuild();
}

void PolygonCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  std::vector<glm::vec2> pts;
  pts.reserve(points.size());
  for (glm::vec2 p : points) pts.push_back(Apply(toBody, p));
  // Three points cannot form a concave outline, so the test starts at four. It only decides
  // whether to log; MakePolygon computes the hull again.
  if (pts.size() > 3 && Hull(pts).size() < pts.size()) {
    LogOnce("polygon-concave", "PolygonCollider: points are not a convex outline; using their convex hull.");
  }
  b2PolygonShape shape;
  if (!MakePolygon(pts, shape, "PolygonCollider")) {
    LogOnce("polygon-degenerate", "PolygonCollider: fewer than 3 usable points or no area; collider left out.");
    return;
  }
  AddFixture(body, &shape);
}

void ChainCollider::SetPoints(std::vector<glm::vec2> p) {
  points = std::move(p);
  Rebuild();
}

// Cleans the points, orders them and extends both ends. A dropped point leaves its neighbours
// joined directly, and fewer than two remaining points mean no collider.
void ChainCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  std::vector<b2Vec2> v;
  v.reserve(points.size());
  bool dropped = false;
  for (glm::vec2 p : points) {
    const glm::vec2 q = Apply(toBody, p);
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
      dropped = true;
      continue;
    }
    // Box2D refuses chain vertices closer than its slop.
    if (!v.empty() && b2DistanceSquared(v.back(), ToB2(q)) <= 4 * b2_linearSlop * b2_linearSlop) {
      dropped = true;
      continue;
    }
    v.push_back(ToB2(q));
  }
  if (dropped) LogOnce("chain-points", "ChainCollider: dropped non-finite or repeated points.");
  if (v.size() < 2) {
    LogOnce("chain-short", "ChainCollider: fewer than 2 usable points; collider left out.");
    return;
  }
  // A Box2D chain is solid on the right of its direction of travel: run it right to left so the solid
  // side faces up, whichever way the points were listed.
  if (v.back().x > v.front().x) std::reverse(v.begin(), v.end());
  // Box2D uses these extra points to smooth contact at the chain's ends. Mirroring the first and
  // last segments makes the chain appear to run straight on: ends at (0, 0) and (1, 1) continue to
  // (2, 2).
  const b2Vec2 prev = v[0] + (v[0] - v[1]);
  const b2Vec2 next = v[v.size() - 1] + (v[v.size() - 1] - v[v.size() - 2]);
  b2ChainShape shape;
  shape.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
  AddFixture(body, &shape);
}

// Both ends are checked in the body's frame, so an edge that scaling has shrunk to almost nothing
// is refused too.
void EdgeCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  const glm::vec2 p = Apply(toBody, a), q = Apply(toBody, b);
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y) ||
      glm::distance(p, q) <= 2 * b2_linearSlop) {
    LogOnce("edge-degenerate", "EdgeCollider: ends must be finite and apart; collider left out.");
    return;
  }
  b2EdgeShape shape;
  shape.SetTwoSided(ToB2(p), ToB2(q));
  AddFixture(body, &shape);
}

// ---- wheel joint ----

namespace {
void SpringOf(const JointDrive& d, float& stiffness, float& damping) {
  // Box2D's wheel spring has no force cap; a zero maximum force means no spring at all.
  if (!(d.maximumForce > 0)) {
    stiffness = damping = 0;
    return;
  }
  // Negative spring or damper values are raised to 0.
  stiffness = std::max(0.0f, d.positionSpring);
  damping = std::max(0.0f, d.positionDamper);
}
} // namespace

// Copies the settings but not the joint, its anchor or the started flag, so the copy measures its
// own anchor at its first Create. It stays connected to the same body as the source.
WheelJoint::WheelJoint(const WheelJoint& o)
    : Component(o),
      connectedBody(o.connectedBody),
      axis(o.axis),
      lowerTranslation(o.lowerTranslation),
      upperTranslation(o.upperTranslation),
      drive_(o.drive_) {}

WheelJoint::~WheelJoint() { Release(); }

void WheelJoint::SetYDrive(const JointDrive& d) {
  // An infinite maximum force is allowed, as it means no cap; infinite spring or damper values are
  // not.
  if (!std::isfinite(d.positionSpring) || !std::isfinite(d.positionDamper) || std::isnan(d.maximumForce)) {
    LogOnce("joint-drive", "WheelJoint: spring, damper and maximum force must be numbers; ignored.");
    return;
  }
  drive_ = d;
  // A live joint takes the new spring at once; otherwise Create reads drive_ later.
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

// Does nothing if the joint already exists. Both bodies are made on demand here, so it does not
// matter which Rigidbody wakes first, but they have to end up in the same world.
void WheelJoint::Create() {
  if (joint_) return;
  Rigidbody* wheel = GetComponent<Rigidbody>();
  if (!wheel || !connectedBody || wheel == connectedBody) {
    LogOnce("joint-bodies", "WheelJoint: needs a Rigidbody on its object and a different connected body; no joint.");
    return;
  }
  wheel->EnsureBody();
  connectedBody->EnsureBody();
  if (!wheel->body_ || !connectedBody->body_ || wheel->world_ != connectedBody->world_) return;
  PhysicsWorld* w = wheel->world_;
  if (w->world().IsLocked()) return;
  // Both poses are synced before the anchor is measured from them.
  w->SyncFromTransform(wheel->link_);
  w->SyncFromTransform(connectedBody->link_);
  // The connected body is A and the wheel is B, so the axis and the anchor are given in the
  // connected body's frame and turn with it.
  b2Body* a = B(connectedBody->body_);
  b2Body* b = B(wheel->body_);
  b2Vec2 ax = ToB2(axis);
  if (!std::isfinite(ax.x) || !std::isfinite(ax.y) || ax.Length() < 1e-6f) {
    LogOnce("joint-axis", "WheelJoint: axis must be a finite, non-zero vector; using up.");
    ax.Set(0, 1);
  }
  ax.Normalize();
  b2WheelJointDef d;
  d.bodyA = a;
  d.bodyB = b;
  // Measured only the first time. A joint made again after disabling keeps the original mounting
  // point, even if the wheel has moved meanwhile.
  if (!anchored_) {
    const b2Vec2 local = a->GetLocalPoint(b->GetPosition());
    anchor_ = glm::vec2(local.x, local.y);
    anchored_ = true;
  }
  d.localAnchorA = ToB2(anchor_);
  // The wheel is held at its own origin, so a freshly measured anchor starts with a translation of
  // 0.
  d.localAnchorB.SetZero();
  d.localAxisA = ax;
  d.enableLimit = true;
  const float lo = std::isfinite(lowerTranslation) ? lowerTranslation : 0.0f;
  const float hi = std::isfinite(upperTranslation) ? upperTranslation : 0.0f;
  // Limits given in the wrong order are swapped: 0.3 and -0.1 become -0.1 to 0.3. Non-finite ones
  // count as 0.
  d.lowerTranslation = std::min(lo, hi);
  d.upperTranslation = std::max(lo, hi);
  SpringOf(drive_, d.stiffness, d.damping);
  // The two joined bodies do not collide with each other, so the wheel may overlap the body it
  // hangs on.
  d.collideConnected = false;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = w->world().CreateJoint(&d);
  world_ = w;
}

void WheelJoint::Release() {
  if (joint_ && world_ && !world_->world().IsLocked()) world_->world().DestroyJoint(static_cast<b2Joint*>(joint_));
  joint_ = nullptr;
  world_ = nullptr;
}

void WheelJoint::Start() {
  // Until this is set, OnEnable leaves the joint alone; afterwards each enabling creates it again.
  started_ = true;
  Create();
}

void WheelJoint::OnEnable() {
  if (started_) Create();
}

void WheelJoint::OnDisable() { Release(); }
void WheelJoint::OnDestroy() { Release(); }

// These are plain fields without setters; Create reads them when it makes the joint.
void WheelJoint::Bind(Binder<WheelJoint>& b) {
  b.field("connectedBody", &WheelJoint::connectedBody);
  b.field("lowerTranslation", &WheelJoint::lowerTranslation);
  b.field("upperTranslation", &WheelJoint::upperTranslation);
}

// ---- queries and settings ----

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers) {
  const Engine* e = Engine::TryGet();
  Scene* s = e ? e->activeScene() : nullptr;
  PhysicsWorld* w = s ? WorldOf(*s) : nullptr;
  // Arguments are checked before the world, so bad ones are logged even when no scene is active.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    LogOnce("ray-nan", "Physics.Raycast: origin, direction and distance must be numbers; no hit.");
    return std::nullopt;
  }
  const glm::vec2 d(direction.x, direction.y);
  const float len = glm::length(d);
  // Only x and y count: a direction along z alone has no length in the plane and is refused.
  if (!(len > 1e-12f)) {
    LogOnce("ray-zero", "Physics.Raycast: direction has no x-y part; no hit.");
    return std::nullopt;
  }
  if (!w || !(maxDistance > 0)) return std::nullopt;
  // The direction is divided by its length, so maxDistance is in world units however long the
  // given vector is.
  auto hit = w->Raycast(b2Vec2(origin.x, origin.y), ToB2(d / len), std::min(maxDistance, kLongestRay), layerMask,
                        hitTriggers);
  // The cast is flat, so the hit takes its depth from the ray's origin.
  if (hit) hit->point.z = origin.z;
  return hit;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    LogOnce("layer-matrix", "Physics.IgnoreLayerCollision: layers are 0 to 31; ignored.");
    return;
  }
  // Read before the bits change, so that worlds are refiltered only on a real change.
  const bool was = GetIgnoreLayerCollision(a, b);
  if (ignore) {
    // Both rows are written to keep the table symmetric: for layers 1 and 3, bit 3 of row 1 and
    // bit 1 of row 3 are cleared.
    g_layerCollides[a] &= ~(1u << b);
    g_layerCollides[b] &= ~(1u << a);
  } else {
    g_layerCollides[a] |= 1u << b;
    g_layerCollides[b] |= 1u << a;
  }
  if (was != ignore) {
    // The table is shared, so the change goes to all worlds, not just the active scene's.
    for (PhysicsWorld* w : PhysicsWorld::all()) w->Refilter();
  }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  // A set bit means the layers collide, so ignoring is the cleared bit. Layers outside 0 to 31
  // report false.
  return ((g_layerCollides[a] >> b) & 1u) == 0;
}

void Physics::SetGravity(const glm::vec3& g) {
  if (!Finite(g)) {
    LogOnce("gravity", "Physics.SetGravity: gravity must be finite; ignored.");
    return;
  }
  g_gravity = g;
}

glm::vec3 Physics::gravity() { return g_gravity; }

} // namespace rl
