// Contacts: the layer filter, touching pairs, and trigger and collision events handed to components.
#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/physics_world.h"

namespace rl {
namespace {
/// Pairs in the colliders' creation order: the hash map's order follows memory addresses.
bool Earlier(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
  // The second collider only breaks ties: orders (1, 5) come before (2, 3), and (2, 3) before (2,
  // 4).
  return PhysicsWorld::OrderOf(a1) != PhysicsWorld::OrderOf(a2) ? PhysicsWorld::OrderOf(a1) < PhysicsWorld::OrderOf(a2)
                                                                : PhysicsWorld::OrderOf(b1) < PhysicsWorld::OrderOf(b2);
}
} // namespace

// Layers decide only when both fixtures belong to a collider; a fixture without one collides with
// everything.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider* a = ColliderOf(fa);
  const Collider* b = ColliderOf(fb);
  if (!a || !b) return true;
  const int la = a->gameObject().layer(), lb = b->gameObject().layer();
  return Collides(la, lb);
}

// Counts the fixture contacts between two colliders, which can be several at once, and queues the
// pair for Dispatch. No component is called from here, because Box2D keeps its world locked during
// contact callbacks.
void PhysicsWorld::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* ca = ColliderOf(fa);
  Collider* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  // Box2D may report the two fixtures either way round. Ordering by creation gives both callbacks
  // the same key, and the fixtures swap along so that the velocity below stays b relative to a.
  if (cb->order_ < ca->order_) {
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
  // Only a count rising from 0 records point and velocity; further contacts while the pair touches
  // leave them alone.
  if (p.count == 0) {
    b2Vec2 point;
    // Sensor contacts carry no manifold points, so the midpoint of the two body positions stands
    // in.
    if (contact->GetManifold()->pointCount > 0) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      point = wm.points[0];
    } else {
      point = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
    }
    // Velocity of b as seen from a: with a at rest and b moving at (3, 0), this is (3, 0).
    const b2Vec2 rv =
        fb->GetBody()->GetLinearVelocityFromWorldPoint(point) - fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    p.point = glm::vec2(point.x, point.y);
    p.relVel = glm::vec2(rv.x, rv.y);
    p.begun = true;
  }
  ++p.count;
  // The flag keeps a key in the queue once, however many contacts begin or end before Dispatch.
  if (!p.dirty) {
    p.dirty = true;
    dirty_.push_back(key);
  }
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  Collider* ca = ColliderOf(contact->GetFixtureA());
  Collider* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  if (cb->order_ < ca->order_) std::swap(ca, cb);
  const PairKey key{ca, cb};
  auto it = pairs_.find(key);
  // FlushCollider may already have erased the pair; its late end is then ignored.
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  // A pair at zero stays in the map, since Dispatch still has to compare it with what was last
  // reported.
  if (p.count > 0) --p.count;
  if (!p.dirty) {
    p.dirty = true;
    dirty_.push_back(key);
  }
}

// Box2D calls this when destroying a body takes its joints along; clearing the wrapper's pointers
// keeps it from reaching a freed joint.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* w = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) {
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
      // A touch that began and ended since the last Dispatch (count 0, 1, 0) still yields an enter
      // followed by an exit.
      events_.push_back(Event{enter, p.a, p.b, p.point, p.relVel});
      events_.push_back(Event{exit, p.a, p.b, p.point, p.relVel});
    }
    p.begun = false;
    p.reported = now;
    // The events hold their own copies by now; p must not be used after this.
    if (!now) pairs_.erase(it);
  }
  // These pointers into the map hold only while it is unchanged, so the stay events are built
  // before any handler runs. A trigger entered just above is already marked reported and gets its
  // enter and a stay in the same dispatch.
  std::vector<const Pair*> staying;
  for (auto& [key, p] : pairs_) {
    if (p.trigger && p.reported) staying.push_back(&p);
  }
  std::sort(staying.begin(), staying.end(),
            [](const Pair* x, const Pair* y) { return Earlier(x->a.get(), x->b.get(), y->a.get(), y->b.get()); });
  for (const Pair* p : staying) events_.push_back(Event{Kind::TriggerStay, p->a, p->b, p->point, p->relVel});
  if (events_.empty()) return;
  dispatching_ = true;
  std::vector<Event> list;
  // Handlers may cause new events; those land in the emptied member and wait for the next
  // Dispatch, leaving this loop's list intact.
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

// Each chosen side is told on the collider's own object and, if its rigidbody sits on another
// object, there as well.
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
        case Kind::TriggerEnter:
          o->DispatchTrigger(TriggerEvent::Enter, *other);
          break;
        case Kind::TriggerStay:
          o->DispatchTrigger(TriggerEvent::Stay, *other);
          break;
        case Kind::TriggerExit:
          o->DispatchTrigger(TriggerEvent::Exit, *other);
          break;
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
          Collision c;
          c.collider = other;
          c.gameObject = &other->gameObject();
          c.rigidbody = other->attachedRigidbody();
          c.point = glm::vec3(e.point, 0.0f);
          // The stored velocity is b minus a, so a receives (3, 0) where b receives (-3, 0).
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

// Drops every pair of this collider and sends the exits immediately instead of leaving them to
// Dispatch.
void PhysicsWorld::FlushCollider(Collider& c) {
  // Keys are gathered first because the loop below erases pairs and runs handlers, either of which
  // could invalidate a map iterator.
  std::vector<PairKey> keys;
  for (auto& [key, p] : pairs_) {
    if (key.a == &c || key.b == &c) keys.push_back(key);
  }
  if (keys.empty()) return;
  std::sort(keys.begin(), keys.end(), [](const PairKey& x, const PairKey& y) { return Earlier(x.a, x.b, y.a, y.b); });
  // While a scene is torn down nobody is told anything.
  const Engine* engine = Engine::TryGet();
  const bool live = engine && engine->activeScene() == &scene_;
  for (const PairKey& key : keys) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    // Copied and erased before delivery, so a handler that comes back here for the same pair finds
    // nothing and the exit is not sent twice.
    Pair p = it->second;
    pairs_.erase(it);
    // A pair whose enter was never reported goes silently, so no exit arrives without its enter.
    if (!live || !p.reported) continue;
    const Event e{p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p.a, p.b, p.point, p.relVel};
    // The collider going away hears nothing more; the one that stays hears the exit now.
    Deliver(e, key.a != &c, key.b != &c);
  }
}
} // namespace rl
