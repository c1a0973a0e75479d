// The race scenes' worlds: stages 1 to 5 drive on their stage world and race track, the tutorial on
// its own course; the bounds, start points and the hand-over to the HUD and end panels.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/scene_names.h"
#include "race_fixture.h"
#include "world/cleanup/BackroundDestroy.h"
#include "world/cleanup/rastgele.h"
#include "world/race_progress/finish.h"
#include "world/race_progress/mesafe_uzun.h"

namespace race_test {
namespace {

using RaceWorld = RaceFixture;

// Loads each of the five stages as a single run and checks its world twice: first the objects and
// limits right after loading, then, after a short drive, that the vehicle really rests on the
// terrain.
TEST_F(RaceWorld, EveryStageDrivesOnItsStageWorldWithoutTheStripsCansOrClouds) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    SetUp();
    oyunici& r = Load(stage);
    EXPECT_NE(scene().FindWithTag("level"), nullptr) << "the stage's piece pool";
    EXPECT_NE(scene().FindWithTag("ilkseviye"), nullptr);
    EXPECT_EQ(scene().Find("FuelCan"), nullptr) << "no provisional cans";
    EXPECT_EQ(scene().Find("Clouds"), nullptr) << "the stage brings its own clouds";
    EXPECT_FALSE(r._qualityObject.empty()) << "the stage's cloud layers follow the quality switch";
    EXPECT_GT(r.trackEndX, 100000) << "a single run is endless";
    // The floor lies more than 100 below the start, which leaves room for dips in the track before
    // a fall counts as lost.
    EXPECT_LT(r.trackFloorY, r.ilk_pos.y - 100);
    EXPECT_NE(scene().FindObjectOfType<mesafe_uzun>(true), nullptr) << "distance against the milestone";
    Go();
    Seconds(1.5f);
    EXPECT_FALSE(r.olme) << "the vehicle starts on the ground, inside the world";
    // The ray starts 5 above the chassis and is 20 long, so it finds ground down to 15 below it.
    // Starting higher up keeps the origin out of the terrain, and the mask ignores the vehicle's
    // own colliders and other layers.
    const auto ground = rl::Physics::Of(scene()).Raycast(r.Chassis->transform().position() + glm::vec3(0, 5, 0),
                                                         {0, -1, 0}, 20, layers::Mask(layers::kTerrain));
    ASSERT_TRUE(ground) << "ground under the vehicle";
    EXPECT_LT(r.Chassis->transform().position().y - ground->point.y, 3) << "standing on it";
  }
}

TEST_F(RaceWorld, FallingBelowAStagesFloorLosesTheRun) {
  oyunici& r = Load(3);
  Go();
  rl::Rigidbody* body = r.player->GetComponent<rl::Rigidbody>();
  // A kinematic body isn't moved by gravity or contacts, so the vehicle stays where the next line
  // puts it, 20 below the floor.
  body->SetKinematic(true);
  r.player->transform().SetPosition({200, r.trackFloorY - 20, 0});
  Frames(2);
  EXPECT_TRUE(r.olme);
}

// Checks both race modes on two stages. The order along the track must be the start, then the
// finish more than 50 further on, then the end of the world less than 1000 behind the finish.
TEST_F(RaceWorld, ARaceTrackEndsAfterItsFinishAndTheFinishTakesTheResultBoards) {
  for (int mode : {1, 2}) {
    for (int stage : {2, 5}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " stage " + std::to_string(stage));
      SetUp();
      prefs::SetInt("Oyun_modu", mode);
      oyunici& r = Load(stage);
      rl::GameObject* line = scene().FindWithTag("Finish");
      ASSERT_NE(line, nullptr);
      const float finishX = line->transform().position().x;
      EXPECT_GT(finishX, r.ilk_pos.x + 50);
      EXPECT_LT(finishX, r.trackEndX) << "the finish lies inside the world";
      EXPECT_LT(r.trackEndX, finishX + 1000) << "and the world ends not far past it";
      const finish* f = line->GetComponent<finish>();
      ASSERT_NE(f, nullptr);
      // The finish needs the result boards of both modes, whichever one is being raced, so these
      // are checked in every pass.
      EXPECT_NE(f->res2_vs, nullptr);
      EXPECT_NE(f->_2PModePlayerName1Text, nullptr);
      EXPECT_NE(f->res4_bat, nullptr);
      EXPECT_NE(f->_4PModePlayerName4Text, nullptr);
      ASSERT_NE(r.yaris_mesafeleri, nullptr);
      // Just one of the two distance displays may be on, the one that belongs to the mode.
      EXPECT_EQ(r.yaris_mesafeleri->activeSelf(), mode == 1);
      EXPECT_EQ(r.yaris_mesafeleri_bat->activeSelf(), mode == 2);
      EXPECT_EQ(scene().FindObjectOfType<mesafe_uzun>(true), nullptr) << "a race has no milestones";
    }
  }
}

// Unlike a stage in a single run, whose end lies beyond 100000, this course ends before 5000. Its
// one fuel can is there from the start but switched off.
TEST_F(RaceWorld, TheTutorialDrivesItsOwnCourseWithItsOneCanAndClouds) {
  oyunici& r = Load(6);
  EXPECT_EQ(scene().FindWithTag("ilkseviye"), nullptr) << "no stage world";
  EXPECT_NE(scene().Find("TutorialCourse"), nullptr);
  EXPECT_EQ(scene().Find("FuelCan"), nullptr) << "no row of cans along it";
  ASSERT_NE(r._tutorialCoinAndFuelTank, nullptr);
  EXPECT_FALSE(r._tutorialCoinAndFuelTank->activeSelf()) << "its one can waits for the brake step";
  EXPECT_FALSE(r._qualityObject.empty()) << "cloud layers for the quality switch";
  EXPECT_LT(r.trackEndX, 5000);
}

} // namespace
} // namespace race_test

namespace race_test {
namespace {

// The second copy is made 0.3 s after the first, so each must run on its own clock. After 0.5 s
// both live; after 0.7 s the first is gone while the second is 0.4 s old; after 1.1 s both are
// gone.
TEST_F(RaceWorld, EachCoinSparkleIsRemovedOnceItHasShrunkAwayAndTheTemplateStays) {
  oyunici& r = Load(1);
  Go();
  ASSERT_NE(r.coinSpawnObject, nullptr);
  // Two coins taken a moment apart, as the coin copies the effect.
  rl::GameObject& a = scene().Instantiate(*r.coinSpawnObject, {10, 2, 0}, glm::identity<glm::quat>());
  Seconds(0.3f);
  rl::GameObject& b = scene().Instantiate(*r.coinSpawnObject, {14, 2, 0}, glm::identity<glm::quat>());
  // The plain references can't tell whether their object still exists. These handles turn false
  // once it has been destroyed.
  const rl::Ref<rl::GameObject> first(&a), second(&b);
  Seconds(0.2f);
  EXPECT_TRUE(first && second) << "both still sparkling";
  Seconds(0.2f);
  EXPECT_FALSE(first) << "the first has shrunk away and is gone";
  EXPECT_TRUE(second);
  Seconds(0.4f);
  EXPECT_FALSE(second);
  Seconds(2);
  ASSERT_NE(r.coinSpawnObject, nullptr) << "the template is never cleaned up";
  // A scale still at 1 shows that the shrinking ran on the copies and not on the template they are
  // made from.
  EXPECT_EQ(r.coinSpawnObject->transform().GetChild(0)->localScale(), glm::vec3(1));
}

} // namespace
} // namespace race_test

namespace race_test {
namespace {

TEST_F(RaceWorld, StartSceneryStandsAtTheCleanedDepthsAndGoesOnceTheRunIsFarPast) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    oyunici& r = Load(stage);
    std::set<float> depths;
    std::vector<rl::Ref<rl::GameObject>> scenery;
    // Starts far below any real position, so the first piece found always replaces it.
    float farthest = -1e9f;
    for (BackroundDestroy* b : scene().FindObjectsOfType<BackroundDestroy>()) {
      const glm::vec3 p = b->transform().position();
      depths.insert(p.z);
      farthest = std::max(farthest, p.x);
      // Kept as handles, because the objects are expected to be destroyed before the last check
      // reads them.
      scenery.emplace_back(&b->gameObject());
    }
    // The sets must match exactly, so a piece at a new depth fails here as surely as a missing
    // one.
    EXPECT_EQ(depths, (std::set<float>{0, 10, 60, 80}));
    // The balloon floats at one of its spots.
    rl::GameObject* balloon = scene().FindPath("StartScenery/Balloon");
    ASSERT_NE(balloon, nullptr);
    const auto* drift = balloon->GetComponent<rastgele>();
    ASSERT_EQ(drift->point.size(), 3u);
    // The positions are compared without tolerance, so the balloon has to be put exactly on one of
    // its three points and not have moved since.
    EXPECT_TRUE(std::any_of(drift->point.begin(), drift->point.end(), [&](const rl::GameObject* p) {
      return p->transform().position() == balloon->transform().position();
    }));
    Go();
    Seconds(0.5f);
    EXPECT_TRUE(std::all_of(scenery.begin(), scenery.end(), [](const auto& o) { return bool(o); }))
        << "nothing goes while the vehicle is near";
    // As if the run had driven on: the distance counter passes 500 m beyond the farthest piece of scenery.
    r.ilk_pos.x -= farthest + 520;
    // Moving the start back raises the distance without moving the vehicle. With the farthest
    // piece at 300, the start moves back by 820, which is 520 past that piece and so 20 over the
    // 500 needed.
    Seconds(0.2f);
    EXPECT_TRUE(std::none_of(scenery.begin(), scenery.end(), [](const auto& o) { return bool(o); }));
    EXPECT_NE(scene().FindWithTag("level"), nullptr) << "the world itself stays";
    EXPECT_NE(scene().FindWithTag("ilkseviye"), nullptr);
  }
}

} // namespace
} // namespace race_test
