// Bodies, forces, the spin cap, the wheel joint, interpolation and code moves.
#include <cmath>
#include <limits>

#include "platform/physics_test_util.h"

namespace rl::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<glm::vec2> FlatTerrain(bool leftToRight) {
  // The points lie on one level line and include x = 0, so a ball dropped at 0 comes down exactly
  // on a vertex. Reversing the list keeps the shape and changes only the order in which the chain
  // runs.
  std::vector<glm::vec2> p = {{-20, 0}, {-6, 0}, {-1, 0}, {0, 0}, {1, 0}, {6, 0}, {20, 0}};
  if (!leftToRight) std::reverse(p.begin(), p.end());
  return p;
}

/// Reads its own transform in FixedUpdate, next to what the body says.
class PoseProbe final : public Component {
  RL_COMPONENT(PoseProbe)
  float worst = 0;
  int samples = 0;
  void FixedUpdate() {
    const Rigidbody* rb = GetComponent<Rigidbody>();
    // The two points agree only for a body whose centre of mass is at its origin, such as a ball
    // with a centred collider. A blended pose seen here would show up as a distance between them.
    worst = std::max(worst, glm::distance(transform().position(), rb->worldCenterOfMass()));
    ++samples;
  }
};

// ---- falling and resting ----

TEST_F(PhysicsScene, BodiesFallLandOnEveryKindOfGroundAndSleep) {
  enum Floor { Box, ChainLeftToRight, ChainRightToLeft, Edge };
  struct Case {
    const char* name;
    Floor ground;
    bool ball;
    float x;
  };
  const Case cases[] = {
      {"box on box", Box, false, 0},
      {"box on chain listed left to right", ChainLeftToRight, false, 0.3f},
      {"ball on chain listed left to right, on a vertex", ChainLeftToRight, true, 0},
      {"ball on chain listed right to left", ChainRightToLeft, true, 0.4f},
      {"box on edge", Edge, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so the grounds and bodies of earlier cases can't take part.
    scene = &engine.NewEmptyScene();
    if (c.ground == Box) {
      this->Ground();
    } else {
      GameObject& g = scene->CreateObject("Ground");
      if (c.ground == Edge) {
        auto& e = g.AddComponent<EdgeCollider>();
        e.a = {-20, 0};
        e.b = {20, 0};
      } else {
        g.AddComponent<ChainCollider>().SetPoints(FlatTerrain(c.ground == ChainLeftToRight));
      }
    }
    GameObject& o = c.ball ? Ball("Body", {c.x, 3.5f}) : DynamicBox("Body", {c.x, 3.5f});
    // The 3 m fall to y = 0.5 takes about 0.8 s. The rest of the 4 s lets the body settle and go
    // to sleep.
    Steps(200);
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(o.transform().position().x, c.x, 0.05f);
    EXPECT_TRUE(Body(o).IsSleeping());
    EXPECT_NEAR(glm::length(Body(o).velocity()), 0.0f, 1e-3f);
  }
}

TEST_F(PhysicsScene, BodyRotatedByPhysicsReadsEulerAnglesInZeroTo360) {
  struct Case {
    float degreesPerStep;
    // The reading after one step, wrapped into 0 to 360: -10 reads as 350 and -100 as 260.
    float expected;
  };
  for (const Case c : {Case{-10, 350}, Case{10, 10}, Case{-100, 260}}) {
    SCOPED_TRACE(c.degreesPerStep);
    scene = &engine.NewEmptyScene();
    GameObject& o = DynamicBox("Spinner", {0, 0});
    Rigidbody& rb = Body(o);
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0);
    // 100 degrees in one 0.02 s step is about 87 rad/s. The cap has to be above that, or the body
    // would turn less than the case asks for.
    rb.SetMaxAngularVelocity(1000);
    Steps(1);
    rb.SetAngularVelocity({0, 0, glm::radians(c.degreesPerStep) / 0.02f});
    Steps(1);
    EXPECT_NEAR(o.transform().eulerAngles().z, c.expected, 0.05f);
    EXPECT_NEAR(o.transform().position().x, 0, 1e-4f);
  }
}

// ---- forces and torques ----

TEST_F(PhysicsScene, AccelerationTorqueIgnoresMassAndUsesInertiaAboutTheCentre) {
  struct Case {
    float mass;
    glm::vec2 colliderOffset; // moves the centre of mass away from the body origin
  };
  const Case cases[] = {{0.5f, {0, 0}}, {5, {0, 0}}, {500, {0, 0}}, {5, {3, 1}}, {80, {-2, 0.5f}}};
  std::vector<Rigidbody*> bodies;
  float x = 0;
  for (const Case& c : cases) {
    GameObject& o = scene->CreateObject("Body");
    o.transform().SetPosition({x, 0, 0});
    // Keeps the bodies 20 m apart, far more than the largest collider offset of 3 m, so they can't
    // touch.
    x += 20;
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize({2, 1});
    // The torque must act on the inertia about the shifted centre of mass. For offset (3, 1) that
    // is 5/12 per kg, but about the body origin it would be 10 more, and the spin would come out
    // 25 times too small.
    box.SetOffset(c.colliderOffset);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(c.mass);
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0);
    rb.SetMaxAngularVelocity(100);
    bodies.push_back(&rb);
  }
  Steps(1);
  for (Rigidbody* rb : bodies) rb->AddTorque({0, 0, 5}, ForceMode::Acceleration);
  Steps(1);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    // 5 rad/s² over one 0.02 s step gives 0.1 rad/s, the same for 0.5 kg as for 500 kg.
    EXPECT_NEAR(bodies[i]->angularVelocity().z, 5 * 0.02f, 1e-4f);
  }
  for (Rigidbody* rb : bodies) rb->AddTorque({0, 0, 1}, ForceMode::VelocityChange);
  // VelocityChange acts at once: the 1 rad/s is added to the 0.1 already there with no step in
  // between.
  for (size_t i = 0; i < bodies.size(); ++i) EXPECT_NEAR(bodies[i]->angularVelocity().z, 1.1f, 1e-4f) << i;
}

TEST_F(PhysicsScene, ForceTorqueFollowsInertiaOfTheGivenMassAfterSetMass) {
  GameObject& o = DynamicBox("Plank", {0, 0}, {2, 1}, 1);
  Rigidbody& rb = Body(o);
  rb.SetUseGravity(false);
  rb.SetAngularDrag(0);
  rb.SetMaxAngularVelocity(100);
  Steps(1);
  // I = m (w^2 + h^2) / 12 for a box about its centre
  rb.AddTorque({0, 0, 1});
  Steps(1);
  // The 2 by 1 m box of 1 kg has an inertia of 5/12, so a torque of 1 gives 2.4 rad/s², or 0.048
  // rad/s after one step.
  EXPECT_NEAR(rb.angularVelocity().z, 1 / (5.0f / 12) * 0.02f, 1e-4f);
  rb.SetAngularVelocity({0, 0, 0});
  // The torque follows with no step in between, so the inertia must already match the new mass.
  // Four times the mass gives a quarter of the spin, 0.012 rad/s.
  rb.SetMass(4);
  rb.AddTorque({0, 0, 1});
  Steps(1);
  EXPECT_NEAR(rb.angularVelocity().z, 1 / (4 * 5.0f / 12) * 0.02f, 1e-4f);
  // an impulse changes velocity by J / m
  rb.AddForce({8, 0, 0}, ForceMode::Impulse);
  // Read without a step, because an impulse changes the velocity at once: 8 / 4 kg = 2 m/s.
  EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
  rb.AddForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb.velocity().x, 3, 1e-4f);
}

TEST_F(PhysicsScene, PositiveTorqueTurnsCounterClockwise) {
  GameObject& o = DynamicBox("Hull", {0, 0}, {2, 0.5f}, 300);
  Rigidbody& rb = Body(o);
  rb.SetUseGravity(false);
  Steps(1);
  for (int i = 0; i < 5; ++i) {
    rb.AddTorque({0, 0, 2}, ForceMode::Acceleration);
    Steps(1);
  }
  EXPECT_GT(rb.angularVelocity().z, 0);
  EXPECT_GT(o.transform().eulerAngles().z, 0.1f);
  // Five steps at 2 rad/s² turn the hull by less than 1 degree. A clockwise turn would read just
  // under 360, so the upper bound is what tells the two directions apart.
  EXPECT_LT(o.transform().eulerAngles().z, 90.0f);
  EXPECT_GT((o.transform().right()).y, 0) << "the +x end (the nose) rises";
}

TEST_F(PhysicsScene, SpinCapHoldsWithinTheStep) {
  struct Case {
    const char* name;
    ForceMode mode;
    float torque;
    int steps;
  };
  const Case cases[] = {
      {"huge force torque, one step", ForceMode::Force, 1e6f, 1},
      {"huge negative force torque, one step", ForceMode::Force, -1e6f, 1},
      {"drive-sized acceleration torque, ten steps", ForceMode::Acceleration, -992, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    GameObject& w = Ball("Wheel", {0, 0}, 0.5f, 20);
    Rigidbody& rb = Body(w);
    rb.SetUseGravity(false);
    // Every case would pass this cap by far. The force torque alone would give a 20 kg disc of
    // radius 0.5 about 8000 rad/s in one step, and the acceleration of -992 adds almost 20 rad/s
    // per step, so it reaches the cap in the third.
    rb.SetMaxAngularVelocity(40);
    Steps(1);
    float peak = 0;
    for (int i = 0; i < c.steps; ++i) {
      rb.AddTorque({0, 0, c.torque}, c.mode);
      Steps(1);
      // Looks at the spin after each step, so an overshoot that a later step brings back down is
      // still caught.
      peak = std::max(peak, std::abs(rb.angularVelocity().z));
    }
    EXPECT_NEAR(std::abs(rb.angularVelocity().z), 40, 1e-3f);
    EXPECT_LE(peak, 40 + 1e-3f);
    // The product is positive only if spin and torque have the same sign, which one check can
    // cover for both directions.
    EXPECT_GT(rb.angularVelocity().z * c.torque, 0) << "spins the way it was pushed";
  }
}

TEST_F(PhysicsScene, DrivenWheelRollsTowardPlusXAtCapTimesRadius) {
  auto grip = std::make_shared<PhysicsMaterial>(1.5f);
  GameObject& g = scene->CreateObject("Ground");
  std::vector<glm::vec2> pts;
  // The chain runs from x = -10 to 190 in 2 m pieces. The wheel covers at most about 30 m in the 3
  // s, so it stays on the ground but rolls over many joints between pieces.
  for (int i = 0; i <= 100; ++i) pts.push_back({-10.0f + 2.0f * i, 0});
  auto& chain = g.AddComponent<ChainCollider>();
  chain.SetPoints(pts);
  chain.SetMaterial(grip);
  // With its centre at the height of its radius, the wheel touches the ground from the start and
  // does not bounce first.
  GameObject& w = Ball("Wheel", {0, 0.5f}, 0.5f, 20);
  w.GetComponent<CircleCollider>()->SetMaterial(grip);
  Rigidbody& rb = Body(w);
  rb.SetMaxAngularVelocity(20);
  for (int i = 0; i < 150; ++i) {
    // Negative torque turns the wheel clockwise, which rolls it toward +x on the ground below. It
    // is given again before each step, so the drive keeps pushing against the cap.
    rb.AddTorque({0, 0, -300}, ForceMode::Acceleration);
    Steps(1);
  }
  EXPECT_NEAR(rb.angularVelocity().z, -20, 0.01f);
  EXPECT_NEAR(rb.velocity().x, 20 * 0.5f, 0.2f) << "rolls without slip at the capped spin";
  EXPECT_GT(w.transform().position().x, 5);
}

// ---- the wheel joint ----

struct Hanger {
  GameObject* axle;
  GameObject* chassis;
  WheelJoint* joint;
};

/// A chassis hanging on its suspension below a kinematic axle at (x, 5).
Hanger MakeHanger(Scene& s, float x, JointDrive drive) {
  GameObject& chassis = s.CreateObject("Chassis");
  chassis.transform().SetPosition({x, 5, 0});
  chassis.AddComponent<BoxCollider>().SetSize({1, 0.5f});
  auto& body = chassis.AddComponent<Rigidbody>();
  body.SetMass(10);
  // The chassis may only slide, so the translation of the joint shows the suspension alone and no
  // tilt.
  body.SetFreezeRotation(true);
  GameObject& axle = s.CreateObject("Axle");
  axle.transform().SetPosition({x, 5, 0});
  axle.AddComponent<CircleCollider>().SetRadius(0.2f);
  // The axle carries the whole load without moving. The chassis starts at the same point, so the
  // travel begins at 0.
  axle.AddComponent<Rigidbody>().SetKinematic(true);
  auto& joint = axle.AddComponent<WheelJoint>();
  // The joint sits on the axle and connects to the chassis. Its translation is how far the axle is
  // above its place on the chassis, so a sagging chassis gives a positive value.
  joint.connectedBody = &body;
  joint.lowerTranslation = -0.5f;
  joint.upperTranslation = 0.5f;
  joint.SetYDrive(drive);
  return {&axle, &chassis, &joint};
}

TEST_F(PhysicsScene, WheelJointSpringSettlesUnderLoad) {
  struct Case {
    const char* name;
    JointDrive drive;
    // At rest the spring force equals the weight, so the travel is m * g / k: 98.1 N / 1000 is
    // about 0.098 m, and 98.1 / 4000 about 0.025 m. With no spring force the chassis drops to the
    // upper limit of 0.5.
    float expected;
  };
  const Case cases[] = {
      {"spring carries the weight", {1000, 100, 1e9f}, 10 * 9.81f / 1000},
      {"stiffer spring", {4000, 200, 1e9f}, 10 * 9.81f / 4000},
      {"zero maximum force: no spring, hangs on the limit", {1000, 100, 0}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    Hanger h = MakeHanger(*scene, 0, c.drive);
    Steps(250);
    EXPECT_NEAR(h.joint->translation(), c.expected, 0.01f);
    EXPECT_NEAR(Body(*h.chassis).velocity().y, 0, 0.01f);
    EXPECT_NEAR(h.chassis->transform().position().x, 0, 1e-3f) << "stays on the axis";
  }
}

TEST_F(PhysicsScene, WheelJointDamperChangeTakesEffectAtOnce) {
  // For 10 kg on a spring of 1000, critical damping is 2 * sqrt(1000 * 10) = 200. A damper of 5 is
  // 2.5 percent of that and lets the chassis bounce for a long time.
  const JointDrive soft{1000, 5, 1e9f};
  Hanger a = MakeHanger(*scene, 0, soft);
  Hanger b = MakeHanger(*scene, 10, soft);
  // After 0.2 s both are still in their first swing, so the change below reaches a joint that is
  // moving.
  Steps(10);
  // Starts from the current drive so that only the damper changes. The spring and the maximum
  // force stay, and with them the rest position.
  JointDrive firm = b.joint->yDrive();
  firm.positionDamper = 200;
  b.joint->SetYDrive(firm);
  EXPECT_FLOAT_EQ(b.joint->yDrive().positionDamper, 200);
  const float rest = 10 * 9.81f / 1000;
  float swingA = 0, swingB = 0;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    // The first 0.4 s are left out of the measurement, because even the firm one needs time to
    // reach its rest position.
    if (i < 20) continue;
    swingA = std::max(swingA, std::abs(a.joint->translation() - rest));
    swingB = std::max(swingB, std::abs(b.joint->translation() - rest));
  }
  EXPECT_GT(swingA, 0.05f) << "the soft one still bounces";
  EXPECT_LT(swingB, 0.3f * swingA);
}

struct Landing {
  // Both values are the worst over all steps and both wheels, so a single bad step is enough to
  // fail the test.
  float worstOffAxle = 0;
  float worstSink = 0;
};

/// A 400 kg hull on two sprung wheels dropped at 20 m/s onto flat chain terrain.
Landing HardLanding(Engine& engine, Scene& s, float speed) {
  GameObject& g = s.CreateObject("Ground");
  std::vector<glm::vec2> pts;
  for (int i = 0; i <= 60; ++i) pts.push_back({-30.0f + i, 0});
  g.AddComponent<ChainCollider>().SetPoints(pts);

  GameObject& hull = s.CreateObject("Hull");
  hull.transform().SetPosition({0, 3, 0});
  hull.AddComponent<BoxCollider>().SetSize({3, 0.6f});
  auto& hullBody = hull.AddComponent<Rigidbody>();
  hullBody.SetMass(400);
  const float radius = 0.5f, wheelMass = 25;
  // 6 Hz at damping ratio 0.9 on the reduced mass, as the vehicles tune it
  const float reduced = 400 * wheelMass / (400 + wheelMass), omega = 2 * 3.14159265f * 6;
  // The spring is m * omega² and the damper 2 * m * ratio * omega. With a reduced mass of about
  // 23.5 kg and omega of about 37.7 rad/s, that gives roughly 33,400 and 1,600.
  const JointDrive drive{reduced * omega * omega, 2 * reduced * 0.9f * omega, 1e9f};
  std::vector<std::pair<GameObject*, glm::vec3>> wheels;
  for (float x : {-1.1f, 1.1f}) {
    GameObject& w = s.CreateObject("Wheel");
    const glm::vec3 local(x, -0.6f, 0);
    w.transform().SetPosition(glm::vec3(0, 3, 0) + local);
    w.AddComponent<CircleCollider>().SetRadius(radius);
    w.AddComponent<Rigidbody>().SetMass(wheelMass);
    auto& j = w.AddComponent<WheelJoint>();
    j.connectedBody = &hullBody;
    j.lowerTranslation = -0.3f;
    j.upperTranslation = 0.3f;
    j.SetYDrive(drive);
    wheels.emplace_back(&w, local);
  }
  engine.Frame(0.02f);
  hullBody.SetVelocity({0, -speed, 0});
  // The wheels get the same speed as the hull. Otherwise the joints would have to drag them along,
  // and the suspension would be loaded before it meets the ground.
  for (auto& wheel : wheels) wheel.first->GetComponent<Rigidbody>()->SetVelocity({0, -speed, 0});
  Landing out;
  for (int i = 0; i < 150; ++i) {
    engine.Frame(0.02f);
    for (auto& [w, local] : wheels) {
      // The anchor and axis are taken from the hull's present pose, so a tilting hull does not
      // count as a wheel leaving its axle.
      const glm::vec3 anchor = hull.transform().TransformPoint(local);
      const glm::vec3 axis = hull.transform().up();
      const glm::vec3 d = w->transform().position() - anchor;
      const float along = glm::dot(d, axis);
      // The cross product with a unit axis gives the distance from the axis line, whichever side
      // the wheel is on.
      const float across = std::abs(d.x * axis.y - d.y * axis.x);
      // Only travel outside the joint limits counts: 0.35 along the axis gives 0.05, -0.4 gives
      // 0.1, and anything from -0.3 to 0.3 gives 0.
      const float beyond = std::max({0.0f, along - 0.3f, -0.3f - along});
      out.worstOffAxle = std::max(out.worstOffAxle, across + beyond);
      // The ground is at y = 0, so this is how deep the wheel's lowest point is below it. It is
      // negative in the air and then can't replace the starting 0.
      out.worstSink = std::max(out.worstSink, radius - w->transform().position().y);
    }
  }
  return out;
}

TEST_F(PhysicsScene, HardLandingKeepsWheelsOnAxlesAndAboveGround) {
  // At 20 m/s a wheel moves 0.4 m in one step, almost its radius, so it can be well into the
  // ground before a contact is solved.
  const Landing l = HardLanding(engine, *scene, 20);
  EXPECT_LT(l.worstOffAxle, 0.1f);
  EXPECT_LT(l.worstSink, 0.24f);
}

// ---- interpolation and code moves ----

TEST_F(PhysicsScene, InterpolationMovesTheTransformSmoothlyAt120Fps) {
  GameObject& o = Ball("Ball", {0, 0});
  Rigidbody& rb = Body(o);
  rb.SetUseGravity(false);
  rb.SetVelocity({6, 0, 0});
  // These frames let the blending get going before the first position is taken.
  for (int i = 0; i < 12; ++i) engine.Frame(1.0f / 120);
  float last = o.transform().position().x;
  for (int i = 0; i < 48; ++i) {
    engine.Frame(1.0f / 120);
    const float x = o.transform().position().x;
    // A step moves the ball by 0.12 m, and there are 2.4 frames to a step. Without blending a
    // frame would show either 0 or 0.12 m instead of an even 0.05.
    EXPECT_NEAR(x - last, 6.0f / 120, 2e-3f) << "frame " << i;
    last = x;
  }
}

TEST_F(PhysicsScene, FixedUpdateSeesTheSimulatedPoseWhileFramesShowBlendedOnes) {
  GameObject& o = Ball("Ball", {0, 10});
  auto& probe = o.AddComponent<PoseProbe>();
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 120);
  // One second holds about 50 steps. The count makes sure that the distance below was really
  // measured, as it would also be 0 if the probe had never run.
  EXPECT_GT(probe.samples, 40);
  EXPECT_LT(probe.worst, 1e-4f);
  // our own interpolation writes are not code moves: the fall matches the one at 50 fps
  Engine other;
  Scene& s2 = other.NewEmptyScene();
  GameObject& twin = s2.CreateObject("Ball");
  twin.transform().SetPosition({0, 10, 0});
  twin.AddComponent<CircleCollider>().SetRadius(0.5f);
  twin.AddComponent<Rigidbody>();
  for (int i = 0; i < 50; ++i) other.Frame(0.02f);
  EXPECT_NEAR(twin.GetComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);
}

TEST_F(PhysicsScene, CodeMovedTransformTeleportsItsBody) {
  struct Case {
    const char* name;
    // Takes both objects, so a case can move the body itself or only its parent. In the second
    // case the body must follow although its own local position is unchanged.
    std::function<void(GameObject& body, GameObject& rig)> move;
    glm::vec2 expected;
    float degrees;
  };
  const Case cases[] = {
      {"set own position",
       [](GameObject& b, GameObject&) {
         b.transform().SetPosition({5, 3, 0});
       },
       {5, 3},
       0},
      {"move the parent",
       [](GameObject&, GameObject& r) {
         r.transform().SetPosition({10, 0, 0});
       },
       {11, 0},
       0},
      {"rotate the parent about its origin",
       [](GameObject&, GameObject& r) {
         // The box is at (1, 0) from the rig's origin, so a turn of 90 degrees carries it to (0,
         // 1) and turns it by the same angle.
         r.transform().SetEulerAngles({0, 0, 90});
       },
       {0, 1},
       90},
      {"rotate itself",
       [](GameObject& b, GameObject&) {
         b.transform().SetEulerAngles({0, 0, 30});
       },
       {1, 0},
       30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    GameObject& rig = scene->CreateObject("Rig");
    GameObject& box = DynamicBox("Box", {1, 0});
    box.transform().SetParent(&rig.transform());
    Rigidbody& rb = Body(box);
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0);
    Steps(2);
    rb.SetVelocity({0, 0.5f, 0});
    c.move(box, rig);
    const glm::vec3 keep = rb.velocity();
    Steps(1);
    const glm::vec2 p(rb.worldCenterOfMass());
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    // One step runs after the move, so the body is 0.5 * 0.02 = 0.01 m above the place it was put.
    EXPECT_NEAR(p.y, c.expected.y + 0.5f * 0.02f, 1e-3f);
    // Wraps the angle into -180 to 180, so that a reading just under 360 compares as almost 0.
    EXPECT_NEAR(std::fmod(box.transform().eulerAngles().z + 180, 360) - 180, c.degrees, 0.01f);
    EXPECT_NEAR(rb.velocity().y, keep.y, 1e-4f) << "a teleport keeps the velocity";
  }
}

TEST_F(PhysicsScene, CodeMoveBetweenBlendedFramesWins) {
  GameObject& o = Ball("Ball", {0, 0});
  Rigidbody& rb = Body(o);
  rb.SetUseGravity(false);
  rb.SetVelocity({3, 0, 0});
  // Seven frames are about 0.058 s, which is not a whole number of steps, so the transform is
  // between two simulated poses when the code moves it.
  for (int i = 0; i < 7; ++i) engine.Frame(1.0f / 120);
  o.transform().SetPosition({20, 4, 0}); // from frame code, while the transform shows a blended pose
  for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 120);
  // The ball gains 0.06 m per step after the move. Two steps are expected, and the tolerance
  // leaves room for one more or less, because 12 frames end right where a step is due.
  EXPECT_NEAR(rb.worldCenterOfMass().x, 20 + 3 * 0.02f * 2, 0.07f);
  EXPECT_NEAR(rb.worldCenterOfMass().y, 4, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 4, 1e-4f);
}

TEST_F(PhysicsScene, ARestingBodyMovedOnceByFrameCodeFollowsWhateverFrameComesNext) {
  // A body at rest is never blended. Moved once from frame code while another body blends, it must
  // reach its new place whether the next frame runs a physics step or not.
  for (int phase = 0; phase < 5; ++phase) {
    SCOPED_TRACE(phase);
    SetUp();
    GameObject& ball = Ball("Ball", {0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).SetVelocity({3, 0, 0}); // keeps frames blending
    GameObject& can = DynamicBox("Can", {10, 0});
    Rigidbody& rb = Body(can);
    rb.SetKinematic(true);
    // There are 2.4 frames to a step, so waiting 6 to 10 frames puts the move at different points
    // between two steps.
    for (int i = 0; i < 6 + phase; ++i) engine.Frame(1.0f / 120);
    can.transform().SetPosition({10, -30, 0});
    // Six frames are 0.05 s, so at least two steps run after the move, whatever the phase.
    for (int i = 0; i < 6; ++i) engine.Frame(1.0f / 120);
    EXPECT_NEAR(rb.worldCenterOfMass().y, -30, 1e-4f);
    EXPECT_NEAR(can.transform().position().y, -30, 1e-4f);
  }
}

TEST_F(PhysicsScene, MovedStaticColliderMovesItsBody) {
  GameObject& ground = Ground(0);
  GameObject& box = DynamicBox("Box", {0, 0.6f});
  Steps(60);
  ASSERT_NEAR(box.transform().position().y, 0.5f, 0.03f);
  // The top of the ground goes from y = 0 to y = -5, so the resting box has to start moving again
  // and fall 5 m. That takes about 1 s of the 2 s given.
  ground.transform().SetPosition({0, -5.5f, 0});
  Steps(100);
  EXPECT_NEAR(box.transform().position().y, -4.5f, 0.03f);
  // The ray at x = 3 passes beside the box and hits the ground alone, which shows that ray casts
  // find the moved collider too.
  const auto hit = Physics::Of(*scene).Raycast({3, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, -5, 1e-3f);
}

TEST_F(PhysicsScene, DeactivatedBodyLeavesTheWorldAndComesBack) {
  Ground(0);
  GameObject& box = DynamicBox("Box", {0, 3});
  GameObject& lid = DynamicBox("Lid", {0, 6});
  Steps(100);
  const float lidRest = lid.transform().position().y;
  // The lid lies on the box: its centre is the 1 m height of the box plus half its own.
  EXPECT_NEAR(lidRest, 1.5f, 0.05f);
  box.SetActive(false);
  Steps(100);
  EXPECT_NEAR(lid.transform().position().y, 0.5f, 0.03f) << "the lid falls through where the box was";
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f) << "an inactive body does not move";
  // Moved while it is out of the world, so the new place has to be taken up when the body comes
  // back.
  box.transform().SetPosition({5, 0.5f, 0});
  box.SetActive(true);
  Steps(20);
  EXPECT_NEAR(box.transform().position().x, 5, 0.01f);
  EXPECT_TRUE(Physics::Of(*scene).Raycast({5, 5, 0}, {0, -1, 0}).has_value());
}

// ---- structure ----

TEST_F(PhysicsScene, ChildCollidersJoinTheParentBodyAndLoneCollidersAreStatic) {
  Ground(0);
  GameObject& cart = DynamicBox("Cart", {0, 2}, {2, 0.5f}, 50);
  GameObject& bumper = scene->CreateObject("Bumper", &cart.transform());
  // The bumper reaches from x = 1 to 2 and starts where the cart ends, so the ray at x = 1.5 can
  // meet only the bumper.
  bumper.transform().SetLocalPosition({1.5f, 0, 0});
  bumper.AddComponent<BoxCollider>().SetSize({1, 0.5f});
  GameObject& post = scene->CreateObject("Post");
  post.transform().SetPosition({-6, 1, 0});
  post.AddComponent<BoxCollider>();
  Steps(100);
  auto hit = Physics::Of(*scene).Raycast({1.5f, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &bumper);
  // The hit names the object with the collider but the body that moves it, which is the parent's.
  EXPECT_EQ(hit->rigidbody, cart.GetComponent<Rigidbody>());
  EXPECT_NEAR(hit->point.y, 0.5f, 0.03f) << "the bumper rests on the ground with the cart";
  EXPECT_NEAR(bumper.transform().position().y, 0.25f, 0.03f);
  hit = Physics::Of(*scene).Raycast({-6, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &post);
  EXPECT_EQ(hit->rigidbody, nullptr);
  // The post's lower face is at y = 0.5, clear of the ground. Had it been given a moving body, it
  // would have fallen.
  EXPECT_NEAR(post.transform().position().y, 1, 1e-6f);
}

TEST_F(PhysicsScene, InstantiatedVehicleCopiesSettingsAndItsOwnJoint) {
  GameObject& tpl = scene->CreateObject("Car");
  tpl.AddComponent<BoxCollider>().SetSize({2, 0.5f});
  auto& body = tpl.AddComponent<Rigidbody>();
  body.SetMass(120);
  body.SetMaxAngularVelocity(33);
  body.SetUseGravity(false);
  GameObject& wheel = scene->CreateObject("Wheel", &tpl.transform());
  wheel.transform().SetLocalPosition({0.8f, -0.5f, 0});
  wheel.AddComponent<CircleCollider>().SetRadius(0.3f);
  // Without gravity on either body, nothing moves until the copy is given a velocity, so any drift
  // of the template would come from the copy.
  wheel.AddComponent<Rigidbody>().SetUseGravity(false);
  auto& joint = wheel.AddComponent<WheelJoint>();
  joint.connectedBody = &body;
  joint.SetYDrive({5000, 300, 1e9f});
  GameObject& copy = scene->Instantiate(tpl, {30, 0, 0}, glm::identity<glm::quat>());
  Steps(2);
  Rigidbody& cb = *copy.GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(cb.mass(), 120);
  EXPECT_FLOAT_EQ(cb.maxAngularVelocity(), 33);
  GameObject& copyWheel = copy.transform().GetChild(0)->gameObject();
  auto* copyJoint = copyWheel.GetComponent<WheelJoint>();
  ASSERT_NE(copyJoint, nullptr);
  // Checks that the reference was moved over to the copy's own body. Otherwise the new wheel would
  // hang on the template.
  EXPECT_EQ(copyJoint->connectedBody, &cb);
  EXPECT_FLOAT_EQ(copyJoint->yDrive().positionSpring, 5000);
  cb.SetVelocity({0, 4, 0});
  Steps(25);
  EXPECT_NEAR(copyWheel.transform().position().x, 30.8f, 0.05f) << "the copy's wheel follows the copy";
  EXPECT_NEAR(wheel.transform().position().x, 0.8f, 1e-3f) << "the template's wheel stays";
}

// ---- bad input ----

TEST_F(PhysicsScene, BadInputIsLoggedOnceAndNeverReachesTheSolver) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> act;
  };
  const Case cases[] = {
      {"zero mass", [](Rigidbody& r) { r.SetMass(0); }},
      {"negative mass", [](Rigidbody& r) { r.SetMass(-3); }},
      {"NaN mass", [](Rigidbody& r) { r.SetMass(kNaN); }},
      {"NaN force",
       [](Rigidbody& r) {
         r.AddForce({kNaN, 0, 0});
       }},
      {"infinite impulse",
       [](Rigidbody& r) {
         r.AddForce({0, kInf, 0}, ForceMode::Impulse);
       }},
      {"NaN force point",
       [](Rigidbody& r) {
         r.AddForceAtPosition({1, 0, 0}, {kNaN, 0, 0});
       }},
      {"infinite torque",
       [](Rigidbody& r) {
         r.AddTorque({0, 0, kInf});
       }},
      {"NaN relative torque",
       [](Rigidbody& r) {
         r.AddRelativeTorque({0, 0, kNaN}, ForceMode::Acceleration);
       }},
      {"NaN velocity",
       [](Rigidbody& r) {
         r.SetVelocity({kNaN, 0, 0});
       }},
      {"NaN spin",
       [](Rigidbody& r) {
         r.SetAngularVelocity({0, 0, kNaN});
       }},
      {"infinite move",
       [](Rigidbody& r) {
         r.MovePosition({kInf, 0, 0});
       }},
      {"negative drag", [](Rigidbody& r) { r.SetDrag(-1); }},
      {"NaN spin cap", [](Rigidbody& r) { r.SetMaxAngularVelocity(kNaN); }},
      {"NaN centre of mass",
       [](Rigidbody& r) {
         r.SetCenterOfMass({kNaN, 0, 0});
       }},
      {"NaN transform",
       [](Rigidbody& r) {
         r.transform().SetPosition({kNaN, 0, 0});
       }},
  };
  size_t logged = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    Ground(0);
    GameObject& o = DynamicBox("Box", {0, 2}, {1, 1}, 2);
    Steps(1);
    c.act(Body(o));
    // Done twice so that the line count below shows whether the same bad input is logged again.
    c.act(Body(o));
    const auto lines = LogCapture::Take();
    EXPECT_LE(lines.size(), 1u);
    logged += lines.size();
    Steps(60);
    EXPECT_FLOAT_EQ(Body(o).mass(), 2);
    // The box still falls 1.5 m and comes to rest as if the call had not been made, so the bad
    // value has not disturbed its position.
    EXPECT_NEAR(Body(o).worldCenterOfMass().y, 0.5f, 0.05f);
    EXPECT_TRUE(std::isfinite(Body(o).velocity().x) && std::isfinite(Body(o).angularVelocity().z));
  }
  // The check in the loop also accepts a case with no line at all. This total makes sure that most
  // of the 15 cases did log.
  EXPECT_GE(logged, 10u);
}

TEST_F(PhysicsScene, AwkwardShapesFallBackOrStayOut) {
  Ground(0);
  std::vector<glm::vec2> round;
  // 0.5236 rad is 30 degrees, so the twelve corners go once round a circle of radius 0.5.
  for (int i = 0; i < 12; ++i) round.push_back(glm::vec2(std::cos(i * 0.5236f), std::sin(i * 0.5236f)) * 0.5f);
  GameObject& many = scene->CreateObject("Twelve");
  many.transform().SetPosition({-4, 2, 0});
  many.AddComponent<PolygonCollider>().SetPoints(round);
  many.AddComponent<Rigidbody>();
  GameObject& concave = scene->CreateObject("Concave");
  concave.transform().SetPosition({0, 2, 0});
  // The notch at (0, 0) makes the outline concave. Its hull is the full 1 m square, which rests
  // with its centre at y = 0.5.
  concave.AddComponent<PolygonCollider>().SetPoints(
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
  concave.AddComponent<Rigidbody>();
  GameObject& flat = scene->CreateObject("Flat");
  flat.transform().SetPosition({4, 2, 0});
  // The three points lie on one line and enclose no area.
  flat.AddComponent<PolygonCollider>().SetPoints({{0, 0}, {1, 0}, {2, 0}});
  flat.AddComponent<Rigidbody>();
  GameObject& dots = scene->CreateObject("Dots");
  // Two of the points are the same and the third is 1 mm away, so there is no usable length for a
  // chain.
  dots.AddComponent<ChainCollider>().SetPoints({{8, 1}, {8, 1}, {8.001f, 1}});
  GameObject& zero = scene->CreateObject("Zero");
  zero.transform().SetPosition({8, 3, 0});
  zero.AddComponent<BoxCollider>().SetSize({0, 1});
  Steps(100);
  EXPECT_GT(many.transform().position().y, 0.4f) << "more than 8 corners: a simplified outline";
  EXPECT_LT(many.transform().position().y, 0.55f);
  EXPECT_NEAR(concave.transform().position().y, 0.5f, 0.05f) << "concave: its hull";
  EXPECT_LT(flat.transform().position().y, -5) << "no area: no collider, the body falls";
  // The ray goes down from y = 5 and ends at y = 0.5. It would cross the box at y = 3 and the
  // chain at y = 1 if they existed, and it stops before the ground.
  EXPECT_FALSE(Physics::Of(*scene).Raycast({8, 5, 0}, {0, -1, 0}, 4.5f).has_value())
      << "degenerate chain and box stay out";
  EXPECT_FALSE(LogCapture::Take().empty());
}

} // namespace
} // namespace rl::test
