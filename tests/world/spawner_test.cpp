// A piece's end trigger: which vehicle parts in which modes place the next piece, and the back wall.
#include "world/world_fixture.h"

namespace world_test {
namespace {

/// A pool of two pieces, each with an end trigger near its end and a back wall, and the builder.
struct Triggers : World {
  std::vector<rl::GameObject*> pool;
  level_yapici* builder = nullptr;

  explicit Triggers(int mode, int tur = 0) : World(1, mode, tur) {
    pool = Pool(2);
    for (rl::GameObject* piece : pool) {
      rl::Transform* bas = piece->transform().GetChild(0);
      rl::GameObject& trigger = s->CreateObject("EndTrigger", bas);
      trigger.SetActive(false); // switched on by the dressing where the builder places pieces
      trigger.transform().SetLocalPosition({80, 0, 0});
      auto& box = trigger.AddComponent<rl::BoxCollider>();
      box.size = {2, 20};
      box.SetTrigger(true);
      rl::GameObject& wall = s->CreateObject("BackWall", bas);
      wall.SetActive(false);
      trigger.AddComponent<spawner>()._backWallCollider = &wall;
      piece->GetComponent<spawner_ac>()->spawner = &trigger;
    }
    builder = &Builder();
    Frames(1);
  }
  rl::GameObject& placed() { return *pool[static_cast<size_t>(builder->x)]; }
  spawner& trigger(rl::GameObject& piece) {
    return *piece.transform().GetChild(0)->Find("EndTrigger")->gameObject().GetComponent<spawner>();
  }
};

TEST(Spawner, WhoPlacesTheNextPieceAndWhenTheBackWallRises) {
  struct Case {
    int mode, tur, layer;
    bool places, wall;
  };
  const Case cases[] = {
      {0, 0, 8, true, true},    {6, 3, 8, true, false},  {6, 1, 8, true, false},   {0, 0, 9, false, false},
      {0, 0, 11, false, false}, {0, 0, 0, false, false}, {6, 5, 10, false, false},
  };
  for (const Case& c : cases) {
    Triggers w(c.mode, c.tur);
    rl::GameObject& piece = w.placed();
    spawner& t = w.trigger(piece);
    ASSERT_TRUE(t.once) << "armed when its piece is placed";
    const int before = w.builder->x;
    rl::GameObject& part = w.Part(piece.transform().GetChild(0)->TransformPoint({80, 1, 0}), c.layer);
    t.OnTriggerEnter(*part.GetComponent<rl::Collider>());
    const std::string at = "mode " + std::to_string(c.mode) + " layer " + std::to_string(c.layer);
    EXPECT_EQ(w.builder->x != before, c.places) << at;
    EXPECT_EQ(t._backWallCollider->activeSelf(), c.wall) << at;
    EXPECT_EQ(t.gameObject().activeSelf(), !c.places) << at;
    EXPECT_EQ(t.once, !c.places) << at;
  }
}

TEST(Spawner, RacesNeverArmTheTriggerSoNothingIsPlaced) {
  for (const int mode : {1, 2}) {
    Triggers w(mode);
    // No piece is placed in races; a piece enabled by the race builder keeps its trigger off.
    rl::GameObject& piece = *w.pool[0];
    piece.SetActive(true);
    EXPECT_FALSE(w.trigger(piece).gameObject().activeSelf());
  }
}

TEST(Spawner, FiresOnceUntilItsPieceIsPlacedAgain) {
  Triggers w(0);
  rl::GameObject& piece = w.placed();
  spawner& t = w.trigger(piece);
  rl::GameObject& part = w.Part(piece.transform().GetChild(0)->TransformPoint({80, 1, 0}));
  t.OnTriggerEnter(*part.GetComponent<rl::Collider>());
  const int next = w.builder->x;
  t.OnTriggerEnter(*part.GetComponent<rl::Collider>());
  EXPECT_EQ(w.builder->x, next) << "the second part of the same vehicle does nothing";
  // Placing the piece again lowers its wall and re-arms it.
  piece.SetActive(false);
  piece.SetActive(true);
  EXPECT_TRUE(t.once);
  EXPECT_TRUE(t.gameObject().activeSelf());
  EXPECT_FALSE(t._backWallCollider->activeSelf());
}

TEST(Spawner, AVehiclePartDrivingIntoTheTriggerPlacesTheNextPiece) {
  Triggers w(0);
  rl::GameObject& piece = w.placed();
  rl::Transform& bas = *piece.transform().GetChild(0);
  EXPECT_EQ(w.trigger(piece)._carFolowCollider, &w.builder->gameObject());
  rl::GameObject& part = w.Part(bas.TransformPoint({70, 1, 0}));
  auto* body = part.GetComponent<rl::Rigidbody>();
  body->SetKinematic(false);
  body->SetUseGravity(false);
  body->SetVelocity({20, 0, 0});
  w.race->player = &part;
  const int before = w.builder->x;
  w.Seconds(0.3f);
  EXPECT_EQ(w.builder->x, before) << "not there yet";
  w.Seconds(0.4f);
  EXPECT_NE(w.builder->x, before);
  rl::GameObject& ahead = w.placed();
  EXPECT_NEAR(glm::distance(ahead.transform().GetChild(0)->position(), bas.TransformPoint({100, 0, 0})), 0, 1e-3f);
  EXPECT_TRUE(w.trigger(piece)._backWallCollider->activeSelf());
}

} // namespace
} // namespace world_test
