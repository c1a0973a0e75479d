// Breakable world objects: boxes, logs, wooden parts and wrecks, met by bodies on the layers that matter.
#include <gtest/gtest.h>

#include "content/hazards/hazards.h"
#include "platform/render.h"
#include "vehicle/race_fixture.h"
#include "world/hazards/body_cracked.h"

namespace {

// Sets up flat ground, the hazard sounds and a parent piece, then lets bodies meet breakable
// things. Drop makes the hitter and Copies finds what a break leaves behind. Boxes and wrecks
// share one pattern: a hidden template of pieces is built first and handed to the object, and
// breaking removes the object and puts one live copy of the template in the scene. Logs and wood
// do not break; their tests watch for release and for sound.
struct World : test::Race {
  rl::GameObject& piece = s.CreateObject("piece");
  World() {
    FlatGround();
    BuildHazardSounds(s, nullptr);
  }
  /// A moving block on `layer` dropped onto (x, y).
  rl::GameObject& Drop(int layer, glm::vec2 at, glm::vec2 velocity = {0, -8}) {
    rl::GameObject& b = s.CreateObject("hitter");
    b.SetLayer(layer);
    b.transform().SetPosition({at.x, at.y, 0});
    auto& body = b.AddComponent<rl::Rigidbody>();
    body.SetMass(200);
    body.SetVelocity({velocity.x, velocity.y, 0});
    b.AddComponent<rl::BoxCollider>().SetSize({0.8f, 0.8f});
    return b;
  }
  /// Live copies of the template `name`, wherever they were put.
  [[nodiscard]] std::vector<rl::GameObject*> Copies(const std::string& name) const {
    std::vector<rl::GameObject*> out;
    // A lambda cannot name itself, so it receives itself as self in order to recurse.
    const auto walk = [&](auto& self, rl::GameObject& o) -> void {
      // The "(Clone)" suffix keeps the template itself out of the count, and objects waiting to be
      // destroyed are skipped. Only the object's own active flag is tested, so a copy under a
      // hidden parent still counts.
      if (o.name() == name + "(Clone)" && o.activeSelf() && !o.destroyPending()) out.push_back(&o);
      for (rl::Transform* c : o.transform().children()) self(self, c->gameObject());
    };
    for (rl::GameObject* root : s.roots()) walk(walk, *root);
    return out;
  }
  [[nodiscard]] int Count(const std::string& name) const { return static_cast<int>(Copies(name).size()); }
};

struct BoxCase {
  int layer;
  bool breaks;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of BoxCase. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << "layer " << c.layer; }

class BoxHits : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxHits, BreaksOnlyWhenAVehicleHitsIt) {
  World w;
  rl::GameObject& pieces = BuildBoxPieces(w.s, w.piece.transform(), 1);
  BuildBox(w.s, w.piece.transform(), {5, 0}, 1, pieces);
  w.Frames(2);
  // Mass, speed and place are the same for every case, so the layer alone decides whether the box
  // breaks.
  w.Drop(GetParam().layer, {5, 2.5f});
  w.Frames(60);
  EXPECT_EQ(w.s.Find("box") == nullptr, GetParam().breaks) << "layer " << GetParam().layer;
  EXPECT_EQ(w.Count("box_pieces"), GetParam().breaks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Layers, BoxHits,
                         ::testing::Values(BoxCase{layers::kVehicle, true}, BoxCase{layers::kDriver, false},
                                           BoxCase{layers::kSolid, false}, BoxCase{layers::kDefault, false}));

TEST(Box, BreaksOnceWithABurstEvenWhenHitTwiceInOneStep) {
  World w;
  rl::GameObject& pieces = BuildBoxPieces(w.s, w.piece.transform(), 1);
  rl::GameObject& box = BuildBox(w.s, w.piece.transform(), {5, 0}, 1, pieces);
  auto& cracked = *box.GetComponent<BodyCracked>();
  w.Frames(2);
  rl::Collision hit;
  // The block is made 15 units away from the box, so physics brings no contact of its own and the
  // two calls below are the only hits.
  hit.gameObject = &w.Drop(layers::kVehicle, {20, 3});
  cracked.OnCollisionEnter(hit);
  cracked.OnCollisionEnter(hit);
  // Read before the next frame, while the box still exists. After Frames(1) the box is gone and
  // cracked must not be used.
  EXPECT_TRUE(cracked.broken());
  EXPECT_TRUE(w.s.Find(names::BoxCrackedSound)->GetComponent<rl::AudioSource>()->isPlaying());
  w.Frames(1);
  EXPECT_EQ(w.s.Find("box"), nullptr);
  ASSERT_EQ(w.Count("box_pieces"), 1);
  rl::GameObject* copy = w.Copies("box_pieces").front();
  EXPECT_GT(copy->GetComponent<rl::ParticleSystem>()->particleCount(), 0) << "the burst plays on the copy";
  EXPECT_NEAR(copy->transform().position().x, 5, 0.1f) << "where the box stood";
  EXPECT_FALSE(pieces.activeSelf()) << "the template stays hidden";
}

TEST(Box, WithoutIntactPartsStands) {
  World w;
  rl::GameObject& pieces = BuildBoxPieces(w.s, w.piece.transform(), 1);
  rl::GameObject& box = BuildBox(w.s, w.piece.transform(), {5, 0}, 1, pieces);
  // With this list empty, the same vehicle drop that breaks a box in the layer test must leave it
  // standing.
  box.GetComponent<BodyCracked>()->crackedBody.clear();
  w.Frames(2);
  w.Drop(layers::kVehicle, {5, 2.5f});
  w.Frames(60);
  EXPECT_NE(w.s.Find("box"), nullptr);
}

struct LogCase {
  float dx; // player's offset from the log
  bool rolls;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << "player at " << c.dx; }

class LogReach : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogReach, IsLetGoWhenThePlayerComesWithinReachFromEitherSide) {
  World w;
  rl::GameObject& log = BuildLog(w.s, w.piece.transform(), {100, 0}, 0.5f);
  rl::GameObject& player = w.s.CreateObject("player");
  // Set before the first frame, because the log is judged after a single one.
  w.race.player = &player;
  player.transform().SetPosition({100 + GetParam().dx, 0.5f, 0});
  w.Frames(1);
  EXPECT_EQ(!log.GetComponent<rl::Rigidbody>()->isKinematic(), GetParam().rolls) << GetParam().dx;
}

// The log is at x = 100, so a player at 134.9 frees it and one at 135.1 does not. That places the
// limit at about 35 on the right, and the negative offsets check the left side.
INSTANTIATE_TEST_SUITE_P(Distances, LogReach,
                         ::testing::Values(LogCase{-36, false}, LogCase{-34.9f, true}, LogCase{34.9f, true},
                                           LogCase{35.1f, false}, LogCase{0, true}));

TEST(Log, RollsDownASlopeOnceLetGo) {
  World w;
  rl::GameObject& slope = w.s.CreateObject("slope");
  slope.SetTag(tags::zorvant);
  slope.SetLayer(layers::kTerrain);
  slope.AddComponent<rl::EdgeCollider>().a = {150, 10};
  slope.GetComponent<rl::EdgeCollider>()->b = {170, 0};
  // The slope falls 10 over a run of 20, so at x = 151 its surface is at 9.5, the height given
  // here.
  rl::GameObject& log = BuildLog(w.s, w.piece.transform(), {151, 9.5f}, 0.5f);
  rl::GameObject& player = w.s.CreateObject("player");
  w.race.player = &player;
  // 51 units from the log, beyond reach, so it must stay put for 120 frames even on a slope.
  // Moving the player to 130 cuts the gap to 21 and lets it go.
  player.transform().SetPosition({100, 0, 0});
  w.Frames(120);
  const float held = log.transform().position().x;
  EXPECT_NEAR(held, 151, 1e-3f) << "held while the player is far";
  player.transform().SetPosition({130, 0, 0});
  w.Frames(240);
  EXPECT_GT(log.transform().position().x, held + 3) << "rolling";
}

TEST(Wood, CreaksWhenADriverHitsItOnly) {
  for (int layer : {layers::kDriver, layers::kVehicle}) {
    World w;
    BuildWoodBridge(w.s, w.piece.transform(), {10, 2}, {20, 2});
    w.Frames(2);
    w.Drop(layer, {15, 3});
    auto* creak = w.s.Find(names::WoodSound)->GetComponent<rl::AudioSource>();
    bool heard = false;
    // Checked after each frame, since a short creak could start and end before a single check at
    // the end.
    for (int i = 0; i < 30; ++i) {
      w.Frames(1);
      heard = heard || creak->isPlaying();
    }
    EXPECT_EQ(heard, layer == layers::kDriver) << "layer " << layer;
  }
}

TEST(Wreck, BreaksOnceWhenItsRoofMeetsTheGround) {
  World w;
  rl::GameObject& pieces = BuildWreckPieces(w.s, w.piece.transform());
  rl::GameObject& wreck = BuildWreck(w.s, w.piece.transform(), {40, 0}, pieces);
  // The wreck starts on the ground, so this shows that resting there on its wheels does not count
  // as the roof touching.
  w.Frames(60);
  EXPECT_NE(w.s.Find("wreck"), nullptr) << "standing on its wheels it stays whole";
  auto& cracked = *wreck.GetComponent<BodyCracked>();
  rl::GameObject& ground = *w.s.Find("ground");
  rl::GameObject& ledge = w.s.CreateObject("ledge");
  ledge.SetLayer(layers::kSolid);
  ledge.AddComponent<rl::BoxCollider>();
  // All three entries come before a frame runs, while the wreck still exists. The first breaks it,
  // and the ledge and the second ground entry must add no more pieces.
  for (rl::GameObject* other : {&ground, &ledge, &ground}) cracked.OnTriggerEnter(*other->GetComponent<rl::Collider>());
  w.Frames(1);
  EXPECT_EQ(w.s.Find("wreck"), nullptr);
  EXPECT_EQ(w.Count("wreck_pieces"), 1) << "one set of pieces, however many entries";

  // Rolled onto its roof by the physics.
  World roll;
  rl::GameObject& p2 = BuildWreckPieces(roll.s, roll.piece.transform());
  rl::GameObject& upside = BuildWreck(roll.s, roll.piece.transform(), {40, 3}, p2);
  upside.transform().SetEulerAngles({0, 0, 180});
  // The half turn about z puts the roof underneath, and from this height it drops onto the ground,
  // so here physics delivers the trigger entry.
  upside.transform().SetPosition({40, 2.2f, 0});
  roll.Frames(120);
  EXPECT_EQ(roll.s.Find("wreck"), nullptr);
  EXPECT_EQ(roll.Count("wreck_pieces"), 1);
}

TEST(Wreck, AVehicleTouchingItBreaksNothing) {
  World w;
  rl::GameObject& pieces = BuildWreckPieces(w.s, w.piece.transform());
  BuildWreck(w.s, w.piece.transform(), {40, 0}, pieces);
  w.Frames(2);
  // A block on this layer breaks a box, but the wreck must ignore it.
  w.Drop(layers::kVehicle, {39.6f, 3.5f});
  w.Frames(60);
  EXPECT_NE(w.s.Find("wreck"), nullptr);
}

} // namespace
