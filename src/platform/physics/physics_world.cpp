#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"

namespace rl {

uint32_t g_layerCollides[32] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
glm::vec3 g_gravity{0.0f, -9.81f, 0.0f};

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

// ---- world ----

std::vector<PhysicsWorld*>& PhysicsWorld::all() {
  static std::vector<PhysicsWorld*> worlds;
  return worlds;
}

PhysicsTuning& PhysicsWorld::tuning() {
  static PhysicsTuning t;
  return t;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(b2Vec2(g_gravity.x, g_gravity.y)) {
  gravity_ = g_gravity;
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  // Continuous collision ignores joints and tears wheels off their axles; sub-steps do that job instead.
  world_.SetContinuousPhysics(false);
  all().push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
  std::erase(all(), this);
  // Objects kept across a scene load outlive this world: leave them holding nothing of it.
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
      if (!c) continue;
      if (c->material_) std::erase(c->material_->users_, c);
      c->fixtures_.clear();
      c->body_ = nullptr;
      c->world_ = nullptr;
      c->ownLink_ = nullptr;
    }
  }
  for (b2Joint* j = world_.GetJointList(); j; j = j->GetNext()) {
    if (auto* w = reinterpret_cast<WheelJoint*>(j->GetUserData().pointer)) {
      w->joint_ = nullptr;
      w->world_ = nullptr;
    }
  }
  for (BodyLink* l : moving_) {
    if (l->rigidbody) {
      l->rigidbody->body_ = nullptr;
      l->rigidbody->world_ = nullptr;
      l->rigidbody->link_ = nullptr;
      l->rigidbody->forcesQueued_ = false;
    }
    delete l;
  }
  for (BodyLink* l : statics_) delete l;
  for (auto& r : pendingBuild_) {
    if (Collider* c = r.get()) c->buildQueued_ = false;
  }
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

// ---- links ----

void PhysicsWorld::UpdateDepth(BodyLink& l) {
  int depth = 0;
  bool nested = false;
  for (const Transform* p = l.transform->parent(); p; p = p->parent()) {
    ++depth;
    if (const Rigidbody* r = p->gameObject().GetComponent<Rigidbody>(); r && r->link_) nested = true;
  }
  if (depth != l.depth) sortDirty_ = true;
  l.depth = depth;
  l.nested = nested;
}

BodyLink* PhysicsWorld::AddLink(b2Body* body, Transform& t, Rigidbody* rb, Collider* owner) {
  auto* l = new BodyLink();
  l->body = body;
  l->transform = &t;
  l->rigidbody = rb;
  l->owner = owner;
  l->enabled = body->IsEnabled();
  l->prevPos = l->currPos = body->GetPosition();
  l->prevAngle = l->currAngle = body->GetAngle();
  l->hash = PoseHash(t);
  auto& list = rb ? moving_ : statics_;
  l->index = list.size();
  list.push_back(l);
  UpdateDepth(*l);
  sortDirty_ = true;
  return l;
}

void PhysicsWorld::RemoveLink(BodyLink* l) {
  if (!l) return;
  auto& list = l->rigidbody ? moving_ : statics_;
  const size_t i = l->index;
  if (i < list.size() && list[i] == l) {
    list[i] = list.back();
    list[i]->index = i;
    list.pop_back();
    sortDirty_ = true;
  }
  delete l;
}

void PhysicsWorld::SetLinkEnabled(BodyLink* l, bool enabled) {
  if (!l || world_.IsLocked()) return;
  if (enabled) SyncFromTransform(l);
  if (l->body->IsEnabled() != enabled) l->body->SetEnabled(enabled);
  l->enabled = enabled;
  if (!enabled && l->blended) {
    WritePose(*l->transform, l->currPos, l->currAngle);
    l->blended = false;
    l->hash = PoseHash(*l->transform);
  }
}

void PhysicsWorld::SyncFromTransform(BodyLink* l) {
  if (l && PoseHash(*l->transform) != l->hash) Teleport(l);
}

void PhysicsWorld::Teleport(BodyLink* l) {
  const glm::vec3 p = l->transform->position();
  const float a = AngleOf(*l->transform);
  l->hash = PoseHash(*l->transform);
  l->blended = false;
  UpdateDepth(*l);
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(a)) {
    LogOnce("physics-nan-pose", "Physics: an object with a body was moved to a non-finite position; ignored.");
    return;
  }
  const b2Vec2 bp(p.x, p.y);
  l->body->SetTransform(bp, a);
  l->prevPos = l->currPos = bp;
  l->prevAngle = l->currAngle = a;
  if (l->body->GetType() != b2_staticBody) l->body->SetAwake(true);
  // Bodies resting on it would sleep on in mid-air.
  for (b2ContactEdge* ce = l->body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
}

void PhysicsWorld::QueueBuild(Collider& c) {
  if (c.buildQueued_) return;
  c.buildQueued_ = true;
  pendingBuild_.emplace_back(&c);
}

void PhysicsWorld::BuildPending() {
  while (!pendingBuild_.empty()) {
    std::vector<Ref<Collider>> list;
    list.swap(pendingBuild_);
    for (auto& r : list) {
      Collider* c = r.get();
      if (!c || !c->buildQueued_) continue;
      c->buildQueued_ = false;
      if (c->isActiveAndEnabled()) c->BuildNow();
    }
  }
}

void PhysicsWorld::QueueForces(Rigidbody& rb) {
  if (rb.forcesQueued_) return;
  rb.forcesQueued_ = true;
  forced_.push_back(&rb);
}

void PhysicsWorld::ForgetForces(Rigidbody& rb) {
  if (!rb.forcesQueued_) return;
  std::erase(forced_, &rb);
  rb.forcesQueued_ = false;
  rb.stepForce_ = glm::vec2(0.0f);
  rb.stepTorque_ = 0;
}

void PhysicsWorld::BulletChanged(int delta) {
  bullets_ = std::max(0, bullets_ + delta);
  world_.SetContinuousPhysics(bullets_ > 0);
}

void PhysicsWorld::Refilter() {
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

void PhysicsWorld::SortMoving() {
  if (!sortDirty_) return;
  sortDirty_ = false;
  std::stable_sort(moving_.begin(), moving_.end(), [](const BodyLink* a, const BodyLink* b) { return a->depth < b->depth; });
  for (size_t i = 0; i < moving_.size(); ++i) moving_[i]->index = i;
}

void PhysicsWorld::RefreshHashes(bool all) {
  for (BodyLink* l : moving_) {
    if (all || l->nested) l->hash = PoseHash(*l->transform);
  }
}

// ---- the step ----

void PhysicsWorld::BeforeFixedStep() {
  if (blended_) RestoreTruePoses();
}

void PhysicsWorld::RestoreTruePoses() {
  blended_ = false;
  SortMoving();
  // Look at every chain before writing any: our writes to a parent change its children's fingerprints.
  for (BodyLink* l : moving_) l->moved = l->blended && PoseHash(*l->transform) != l->hash;
  for (BodyLink* l : moving_) {
    if (!l->blended) continue;
    l->blended = false;
    if (l->moved) Teleport(l); // code moved it while it showed a blended pose: code wins
    else WritePose(*l->transform, l->currPos, l->currAngle);
  }
  RefreshHashes(true);
}

void PhysicsWorld::SyncCodeMoves() {
  for (BodyLink* l : statics_) {
    if (l->enabled && PoseHash(*l->transform) != l->hash) Teleport(l);
  }
  for (BodyLink* l : moving_) {
    if (l->enabled && PoseHash(*l->transform) != l->hash) Teleport(l);
  }
}

void PhysicsWorld::ApplyForces(float h) {
  for (Rigidbody* rb : forced_) {
    auto* b = static_cast<b2Body*>(rb->body_);
    if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody) continue;
    if (rb->stepForce_.x != 0 || rb->stepForce_.y != 0) b->ApplyForceToCenter(ToB2(rb->stepForce_), true);
    float t = rb->stepTorque_;
    if (t == 0 || b->IsFixedRotation()) continue;
    // Hold the spin cap within the sub-step: give only the torque that takes the body to the cap. Box2D
    // damps after integrating, w' = (w + h T / I) / (1 + h d), so aim at cap * (1 + h d).
    const float inertia = rb->InertiaAboutCenter();
    const float cap = rb->maxAngularVelocity_;
    if (inertia > 0 && std::isfinite(cap)) {
      const float w = b->GetAngularVelocity();
      const float limit = cap * (1 + h * b->GetAngularDamping());
      const float wNew = w + h * t / inertia;
      if (wNew > limit) t = (limit - w) * inertia / h;
      else if (wNew < -limit) t = (-limit - w) * inertia / h;
    }
    b->ApplyTorque(t, true);
  }
}

void PhysicsWorld::ClampSpins() {
  for (BodyLink* l : moving_) {
    if (!l->enabled) continue;
    b2Body* b = l->body;
    if (b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
    const float cap = l->rigidbody->maxAngularVelocity_;
    const float w = b->GetAngularVelocity();
    if (std::abs(w) > cap) b->SetAngularVelocity(w > 0 ? cap : -cap);
  }
}

void PhysicsWorld::WriteBack() {
  SortMoving();
  for (BodyLink* l : moving_) {
    l->prevPos = l->currPos;
    l->prevAngle = l->currAngle;
    if (!l->enabled) continue;
    const b2Vec2 p = l->body->GetPosition();
    const float a = l->body->GetAngle();
    if (p.x == l->currPos.x && p.y == l->currPos.y && a == l->currAngle) continue;
    l->currPos = p;
    l->currAngle = a;
    WritePose(*l->transform, p, a);
    l->hash = PoseHash(*l->transform);
  }
  RefreshHashes(false);
}

void PhysicsWorld::FixedStep() {
  if (blended_) RestoreTruePoses(); // when the scene has no start-of-step hook
  BuildPending();
  if (g_gravity != gravity_) {
    gravity_ = g_gravity;
    world_.SetGravity(b2Vec2(gravity_.x, gravity_.y));
  }
  SyncCodeMoves();
  const PhysicsTuning& tu = tuning();
  const int n = std::max(1, tu.subSteps);
  const float h = Time::fixedDeltaTime() / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    ApplyForces(h);
    world_.Step(h, tu.velocityIterations, tu.positionIterations);
    ClampSpins();
  }
  for (Rigidbody* rb : forced_) {
    rb->forcesQueued_ = false;
    rb->stepForce_ = glm::vec2(0.0f);
    rb->stepTorque_ = 0;
  }
  forced_.clear();
  WriteBack();
  Dispatch();
}

void PhysicsWorld::AfterFixedSteps(float alpha) {
  // Blend only when frames outnumber steps; at the step rate or below every frame shows the true pose.
  if (moving_.empty() || !(Time::deltaTime() < Time::fixedDeltaTime())) return;
  alpha = std::clamp(Finite(alpha) ? alpha : 1.0f, 0.0f, 1.0f);
  SortMoving();
  for (BodyLink* l : moving_) l->moved = l->enabled && PoseHash(*l->transform) != l->hash;
  bool any = false;
  for (BodyLink* l : moving_) {
    if (!l->enabled) continue;
    if (l->moved) {
      Teleport(l);
      continue;
    }
    if (l->prevPos.x == l->currPos.x && l->prevPos.y == l->currPos.y && l->prevAngle == l->currAngle) continue;
    const b2Vec2 p = l->prevPos + alpha * (l->currPos - l->prevPos);
    const float a = l->prevAngle + alpha * (l->currAngle - l->prevAngle);
    WritePose(*l->transform, p, a);
    l->blended = true;
    any = true;
  }
  if (any) {
    RefreshHashes(true);
    blended_ = true;
  }
}

// ---- contacts ----

namespace {
Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
} // namespace

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider* a = ColliderOf(fa);
  const Collider* b = ColliderOf(fb);
  if (!a || !b) return true;
  const int la = a->gameObject().layer(), lb = b->gameObject().layer();
  return ((g_layerCollides[la] >> lb) & 1u) != 0;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* ca = ColliderOf(fa);
  Collider* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  if (cb < ca) {
    std::swap(ca, cb);
    std::swap(fa, fb);
  }
  const PairKey key{ca, cb};
  Pair& p = pairs_[key];
  if (!p.a) {
    p.a = ca;
    p.b = cb;
    p.trigger = fa->IsSensor() || fb->IsSensor();
  }
  if (p.count == 0) {
    b2Vec2 point;
    if (contact->GetManifold()->pointCount > 0) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      point = wm.points[0];
    } else {
      point = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
    }
    const b2Vec2 rv =
        fb->GetBody()->GetLinearVelocityFromWorldPoint(point) - fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    p.point = glm::vec2(point.x, point.y);
    p.relVel = glm::vec2(rv.x, rv.y);
    p.begun = true;
  }
  ++p.count;
  if (!p.dirty) {
    p.dirty = true;
    dirty_.push_back(key);
  }
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  Collider* ca = ColliderOf(contact->GetFixtureA());
  Collider* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  if (cb < ca) std::swap(ca, cb);
  const PairKey key{ca, cb};
  auto it = pairs_.find(key);
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  if (p.count > 0) --p.count;
  if (!p.dirty) {
    p.dirty = true;
    dirty_.push_back(key);
  }
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* w = reinterpret_cast<WheelJoint*>(joint->GetUserData().pointer)) {
    w->joint_ = nullptr;
    w->world_ = nullptr;
  }
}

void PhysicsWorld::Dispatch() {
  // Enter and exit from the touching state at the end of the step; a pair that parted and touched again
  // within the step (a wheel crossing from one terrain edge to the next) says nothing.
  std::vector<PairKey> keys;
  keys.swap(dirty_);
  for (const PairKey& key : keys) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair& p = it->second;
    p.dirty = false;
    const bool now = p.count > 0;
    const Kind enter = p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
    const Kind exit = p.trigger ? Kind::TriggerExit : Kind::CollisionExit;
    if (!p.reported && now) {
      events_.push_back(Event{enter, p.a, p.b, p.point, p.relVel});
    } else if (p.reported && !now) {
      events_.push_back(Event{exit, p.a, p.b, p.point, p.relVel});
    } else if (!p.reported && !now && p.begun) {
      events_.push_back(Event{enter, p.a, p.b, p.point, p.relVel});
      events_.push_back(Event{exit, p.a, p.b, p.point, p.relVel});
    }
    p.begun = false;
    p.reported = now;
    if (!now) pairs_.erase(it);
  }
  for (auto& [key, p] : pairs_) {
    if (p.trigger && p.reported) events_.push_back(Event{Kind::TriggerStay, p.a, p.b, p.point, p.relVel});
  }
  if (events_.empty()) return;
  dispatching_ = true;
  std::vector<Event> list;
  list.swap(events_);
  for (const Event& e : list) {
    if (e.kind == Kind::TriggerStay) {
      // a handler earlier in this dispatch may have taken one side out of the world
      auto it = pairs_.find(PairKey{e.a.get(), e.b.get()});
      if (it == pairs_.end() || it->second.count == 0) continue;
    }
    Deliver(e, true, true);
  }
  dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& e, bool toA, bool toB) {
  auto sendTo = [&](Collider* self, Collider* other) {
    Ref<GameObject> first(&self->gameObject());
    Ref<GameObject> second;
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &self->gameObject())
      second.reset(&rb->gameObject());
    const bool selfIsA = self == e.a.get();
    for (const Ref<GameObject>* target : {&first, &second}) {
      GameObject* o = target->get();
      if (!o) continue;
      switch (e.kind) {
        case Kind::TriggerEnter: o->DispatchTrigger(TriggerEvent::Enter, *other); break;
        case Kind::TriggerStay: o->DispatchTrigger(TriggerEvent::Stay, *other); break;
        case Kind::TriggerExit: o->DispatchTrigger(TriggerEvent::Exit, *other); break;
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
          Collision c;
          c.collider = other;
          c.gameObject = &other->gameObject();
          c.rigidbody = other->attachedRigidbody();
          c.point = glm::vec3(e.point, 0.0f);
          c.relativeVelocity = glm::vec3(selfIsA ? e.relVel : -e.relVel, 0.0f);
          o->DispatchCollision(e.kind == Kind::CollisionEnter ? CollisionEvent::Enter : CollisionEvent::Exit, c);
          break;
        }
      }
    }
  };
  if (toA) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (a && b) sendTo(a, b);
  }
  if (toB) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (a && b) sendTo(b, a);
  }
}

void PhysicsWorld::FlushCollider(Collider& c) {
  std::vector<PairKey> keys;
  for (auto& [key, p] : pairs_) {
    if (key.a == &c || key.b == &c) keys.push_back(key);
  }
  if (keys.empty()) return;
  // While a scene is torn down nobody is told anything.
  const Engine* engine = Engine::TryGet();
  const bool live = engine && engine->activeScene() == &scene_;
  for (const PairKey& key : keys) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair p = it->second;
    pairs_.erase(it);
    if (!live || !p.reported) continue;
    const Event e{p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p.a, p.b, p.point, p.relVel};
    // The collider going away hears nothing more; the one that stays hears the exit now.
    Deliver(e, key.a != &c, key.b != &c);
  }
}

// ---- ray casts ----

std::optional<RaycastHit> PhysicsWorld::Raycast(b2Vec2 origin, b2Vec2 dir, float length, uint32_t mask,
                                                bool triggers) {
  BuildPending();
  struct Callback final : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
      const Collider* c = ColliderOf(f);
      if (!c) return -1;
      if (f->IsSensor() && !triggers) return -1;
      if (((mask >> c->gameObject().layer()) & 1u) == 0) return -1;
      best = f;
      point = p;
      normal = n;
      fraction = fr;
      return fr;
    }
  } cb;
  cb.mask = mask;
  cb.triggers = triggers;
  const b2Vec2 end = origin + length * dir;
  world_.RayCast(&cb, origin, end);
  if (!cb.best) return std::nullopt;
  RaycastHit hit;
  Collider* c = ColliderOf(cb.best);
  hit.point = glm::vec3(cb.point.x, cb.point.y, 0.0f);
  hit.normal = glm::vec3(cb.normal.x, cb.normal.y, 0.0f);
  hit.distance = cb.fraction * length;
  hit.collider = c;
  hit.gameObject = &c->gameObject();
  hit.transform = &c->transform();
  hit.rigidbody = c->attachedRigidbody();
  return hit;
}

} // namespace rl
