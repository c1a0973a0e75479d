// Cost of a fixed step through the physics wrapper against the same world built and stepped with plain
// Box2D: 4 vehicles (hull, 4 wheels on wheel joints) driving over 2 km of chain terrain, 300 trigger
// pickups and 20 loose boxes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace {

// Both worlds are built from these numbers, so a change here moves the wrapped and the plain
// version together. Values written out in both builders, such as pickup spacing, friction and
// joint limits, have to be changed in both places.
constexpr int kVehicles = 4;
constexpr int kPickups = 300;
constexpr int kBoxes = 20;
constexpr int kStepsPerRun = 1500; // 30 s of driving
constexpr int kSubSteps = 2;       // as the wrapper steps
constexpr float kStep = 0.02f;
// The wheels sit kHalfBase to either side of the hull's centre, so the axles are 2.4 m apart.
constexpr float kHullMass = 400, kWheelMass = 25, kWheelRadius = 0.45f, kHalfBase = 1.2f;
// The drive is negative because a clockwise spin rolls a wheel towards +x. At 40 rad/s a 0.45 m
// wheel has a rim speed of 18 m/s, and -150 rad/s² reaches that from rest in about 0.27 s if
// nothing resists.
constexpr float kSpinCap = 40, kDriveAccel = -150, kAngularDrag = 0.05f;
constexpr int kVehicleLayer = 8;

// Spawn heights are taken from this same curve, so objects start at a known clearance wherever
// they are placed. The chain samples it every 2 m and is straight in between.
float TerrainY(float x) { return 2.0f * std::sin(x / 30.0f) + 1.0f * std::sin(x / 11.0f); }

// Gives 1001 points from x = 0 to x = 2000, running left to right. PlainWorld depends on that
// direction when it reverses them.
std::vector<glm::vec2> TerrainPoints() {
  std::vector<glm::vec2> p;
  for (int i = 0; i <= 1000; ++i) p.push_back({2.0f * i, TerrainY(2.0f * i)});
  return p;
}

void SuspensionSpring(float& k, float& c) {
  const float sprung = kHullMass / 4, m = kWheelMass * sprung / (kWheelMass + sprung);
  const float omega = 2 * 3.14159265f * 6;
  k = m * omega * omega;
  c = 2 * m * 0.9f * omega;
}

// ---- through the wrapper ----

class Driver final : public rl::Component {
  RL_COMPONENT(Driver)
  std::vector<rl::Rigidbody*> wheels;
  // The torque is given as an acceleration. PlainWorld::Step gets the same drive by multiplying
  // kDriveAccel by the wheel's inertia.
  void FixedUpdate() {
    for (rl::Rigidbody* w : wheels) w->AddTorque({0, 0, kDriveAccel}, rl::ForceMode::Acceleration);
  }
};

class Pickup final : public rl::Component {
  // The count is static, shared by all pickups and kept between worlds, so the benchmark has to
  // zero it for each run. A pickup is not removed when touched, so the count is of entries, not of
  // distinct pickups.
  RL_COMPONENT(Pickup)
  static inline int taken = 0;
  void OnTriggerEnter(rl::Collider&) { ++taken; }
};

rl::GameObject& BuildWrappedVehicle(rl::Scene& s, float x) {
  rl::GameObject& root = s.CreateObject("Vehicle");
  root.SetLayer(kVehicleLayer);
  root.transform().SetPosition({x, TerrainY(x) + 1.6f, 0});
  auto& hull = root.AddComponent<rl::Rigidbody>();
  hull.SetMass(kHullMass);
  hull.SetMaxAngularVelocity(9);
  // The hull's collider sits on a child while the rigidbody is on the root, whereas the plain
  // version puts the box fixture directly on the hull body.
  rl::GameObject& chassis = s.CreateObject("Chassis", &root.transform());
  chassis.SetLayer(kVehicleLayer);
  chassis.AddComponent<rl::BoxCollider>().SetSize({3, 0.6f});
  auto& driver = root.AddComponent<Driver>();
  auto tyres = std::make_shared<rl::PhysicsMaterial>(1.5f);
  float k = 0, c = 0;
  SuspensionSpring(k, c);
  for (int i = 0; i < 4; ++i) {
    // Wheels 0 and 1 are at the back, 2 and 3 at the front. Each pair differs only in z, so the
    // two wheels overlap in the physics plane and rely on the ignored layer pair not to collide.
    const float wx = i < 2 ? -kHalfBase : kHalfBase;
    rl::GameObject& w = s.CreateObject("Wheel", &root.transform());
    w.SetLayer(kVehicleLayer);
    w.transform().SetLocalPosition({wx, -0.5f, i % 2 ? 0.45f : -0.45f});
    auto& body = w.AddComponent<rl::Rigidbody>();
    body.SetMass(kWheelMass);
    body.SetMaxAngularVelocity(kSpinCap);
    body.SetAngularDrag(kAngularDrag);
    auto& circle = w.AddComponent<rl::CircleCollider>();
    circle.SetRadius(kWheelRadius);
    circle.SetMaterial(tyres);
    auto& joint = w.AddComponent<rl::WheelJoint>();
    joint.connectedBody = &hull;
    joint.lowerTranslation = -0.18f;
    joint.upperTranslation = 0.3f;
    joint.SetYDrive({k, c, 1e9f});
    driver.wheels.push_back(&body);
  }
  return root;
}

void BuildWrappedWorld(rl::Scene& s, std::vector<rl::GameObject*>& vehicles) {
  // Hulls and wheels share one layer, so this one call lets vehicles pass through each other and
  // keeps a vehicle's own parts from colliding.
  rl::Physics::Of(s).IgnoreLayerCollision(kVehicleLayer, kVehicleLayer);
  auto ground = std::make_shared<rl::PhysicsMaterial>(1.0f);
  rl::GameObject& terrain = s.CreateObject("Terrain");
  auto& chain = terrain.AddComponent<rl::ChainCollider>();
  chain.SetPoints(TerrainPoints());
  chain.SetMaterial(ground);
  rl::GameObject& wall = s.CreateObject("Wall");
  wall.transform().SetPosition({2000, TerrainY(2000) + 5, 0});
  wall.AddComponent<rl::BoxCollider>().SetSize({1, 20});
  rl::GameObject& pickups = s.CreateObject("Pickups");
  for (int i = 0; i < kPickups; ++i) {
    // The last pickup is at 30 + 299 * 6.5 = 1973.5 m, short of the wall at 2000 m.
    const float x = 30 + i * 6.5f;
    rl::GameObject& p = s.CreateObject("Coin", &pickups.transform());
    p.transform().SetPosition({x, TerrainY(x) + 1.0f, 0});
    auto& c = p.AddComponent<rl::CircleCollider>();
    c.SetRadius(0.6f);
    c.SetTrigger(true);
    p.AddComponent<Pickup>();
  }
  for (int i = 0; i < kBoxes; ++i) {
    const float x = 100 + i * 90.0f;
    rl::GameObject& b = s.CreateObject("Crate");
    b.transform().SetPosition({x, TerrainY(x) + 0.6f, 0});
    b.AddComponent<rl::BoxCollider>().SetSize({0.6f, 0.6f});
    b.AddComponent<rl::Rigidbody>().SetMass(20);
  }
  for (int v = 0; v < kVehicles; ++v) vehicles.push_back(&BuildWrappedVehicle(s, 10 + 8.0f * v));
}

void BM_PhysicsWrapper(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  double travelled = 0;
  for (auto _ : state) {
    // Building and tearing down the world stay outside the timed part, which leaves just the 1500
    // frames.
    state.PauseTiming();
    auto engine = std::make_unique<rl::Engine>();
    rl::Scene& s = engine->NewEmptyScene();
    std::vector<rl::GameObject*> vehicles;
    BuildWrappedWorld(s, vehicles);
    engine->Frame(kStep); // builds the colliders and joints
    // Drops entries left from the previous iteration and from the building frame.
    Pickup::taken = 0;
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) engine->Frame(kStep);
    state.PauseTiming();
    // Must be read before the engine is reset, because the vehicle pointers refer to objects of
    // its scene.
    travelled = vehicles[0]->transform().position().x;
    engine.reset();
    state.ResumeTiming();
  }
  // The inverted, iteration-invariant rate turns the total into time per step: 30 ms for an
  // iteration of 1500 steps shows as 20 us.
  state.counters["step"] =
      benchmark::Counter(kStepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pickups"] = Pickup::taken;
  // This is the vehicle that started at x = 10, behind the other three. With the pickup count it
  // shows whether both versions did comparable driving. Both values come from the last iteration.
  state.counters["lead_x"] = travelled;
}

// ---- plain Box2D ----

struct PlainWorld final : b2ContactListener {
  b2World world{b2Vec2(0, -9.81f)};
  // The world owns the bodies; these pointers are valid only as long as it lives.
  std::vector<b2Body*> wheels;
  std::vector<b2Body*> hulls;
  int taken = 0;

  // Called from inside world.Step once per fixture pair that starts to touch. A vehicle has five
  // fixtures, so one pickup can count up to five times for it.
  void BeginContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++taken;
  }

  PlainWorld() {
    world.SetContactListener(this);
    // Without continuous collision a body is tested only where each sub-step leaves it. At the 18
    // m/s rim speed a wheel moves 0.18 m in 0.01 s, less than its radius.
    world.SetContinuousPhysics(false);
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    std::vector<b2Vec2> v;
    for (glm::vec2 p : TerrainPoints()) v.emplace_back(p.x, p.y);
    // A Box2D chain collides on one side only, to the right of its direction. Running from x =
    // 2000 down to 0 makes that side face up; in the original order the vehicles would fall
    // through.
    std::reverse(v.begin(), v.end()); // solid side up
    b2ChainShape chain;
    // The two extra points continue the end segments in a straight line, to x = 2002 and x = -2,
    // so contacts at the ends get ordinary normals.
    chain.CreateChain(v.data(), static_cast<int32>(v.size()), v[0] + (v[0] - v[1]),
                      v.back() + (v.back() - v[v.size() - 2]));
    b2FixtureDef cf;
    cf.shape = &chain;
    cf.friction = 1.0f;
    ground->CreateFixture(&cf);
    b2PolygonShape wall;
    wall.SetAsBox(0.5f, 10, b2Vec2(2000, TerrainY(2000) + 5), 0);
    ground->CreateFixture(&wall, 0);
    for (int i = 0; i < kPickups; ++i) {
      const float x = 30 + i * 6.5f;
      b2BodyDef pd;
      pd.position.Set(x, TerrainY(x) + 1.0f);
      b2Body* p = world.CreateBody(&pd);
      b2CircleShape circle;
      circle.m_radius = 0.6f;
      b2FixtureDef f;
      f.shape = &circle;
      f.isSensor = true;
      p->CreateFixture(&f);
    }
    for (int i = 0; i < kBoxes; ++i) {
      const float x = 100 + i * 90.0f;
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(x, TerrainY(x) + 0.6f);
      bd.angularDamping = kAngularDrag;
      b2Body* b = world.CreateBody(&bd);
      b2PolygonShape box;
      box.SetAsBox(0.3f, 0.3f);
      b2FixtureDef f;
      f.shape = &box;
      // Box2D derives mass from density times area, so the 20 kg crate is divided by 0.6 * 0.6 =
      // 0.36 m². Hull and wheels get their masses the same way.
      f.density = 20 / 0.36f;
      f.friction = 0.6f;
      b->CreateFixture(&f);
    }
    for (int v = 0; v < kVehicles; ++v) AddVehicle(10 + 8.0f * v);
  }

  void AddVehicle(float x) {
    b2Filter filter; // vehicles pass through each other and themselves
    filter.categoryBits = 0x0002;
    // Clears the vehicles' own category bit from the mask, giving 0xFFFD. Terrain, crates and
    // pickups keep the default filter and still touch vehicles.
    filter.maskBits = 0xFFFF & ~0x0002;
    const b2Vec2 at(x, TerrainY(x) + 1.6f);
    b2BodyDef hd;
    hd.type = b2_dynamicBody;
    hd.position = at;
    hd.angularDamping = kAngularDrag;
    b2Body* hull = world.CreateBody(&hd);
    b2PolygonShape box;
    box.SetAsBox(1.5f, 0.3f);
    b2FixtureDef hf;
    hf.shape = &box;
    hf.density = kHullMass / 1.8f;
    hf.friction = 0.6f;
    hf.filter = filter;
    hull->CreateFixture(&hf);
    hulls.push_back(hull);
    float k = 0, c = 0;
    SuspensionSpring(k, c);
    for (int i = 0; i < 4; ++i) {
      b2BodyDef wd;
      wd.type = b2_dynamicBody;
      wd.position = at + b2Vec2(i < 2 ? -kHalfBase : kHalfBase, -0.5f);
      wd.angularDamping = kAngularDrag;
      b2Body* w = world.CreateBody(&wd);
      b2CircleShape circle;
      circle.m_radius = kWheelRadius;
      b2FixtureDef wf;
      wf.shape = &circle;
      wf.density = kWheelMass / (3.14159265f * kWheelRadius * kWheelRadius);
      wf.friction = 1.5f;
      wf.filter = filter;
      w->CreateFixture(&wf);
      b2WheelJointDef jd;
      jd.bodyA = hull;
      jd.bodyB = w;
      // The anchor is taken from the wheel's starting place, so joint translation is zero as
      // built. The limits then allow 0.18 m of droop and 0.3 m of compression along the hull's y
      // axis.
      jd.localAnchorA = hull->GetLocalPoint(w->GetPosition());
      jd.localAnchorB.SetZero();
      jd.localAxisA.Set(0, 1);
      jd.enableLimit = true;
      jd.lowerTranslation = -0.18f;
      jd.upperTranslation = 0.3f;
      jd.stiffness = k;
      jd.damping = c;
      world.CreateJoint(&jd);
      wheels.push_back(w);
    }
  }

  // Advances one kStep as two sub-steps of 0.01 s. Box2D clears applied torques after each
  // world.Step, so the drive has to be applied again in every sub-step.
  void Step() {
    const float h = kStep / kSubSteps;
    for (int s = 0; s < kSubSteps; ++s) {
      for (b2Body* w : wheels) {
        // the same spin cap within the step as the game uses
        const float inertia = w->GetInertia() - w->GetMass() * b2Dot(w->GetLocalCenter(), w->GetLocalCenter());
        float t = kDriveAccel * inertia;
        // Box2D divides the spin by 1 + h * damping while integrating, so the speed aimed at
        // before damping is slightly higher: 40 * 1.0005 = 40.02.
        const float limit = kSpinCap * (1 + h * w->GetAngularDamping());
        const float wNew = w->GetAngularVelocity() + h * t / inertia;
        // Cuts the torque to what just reaches the limit. From -39 rad/s the full drive would give
        // -40.5, so the acceleration drops from -150 to about -102. Only the negative side is
        // checked because the drive only pushes that way.
        if (wNew < -limit) t = (-limit - w->GetAngularVelocity()) * inertia / h;
        w->ApplyTorque(t, true);
      }
      world.Step(h, 8, 3);
      for (b2Body* w : wheels) {
        // Contacts and joints can still change the spin during the solve, so it is clamped
        // afterwards in both directions.
        if (std::abs(w->GetAngularVelocity()) > kSpinCap)
          w->SetAngularVelocity(std::copysign(kSpinCap, w->GetAngularVelocity()));
      }
    }
  }
};

void BM_PlainBox2D(benchmark::State& state) {
  double travelled = 0;
  int taken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<PlainWorld>();
    // One untimed step, matching the wrapper's building frame, after which the count starts from
    // zero.
    w->Step();
    w->taken = 0;
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) w->Step();
    state.PauseTiming();
    travelled = w->hulls[0]->GetPosition().x;
    taken = w->taken;
    w.reset();
    state.ResumeTiming();
  }
  state.counters["step"] =
      benchmark::Counter(kStepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pickups"] = taken;
  state.counters["lead_x"] = travelled;
}

BENCHMARK(BM_PlainBox2D)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsWrapper)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
