// The single-mode terrain builder: start-up, following, the ground probe, placing pieces and their tilt.
#include <algorithm>
#include <cmath>

#include "world/world_fixture.h"

namespace world_test {
namespace {

glm::vec3 BasAt(const rl::GameObject& piece) { return piece.transform().GetChild(0)->position(); }
glm::vec3 EndAt(const rl::GameObject& piece) { return piece.GetComponent<level_ic>()->son->transform().position(); }

/// A pool, the first piece, the builder and a stand-in for the player's vehicle that the builder follows.
struct Builder : World {
  std::vector<rl::GameObject*> pool;
  level_yapici* b = nullptr;
  rl::GameObject* car = nullptr;

  explicit Builder(int pieces, int mode = 0, int tur = 0) : World(1, mode, tur) {
    pool = Pool(pieces);
    b = &World::Builder();
    car = &s->CreateObject("car");
    race->player = car;
    Frames(1);
  }
  /// Puts the stand-in vehicle over piece i, `along` metres into it, and lets the builder follow.
  void CarOn(const rl::GameObject& piece, float along = 50) {
    const rl::Transform& bas = *piece.transform().GetChild(0);
    car->transform().SetPosition(bas.TransformPoint({along, 1, 0}));
    Frames(1);
  }
  [[nodiscard]] int Active() const {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](auto* p) { return p->activeSelf(); }));
  }
};

TEST(LevelYapici, StartUpCollectsThePoolAndPlacesOnePieceAfterTheFirst) {
  Builder w(3);
  ASSERT_EQ(w.b->seviye.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(w.b->seviye[i], w.pool[i]) << "child order";
  EXPECT_EQ(w.Active(), 1);
  rl::GameObject& placed = *w.pool[static_cast<size_t>(w.b->x)];
  EXPECT_TRUE(placed.activeSelf());
  EXPECT_EQ(w.b->seviyeilk, w.b->x);
  const glm::vec3 anchor = EndAt(*w.s->FindWithTag("ilkseviye"));
  EXPECT_NEAR(glm::distance(BasAt(placed), anchor), 0, 1e-4f);
  EXPECT_GE(TiltOf(placed), 0);
  EXPECT_LE(TiltOf(placed), 4.0001f);
  EXPECT_TRUE(w.b->IsInvoking("RaycastCounter"));
}

TEST(LevelYapici, FollowsTheVehicleInEveryModeButBuildsOnlyInSingleAndMissions) {
  struct Case {
    int mode, tur;
    bool builds;
  };
  for (const Case c : {Case{0, 0, true}, Case{6, 1, true}, Case{6, 5, true}, Case{1, 0, false}, Case{2, 0, false},
                       Case{6, 2, false}, Case{4, 0, false}}) {
    Builder w(2, c.mode, c.tur);
    w.car->transform().SetPosition({10, 5, 1.5f});
    w.Frames(1);
    const glm::vec3 p = w.b->transform().position();
    EXPECT_EQ(p, glm::vec3(8, 13, 1.5f)) << "mode " << c.mode << "/" << c.tur;
    EXPECT_EQ(w.b->seviye.size(), c.builds ? 2u : 0u) << "mode " << c.mode << "/" << c.tur;
    EXPECT_EQ(w.Active(), c.builds ? 1 : 0) << "mode " << c.mode << "/" << c.tur;
    EXPECT_EQ(w.b->IsInvoking("RaycastCounter"), c.builds);
  }
}

TEST(LevelYapici, GroundProbeReadsOnlyTheGroundLayer) {
  Builder w(3);
  rl::GameObject& placed = *w.pool[static_cast<size_t>(w.b->x)];
  const int other = (w.b->x + 1) % 3;
  w.b->son = other;
  w.CarOn(placed);
  // The vehicle and a plank on the ramp layer lie between the builder and the ground.
  const glm::vec3 over = w.b->transform().position();
  w.Part(over - glm::vec3(0, 3, 0), 8);
  rl::GameObject& plank = w.s->CreateObject("plank");
  plank.SetLayer(13);
  plank.transform().SetPosition(over - glm::vec3(0, 5, 0));
  plank.AddComponent<rl::BoxCollider>().size = {4, 0.3f};
  w.Steps(1);
  w.b->RaycastCounter();
  EXPECT_EQ(w.b->son, w.b->x) << "the piece below, through the vehicle and the plank";

  // Over the first piece, which is not in the pool, and over nothing, the probe keeps what it had.
  w.car->transform().SetPosition({20, 1, 0});
  w.Frames(1);
  w.b->RaycastCounter();
  EXPECT_EQ(w.b->son, w.b->x);
  w.car->transform().SetPosition({-500, 1, 0});
  w.Frames(1);
  w.b->RaycastCounter();
  EXPECT_EQ(w.b->son, w.b->x);
}

TEST(LevelYapici, ProbeRunsEveryTwoSeconds) {
  Builder w(3);
  rl::GameObject& placed = *w.pool[static_cast<size_t>(w.b->x)];
  w.b->son = (w.b->x + 1) % 3;
  w.CarOn(placed);
  w.Seconds(1.8f);
  EXPECT_NE(w.b->son, w.b->x) << "not yet";
  w.Seconds(0.4f);
  EXPECT_EQ(w.b->son, w.b->x);
}

TEST(LevelYapici, TwoPiecesAlternateAndEachStartsOnTheLastOnesEnd) {
  Builder w(2);
  for (int i = 0; i < 8; ++i) {
    const int last = w.b->x;
    rl::GameObject& under = *w.pool[static_cast<size_t>(last)];
    w.CarOn(under, 60);
    const glm::vec3 end = EndAt(under);
    const glm::vec3 stays = BasAt(under);
    w.b->spawn();
    EXPECT_NE(w.b->x, last) << "placement " << i;
    rl::GameObject& ahead = *w.pool[static_cast<size_t>(w.b->x)];
    EXPECT_TRUE(ahead.activeSelf());
    EXPECT_TRUE(under.activeSelf()) << "the piece under the vehicle stays in play";
    EXPECT_EQ(BasAt(under), stays);
    EXPECT_NEAR(glm::distance(BasAt(ahead), end), 0, 1e-3f) << "placement " << i;
  }
}

TEST(LevelYapici, AStaleProbeNeverMovesThePieceUnderTheVehicle) {
  // The probe last saw the vehicle elsewhere (here: the start value, or a piece behind): as written, the
  // piece under the vehicle would be moved to that piece's end.
  for (const bool startValue : {true, false}) {
    Builder w(3);
    rl::GameObject& under = *w.pool[static_cast<size_t>(w.b->x)];
    w.b->son = startValue ? (w.b->x == 0 ? 1 : 0) : (w.b->x + 2) % 3;
    w.CarOn(under, 70);
    const glm::vec3 stays = BasAt(under);
    const float tilt = TiltOf(under);
    const glm::vec3 end = EndAt(under);
    const int last = w.b->x;
    w.b->spawn();
    EXPECT_EQ(BasAt(under), stays);
    EXPECT_EQ(TiltOf(under), tilt);
    EXPECT_TRUE(under.activeSelf());
    EXPECT_NE(w.b->x, last);
    EXPECT_NEAR(glm::distance(BasAt(*w.pool[static_cast<size_t>(w.b->x)]), end), 0, 1e-3f);
  }
}

TEST(LevelYapici, OnePieceGivesUpWithALogLineInsteadOfDrawingForEver) {
  Builder w(1);
  rl::GameObject& only = *w.pool[0];
  w.CarOn(only);
  const glm::vec3 stays = BasAt(only);
  rl::LogCapture::Take();
  w.b->spawn();
  EXPECT_EQ(BasAt(only), stays);
  EXPECT_TRUE(only.activeSelf());
  const auto lines = rl::LogCapture::Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("one piece"), std::string::npos) << lines[0];
}

/// Places pieces of a pool of two, each time from the one under the vehicle, at distance d; returns the
/// tilt each placement added. `level` first stands the piece to be placed back level.
std::vector<float> AddedTilts(Builder& w, int d, int placements, bool level = false) {
  std::vector<float> added;
  for (int i = 0; i < placements; ++i) {
    w.CarOn(*w.pool[static_cast<size_t>(w.b->x)]);
    oyunici::carDistanceCounter = d;
    const int next = 1 - w.b->x;
    if (level) w.pool[static_cast<size_t>(next)]->transform().GetChild(0)->SetLocalRotation(glm::identity<glm::quat>());
    const float before = TiltOf(*w.pool[static_cast<size_t>(next)]);
    w.b->spawn();
    EXPECT_EQ(w.b->x, next);
    added.push_back(TiltOf(*w.pool[static_cast<size_t>(next)]) - before);
  }
  return added;
}

TEST(LevelYapici, EachPlacementAddsTheTiltOfTheRowsForTheDistance) {
  struct Case {
    int d;
    float lo, hi; // sum of the applying rows' ranges
  };
  const Case cases[] = {{0, -5, 14},   {250, -5, 14},   {251, -4, 8},    {499, -4, 8},    {500, -12, 19},
                        {750, -8, 11}, {1000, -19, 24}, {1250, -11, 13}, {1500, -25, 31}, {2000, -14, 18}};
  for (const Case& c : cases) {
    Builder w(2);
    w.b->tiltCap = 1000; // the rows as written, so the draws can be seen whole
    const std::vector<float> added = AddedTilts(w, c.d, 300, true);
    const auto [mn, mx] = std::minmax_element(added.begin(), added.end());
    EXPECT_GE(*mn, c.lo - 1e-3f) << "d " << c.d;
    EXPECT_LE(*mx, c.hi + 1e-3f) << "d " << c.d;
    // Draws fill the range: a narrower or shifted range shows at one end.
    const float span = c.hi - c.lo;
    EXPECT_LT(*mn, c.lo + 0.15f * span) << "d " << c.d;
    EXPECT_GT(*mx, c.hi - 0.15f * span) << "d " << c.d;
  }
}

TEST(LevelYapici, BeyondTwoKilometresNoTiltIsAddedAndEarlierTiltsStay) {
  Builder w(2);
  AddedTilts(w, 1800, 6);
  const float t0 = TiltOf(*w.pool[0]), t1 = TiltOf(*w.pool[1]);
  EXPECT_TRUE(t0 != 0 || t1 != 0);
  for (float a : AddedTilts(w, 2001, 10)) EXPECT_EQ(a, 0);
  EXPECT_EQ(TiltOf(*w.pool[0]), t0);
  EXPECT_EQ(TiltOf(*w.pool[1]), t1);
}

TEST(LevelYapici, TiltAddsUpOverReusesAndIsNeverReset) {
  Builder w(2);
  w.b->tiltCap = 1000;
  const float start = TiltOf(*w.pool[0]) + TiltOf(*w.pool[1]);
  float sum = 0;
  for (float a : AddedTilts(w, 100, 20)) sum += a;
  EXPECT_NEAR(TiltOf(*w.pool[0]) + TiltOf(*w.pool[1]) - start, sum, 1e-2f);
  EXPECT_GT(std::max(std::abs(TiltOf(*w.pool[0])), std::abs(TiltOf(*w.pool[1]))), 12)
      << "twenty placements near the start pile up tilt, uphill on average";
}

TEST(LevelYapici, AccumulatedTiltIsHeldWithinTheCap) {
  Builder w(2);
  float highest = 0;
  for (int d : {100, 600, 1200, 1800}) {
    for (float a : AddedTilts(w, d, 40)) (void)a;
    for (auto* p : w.pool) {
      EXPECT_LE(std::abs(TiltOf(*p)), world::kMaxPieceTilt + 1e-3f) << "d " << d;
      highest = std::max(highest, std::abs(TiltOf(*p)));
    }
  }
  EXPECT_NEAR(highest, world::kMaxPieceTilt, 1e-3f) << "the cap is reached and holds";
}

TEST(LevelYapici, AReusedPieceLosesTheObstaclesSpawnedOnIt) {
  Builder w(2);
  const int first = w.b->x;
  rl::GameObject& piece = *w.pool[static_cast<size_t>(first)];
  rl::GameObject* holder = piece.GetComponent<spawner_ac>()->_destroyedObject;
  rl::GameObject& box = w.s->CreateObject("box", &holder->transform());
  const auto alive = box.lifeToken();
  AddedTilts(w, 100, 1); // places the other piece
  EXPECT_FALSE(alive.expired()) << "a placed piece behind keeps its obstacles";
  w.CarOn(*w.pool[static_cast<size_t>(w.b->x)]);
  w.b->spawn(); // takes the first piece again
  ASSERT_EQ(w.b->x, first);
  EXPECT_FALSE(box.activeSelf()) << "out of play at once";
  w.Frames(1);
  EXPECT_TRUE(alive.expired());
}

TEST(LevelYapici, MissingPoolOrFirstPieceStopsStartUpWithALogLine) {
  World w(1, 0, 0);
  w.Pool(2);
  w.s->FindWithTag("ilkseviye")->SetActive(false);
  level_yapici& b = w.Builder();
  w.Frames(1);
  EXPECT_TRUE(b.seviye.empty());
  EXPECT_FALSE(b.IsInvoking("RaycastCounter"));
  const auto lines = rl::LogCapture::Take();
  ASSERT_FALSE(lines.empty());
  b.spawn();
  b.RaycastCounter();
}

} // namespace
} // namespace world_test
