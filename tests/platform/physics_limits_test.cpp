// Finite but extreme values: clamped to what the solver can take, logged once, and the step still returns.
#include <cmath>

#include "platform/physics_test_util.h"

namespace rl::test {
namespace {

// Feeds values near the top of the float range, which are finite but overflow once squared, into
// the setters and forces of a body in a busy scene. Each case acts on the rig, checks the clamped
// value before stepping where it can be read back, then steps and checks every body. Log lines are
// gathered over all cases and searched at the end. The other tests cover a tiny shape far from its
// body's origin and values exactly at the bounds, which must pass unchanged and unlogged.
constexpr float kHuge = 3e38f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A hull on two sprung wheels resting on bumpy chain terrain among loose crates, as in a race.
Rigidbody& MakeRig(Scene& s) {
  GameObject& ground = s.CreateObject("Ground");
  std::vector<glm::vec2> pts;
  // Points one unit apart run from x = -200 to 200, with heights within 0.3 of zero.
  for (int i = 0; i <= 400; ++i) pts.push_back({-200.0f + i, 0.3f * std::sin(i * 0.3f)});
  ground.AddComponent<ChainCollider>().SetPoints(pts);
  for (int k = 0; k < 10; ++k) {
    GameObject& crate = s.CreateObject("Crate");
    // The crates stand every 4 units from x = -20 to 16, so one of them lies right under the hull
    // at x = 0.
    crate.transform().SetPosition({-20.0f + 4 * k, 1, 0});
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
  }
  GameObject& hull = s.CreateObject("Hull");
  hull.transform().SetPosition({0, 2, 0});
  hull.AddComponent<BoxCollider>().SetSize({3, 0.6f});
  auto& body = hull.AddComponent<Rigidbody>();
  body.SetMass(2);
  for (float x : {-1.1f, 1.1f}) {
    GameObject& w = s.CreateObject("Wheel");
    w.transform().SetPosition({x, 1.4f, 0});
    w.AddComponent<CircleCollider>().SetRadius(0.45f);
    w.AddComponent<Rigidbody>().SetMass(0.2f);
    auto& j = w.AddComponent<WheelJoint>();
    j.connectedBody = &body;
    j.SetYDrive({2000, 50, 1e9f});
  }
  return body;
}

// The tolerance is a thousandth of the expected value `b`, but never below 0.001: for 1000 it
// allows 1, for 0 it allows 0.001. A NaN in `a` compares false and so fails.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b)); }

TEST_F(PhysicsScene, ExtremeValuesAreClampedAndTheStepStillReturns) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> act;
    std::function<bool(Rigidbody&)> clamped; // read back at once, before any step; null: seen after steps
    const char* says;                        // part of the log line
  };
  // Lifts the body's own spin cap, so that what holds the spin down is the global bound,
  // kMaxAngularSpeed.
  const auto spinAnyhow = [](Rigidbody& r) { r.SetMaxAngularVelocity(kInfinity); };
  const Case cases[] = {
      {"velocity 3e38",
       [](Rigidbody& r) {
         r.SetVelocity({kHuge, 0, 0});
       },
       [](Rigidbody& r) { return Near(r.velocity().x, Physics::kMaxSpeed); }, "speed above"},
      {"velocity 3e38 on both axes keeps its direction",
       [](Rigidbody& r) {
         // The two components must shrink together. Each ends at kMaxSpeed over the root of 2 with
         // its sign kept, whereas clamping each axis by itself would leave a speed above the
         // bound.
         r.SetVelocity({-kHuge, kHuge, 0});
       },
       [](Rigidbody& r) {
         return Near(r.velocity().y, Physics::kMaxSpeed / std::sqrt(2.0f)) && Near(r.velocity().x, -r.velocity().y);
       },
       "speed above"},
      {"spin 3e38 under a cap of infinity",
       [&](Rigidbody& r) {
         spinAnyhow(r);
         r.SetAngularVelocity({0, 0, kHuge});
       },
       [](Rigidbody& r) { return Near(r.angularVelocity().z, Physics::kMaxAngularSpeed); }, "maxAngularVelocity above"},
      {"mass 1e-38", [](Rigidbody& r) { r.SetMass(1e-38f); },
       [](Rigidbody& r) { return r.mass() == Physics::kMinMass; }, "mass outside"},
      {"mass 3e38", [](Rigidbody& r) { r.SetMass(kHuge); }, [](Rigidbody& r) { return r.mass() == Physics::kMaxMass; },
       "mass outside"},
      {"force 3e38",
       [](Rigidbody& r) {
         r.AddForce({kHuge, 0, 0});
       },
       nullptr, "past what a step can take"},
      {"acceleration 3e38",
       [](Rigidbody& r) {
         r.AddForce({0, -kHuge, 0}, ForceMode::Acceleration);
       },
       nullptr, "past what a step can take"},
      {"impulse 3e38",
       [](Rigidbody& r) {
         r.AddForce({kHuge, kHuge, 0}, ForceMode::Impulse);
       },
       [](Rigidbody& r) { return glm::length(r.velocity()) <= Physics::kMaxSpeed * 1.0001f; },
       "past what a step can take"},
      {"velocity change 3e38",
       [](Rigidbody& r) {
         r.AddForce({kHuge, 0, 0}, ForceMode::VelocityChange);
       },
       [](Rigidbody& r) { return glm::length(r.velocity()) <= Physics::kMaxSpeed * 1.0001f; },
       "past what a step can take"},
      {"force at a point 3e38 away",
       [&](Rigidbody& r) {
         spinAnyhow(r);
         r.AddForceAtPosition({1e3f, 0, 0}, {0, kHuge, 0});
       },
       nullptr, "point past 100 km"},
      {"torque 3e38 under a cap of infinity",
       [&](Rigidbody& r) {
         spinAnyhow(r);
         r.AddTorque({0, 0, kHuge}, ForceMode::Acceleration);
       },
       nullptr, "past what a step can take"},
      {"angular impulse 3e38 under a cap of infinity",
       [&](Rigidbody& r) {
         spinAnyhow(r);
         r.AddTorque({0, 0, -kHuge}, ForceMode::Impulse);
       },
       [](Rigidbody& r) { return std::abs(r.angularVelocity().z) <= Physics::kMaxAngularSpeed; },
       "past what a step can take"},
      {"MovePosition 3e38",
       [](Rigidbody& r) {
         r.MovePosition({kHuge, 0, 0});
       },
       [](Rigidbody& r) { return r.transform().position().x == Physics::kWorldExtent; }, "MovePosition past"},
      {"transform moved 3e38 away",
       [](Rigidbody& r) {
         r.transform().SetPosition({0, kHuge, 0});
       },
       nullptr, "placed past 100 km"},
      {"centre of mass 3e38 away",
       [](Rigidbody& r) {
         r.SetCenterOfMass({kHuge, 0, 0});
       },
       [](Rigidbody& r) { return std::abs(r.worldCenterOfMass().x) <= 2 * Physics::kWorldExtent; },
       "centre of mass past"},
      {"gravity 3e38",
       [](Rigidbody& r) {
         Physics::Of(r.scene()).SetGravity({0, -kHuge, 0});
       },
       [](Rigidbody& r) { return Near(Physics::Of(r.scene()).gravity().y, -Physics::kMaxGravity); },
       "above 1,000 m/s^2"},
      {"bounciness 3e38",
       [](Rigidbody& r) {
         auto m = std::make_shared<PhysicsMaterial>();
         // The value is written straight to the material's field, and the downward velocity then
         // drives the hull into a contact that uses it.
         m->bounciness = kHuge;
         r.GetComponent<BoxCollider>()->SetMaterial(m);
         r.SetVelocity({0, -5, 0});
       },
       nullptr, "bounciness outside"},
      {"circle of radius 1e30 on the body",
       [](Rigidbody& r) { r.gameObject().AddComponent<CircleCollider>().SetRadius(1e30f); }, nullptr,
       "reaches past 100 km"},
  };
  // Several cases expect the same wording, and a message already given may not be given again. The
  // lines are therefore pooled and searched only after every case has run.
  std::vector<std::string> logged;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    Rigidbody& hull = MakeRig(*scene);
    Steps(1);
    // Throws away whatever building the rig and the first step logged, so that the count below
    // belongs to the action.
    LogCapture::Take();
    c.act(hull);
    // The action is repeated on purpose: two offences may still produce no more than one line.
    c.act(hull);
    // An assertion, because going on to step with an unclamped value might hang the run instead of
    // failing it.
    if (c.clamped) ASSERT_TRUE(c.clamped(hull)) << "not clamped: stepping would not return";
    Steps(100);
    const auto lines = LogCapture::Take();
    EXPECT_LE(lines.size(), 1u);
    logged.insert(logged.end(), lines.begin(), lines.end());
    // Every body is checked and not only the hull, since joints and contacts can pass an extreme
    // motion on to the wheels and crates.
    for (Rigidbody* rb : scene->FindObjectsOfType<Rigidbody>()) {
      const glm::vec3 p = rb->worldCenterOfMass();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->gameObject().name();
      EXPECT_LE(std::abs(p.x), 2 * Physics::kWorldExtent);
      EXPECT_LE(std::abs(p.y), 2 * Physics::kWorldExtent);
      EXPECT_LE(glm::length(rb->velocity()), Physics::kMaxSpeed);
      EXPECT_LE(std::abs(rb->angularVelocity().z), Physics::kMaxAngularSpeed);
    }
  }
  for (const Case& c : cases) {
    const bool said = std::any_of(logged.begin(), logged.end(),
                                  [&](const std::string& l) { return l.find(c.says) != std::string::npos; });
    EXPECT_TRUE(said) << c.name << ": no line saying \"" << c.says << "\"";
  }
}

TEST_F(PhysicsScene, SmallColliderFarFromTheBodyOriginFallsLikeAnyOther) {
  // Box2D's own mass sum loses such a shape's inertia to rounding and aborts the program.
  for (const float offset : {10.0f, 1e3f, 5e4f}) {
    SCOPED_TRACE(offset);
    scene = &engine.NewEmptyScene();
    GameObject& body = scene->CreateObject("Body");
    body.AddComponent<Rigidbody>().SetMass(3);
    GameObject& part = scene->CreateObject("Part", &body.transform());
    // At an offset of 5e4 the box's own inertia is 3 * 0.02 / 12 = 0.005, while the offset term is
    // 3 * 2.5e9 = 7.5e9. A float keeps about seven digits, so the small part vanishes from such a
    // sum.
    part.transform().SetLocalPosition({offset, 0, 0});
    part.AddComponent<BoxCollider>().SetSize({0.1f, 0.1f});
    Steps(50);
    // Fifty steps make one second of free fall, hence 9.81 downwards.
    EXPECT_NEAR(Body(body).velocity().y, -9.81f, 0.05f);
    // The tolerance grows with the offset, from 0.01 at 10 to 50 at 5e4.
    EXPECT_NEAR(Body(body).worldCenterOfMass().x, offset, 1e-3f * offset);
    // Gravity acts at the centre of mass, so even a far-off shape must not set the body spinning.
    EXPECT_NEAR(Body(body).angularVelocity().z, 0, 1e-4f);
  }
}

TEST_F(PhysicsScene, ValuesAtTheBoundsAreKept) {
  GameObject& o = DynamicBox("Box", {0, 0});
  Rigidbody& rb = Body(o);
  rb.SetUseGravity(false);
  Steps(1);
  // Empties the log, so the final check covers only the calls below.
  LogCapture::Take();
  rb.SetMass(Physics::kMinMass);
  EXPECT_EQ(rb.mass(), Physics::kMinMass);
  rb.SetMass(Physics::kMaxMass);
  EXPECT_EQ(rb.mass(), Physics::kMaxMass);
  rb.SetMaxAngularVelocity(Physics::kMaxAngularSpeed);
  EXPECT_EQ(rb.maxAngularVelocity(), Physics::kMaxAngularSpeed);
  // The length is exactly 1000, and the exact comparison shows that the velocity is stored without
  // rescaling.
  rb.SetVelocity({600, -800, 0});
  EXPECT_EQ(rb.velocity(), glm::vec3(600, -800, 0));
  // Both axes sit on the bound at once, with opposite signs, and the transform shows the move
  // before any step runs.
  rb.MovePosition({Physics::kWorldExtent, -Physics::kWorldExtent, 0});
  EXPECT_EQ(o.transform().position(), glm::vec3(Physics::kWorldExtent, -Physics::kWorldExtent, 0));
  EXPECT_TRUE(LogCapture::Take().empty());
}

} // namespace
} // namespace rl::test
