// A scene's physics settings (gravity, the layer matrix) and ray casts.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {
namespace {

// Holds a scene's gravity and layer matrix and answers ray casts in the x-y plane. Setters check
// their input, store it and pass it on to the PhysicsWorld that this object is part of. Raycast
// checks the ray and makes its direction a unit vector, then CastRay finds the nearest fixture
// that passes the layer and trigger filters.
constexpr float kLongestRay = 1e6f;

bool ValidLayers(int a, int b, std::string_view who) {
  if (a >= 0 && a <= 31 && b >= 0 && b <= 31) return true;
  LogOnce("layer-matrix", std::string(who) + ": layers are 0 to 31; ignored.");
  return false;
}

// A set bit means the two layers collide. Both rows are written so the matrix stays symmetric:
// ignoring 2 and 5 clears bit 5 of m[2] and bit 2 of m[5].
void SetPair(std::array<uint32_t, 32>& m, int a, int b, bool ignore) {
  if (ignore) {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  } else {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  }
}

/// Checks a ray's numbers and gives its unit direction in the plane.
bool ValidRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec2& dir) {
  // An infinite distance passes, since Raycast shortens it later; only NaN is refused.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    LogOnce("ray-nan", "Physics.Raycast: origin, direction and distance must be numbers; no hit.");
    return false;
  }
  const glm::vec2 d(direction.x, direction.y);
  const float len = glm::length(d);
  // A direction such as (0, 0, 1) ends here, as dividing by its zero length in the plane would
  // give NaN.
  if (!(len > 1e-12f)) {
    LogOnce("ray-zero", "Physics.Raycast: direction has no x-y part; no hit.");
    return false;
  }
  dir = d / len;
  return true;
}

} // namespace

// ---- the scene's settings and queries ----

ScenePhysics& Physics::Of(Scene& scene) { return scene.system<PhysicsWorld>(); }

void ScenePhysics::SetGravity(const glm::vec3& g) {
  if (!Finite(g)) {
    LogOnce("gravity", "Physics.SetGravity: gravity must be finite; ignored.");
    return;
  }
  glm::vec2 xy(g.x, g.y);
  if (ClampLength(xy, Physics::kMaxGravity)) {
    LogOnce("gravity-bound", "Physics.SetGravity: above 1,000 m/s^2; clamped.");
  }
  // Box2D takes only x and y; z is stored as given and is not part of the bound.
  gravity_ = glm::vec3(xy, g.z);
  static_cast<PhysicsWorld&>(*this).world().SetGravity(ToB2(xy));
}

void ScenePhysics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayers(a, b, "Physics.IgnoreLayerCollision")) return;
  // An unchanged pair stops here and saves the refilter.
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  SetPair(collides_, a, b, ignore);
  static_cast<PhysicsWorld&>(*this).Refilter();
}

bool ScenePhysics::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !Collides(a, b);
}

std::optional<RaycastHit> ScenePhysics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
  glm::vec2 dir;
  if (!ValidRay(origin, direction, maxDistance, dir) || !(maxDistance > 0)) return std::nullopt;
  // The cap also makes an infinite distance finite, which the ray's end point needs.
  auto hit = static_cast<PhysicsWorld&>(*this).CastRay(b2Vec2(origin.x, origin.y), ToB2(dir),
                                                       std::min(maxDistance, kLongestRay), layerMask, hitTriggers);
  if (hit) hit->point.z = origin.z;
  return hit;
}

// ---- ray casts ----

std::optional<RaycastHit> PhysicsWorld::CastRay(b2Vec2 origin, b2Vec2 dir, float length, uint32_t mask, bool triggers) {
  // Colliders still waiting for their fixtures get them first, or the ray would miss them.
  BuildPending();
  struct Callback final : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    // Box2D reports fixtures in no set order. Returning -1 skips one and leaves the ray as it is;
    // returning the fraction shortens the ray to that hit. After a hit at 0.6 only nearer ones can
    // follow, so the last one stored is the nearest.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
      const Collider* c = ColliderOf(f);
      if (!c) return -1;
      if (f->IsSensor() && !triggers) return -1;
      // A collider on layer 3 is seen only if bit 3 (value 8) of the mask is set.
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
  // Holds because dir has unit length: a fraction of 0.25 on a 40 m ray is 10 m.
  hit.distance = cb.fraction * length;
  hit.collider = c;
  hit.gameObject = &c->gameObject();
  hit.transform = &c->transform();
  hit.rigidbody = c->attachedRigidbody();
  return hit;
}

} // namespace rl
