// Trigger and collision events, ray casts, the layer matrix and shared friction.
#include "platform/physics_test_util.h"

namespace rl::test {
namespace {

/// A static 4 x 4 trigger zone at the origin and a weightless ball inside it, both logging events.
struct ZoneAndBall {
  // These pointers are borrowed from the scene. Once a test destroys one of the objects, that
  // object's pointer and its log must not be used again.
  GameObject* zone;
  GameObject* ball;
  EventLog* zoneLog;
  EventLog* ballLog;
};

// Builds the zone and ball pair that the trigger tests share. Each EventLog records strings of the
// form "kind:OtherName", such as "enter:Ball", so the tests count what each side heard. A test may
// point `scene` at a new empty scene, and the builder then works in that one.
class PhysicsEvents : public PhysicsScene {
protected:
  ZoneAndBall MakeZoneAndBall(glm::vec2 ballAt = {0, 0}) {
    GameObject& zone = scene->CreateObject("Zone");
    zone.AddComponent<BoxCollider>().SetSize({4, 4});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& zl = zone.AddComponent<EventLog>();
    GameObject& ball = Ball("Ball", ballAt);
    // Without gravity the ball moves only at the velocity a test gives it, so its time inside the
    // zone is predictable.
    Body(ball).SetUseGravity(false);
    auto& bl = ball.AddComponent<EventLog>();
    return {&zone, &ball, &zl, &bl};
  }
};

// ---- triggers ----

TEST_F(PhysicsEvents, TriggerStayFiresEveryStepWhileOverlapping) {
  ZoneAndBall z = MakeZoneAndBall();
  // The first step delivers both the enter and a stay, so ten steps give ten stays, not nine.
  Steps(10);
  EXPECT_EQ(z.zoneLog->Count("enter:Ball"), 1);
  EXPECT_EQ(z.zoneLog->Count("stay:Ball"), 10);
  EXPECT_EQ(z.ballLog->Count("enter:Zone"), 1);
  EXPECT_EQ(z.ballLog->Count("stay:Zone"), 10);
  EXPECT_EQ(z.zoneLog->events.front(), "enter:Ball") << "enter comes before the first stay";
  // leaving: exit once, no more stays
  Body(*z.ball).SetVelocity({50, 0, 0});
  // At 50 units a second and 0.02 s a step, five steps carry the ball 5 units, well past the
  // zone's edge at 2.
  Steps(5);
  EXPECT_EQ(z.zoneLog->Count("exit:Ball"), 1);
  EXPECT_EQ(z.zoneLog->events.back(), "exit:Ball");
  EXPECT_EQ(z.ballLog->Count("exit:Zone"), 1);
}

TEST_F(PhysicsEvents, TriggersDoNotPushAndAddNoMass) {
  ZoneAndBall z = MakeZoneAndBall({-5, 0});
  Body(*z.ball).SetVelocity({5, 0, 0});
  // A hundred steps last 2 s, which takes the ball from x = -5 to 5, right across the zone between
  // -2 and 2.
  Steps(100);
  EXPECT_NEAR(Body(*z.ball).velocity().x, 5, 1e-4f) << "passes straight through the zone";
  EXPECT_EQ(z.zoneLog->Count("enter:Ball"), 1);
  EXPECT_EQ(z.zoneLog->Count("exit:Ball"), 1);
}

TEST_F(PhysicsEvents, EnterAndExitPairUpThroughDeactivation) {
  struct Case {
    const char* name;
    std::function<void(ZoneAndBall&, bool on)> toggle;
  };
  // The pair can be broken from either object, from the collider alone or from the body alone, and
  // each way must give the same event counts.
  const Case cases[] = {
      {"ball object", [](ZoneAndBall& z, bool on) { z.ball->SetActive(on); }},
      {"zone object", [](ZoneAndBall& z, bool on) { z.zone->SetActive(on); }},
      {"ball collider component",
       [](ZoneAndBall& z, bool on) { z.ball->GetComponent<CircleCollider>()->SetEnabled(on); }},
      {"ball rigidbody component", [](ZoneAndBall& z, bool on) { z.ball->GetComponent<Rigidbody>()->SetEnabled(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case starts the logs at zero. It has to be set before the pair is
    // built.
    scene = &engine.NewEmptyScene();
    ZoneAndBall z = MakeZoneAndBall();
    Steps(3);
    c.toggle(z, false);
    Steps(3);
    EXPECT_EQ(z.zoneLog->Count("exit:Ball"), 1);
    EXPECT_EQ(z.ballLog->Count("exit:Zone"), 1) << "the inactive side hears its exit too";
    EXPECT_EQ(z.zoneLog->Count("stay:Ball"), 3) << "no stays while out of the world";
    c.toggle(z, true);
    Steps(3);
    EXPECT_EQ(z.zoneLog->Count("enter:Ball"), 2);
    EXPECT_EQ(z.zoneLog->Count("exit:Ball"), 1);
    // Three stays came before the switch-off, none during it and three after the return, which
    // makes six.
    EXPECT_EQ(z.zoneLog->Count("stay:Ball"), 6);
  }
}

TEST_F(PhysicsEvents, HandlersMayDestroyEitherObject) {
  struct Case {
    const char* name;
    bool zoneReacts;  // otherwise the ball reacts
    bool destroySelf; // otherwise the other object
  };
  const Case cases[] = {
      {"zone destroys the ball", true, false},
      {"zone destroys itself", true, true},
      {"ball destroys the zone", false, false},
      {"ball destroys itself", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    // The ball starts above the zone's top edge at y = 2 and sinks 0.1 a step, so the enter comes
    // partway through the 20 steps.
    ZoneAndBall z = MakeZoneAndBall({0, 3});
    Body(*z.ball).SetVelocity({0, -5, 0});
    EventLog* reacting = c.zoneReacts ? z.zoneLog : z.ballLog;
    // The destroy is requested from inside the event handler, while the pair's events are being
    // delivered. The `self` flag is copied into the handler, and the other captures are references
    // that stay valid for this pass.
    reacting->react = [&, self = c.destroySelf](EventLog& log, const std::string& kind, GameObject& other) {
      if (kind == "enter") scene->Destroy(self ? log.gameObject() : other);
    };
    // The zone goes when it reacts and destroys itself (true == true), or when the ball reacts and
    // destroys the other object (false == false). In the two mixed cases the ball goes.
    const bool zoneGoes = c.zoneReacts == c.destroySelf;
    // Picked before stepping, because the other log disappears along with its object.
    EventLog* survivor = zoneGoes ? z.ballLog : z.zoneLog;
    const std::string gone = zoneGoes ? "Zone" : "Ball";
    Steps(20);
    EXPECT_EQ(scene->Find(gone), nullptr);
    EXPECT_EQ(survivor->Count("enter:" + gone), 1);
    EXPECT_EQ(survivor->Count("exit:" + gone), 1) << "the survivor hears the exit when the other goes";
    // Zero or one is accepted, so the test does not fix whether the first stay is delivered once
    // the enter handler has asked for the destroy.
    EXPECT_LE(survivor->Count("stay:" + gone), 1);
    // Further steps show that the exit is not delivered a second time.
    Steps(3);
    EXPECT_EQ(survivor->Count("exit:" + gone), 1);
  }
}

TEST_F(PhysicsEvents, DestroyWhileInactiveStillDeliversTheExitToTheSurvivor) {
  ZoneAndBall z = MakeZoneAndBall();
  Steps(2);
  z.ball->SetActive(false);
  // No step runs between the deactivation and the destroy, yet the zone must hear exactly one exit
  // for the two together.
  scene->Destroy(*z.ball);
  Steps(3);
  EXPECT_EQ(z.zoneLog->Count("exit:Ball"), 1);
  EXPECT_EQ(scene->Find("Ball"), nullptr);
}

// ---- collisions ----

TEST_F(PhysicsEvents, CollisionBeginAndEndCarryTheOtherColliderAndTheContact) {
  GameObject& ground = Ground(0);
  auto& groundLog = ground.AddComponent<EventLog>();
  GameObject& ball = Ball("Ball", {2, 3});
  auto& ballLog = ball.AddComponent<EventLog>();
  // Fifty steps are one second, and a fall of 3 units takes at most about 0.78 s, so the ball has
  // landed.
  Steps(50);
  // An assertion and not an expectation, because the line that reads the first hit needs the list
  // to be non-empty.
  ASSERT_EQ(ballLog.Count("hit:Ground"), 1);
  EXPECT_EQ(groundLog.Count("hit:Ball"), 1);
  const Collision& c = ballLog.hits.front();
  EXPECT_EQ(c.collider, ground.GetComponent<BoxCollider>());
  EXPECT_EQ(c.gameObject, &ground);
  // A Collision describes the other side. The ground has no body, so the ball sees null here,
  // while the ground's own record names the ball's body.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(c.point.x, 2, 0.05f);
  EXPECT_NEAR(c.point.y, 0, 0.05f);
  // Relative velocity is the other side's minus one's own: for a ball falling at v it is 0 - (-v),
  // positive for the ball and negative for the ground.
  EXPECT_GT(c.relativeVelocity.y, 5) << "the ground comes up at the falling ball";
  EXPECT_EQ(groundLog.hits.front().rigidbody, ball.GetComponent<Rigidbody>());
  EXPECT_LT(groundLog.hits.front().relativeVelocity.y, -5);
  EXPECT_EQ(ballLog.Count("part:Ground"), 0);
  Body(ball).SetVelocity({0, 10, 0});
  Steps(5);
  EXPECT_EQ(ballLog.Count("part:Ground"), 1);
  EXPECT_EQ(groundLog.Count("part:Ball"), 1);
}

TEST_F(PhysicsEvents, RollingAlongManyTerrainEdgesIsOneContact) {
  GameObject& g = scene->CreateObject("Ground");
  std::vector<glm::vec2> pts;
  // This gives 201 points from x = -10 to 40, with an edge every 0.25 units.
  for (int i = 0; i <= 200; ++i) pts.push_back({-10.0f + 0.25f * i, 0});
  g.AddComponent<ChainCollider>().SetPoints(pts);
  GameObject& ball = Ball("Ball", {-8, 0.52f});
  auto& log = ball.AddComponent<EventLog>();
  Rigidbody& rb = Body(ball);
  // The cap is raised so that the spin of 12 set below fits under it.
  rb.SetMaxAngularVelocity(50);
  Steps(20);
  ASSERT_EQ(log.Count("hit:Ground"), 1);
  rb.SetVelocity({6, 0, 0});
  // Negative spin about z rolls to the right, and 12 rad/s matches 6 units a second for a radius
  // of 0.5, so the ball starts out rolling and not skidding.
  rb.SetAngularVelocity({0, 0, -12});
  // Two seconds at about 6 units a second cover some 12 units, or close to 48 edges, and none of
  // them may start a new contact.
  Steps(100);
  EXPECT_GT(ball.transform().position().x, 2) << "it rolled across many edges";
  EXPECT_EQ(log.Count("hit:Ground"), 1);
  EXPECT_EQ(log.Count("part:Ground"), 0);
}

TEST_F(PhysicsEvents, ChildColliderEventsReachTheBodyObjectToo) {
  Ground(0);
  GameObject& cart = scene->CreateObject("Cart");
  cart.transform().SetPosition({0, 2, 0});
  cart.AddComponent<Rigidbody>();
  auto& cartLog = cart.AddComponent<EventLog>();
  // The wheel has a collider but no body of its own, and the cart has a body but no collider. The
  // wheel's contact therefore acts on the cart's body, and both objects must hear it.
  GameObject& wheel = scene->CreateObject("Wheel", &cart.transform());
  wheel.transform().SetLocalPosition({0, -0.5f, 0});
  wheel.AddComponent<CircleCollider>().SetRadius(0.3f);
  auto& wheelLog = wheel.AddComponent<EventLog>();
  Steps(50);
  EXPECT_EQ(wheelLog.Count("hit:Ground"), 1);
  EXPECT_EQ(cartLog.Count("hit:Ground"), 1);
}

TEST_F(PhysicsEvents, CollisionHandlerMayDestroyBothObjects) {
  GameObject& ground = Ground(0);
  GameObject& ball = Ball("Ball", {0, 2});
  ball.AddComponent<EventLog>().react = [&](EventLog&, const std::string& kind, GameObject& other) {
    // Other event kinds are ignored, so the two destroys are asked for only by a hit.
    if (kind != "hit") return;
    scene->Destroy(ball);
    scene->Destroy(other);
  };
  // The ground listens as well, so the collision has a receiver on both sides while both objects
  // are being destroyed.
  ground.AddComponent<EventLog>();
  Steps(60);
  EXPECT_EQ(scene->Find("Ball"), nullptr);
  EXPECT_EQ(scene->Find("Ground"), nullptr);
  // The name lookups cover the scene, and this ray down through x = 0 shows that the colliders
  // have left the physics world too.
  EXPECT_FALSE(Physics::Of(*scene).Raycast({0, 5, 0}, {0, -1, 0}).has_value());
}

// ---- ray casts and layers ----

TEST_F(PhysicsEvents, RaycastReturnsTheNearestHitTheMaskAllows) {
  // The walls keep the default box, whose near face lies 0.5 before its centre: the one at x = 3
  // is hit at 2.5.
  auto wall = [&](const char* name, float x, int layer, bool trigger) -> GameObject& {
    GameObject& o = scene->CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<BoxCollider>().SetTrigger(trigger);
    return o;
  };
  GameObject& sensor = wall("Sensor", 1, 0, true);
  GameObject& near = wall("Near", 3, 5, false);
  GameObject& mid = wall("Mid", 6, 0, false);
  wall("Far", 9, 0, false);
  GameObject& mover = DynamicBox("Mover", {12, 0});
  Body(mover).SetUseGravity(false);
  mover.SetLayer(7);
  struct Case {
    const char* name;
    // Bit n admits layer n. Clearing bit 5 removes Near, so the ray goes on to Mid at 6 - 0.5 =
    // 5.5.
    uint32_t mask;
    bool triggers;
    // The limit of 2.4 ends just short of Near's face at 2.5, so that case finds nothing.
    float maxDistance;
    // Null means that the ray must miss.
    GameObject* expected;
    float distance;
  };
  const Case cases[] = {
      {"everything", Physics::kAllLayers, false, Physics::kInfinity, &near, 2.5f},
      {"triggers asked for", Physics::kAllLayers, true, Physics::kInfinity, &sensor, 0.5f},
      {"layer 5 masked out", ~(1u << 5), false, Physics::kInfinity, &mid, 5.5f},
      {"only layer 7", 1u << 7, false, Physics::kInfinity, &mover, 11.5f},
      {"too short", Physics::kAllLayers, false, 2.4f, nullptr, 0},
      {"nothing on the mask", 1u << 20, true, Physics::kInfinity, nullptr, 0},
  };
  Steps(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The direction has length 2 on purpose. Distances still come back in world units, so the
    // length of the direction does not scale them.
    const auto hit = Physics::Of(*scene).Raycast({0, 0.2f, 0}, {2, 0, 0}, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, c.expected);
    EXPECT_EQ(hit->transform, &c.expected->transform());
    EXPECT_EQ(hit->collider, c.expected->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  }
  EXPECT_EQ(Physics::Of(*scene).Raycast({0, 0.2f, 0}, {1, 0, 0}, 20, 1u << 7)->rigidbody,
            mover.GetComponent<Rigidbody>());
  EXPECT_FALSE(Physics::Of(*scene).Raycast({0, 0, 0}, {0, 0, 0}).has_value());
  EXPECT_FALSE(Physics::Of(*scene).Raycast({0, 0, 0}, {0, 0, 1}).has_value()) << "no x-y direction";
}

TEST_F(PhysicsEvents, RaycastFromAboveHitsTerrainListedLeftToRight) {
  GameObject& g = scene->CreateObject("Ground");
  // At x = 5 the ray meets the right-hand slope halfway between heights 1 and 0, hence 0.5. The
  // slope is gentle, so its upward normal has a y of about 0.995.
  g.AddComponent<ChainCollider>().SetPoints({{-10, 0}, {0, 1}, {10, 0}});
  Steps(1);
  const auto hit = Physics::Of(*scene).Raycast({5, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
  EXPECT_GT(hit->normal.y, 0.9f);
}

TEST_F(PhysicsEvents, LayerMatrixDecidesWhatCollides) {
  struct Case {
    const char* name;
    bool ignore;
    bool landsOnGround;
  };
  for (const Case c : {Case{"layers collide", false, true}, Case{"layers ignored", true, false}}) {
    SCOPED_TRACE(c.name);
    scene = &engine.NewEmptyScene();
    Physics::Of(*scene).IgnoreLayerCollision(8, 9, c.ignore);
    // The pair is set as (8, 9) and read as (9, 8), because the matrix is symmetric.
    EXPECT_EQ(Physics::Of(*scene).GetIgnoreLayerCollision(9, 8), c.ignore);
    Ground(0).SetLayer(9);
    GameObject& box = DynamicBox("Box", {0, 2});
    box.SetLayer(8);
    // This box is on layer 10, outside the ignored pair, and shows that the ground stays solid for
    // everything else.
    GameObject& other = DynamicBox("Other", {3, 2});
    other.SetLayer(10);
    Steps(100);
    EXPECT_EQ(box.transform().position().y > 0, c.landsOnGround);
    EXPECT_NEAR(other.transform().position().y, 0.5f, 0.03f) << "other layers still land";
  }
  // a change reaches bodies already resting
  scene = &engine.NewEmptyScene();
  EXPECT_FALSE(Physics::Of(*scene).GetIgnoreLayerCollision(8, 9)) << "a new scene starts with every pair colliding";
  Ground(0).SetLayer(9);
  GameObject& box = DynamicBox("Box", {0, 1});
  box.SetLayer(8);
  Steps(60);
  ASSERT_NEAR(box.transform().position().y, 0.5f, 0.03f);
  Physics::Of(*scene).IgnoreLayerCollision(8, 9);
  // A box at rest may have fallen asleep, and a sleeping body does not fall until it is woken.
  Body(box).WakeUp();
  // Thirty steps are 0.6 s, a free fall of about 1.8 units, which takes the box from 0.5 to well
  // below 0.
  Steps(30);
  EXPECT_LT(box.transform().position().y, 0);
}

// ---- friction ----

TEST_F(PhysicsEvents, FrictionChangeReachesLiveContactsAtOnce) {
  auto mat = std::make_shared<PhysicsMaterial>(0.5f);
  Ground(0).GetComponent<BoxCollider>()->SetMaterial(mat);
  // The centre is at half the height of 0.5, so the sled starts out touching the ground, and the
  // steps that follow let the contact settle.
  GameObject& sled = DynamicBox("Sled", {0, 0.25f}, {2, 0.5f}, 10);
  sled.GetComponent<BoxCollider>()->SetMaterial(mat);
  Steps(10);
  Body(sled).SetVelocity({8, 0, 0});
  Steps(5);
  const float v1 = Body(sled).velocity().x;
  // Each step takes 0.5 * 9.81 * 0.02, about 0.098, off the speed, so five steps leave roughly
  // 7.51.
  EXPECT_NEAR(v1, 8 - 5 * 0.5f * 9.81f * 0.02f, 0.05f) << "sliding against friction 0.5";
  mat->SetDynamicFriction(0);
  Steps(5);
  EXPECT_NEAR(Body(sled).velocity().x, v1, 1e-3f) << "no friction from the very next step";
  // The contact has existed since the sled settled, so the new value must reach it without the two
  // boxes parting first.
  mat->SetDynamicFriction(1);
  const float v2 = Body(sled).velocity().x;
  Steps(1);
  EXPECT_NEAR(v2 - Body(sled).velocity().x, 9.81f * 0.02f, 0.02f);
}

TEST_F(PhysicsEvents, FrictionMixesAsTheRootOfTheProduct) {
  auto ice = std::make_shared<PhysicsMaterial>(0.04f);
  auto rubber = std::make_shared<PhysicsMaterial>(1.0f);
  Ground(0).GetComponent<BoxCollider>()->SetMaterial(ice);
  GameObject& sled = DynamicBox("Sled", {0, 0.25f}, {2, 0.5f}, 10);
  sled.GetComponent<BoxCollider>()->SetMaterial(rubber);
  Steps(10);
  Body(sled).SetVelocity({8, 0, 0});
  Steps(10);
  // The root of 0.04 * 1.0 is 0.2, so ten steps cost about 0.39 and leave 7.61. Averaging the two
  // frictions would give 0.52 and cost about 1.02, far outside the tolerance.
  EXPECT_NEAR(Body(sled).velocity().x, 8 - 10 * 0.2f * 9.81f * 0.02f, 0.05f);
}

} // namespace
} // namespace rl::test
