#pragma once
// Rigid-body physics for game code: bodies, colliders, materials, joints, and each scene's settings and
// ray casts.
// Box2D stays behind this header; game code sees metres, seconds, degrees where said, and glm vectors.
//
// How it behaves:
// - Each fixed step (0.02 s) runs as two 0.01 s world sub-steps without continuous collision, so wheels
//   stay on their axles and out of the ground on hard landings. Forces and torques given during a step
//   act over the whole step.
// - Poses are written to transforms after each step. When frames are shorter than a step, transforms
//   show poses blended between the last two steps; FixedUpdate always sees the simulated pose.
// - Moving a transform from code (itself or any parent) teleports its body at the next step.
// - Colliders are built at the next step (or the next ray cast), so shape fields may be set right after
//   AddComponent; later changes go through the setters.
// - Events are per collider pair and reach both colliders' objects and, when different, the objects of
//   their bodies. Trigger stay comes every step while overlapping, the entry step included. A pair
//   that parts and touches again within one step (a wheel crossing terrain edges) reports nothing.
//   Collision::relativeVelocity is the other body's velocity minus ours at the contact point.
// - Friction of two colliders mixes as sqrt(a * b).
// - Gravity, the layer matrix and ray casts belong to each scene: Physics::Of(scene).
// - Values the solver cannot take are clamped to the bounds given with Physics::kMaxSpeed.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/game_object.h"

namespace rl {

class PhysicsWorld;
class Rigidbody;
class Collider;
struct BodyLink;

enum class ForceMode : uint8_t {
  Force,         // newtons (torques: newton metres), over the step
  Acceleration,  // mass independent, over the step
  Impulse,       // instant, scaled by mass
  VelocityChange // instant, mass independent
};

/// Friction shared by every collider that uses it; a change reaches live contacts at once.
class PhysicsMaterial {
public:
  explicit PhysicsMaterial(float dynamicFriction = 0.6f) : dynamicFriction_(dynamicFriction) {}
  [[nodiscard]] float dynamicFriction() const { return dynamicFriction_; }
  void SetDynamicFriction(float f);
  float bounciness = 0;

  PhysicsMaterial(const PhysicsMaterial& o) : bounciness(o.bounciness), dynamicFriction_(o.dynamicFriction_) {}
  PhysicsMaterial& operator=(const PhysicsMaterial& o) {
    bounciness = o.bounciness;
    SetDynamicFriction(o.dynamicFriction_);
    return *this;
  }

private:
  friend class PhysicsWorld;
  friend class Collider;
  float dynamicFriction_;
  std::vector<Collider*> users_; // colliders whose fixtures use this material now
};
using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

class Rigidbody final : public Component {
  RL_COMPONENT(Rigidbody)
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  /// metres per second; z is always 0
  [[nodiscard]] glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  /// radians per second about x, y, z; only z is simulated
  [[nodiscard]] glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  void AddForce(const glm::vec3& f, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
  /// uses the z component
  void AddTorque(const glm::vec3& t, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& t, ForceMode mode = ForceMode::Force);

  [[nodiscard]] float mass() const { return mass_; }
  void SetMass(float kg);
  [[nodiscard]] float drag() const { return drag_; }
  void SetDrag(float d);
  [[nodiscard]] float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  /// radians per second; holds within the step as well as after it
  [[nodiscard]] float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float w);
  [[nodiscard]] bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  [[nodiscard]] bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool k);
  [[nodiscard]] bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool f);
  /// local centre of mass offset (metres)
  void SetCenterOfMass(const glm::vec3& local);
  [[nodiscard]] glm::vec3 worldCenterOfMass() const;
  void Sleep();
  void WakeUp();
  [[nodiscard]] bool IsSleeping() const;
  /// continuous collision against fast bodies (bullets); off by default. While any body is a bullet the
  /// whole world runs continuous collision (Box2D has no per-body switch), which can pull wheels off axles.
  void SetBullet(bool b);
  /// Moves the body at once (teleport), keeping its velocity.
  void MovePosition(const glm::vec3& p);
  /// The pose the physics holds (metres, radians), not the blended one drawn between steps; the
  /// transform's while the body is not in a world.
  [[nodiscard]] glm::vec2 physicsPosition() const;
  [[nodiscard]] float physicsAngle() const;

  void Awake();
  void OnEnable();
  void OnDisable();
  void OnDestroy();
  static void Bind(Binder<Rigidbody>& b);

private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class WheelJoint;
  friend class RevoluteJoint;
  void EnsureBody();
  void DestroyBody();
  void ApplyMass();
  void QueueForces();
  [[nodiscard]] float InertiaAboutCenter() const;
  // bounds (see Physics::kMaxSpeed): the most force and torque one step takes, per-mode cuts of what was
  // given (turned into newtons or newton metres), speeds after an impulse
  [[nodiscard]] float MaxStepForce() const;
  [[nodiscard]] float MaxStepTorque() const;
  bool BoundForce(glm::vec2& v, ForceMode mode) const;
  bool BoundTorque(float& z, ForceMode mode) const;
  bool HoldSpeeds();
  static void LogBound();
  void* body_ = nullptr; // b2Body
  PhysicsWorld* world_ = nullptr;
  BodyLink* link_ = nullptr;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  bool dying_ = false;
  bool forcesQueued_ = false;
  std::optional<glm::vec3> centerOfMass_;
  glm::vec3 pendingVelocity_{0.0f};
  float pendingAngular_ = 0;
  // forces and torques (newtons, newton metres about the centre of mass) applied this step; re-applied on
  // every world sub-step so the spin cap can be held within the step
  glm::vec2 stepForce_{0.0f};
  float stepTorque_ = 0;
};

/// Base of every collider. Belongs to the object's layer; a trigger reports overlaps instead of colliding.
class Collider : public Component {
public:
  Collider() = default;
  Collider(const Collider& o);
  ~Collider() override;
  [[nodiscard]] bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t);
  /// offset and rotation (degrees about z) within the object
  void SetOffset(const glm::vec2& offset, float degrees = 0);
  [[nodiscard]] const PhysicsMaterialPtr& material() const { return material_; }
  void SetMaterial(PhysicsMaterialPtr m);
  [[nodiscard]] Rigidbody* attachedRigidbody() const { return body_; }

  void Awake();
  void OnEnable();
  void OnDisable();
  void OnDestroy();

protected:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class PhysicsMaterial;
  /// Adds this collider's shapes to `body`; toBody maps the collider's local plane into the body's frame.
  virtual void BuildShapes(void* body, const glm::mat3& toBody) = 0;
  /// Queues a rebuild for the next step (or the next ray cast), when the collider is live.
  void Rebuild();
  void BuildNow();
  void DropFixtures(bool updateMass = true);
  /// Creates one fixture from a b2Shape with this collider's material, trigger flag and layer.
  void AddFixture(void* body, const void* shape);
  [[nodiscard]] Rigidbody* FindBody() const;
  std::vector<void*> fixtures_; // b2Fixture
  Rigidbody* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  BodyLink* ownLink_ = nullptr; // static body of this object when no Rigidbody carries the collider
  bool buildQueued_ = false;
  glm::vec2 offset_{0.0f};
  float angle_ = 0;
  bool isTrigger_ = false;
  PhysicsMaterialPtr material_;
  /// Creation order, copies included: what orders a pair's two sides and the events of several pairs, so
  /// that where the colliders sit in memory decides nothing.
  uint64_t order_ = NextOrder();
  static uint64_t NextOrder();
};

class BoxCollider final : public Collider {
  RL_COMPONENT(BoxCollider)
  glm::vec2 size{1.0f, 1.0f};
  void SetSize(const glm::vec2& s);
  void BuildShapes(void* body, const glm::mat3& toBody) override;
  static void Bind(Binder<BoxCollider>& b);
};

class CircleCollider final : public Collider {
  RL_COMPONENT(CircleCollider)
  float radius = 0.5f;
  void SetRadius(float r);
  void BuildShapes(void* body, const glm::mat3& toBody) override;
  static void Bind(Binder<CircleCollider>& b);
};

/// Convex polygon, up to 8 points, counter-clockwise or clockwise.
class PolygonCollider final : public Collider {
  RL_COMPONENT(PolygonCollider)
  std::vector<glm::vec2> points;
  void SetPoints(std::vector<glm::vec2> p);
  void BuildShapes(void* body, const glm::mat3& toBody) override;
};

/// Open polyline, solid from above: terrain listed left to right.
class ChainCollider final : public Collider {
  RL_COMPONENT(ChainCollider)
  std::vector<glm::vec2> points;
  void SetPoints(std::vector<glm::vec2> p);
  void BuildShapes(void* body, const glm::mat3& toBody) override;
};

class EdgeCollider final : public Collider {
  RL_COMPONENT(EdgeCollider)
  glm::vec2 a{0.0f}, b{1.0f, 0.0f};
  void BuildShapes(void* body, const glm::mat3& toBody) override;
};

/// A contact reported to OnCollisionEnter / OnCollisionExit.
struct Collision {
  Collider* collider = nullptr;     // the other collider
  GameObject* gameObject = nullptr; // the other collider's object
  Rigidbody* rigidbody = nullptr;   // the other body, if any
  glm::vec3 point{0.0f};            // first contact point (world)
  glm::vec3 relativeVelocity{0.0f};
};

/// Base of the joints between this object's body and a connected one. The joint is made at Start from the
/// bodies' poses then, dropped while disabled, and made again with the same anchors when enabled.
class Joint : public Component {
public:
  Joint() = default;
  Joint(const Joint& o) : Component(o) {}
  ~Joint() override;

  void Start();
  void OnEnable();
  void OnDisable();
  void OnDestroy();

protected:
  friend class PhysicsWorld;
  virtual void Create() = 0;
  void Release();
  void* joint_ = nullptr; // b2Joint
  PhysicsWorld* world_ = nullptr;
  bool started_ = false;
};

/// Vertical drive of the suspension: spring, damper and maximum force.
struct JointDrive {
  float positionSpring = 0;  // newtons per metre
  float positionDamper = 0;  // newton seconds per metre
  float maximumForce = 1e9f; // Box2D's spring has no force cap: 0 (or less) means no spring, else unused
};

/// Suspension joint: the wheel body (this object's Rigidbody) slides along the connected body's local axis
/// and spins freely; the drive acts like a spring and damper along the axis.
class WheelJoint final : public Joint {
  RL_COMPONENT(WheelJoint)
  WheelJoint() = default;
  WheelJoint(const WheelJoint& o);

  Rigidbody* connectedBody = nullptr; // the chassis
  glm::vec2 axis{0.0f, 1.0f};         // in the connected body's frame
  float lowerTranslation = -0.25f;    // metres along the axis
  float upperTranslation = 0.25f;
  [[nodiscard]] const JointDrive& yDrive() const { return drive_; }
  void SetYDrive(const JointDrive& d);
  [[nodiscard]] float translation() const;

  static void Bind(Binder<WheelJoint>& b);

private:
  void Create() override;
  bool anchored_ = false;  // the anchor is kept across disable and enable, so travel keeps its zero
  glm::vec2 anchor_{0.0f}; // on the connected body, in its frame
  JointDrive drive_;
};

/// A hinge: this object's body (its Rigidbody) turns about the anchor against the connected body, or
/// against the world when there is none. The angle is this body's turn relative to the connected one in
/// degrees, counter-clockwise positive, zero at the pose the joint was made in.
class RevoluteJoint final : public Joint {
  RL_COMPONENT(RevoluteJoint)
  RevoluteJoint() = default;
  RevoluteJoint(const RevoluteJoint& o);

  Rigidbody* connectedBody = nullptr; // null: pinned to the world
  glm::vec2 anchor{0.0f};             // metres, in this body's frame (the object's scale does not apply)
  /// Where the anchor sits on the connected body (its frame; world coordinates when pinned to the world).
  /// Unless told otherwise it is taken from the poses when the joint is made, so the two anchors meet.
  glm::vec2 connectedAnchor{0.0f};
  bool autoConfigureConnectedAnchor = true;

  [[nodiscard]] bool enableLimit() const { return enableLimit_; }
  void EnableLimit(bool on);
  /// degrees; the smaller of the two is the lower limit
  [[nodiscard]] float lowerAngle() const { return lowerAngle_; }
  [[nodiscard]] float upperAngle() const { return upperAngle_; }
  void SetLimits(float lowerDegrees, float upperDegrees);

  [[nodiscard]] bool enableMotor() const { return enableMotor_; }
  void EnableMotor(bool on);
  /// degrees per second, and the most torque (newton metres) the motor gives to reach it
  [[nodiscard]] float motorSpeed() const { return motorSpeed_; }
  [[nodiscard]] float maxMotorTorque() const { return maxMotorTorque_; }
  void SetMotor(float degreesPerSecond, float maxTorque);

  /// degrees, and degrees per second; 0 while there is no joint
  [[nodiscard]] float angle() const;
  [[nodiscard]] float angularSpeed() const;

  static void Bind(Binder<RevoluteJoint>& b);

private:
  void Create() override;
  void ApplyLimits();
  void ApplyMotor();
  bool enableLimit_ = false;
  float lowerAngle_ = 0;
  float upperAngle_ = 0;
  bool enableMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 0;
  bool anchored_ = false; // the connected anchor and zero angle are kept across disable and enable
  glm::vec2 connectedAnchor_{0.0f};
  float referenceAngle_ = 0; // radians
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;
};

class ScenePhysics;

class Physics {
public:
  static constexpr float kInfinity = 1e30f;
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kStandardGravity = -9.81f; // metres per second squared, along y

  // What the solver can take. Past these, Box2D's step overflows to NaN and can run forever, so a finite
  // value past a bound is clamped to it, with one log line per kind (non-finite values are ignored, as are
  // masses of 0 or less). Box2D itself moves a body at most 2 m and 90 degrees per 0.01 s sub-step, so
  // bodies never go faster than 200 m/s or 157 rad/s in the simulation.
  static constexpr float kMaxSpeed = 1000;        // metres per second: a body's velocity
  static constexpr float kMaxAngularSpeed = 1000; // radians per second: a body's spin and spin cap
  static constexpr float kMinMass = 1e-3f;        // kilograms
  static constexpr float kMaxMass = 1e6f;         // kilograms
  static constexpr float kWorldExtent = 1e5f;     // metres: |x| and |y| of body positions and force points,
                                                  // and of a centre of mass from its body; colliders
                                                  // reaching further from their body are left out
  static constexpr float kMaxGravity = 1000;      // metres per second squared
  // Forces (and torques) of one step are cut to what would change a body's speed (spin) by kMaxSpeed
  // (kMaxAngularSpeed) within the step; impulses likewise. A bounciness is kept within 0 to 1.

  /// The scene's physics: gravity, the layer matrix and ray casts. A component reaches its own through
  /// Physics::Of(scene()); a builder through the scene it builds.
  [[nodiscard]] static ScenePhysics& Of(Scene& scene);
};

/// One scene's physics settings and queries. Every scene starts with gravity (0, -9.81, 0) and every pair
/// of layers colliding, whatever another scene has set.
class ScenePhysics {
public:
  ScenePhysics(const ScenePhysics&) = delete;
  ScenePhysics& operator=(const ScenePhysics&) = delete;

  /// metres per second squared
  void SetGravity(const glm::vec3& g);
  [[nodiscard]] glm::vec3 gravity() const { return gravity_; }
  /// Whether layers a and b (0 to 31) pass through each other; a change reaches bodies already touching.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  [[nodiscard]] bool GetIgnoreLayerCollision(int a, int b) const;
  /// Nearest hit along the ray among this scene's colliders; triggers are ignored unless asked for.
  [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance = Physics::kInfinity,
                                                  uint32_t layerMask = Physics::kAllLayers, bool hitTriggers = false);

private:
  friend class PhysicsWorld;
  ScenePhysics() { collides_.fill(~0u); }
  ~ScenePhysics() = default;
  [[nodiscard]] bool Collides(int a, int b) const { return ((collides_[a] >> b) & 1u) != 0; }
  glm::vec3 gravity_{0.0f, Physics::kStandardGravity, 0.0f};
  std::array<uint32_t, 32> collides_; // bit b of entry a: layers a and b collide
};

} // namespace rl
