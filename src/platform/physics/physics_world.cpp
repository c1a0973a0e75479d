// The scene's world: its life, the links between bodies and transforms, and the fixed step.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/time.h"

namespace rl {

// ---- world ----

PhysicsTuning& PhysicsWorld::tuning() {
  // One set of values shared by all worlds; FixedStep reads it anew each time, so a change takes
  // effect at the next step.
  static PhysicsTuning t;
  return t;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(b2Vec2(gravity_.x, gravity_.y)) {
  collides_.fill(~0u);
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  // Continuous collision ignores joints and tears wheels off their axles; sub-steps do that job instead.
  world_.SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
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
    if (auto* w = reinterpret_cast<Joint*>(j->GetUserData().pointer)) {
      w->joint_ = nullptr;
      w->world_ = nullptr;
    }
  }
  // The two lists hold plain pointers and own their links: a link is freed either here or in
  // RemoveLink.
  for (BodyLink* l : moving_) {
    if (l->rigidbody) {
      l->rigidbody->body_ = nullptr;
      l->rigidbody->world_ = nullptr;
      l->rigidbody->link_ = nullptr;
      // A flag left set would make QueueForces of a later world turn this body away as already
      // queued.
      l->rigidbody->forcesQueued_ = false;
    }
    delete l;
  }
  for (BodyLink* l : statics_) delete l;
  for (auto& r : pendingBuild_) {
    // For the same reason as the force flag: QueueBuild skips a collider whose flag is still set.
    if (Collider* c = r.get()) c->buildQueued_ = false;
  }
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

// ---- links ----

void PhysicsWorld::UpdateDepth(BodyLink& l) {
  int depth = 0;
  bool nested = false;
  // Walks the whole parent chain. Depth orders the writes, parents first; nested marks links whose
  // fingerprint changes when an ancestor body is written.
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
  // Previous and current pose start equal, so a new body is not blended until a step has moved it.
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
  // The list is picked by rigidbody, just as in AddLink, so that field must not change during a
  // link's life.
  auto& list = l->rigidbody ? moving_ : statics_;
  const size_t i = l->index;
  if (i < list.size() && list[i] == l) {
    // The last link fills the gap: removing B from A, B, C, D leaves A, D, C with D at index 1.
    // That breaks the depth order, hence the dirty flag.
    list[i] = list.back();
    list[i]->index = i;
    list.pop_back();
    sortDirty_ = true;
  }
  delete l;
}

void PhysicsWorld::SetLinkEnabled(BodyLink* l, bool enabled) {
  if (!l || world_.IsLocked()) return;
  // Syncing comes first so that the body is switched on at its transform's pose and not at the
  // place where it was switched off.
  if (enabled) SyncFromTransform(l);
  if (l->body->IsEnabled() != enabled) l->body->SetEnabled(enabled);
  l->enabled = enabled;
  // The step and blend loops skip disabled links, so a transform left in a blended pose would stay
  // there; put it at the true pose now.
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
  // Stored before the checks below, so a non-finite pose is not tried again until the transform
  // changes once more.
  l->hash = PoseHash(*l->transform);
  l->blended = false;
  UpdateDepth(*l);
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(a)) {
    LogOnce("physics-nan-pose", "Physics: an object with a body was moved to a non-finite position; ignored.");
    return;
  }
  glm::vec2 xy(p.x, p.y);
  if (PlaceInWorld(xy)) {
    WritePose(*l->transform, ToB2(xy), a);
    // The clamped write changed the fingerprint; without a new one the next look would take it for
    // a move by code.
    l->hash = PoseHash(*l->transform);
  }
  const b2Vec2 bp = ToB2(xy);
  l->body->SetTransform(bp, a);
  // Both ends of the blend are set, so the jump is not drawn as a slide from the old place.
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
  // BuildNow may queue more colliders. Swapping the list out keeps this loop's iteration valid,
  // and the outer loop picks up the newcomers.
  while (!pendingBuild_.empty()) {
    std::vector<Ref<Collider>> list;
    list.swap(pendingBuild_);
    for (auto& r : list) {
      Collider* c = r.get();
      if (!c || !c->buildQueued_) continue;
      // Cleared before building so that the collider can be queued again; an inactive one is
      // dropped here and needs a new QueueBuild.
      c->buildQueued_ = false;
      if (c->isActiveAndEnabled()) c->BuildNow();
    }
  }
}

void PhysicsWorld::QueueForces(Rigidbody& rb) {
  if (rb.forcesQueued_) return;
  rb.forcesQueued_ = true;
  // A plain pointer: a body that goes away before the step ends must be taken out through
  // ForgetForces.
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
  // Counts bullet bodies; continuous collision is on for the whole world while at least one
  // exists.
  bullets_ = std::max(0, bullets_ + delta);
  world_.SetContinuousPhysics(bullets_ > 0);
}

b2Body* PhysicsWorld::Ground() {
  if (!ground_) {
    b2BodyDef d;
    d.type = b2_staticBody;
    ground_ = world_.CreateBody(&d);
  }
  return ground_;
}

void PhysicsWorld::Refilter() {
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
    // Makes Box2D ask the filter again, so a layer change also reaches pairs that already touch.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

void PhysicsWorld::SortMoving() {
  if (!sortDirty_) return;
  sortDirty_ = false;
  // WritePose sets a child's world pose through its parent, so parents must be written first or
  // they would drag the child off again.
  std::stable_sort(moving_.begin(), moving_.end(),
                   [](const BodyLink* a, const BodyLink* b) { return a->depth < b->depth; });
  // RemoveLink finds a link by its index, so the indices must follow the new order.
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
  for (BodyLink* l : moving_) l->moved = l->enabled && PoseHash(*l->transform) != l->hash;
  for (BodyLink* l : moving_) {
    // Code moved it since the last look, blended or not: code wins. A body at rest is never blended, and
    // the refresh below would otherwise take its new place as already known and leave the body behind.
    if (l->moved) {
      Teleport(l);
      continue;
    }
    if (!l->blended) continue;
    l->blended = false;
    WritePose(*l->transform, l->currPos, l->currAngle);
  }
  // Takes all writes above as known, including the effect of a parent's write on its children.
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
    // Box2D clears forces after each Step, so the same stored force is applied again in every
    // sub-step.
    if (rb->stepForce_.x != 0 || rb->stepForce_.y != 0) b->ApplyForceToCenter(ToB2(rb->stepForce_), true);
    float t = rb->stepTorque_;
    if (t == 0 || b->IsFixedRotation()) continue;
    // Hold the spin cap within the sub-step: give only the torque that takes the body to the cap. Box2D
    // damps after integrating, w' = (w + h T / I) / (1 + h d), so aim at cap * (1 + h d).
    const float inertia = rb->InertiaAboutCenter();
    const float cap = rb->maxAngularVelocity_;
    if (inertia > 0 && std::isfinite(cap)) {
      const float w = b->GetAngularVelocity();
      // With cap 10, h 0.01 and damping 1 the limit is 10.1. At w 10, inertia 2 and torque 50,
      // wNew is 10.25, so the torque is cut to 20; damping then brings 10.1 back to 10.
      const float limit = cap * (1 + h * b->GetAngularDamping());
      const float wNew = w + h * t / inertia;
      if (wNew > limit)
        t = (limit - w) * inertia / h;
      else if (wNew < -limit)
        t = (-limit - w) * inertia / h;
    }
    b->ApplyTorque(t, true);
  }
}

void PhysicsWorld::ClampSpins() {
  for (BodyLink* l : moving_) {
    if (!l->enabled) continue;
    b2Body* b = l->body;
    if (b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
    // Contacts and joints can also add spin during the step, which the torque limit in ApplyForces
    // does not see.
    const float cap = l->rigidbody->maxAngularVelocity_;
    const float w = b->GetAngularVelocity();
    if (std::abs(w) > cap) b->SetAngularVelocity(w > 0 ? cap : -cap);
  }
}

void PhysicsWorld::WriteBack() {
  SortMoving();
  for (BodyLink* l : moving_) {
    // Done even for bodies that did not move, so that a body come to rest has equal poses and is
    // no longer blended.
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
  // Only nested links need this: writing an ancestor changed their fingerprints without any move
  // by code.
  RefreshHashes(false);
}

void PhysicsWorld::FixedStep() {
  if (blended_) RestoreTruePoses(); // when the scene has no start-of-step hook
  BuildPending();
  SyncCodeMoves();
  const PhysicsTuning& tu = tuning();
  // At least one sub-step, which also avoids a division by zero. A fixed step of 0.02 s with 2
  // sub-steps gives h = 0.01.
  const int n = std::max(1, tu.subSteps);
  const float h = Time::fixedDeltaTime() / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    ApplyForces(h);
    world_.Step(h, tu.velocityIterations, tu.positionIterations);
    ClampSpins();
  }
  // Cleared only after the last sub-step, since each one reads these sums.
  for (Rigidbody* rb : forced_) {
    rb->forcesQueued_ = false;
    rb->stepForce_ = glm::vec2(0.0f);
    rb->stepTorque_ = 0;
  }
  forced_.clear();
  WriteBack();
  // Runs last, so handlers see the new poses, and forces they queue are kept for the next step.
  Dispatch();
}

void PhysicsWorld::AfterFixedSteps(float alpha) {
  // Blend only when frames outnumber steps; at the step rate or below every frame shows the true pose.
  if (moving_.empty() || !(Time::deltaTime() < Time::fixedDeltaTime())) return;
  // A non-finite alpha falls back to 1, the current pose.
  alpha = std::clamp(Finite(alpha) ? alpha : 1.0f, 0.0f, 1.0f);
  SortMoving();
  // Looked at before any write, because blending a parent would make its children seem moved by
  // code.
  for (BodyLink* l : moving_) l->moved = l->enabled && PoseHash(*l->transform) != l->hash;
  bool any = false;
  for (BodyLink* l : moving_) {
    if (!l->enabled) continue;
    if (l->moved) {
      Teleport(l);
      continue;
    }
    if (l->prevPos.x == l->currPos.x && l->prevPos.y == l->currPos.y && l->prevAngle == l->currAngle) continue;
    // From x = 1 to x = 2 with alpha 0.25 this shows 1.25. Only the transform gets it; the body
    // keeps its true pose.
    const b2Vec2 p = l->prevPos + alpha * (l->currPos - l->prevPos);
    const float a = l->prevAngle + alpha * (l->currAngle - l->prevAngle);
    WritePose(*l->transform, p, a);
    l->blended = true;
    any = true;
  }
  if (any) {
    // Records the blended poses as our own, so that RestoreTruePoses can tell a later move by code
    // from them.
    RefreshHashes(true);
    blended_ = true;
  }
}
} // namespace rl
