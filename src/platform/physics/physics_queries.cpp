// Ray casts and world settings: the layer matrix and gravity.
#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {
namespace {
// Caps the ray so that an infinite maxDistance still gives Box2D a finite end point.
constexpr float kLongestRay = 1e6f;
} // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers) {
  const Engine* e = Engine::TryGet();
  Scene* s = e ? e->activeScene() : nullptr;
  PhysicsWorld* w = s ? WorldOf(*s) : nullptr;
  // Arguments are checked before the world is needed, so bad input is logged even when no scene is
  // active.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    LogOnce("ray-nan", "Physics.Raycast: origin, direction and distance must be numbers; no hit.");
    return std::nullopt;
  }
  // Only the x-y part counts: direction (3, 4, 12) has length 5 here and becomes (0.6, 0.8), and
  // maxDistance is measured in that plane.
  const glm::vec2 d(direction.x, direction.y);
  const float len = glm::length(d);
  if (!(len > 1e-12f)) {
    LogOnce("ray-zero", "Physics.Raycast: direction has no x-y part; no hit.");
    return std::nullopt;
  }
  if (!w || !(maxDistance > 0)) return std::nullopt;
  auto hit = w->Raycast(b2Vec2(origin.x, origin.y), ToB2(d / len), std::min(maxDistance, kLongestRay), layerMask,
                        hitTriggers);
  if (hit) hit->point.z = origin.z;
  return hit;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // A shift by 32 or more, or by a negative count, is undefined, so the range check must come
  // before the masks.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    LogOnce("layer-matrix", "Physics.IgnoreLayerCollision: layers are 0 to 31; ignored.");
    return;
  }
  const bool was = GetIgnoreLayerCollision(a, b);
  if (ignore) {
    // A set bit means the layers collide. Both rows change to keep the matrix symmetric: for
    // layers 3 and 5, bit 5 of row 3 and bit 3 of row 5.
    g_layerCollides[a] &= ~(1u << b);
    g_layerCollides[b] &= ~(1u << a);
  } else {
    g_layerCollides[a] |= 1u << b;
    g_layerCollides[b] |= 1u << a;
  }
  // Refiltering walks every fixture of a world, so it runs only on a real change.
  if (was != ignore) {
    for (PhysicsWorld* w : PhysicsWorld::all()) w->Refilter();
  }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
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

// ---- ray casts ----

std::optional<RaycastHit> PhysicsWorld::Raycast(b2Vec2 origin, b2Vec2 dir, float length, uint32_t mask,
                                                bool triggers) {
  // Colliders still waiting to be built have no fixtures yet, and the ray would miss them.
  BuildPending();
  struct Callback final : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    // Box2D reports fixtures in no fixed order. Returning -1 skips one; returning fr cuts the ray
    // there, so only nearer hits can follow and the last one stored is the nearest.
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
  // The fraction is of the whole ray, so 0.25 of a length of 40 is 10; this needs dir to be a unit
  // vector.
  hit.distance = cb.fraction * length;
  hit.collider = c;
  hit.gameObject = &c->gameObject();
  hit.transform = &c->transform();
  hit.rigidbody = c->attachedRigidbody();
  return hit;
}

} // namespace rl
