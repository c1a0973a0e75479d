// The revolute joint: limits, chains, the motor, settings by name, and its life across disable and copies.
#include <cmath>

#include "platform/physics_test_util.h"

namespace rl::test {
namespace {

/// A 2 m rod hanging from its top end, pinned to the world at (x, 4) unless a pivot body is given.
RevoluteJoint& Rod(Scene& s, float x, Rigidbody* pivot = nullptr) {
  GameObject& rod = s.CreateObject("Rod");
  rod.transform().SetPosition({x, 3, 0});
  rod.AddComponent<BoxCollider>().SetSize({0.2f, 2});
  auto& body = rod.AddComponent<Rigidbody>();
  body.SetMass(2);
  // Without angular drag the swing keeps its energy, so the rod can reach the angles the tests
  // wait for.
  body.SetAngularDrag(0);
  auto& joint = rod.AddComponent<RevoluteJoint>();
  joint.connectedBody = pivot;
  // The anchor is in the rod's own space. The rod's centre is at y = 3 and it is 2 m tall, so (0,
  // 1) lands on the world point (x, 4), the same point TopOf follows.
  joint.anchor = {0, 1};
  return joint;
}

/// Where the rod's top end is now.
glm::vec2 TopOf(const RevoluteJoint& j) { return glm::vec2(j.transform().TransformPoint({0, 1, 0})); }

// Brings a 0 to 360 reading into -180 to 180 so that it compares with a signed joint angle: 350
// gives fmod(530, 360) - 180 = -10, and 30 stays 30.
float SignedZ(const Transform& t) { return std::fmod(t.eulerAngles().z + 180, 360) - 180; }

TEST_F(PhysicsScene, PendulumSwingsInsideItsLimits) {
  struct Case {
    const char* name;
    bool limit;
    float lower, upper;
  };
  const Case cases[] = {
      {"limits -30 to 45", true, -30, 45},
      {"limits given upper first", true, 20, -20},
      {"no limits", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    RevoluteJoint& j = Rod(*scene, 0);
    j.SetLimits(c.lower, c.upper);
    j.EnableLimit(c.limit);
    Steps(1);
    // turning at 5 rad/s about the pin (the centre 1 m below it moving with it): past 90 degrees unhindered
    Body(j.gameObject()).SetAngularVelocity({0, 0, 5});
    // A turn of 5 rad/s moves a point 1 m below the pin at (5, 0), so both velocities describe one
    // motion about the pin. It carries about 33 J. Lifting the centre level takes 19.6 J and over
    // the top 39.2 J, so the free rod turns back near 134 degrees, before SignedZ would wrap.
    Body(j.gameObject()).SetVelocity({5, 0, 0});
    float lowest = 0, highest = 0, worstPin = 0, worstReading = 0;
    for (int i = 0; i < 300; ++i) {
      Steps(1);
      lowest = std::min(lowest, j.angle());
      highest = std::max(highest, j.angle());
      worstPin = std::max(worstPin, glm::distance(TopOf(j), glm::vec2(0, 4)));
      worstReading = std::max(worstReading, std::abs(j.angle() - SignedZ(j.transform())));
    }
    EXPECT_LT(worstPin, 0.02f) << "the top end stays on the pin";
    EXPECT_LT(worstReading, 0.5f) << "the joint angle is the rod's turn";
    if (!c.limit) {
      EXPECT_GT(highest, 90);
      continue;
    }
    // One case passes 20 before -20 and must still act as -20 to 20, so the expected range is
    // sorted here.
    const float lo = std::min(c.lower, c.upper), hi = std::max(c.lower, c.upper);
    EXPECT_LE(highest, hi + 1.5f);
    EXPECT_GE(lowest, lo - 1.5f);
    // The two checks above would also pass for a rod that never moved. These two prove that the
    // swing reached both limits.
    EXPECT_GT(highest, hi - 1.5f) << "swings up to the upper limit";
    EXPECT_LT(lowest, lo + 1.5f) << "and back to the lower one";
  }
}

TEST_F(PhysicsScene, ChainOfTwoLinksFallsAndHangsStraightDown) {
  // Two 1 m links held out level: the first pinned to the world at (0, 5), the second hinged to its end.
  auto link = [&](const char* name, float x) -> GameObject& {
    GameObject& o = scene->CreateObject(name);
    o.transform().SetPosition({x, 5, 0});
    o.AddComponent<BoxCollider>().SetSize({1, 0.2f});
    auto& rb = o.AddComponent<Rigidbody>();
    // The drag takes the swing out of the chain, so that after 1000 steps (20 s) it hangs at rest
    // and exact positions can be checked.
    rb.SetAngularDrag(2);
    rb.SetDrag(1);
    return o;
  };
  GameObject& first = link("First", 0.5f);
  GameObject& second = link("Second", 1.5f);
  auto& pin = first.AddComponent<RevoluteJoint>();
  pin.anchor = {-0.5f, 0};
  auto& hinge = second.AddComponent<RevoluteJoint>();
  // Each link is 1 m long, so its left end is at local x = -0.5. For the second link that is world
  // (1, 5), the right end of the first.
  hinge.anchor = {-0.5f, 0};
  hinge.connectedBody = &Body(first);
  float worstGap = 0;
  for (int i = 0; i < 1000; ++i) {
    Steps(1);
    const glm::vec3 endOfFirst = first.transform().TransformPoint({0.5f, 0, 0});
    const glm::vec3 startOfSecond = second.transform().TransformPoint({-0.5f, 0, 0});
    worstGap = std::max(worstGap, glm::distance(endOfFirst, startOfSecond));
  }
  EXPECT_LT(worstGap, 0.03f) << "the links stay hinged while they swing";
  EXPECT_NEAR(first.transform().position().x, 0, 0.02f);
  EXPECT_NEAR(first.transform().position().y, 4.5f, 0.02f);
  EXPECT_NEAR(second.transform().position().x, 0, 0.02f);
  EXPECT_NEAR(second.transform().position().y, 3.5f, 0.02f);
  // Angles count from the level pose the joints were made in. The first link turned clockwise by
  // 90 degrees. The hinge compares the second link with the first, so it reads 0 although that
  // link also turned by 90 in the world.
  EXPECT_NEAR(pin.angle(), -90, 1);
  EXPECT_NEAR(hinge.angle(), 0, 1) << "the second link lines up with the first";
}

TEST_F(PhysicsScene, RevoluteSettingsSetByNameReachTheLiveJoint) {
  GameObject& pivot = scene->CreateObject("Pivot");
  pivot.transform().SetPosition({0, 4, 0});
  // Kinematic, so neither gravity nor the pull of the rod moves the pivot.
  pivot.AddComponent<Rigidbody>().SetKinematic(true);
  RevoluteJoint& j = Rod(*scene, 0, &Body(pivot));
  Body(j.gameObject()).SetMaxAngularVelocity(20);
  // Motor speed is in degrees per second, while the spin cap above is in rad/s: 90 degrees per
  // second is about 1.57 rad/s, far below the cap of 20.
  j.SetMotor(90, 500);
  j.EnableMotor(true);
  Steps(60);
  EXPECT_NEAR(j.angularSpeed(), 90, 1) << "the motor holds its speed against gravity";
  auto set = [&](const char* field, FieldValue v) {
    const FieldInfo* f = j.type().FindField(field);
    // A failed ASSERT leaves only this lambda, not the test, so the steps after a missing field
    // would still run.
    ASSERT_NE(f, nullptr) << field;
    EXPECT_TRUE(f->set(j, v)) << field;
  };
  set("motorSpeed", -45.0f);
  Steps(30);
  EXPECT_NEAR(j.angularSpeed(), -45, 1);
  set("enableMotor", false);
  set("lowerAngle", -20.0f);
  set("upperAngle", 20.0f);
  set("enableLimit", true);
  // About 1.2 s at 90 and 0.6 s at -45 degrees per second leave the rod near 81 degrees, well past
  // the new limit of 20.
  Steps(20); // the motor left it outside: the limit brings it in
  float lowest = j.angle(), highest = j.angle();
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    lowest = std::min(lowest, j.angle());
    highest = std::max(highest, j.angle());
  }
  EXPECT_GE(lowest, -21.5f);
  EXPECT_LE(highest, 21.5f);
  EXPECT_NEAR(std::get<float>(j.type().FindField("angle")->get(j)), j.angle(), 1e-4f);
  // The member is a Rigidbody pointer, but reading it by name gives the GameObject that owns the
  // body.
  EXPECT_EQ(std::get<GameObject*>(j.type().FindField("connectedBody")->get(j)), &pivot);
}

TEST_F(PhysicsScene, RevoluteJointKeepsItsZeroAcrossDisableAndCopiesGetTheirOwn) {
  GameObject& pivot = scene->CreateObject("Pivot");
  pivot.transform().SetPosition({0, 4, 0});
  pivot.AddComponent<Rigidbody>().SetKinematic(true);
  RevoluteJoint& j = Rod(*scene, 0, &Body(pivot));
  Steps(5);
  j.SetEnabled(false);
  EXPECT_EQ(j.angle(), 0) << "no joint while disabled";
  // This turns the rod about its centre, which moves its top end from (0, 4) to about (-0.5,
  // 3.87). Once enabled again, the joint has to pull it back about half a metre.
  j.transform().SetEulerAngles({0, 0, 30});
  Steps(1);
  j.SetEnabled(true);
  EXPECT_NEAR(j.angle(), SignedZ(j.transform()), 0.5f);
  EXPECT_GT(j.angle(), 20) << "measured from the pose it was first made in, not the pose now";
  Steps(10);
  EXPECT_LT(glm::distance(TopOf(j), glm::vec2(0, 4)), 0.02f) << "and pinned at the same place";

  // A copy of the pivot and rod hinges to its own pivot.
  GameObject& rig = scene->CreateObject("Rig");
  GameObject& p2 = scene->CreateObject("Pivot", &rig.transform());
  p2.transform().SetPosition({20, 4, 0});
  p2.AddComponent<Rigidbody>().SetKinematic(true);
  RevoluteJoint& j2 = Rod(*scene, 20, &Body(p2));
  // Instantiate copies what is below the rig, so the rod has to be its child to be copied along
  // with the pivot.
  j2.transform().SetParent(&rig.transform());
  GameObject& copy = scene->Instantiate(rig, {10, 0, 0}, glm::identity<glm::quat>());
  Steps(1);
  auto* copied = copy.GetComponentInChildren<RevoluteJoint>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->connectedBody, nullptr);
  // The copied joint must refer to the pivot under the copy, not to the one in the original rig.
  EXPECT_EQ(&copied->connectedBody->gameObject().transform().parent()->gameObject(), &copy);
  Body(copied->gameObject()).SetAngularVelocity({0, 0, 4});
  Steps(30);
  EXPECT_LT(glm::distance(TopOf(*copied), glm::vec2(30, 4)), 0.02f) << "pinned at the copy's pivot";
  EXPECT_LT(glm::distance(TopOf(j2), glm::vec2(20, 4)), 0.02f);

  // The connected body going away takes the joint with it; the rod falls free.
  scene->Destroy(pivot);
  Steps(30);
  EXPECT_EQ(j.angle(), 0);
  // While pinned, the centre stays within 1 m of (0, 4) and cannot go below y = 3. A free fall of
  // 0.6 s drops it by about 1.8 m.
  EXPECT_LT(j.transform().position().y, 2);
}

} // namespace
} // namespace rl::test
