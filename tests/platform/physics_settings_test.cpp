// Each scene's own gravity, layer matrix and ray casts.
#include "platform/physics_test_util.h"

namespace rl::test {
namespace {

/// Two grounds and two boxes: a layer 8 box over layer 9 ground at x = 0, a layer 3 box over layer 4
/// ground at x = 10.
struct LayerPairs {
  GameObject* box8;
  GameObject* box3;
};

LayerPairs MakeLayerPairs(Scene& s) {
  auto ground = [&](float x, int layer) {
    GameObject& g = s.CreateObject("Ground");
    g.SetLayer(layer);
    // A 1 m high box centred at y = -0.5 has its top at y = 0, so the unit boxes at y = 0.5 start
    // resting on it.
    g.transform().SetPosition({x, -0.5f, 0});
    g.AddComponent<BoxCollider>().SetSize({4, 1});
  };
  auto box = [&](float x, int layer) -> GameObject& {
    GameObject& b = s.CreateObject("Box");
    b.SetLayer(layer);
    b.transform().SetPosition({x, 0.5f, 0});
    b.AddComponent<BoxCollider>();
    b.AddComponent<Rigidbody>();
    return b;
  };
  ground(0, 9);
  ground(10, 4);
  return {&box(0, 8), &box(10, 3)};
}

TEST_F(PhysicsScene, GravityAndLayerMatrixStayWithTheirScene) {
  Scene other("Other", -1); // not the engine's active scene
  other.Awaken();
  ScenePhysics& a = Physics::Of(*scene);
  ScenePhysics& b = Physics::Of(other);
  a.SetGravity({0, -2, 0});
  a.IgnoreLayerCollision(8, 9);
  b.SetGravity({0, -20, 0});
  // Each scene ignores the pair that the other one keeps. If the matrix were shared, both boxes
  // would fall in both scenes.
  b.IgnoreLayerCollision(3, 4);
  EXPECT_EQ(a.gravity(), glm::vec3(0, -2, 0));
  EXPECT_EQ(b.gravity(), glm::vec3(0, -20, 0));
  // The pair was set as (8, 9) and is read as (9, 8), so the order of the layers must not matter.
  EXPECT_TRUE(a.GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(a.GetIgnoreLayerCollision(4, 3));
  EXPECT_TRUE(b.GetIgnoreLayerCollision(4, 3));
  EXPECT_FALSE(b.GetIgnoreLayerCollision(9, 8));

  const LayerPairs inA = MakeLayerPairs(*scene);
  const LayerPairs inB = MakeLayerPairs(other);
  for (int i = 0; i < 50; ++i) {
    engine.Frame(0.02f);
    // The engine's frame does not step a scene that isn't active, so this one is stepped by hand.
    // Both get 50 steps of 0.02 s, which makes the falling speed after 1 s equal to each scene's
    // gravity.
    other.FixedStep();
  }
  EXPECT_NEAR(Body(*inA.box8).velocity().y, -2, 0.05f) << "falls through its ground at the scene's gravity";
  EXPECT_NEAR(inA.box3->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(Body(*inB.box3).velocity().y, -20, 0.5f);
  EXPECT_NEAR(inB.box8->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsScene, RaycastInASceneThatIsNotActiveSeesOnlyItsColliders) {
  auto wall = [](Scene& s, float x) -> GameObject& {
    GameObject& o = s.CreateObject("Wall");
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<BoxCollider>();
    return o;
  };
  Scene other("Other", -1);
  other.Awaken();
  GameObject& mine = wall(*scene, 5);
  GameObject& theirs = wall(other, 10);
  const auto inOther = Physics::Of(other).Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(inOther.has_value());
  EXPECT_EQ(inOther->gameObject, &theirs);
  // The near face of a unit box centred at x = 10 is at 9.5. A hit on the active scene's wall
  // would give 4.5.
  EXPECT_NEAR(inOther->distance, 9.5f, 1e-3f);
  const auto inActive = Physics::Of(*scene).Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(inActive.has_value());
  EXPECT_EQ(inActive->gameObject, &mine);
  EXPECT_FALSE(Physics::Of(other).Raycast({0, 0, 0}, {-1, 0, 0}).has_value());
  mine.transform().SetPosition({-5, 0, 0});
  // The moved wall needs a step before its collider is at the new place for the rays below.
  Steps(1);
  EXPECT_FALSE(Physics::Of(other).Raycast({0, 0, 0}, {-1, 0, 0}).has_value()) << "still not the active one's";
  EXPECT_TRUE(Physics::Of(*scene).Raycast({0, 0, 0}, {-1, 0, 0}).has_value());
}

TEST_F(PhysicsScene, NewSceneStartsWithStandardGravityAndEveryLayerColliding) {
  ScenePhysics& first = Physics::Of(*scene);
  first.SetGravity({3, -1, 0});
  first.IgnoreLayerCollision(8, 9);
  first.IgnoreLayerCollision(0, 0);
  // Covers the highest layer, with the larger number given first. The line above covers a layer
  // paired with itself.
  first.IgnoreLayerCollision(31, 5);
  scene = &engine.NewEmptyScene();
  const ScenePhysics& next = Physics::Of(*scene);
  EXPECT_EQ(next.gravity(), glm::vec3(0, -9.81f, 0));
  int ignored = 0;
  for (int a = 0; a < 32; ++a) {
    // Goes through all 1024 ordered pairs, so a setting kept for just one order would be counted
    // too.
    for (int b = 0; b < 32; ++b) ignored += next.GetIgnoreLayerCollision(a, b) ? 1 : 0;
  }
  EXPECT_EQ(ignored, 0);
  GameObject& ball = Ball("Ball", {0, 10});
  Steps(50);
  EXPECT_NEAR(Body(ball).velocity().y, -9.81f, 0.05f);
  // Gravity left over from the first scene would show here as a sideways speed of 3 m/s after 1 s.
  EXPECT_NEAR(Body(ball).velocity().x, 0, 1e-4f);
}

TEST_F(PhysicsScene, SceneBuiltWhileAnotherIsActiveLeavesTheActiveOneAlone) {
  Scene* const active = scene;
  // Starts false, so the test also fails if the builder is never called.
  bool activeUntouched = false;
  engine.RegisterScene(40, "Built", [&](Scene& s) {
    Physics::Of(s).IgnoreLayerCollision(8, 8);
    Physics::Of(s).SetGravity({0, -3, 0});
    // Has to be read inside the builder, while the previous scene is still the active one. The
    // pointer to it is not used again after the load.
    activeUntouched = !Physics::Of(*active).GetIgnoreLayerCollision(8, 8) &&
                      Physics::Of(*active).gravity() == glm::vec3(0, -9.81f, 0);
  });
  ASSERT_TRUE(engine.LoadSceneNow(40));
  EXPECT_TRUE(activeUntouched);
  ScenePhysics& built = Physics::Of(*engine.activeScene());
  EXPECT_TRUE(built.GetIgnoreLayerCollision(8, 8));
  EXPECT_EQ(built.gravity(), glm::vec3(0, -3, 0));
}

} // namespace
} // namespace rl::test
