#pragma once
// The scene's Box2D world: steps it, keeps bodies and transforms in step, and hands contacts to components.
// Internal to the engine layer: only src/platform/*.cpp include this (it pulls in Box2D).
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics.h"
#include "platform/physics/physics_util.h"
#include "platform/scene.h"

namespace rl {

/// One simulated body and the transform that shows it.
struct BodyLink {
  b2Body* body = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr; // null for the static body of a collider
  Collider* owner = nullptr;      // the collider that owns a static body
  uint64_t hash = 0;              // fingerprint of the transform chain after our last look or write
  int depth = 0;
  bool nested = false; // an ancestor is a simulated body: our writes there change this chain's fingerprint
  bool enabled = false;
  bool blended = false; // the transform shows an interpolated pose
  bool moved = false;   // scratch: code moved the transform
  b2Vec2 prevPos{0, 0}, currPos{0, 0};
  float prevAngle = 0, currAngle = 0;
  size_t index = 0; // in statics_ or moving_
};

/// World tuning. Two sub-steps per fixed step keep wheels out of the ground on hard landings without
/// Box2D's continuous collision, which ignores joints and tears wheels off their axles.
struct PhysicsTuning {
  int subSteps = 2;
  int velocityIterations = 8;
  int positionIterations = 3;
};

class PhysicsWorld final : public SceneSystem,
                           public ScenePhysics,
                           private b2ContactListener,
                           private b2ContactFilter,
                           private b2DestructionListener {
public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Start of a fixed step, before components' FixedUpdate: takes interpolated poses back to the true ones.
  /// (A SceneSystem hook; FixedStep does it too when the hook is missing.)
  void BeforeFixedStep();
  void FixedStep() override;
  void AfterFixedSteps(float alpha) override;

  [[nodiscard]] b2World& world() { return world_; }
  [[nodiscard]] Scene& scene() const { return scene_; }
  static PhysicsTuning& tuning();
  /// A collider's creation order (0 for none): what orders contact events.
  [[nodiscard]] static uint64_t OrderOf(const Collider* c) { return c ? c->order_ : 0; }

  // bookkeeping used by the components
  BodyLink* AddLink(b2Body* body, Transform& t, Rigidbody* rb, Collider* owner);
  void RemoveLink(BodyLink* link);
  void SetLinkEnabled(BodyLink* link, bool enabled);
  /// Moves the body to its transform's pose when code has moved the transform since our last look.
  void SyncFromTransform(BodyLink* link);
  void Teleport(BodyLink* link);
  void QueueBuild(Collider& c);
  void BuildPending();
  void QueueForces(Rigidbody& rb);
  void ForgetForces(Rigidbody& rb);
  /// Delivers the pending exits of a collider that is going away, while it still exists.
  void FlushCollider(Collider& c);
  void BulletChanged(int delta);
  /// A static body at the origin with no shapes: the other end of joints pinned to the world.
  b2Body* Ground();
  void Refilter();

  std::optional<RaycastHit> CastRay(b2Vec2 origin, b2Vec2 dir, float length, uint32_t mask, bool triggers);

private:
  struct PairKey {
    const Collider* a;
    const Collider* b;
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const {
      const auto x = reinterpret_cast<uintptr_t>(k.a), y = reinterpret_cast<uintptr_t>(k.b);
      return std::hash<uintptr_t>{}(x * 0x9E3779B97F4A7C15ull ^ (y + (x << 6) + (x >> 2)));
    }
  };
  /// Touching state of two colliders, summed over their fixtures (a chain touches through many edges).
  struct Pair {
    Ref<Collider> a, b;
    int count = 0;
    bool trigger = false;
    bool reported = false; // enter delivered, exit not yet
    bool begun = false;    // went from apart to touching since the last dispatch
    bool dirty = false;
    glm::vec2 point{0.0f};
    glm::vec2 relVel{0.0f}; // b's velocity minus a's at the point
  };
  enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    Kind kind;
    Ref<Collider> a, b;
    glm::vec2 point;
    glm::vec2 relVel;
  };

  // b2ContactListener
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // b2ContactFilter
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // b2DestructionListener
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  void RestoreTruePoses();
  void SyncCodeMoves();
  void ApplyForces(float h);
  void ClampSpins();
  void WriteBack();
  void RefreshHashes(bool all);
  void SortMoving();
  void Dispatch();
  void Deliver(const Event& e, bool toA, bool toB);
  void UpdateDepth(BodyLink& l);

  Scene& scene_;
  b2World world_;
  b2Body* ground_ = nullptr;
  std::vector<std::unique_ptr<BodyLink>> owned_;
  std::vector<BodyLink*> statics_;
  std::vector<BodyLink*> moving_;
  std::vector<Ref<Collider>> pendingBuild_;
  std::vector<Rigidbody*> forced_;
  std::unordered_map<PairKey, Pair, PairHash> pairs_;
  std::vector<PairKey> dirty_;
  std::vector<Event> events_;
  int bullets_ = 0;
  bool blended_ = false;
  bool sortDirty_ = false;
  bool dispatching_ = false;
};

/// The scene's world, or null when nothing in it has asked for one yet.
inline PhysicsWorld* WorldOf(const Scene& s) { return s.findSystem<PhysicsWorld>(); }

} // namespace rl
