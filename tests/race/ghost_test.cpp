// The ghost of the best run: its path coded small and read back, drawn beside the player in single runs
// only (never in races, never when turned off), with no physics part, the gap on the HUD, and no effect
// on the run: a run raced against a ghost replays exactly without one.
#include <gtest/gtest.h>

#include <cmath>

#include "content/replay_fixture.h"
#include "foundation/replay_hooks.h"
#include "platform/physics.h"
#include "race/ghost.h"

namespace {

// Builds 600 poses by formula, codes them, reads them back and compares each one. The coding may
// round, so the match is within tolerances: 0.006 on x and y is half a centimetre plus a little
// for float error, and 0.0006 on the angle.
TEST(GhostTrack, PathsComeBackToTheCentimetreAndBadTextIsRefused) {
  std::vector<GhostPose> path;
  for (int i = 0; i < 600; ++i) path.push_back({0.37f * i, 2 + std::sin(i * 0.1f), -0.004f * i});
  const std::string coded = ghost_track::Encode(path);
  // The bound is 600 * 5 = 3000 characters, so a pose with its three numbers has to fit in under
  // five on average.
  EXPECT_LT(coded.size(), path.size() * 5) << "a minute of path in a few kilobytes";
  const auto back = ghost_track::Decode(coded);
  // Decode gives an optional; stopping here keeps the lines below from dereferencing an empty one.
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    EXPECT_NEAR((*back)[i].x, path[i].x, 0.006f);
    EXPECT_NEAR((*back)[i].y, path[i].y, 0.006f);
    EXPECT_NEAR((*back)[i].angle, path[i].angle, 0.0006f);
  }
  // One and a half sample times falls midway between poses 1 and 2, whose x are 0.37 and 0.74, so
  // 0.555 is expected.
  const GhostPose half = ghost_track::At(*back, 1.5f * ghost_track::kSampleSeconds);
  EXPECT_NEAR(half.x, 0.37f * 1.5f, 0.01f) << "between samples the ghost is between them";
  // The comparison is exact because it is made with the decoded last pose and not with the
  // original, which may differ by the rounding.
  EXPECT_EQ(ghost_track::At(*back, 1e6f).x, back->back().x) << "after its end the ghost waits at the end";
  // Held in a named string because the string_view in the list below does not own its characters.
  const std::string cut = coded.substr(0, coded.size() - 1);
  for (std::string_view bad : {std::string_view("\xff"), std::string_view("\x04\x01"), std::string_view(cut)})
    EXPECT_FALSE(ghost_track::Decode(bad));
}

// The hook is shared by the whole process and the tests give it lambdas that capture their locals
// by reference. TearDown clears it even after a failed ASSERT, so a later test cannot call a
// lambda whose captures are gone.
class Ghost : public ::testing::Test {
protected:
  void SetUp() override { rl::LogCapture::SetEcho(false); }
  void TearDown() override {
    replay_hooks::bestTrack = nullptr;
    rl::Input::Reset();
  }
};

TEST_F(Ghost, RacesAgainstTheBestRunInSingleRunsOnly) {
  // A best run to race: one recorded with the same driver.
  const replay_test::Recorded best = replay_test::Record(2, 0, 9, 14);
  const std::string track = best.replay.Info("track");
  ASSERT_FALSE(track.empty()) << "the run's path goes with its replay";
  struct Case {
    const char* name;
    int mode;
    const char* setting;
    bool shown;
  };
  // An empty setting counts as on: the hook below holds the track back only for the exact text
  // "False".
  for (const Case c : {Case{"single", 0, "", true}, Case{"vs", 1, "", false}, Case{"turned off", 0, "False", false}}) {
    SCOPED_TRACE(c.name);
    // In the "vs" case this still offers the track, so the race itself has to leave the ghost out.
    // In the "turned off" case the hook returns an empty string, and no track has to mean no
    // ghost.
    replay_hooks::bestTrack = [&](int stage) {
      return stage == 2 && prefs::GetString("GhostStatus") != "False" ? track : std::string();
    };
    replay_test::SetUpStore(c.mode);
    prefs::SetString("GhostStatus", c.setting);
    rl::Engine engine;
    engine.onInput = [] { rl::Input::BeginFrame(); };
    RegisterAllScenes(engine);
    ASSERT_TRUE(engine.LoadSceneNow(2));
    replay_test::Driver driver(engine, 10);
    replay_test::Recorded ignored;
    driver.Drive(8, ignored);
    rl::GameObject* model = engine.activeScene()->Find("GhostModel");
    rl::GameObject* gap = engine.activeScene()->Find("GhostGap");
    EXPECT_EQ(model != nullptr, c.shown);
    EXPECT_EQ(gap != nullptr, c.shown);
    // The two hidden cases end here, and the pointers are not used when either is null.
    if (!model || !gap) continue;
    EXPECT_TRUE(model->GetComponentsInChildren<rl::Rigidbody>(true).empty());
    EXPECT_TRUE(model->GetComponentsInChildren<rl::Collider>(true).empty()) << "the ghost touches nothing";
    EXPECT_GT(model->transform().position().x, 5) << "the ghost has driven off";
    const std::string label = gap->GetComponent<rl::Text>()->text();
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(label.rfind("GHOST ", 0), 0u) << label;
    EXPECT_NE(label.find(" M"), std::string::npos) << label;
  }
}

// The run is recorded with a ghost beside it and played back with the hook cleared. If the ghost
// had pushed the vehicle or changed anything else the run depends on, the two ends would differ.
TEST_F(Ghost, ARunAgainstAGhostReplaysExactlyWithoutOne) {
  const replay_test::Recorded best = replay_test::Record(4, 0, 21, 10);
  const std::string track = best.replay.Info("track");
  replay_hooks::bestTrack = [&](int) { return track; };
  const replay_test::Recorded run = replay_test::Record(4, 0, 22, 12);
  replay_hooks::bestTrack = nullptr;
  std::string error;
  const auto played = PlayHeadless(run.replay, error);
  ASSERT_TRUE(played) << error;
  EXPECT_TRUE(played->SameEnd(run.replay));
}

// Raced again with the same hands, the best run's ghost keeps pace with the player all the way.
TEST_F(Ghost, TheSameRunAgainDrivesInStepWithItsGhost) {
  const replay_test::Recorded best = replay_test::Record(1, 0, 31, 10);
  const std::string track = best.replay.Info("track");
  replay_hooks::bestTrack = [&](int) { return track; };
  replay_test::SetUpStore(0);
  // The same 31 used for the recording goes into both the random numbers and the driver, or the
  // two runs would drift apart.
  rl::Random::Seed(31);
  rl::Engine engine;
  engine.onInput = [] { rl::Input::BeginFrame(); };
  RegisterAllScenes(engine);
  ASSERT_TRUE(engine.LoadSceneNow(1));
  replay_test::Driver driver(engine, 31);
  replay_test::Recorded ignored;
  for (int second = 0; second < 10; ++second) {
    // The last argument grows by 120 a pass (0, 120, 240 and so on), so the driver carries on from
    // the previous second instead of beginning again.
    driver.Drive(1, ignored, second * 120L);
    const auto* model = engine.activeScene()->Find("GhostModel");
    const auto* race = FindRaceManager(*engine.activeScene());
    ASSERT_TRUE(model && race);
    EXPECT_NEAR(model->transform().position().x, race->Chassis->transform().position().x, 0.6f) << second << " s";
  }
}

} // namespace
