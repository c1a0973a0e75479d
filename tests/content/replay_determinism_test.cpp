// Every stage in every mode, recorded with a few seeds (gas, brakes, nitro, crashes and revivals), then
// written to the file format, read back and replayed headless in a fresh engine: the same run to the last
// bit of every body.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "content/replay/replay_playback.h"
#include "content/splash/loading_screen.h"
#include "platform/save_store.h"
#include "replay_fixture.h"

namespace {

using replay_test::Record;
using replay_test::Recorded;

struct Case {
  int stage;
  int mode;
  uint64_t seed;
  bool warmUp = false;
};

class ReplayDeterminism : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    dev_mode::Set(false);
  }
  void TearDown() override { rl::Input::Reset(); }
};

/// Plays the run's replay back from its file bytes and checks that it ends as the run did.
void ExpectSameEnd(const Recorded& run) {
  ASSERT_GT(run.replay.frames.size(), 2000u);
  ASSERT_GT(run.replay.finalBodies, 5u);

  // Through the file format, as a player's replay would come.
  rl::ReplayError readError;
  const auto bytes = rl::EncodeReplay(run.replay);
  const auto back = rl::DecodeReplay(bytes, "run", readError);
  ASSERT_TRUE(back) << readError.message;

  prefs::SetInt("Money", 1); // the process's store is not the run's
  std::string error;
  const auto played = PlayHeadless(*back, error);
  ASSERT_TRUE(played) << error;
  EXPECT_EQ(prefs::GetInt("Money"), 1) << "playing back wrote to the store it was handed back";
  ASSERT_TRUE(played->summary);
  EXPECT_EQ(*played->summary, run.summary) << "recorded:\n"
                                           << run.summary.Describe() << "played:\n"
                                           << played->summary->Describe();
  EXPECT_EQ(played->bodies, run.replay.finalBodies);
  EXPECT_TRUE(played->SameEnd(*back)) << "a body ended elsewhere";
  EXPECT_GT(run.summary.distance, 10) << "the driver never got going";
}

TEST_P(ReplayDeterminism, ReplayEndsWhereTheRunEnded) {
  const Case c = GetParam();
  const Recorded run = Record(c.stage, c.mode, c.seed, 24, c.warmUp);
  if (c.mode == 0) EXPECT_GT(run.nitros, 0);
  ExpectSameEnd(run);
}

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (int stage = 1; stage <= 5; ++stage) {
    for (int mode = 0; mode <= 2; ++mode)
      out.push_back({stage, mode, 11u + static_cast<uint64_t>(stage * 3 + mode), false});
  }
  // More seeds in single runs, and runs recorded after a first run of the session was restarted.
  for (uint64_t seed : {101u, 202u, 303u}) out.push_back({1 + static_cast<int>(seed % 5), 0, seed, true});
  out.push_back({3, 1, 404u, true});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndMode, ReplayDeterminism, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return "stage" + std::to_string(i.param.stage) + "_mode" + std::to_string(i.param.mode) +
                                  "_seed" + std::to_string(i.param.seed) + (i.param.warmUp ? "_second" : "");
                         });

// Gas flat out on the hills tips a vehicle over sooner or later; the first such run among a few seeds and
// vehicles is the one checked, so a change of tuning that spares one does not lose the case.
TEST(ReplayDeterminismCrash, ARunWithACrashAndARevivalReplaysExactly) {
  rl::LogCapture::SetEcho(false);
  dev_mode::Set(false);
  // The tall and the light vehicles tip over first.
  for (uint64_t seed = 50; seed < 56; ++seed) {
    for (int vehicle : {4, 10, 1, 3}) {
      const Recorded run = Record(3, 0, seed, 40, false, true, vehicle);
      if (run.crashes == 0 || run.revivals == 0) continue;
      ExpectSameEnd(run);
      return;
    }
  }
  FAIL() << "no run crashed and was revived";
}

// The check itself has teeth: a replay missing one brake press no longer ends where its run did.
TEST(ReplayDeterminismCheck, LosingOneInputEndsElsewhere) {
  rl::LogCapture::SetEcho(false);
  Recorded run = Record(2, 0, 77, 16);
  auto& events = run.replay.events;
  const auto brake =
      std::find_if(events.begin() + static_cast<long>(events.size() / 2), events.end(), [](const rl::InputEvent& e) {
        return e.kind == rl::InputEvent::Kind::Key && e.code == static_cast<uint8_t>(rl::Key::Left) && e.on;
      });
  ASSERT_NE(brake, events.end()) << "the driver never braked";
  brake->code = static_cast<uint8_t>(rl::Key::Right); // gas held on instead
  std::string error;
  const auto played = PlayHeadless(run.replay, error);
  ASSERT_TRUE(played) << error;
  EXPECT_FALSE(played->SameEnd(run.replay));
}

} // namespace

namespace {

/// Draws from the random source every frame, as the screen before a race may.
class Restless final : public rl::Component {
  RL_COMPONENT(Restless)
  void Update() { (void)rl::Random::Range(0, 100); }
};

// The way a player reaches a race: the loading screen builds the stage a step a frame while its own
// scene goes on drawing. Replayed (built at once), the run is the same.
TEST(ReplayDeterminismLoading, ARaceReachedThroughTheLoadingScreenReplaysExactly) {
  rl::LogCapture::SetEcho(false);
  replay_test::SetUpStore(0);
  prefs::SetInt("oyun_modu", 1);
  prefs::SetInt("Seviye", 1);
  rl::Random::Seed(5);
  std::optional<rl::Replay> kept;
  {
    rl::Engine engine;
    engine.onInput = [] { rl::Input::BeginFrame(); };
    RegisterAllScenes(engine);
    engine.RegisterScene("Lobby", [](rl::Scene& s) {
      rl::GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::Canvas::canvasSize());
      canvas.AddComponent<rl::Canvas>();
      canvas.AddComponent<Restless>();
      BuildLoadingScreen(s, &canvas.transform(), "loading_screen").SetActive(true);
    });
    rl::ReplayRecorder recorder(engine, [] { return prefs::Current(); });
    recorder.wants = [](std::string_view, int n) { return n >= 1 && n <= 5; };
    recorder.onFinished = [&](rl::Replay& r, rl::Scene& s) {
      DescribeReplay(r, s);
      kept = r;
    };
    ASSERT_TRUE(engine.LoadSceneNow("Lobby"));
    for (int i = 0; i < 200 && !FindRaceManager(*engine.activeScene()); ++i) engine.Frame(1.0f / 120);
    ASSERT_TRUE(FindRaceManager(*engine.activeScene())) << "the loading screen never reached the stage";
    replay_test::Driver driver(engine, 5);
    Recorded ignored;
    driver.Drive(10, ignored);
    recorder.Finish();
  }
  ASSERT_TRUE(kept);
  std::string error;
  const auto played = PlayHeadless(*kept, error);
  ASSERT_TRUE(played) << error;
  EXPECT_TRUE(played->SameEnd(*kept));
  EXPECT_EQ(std::to_string(played->summary->distance), kept->Info("distance"));
  rl::Input::Reset();
}

} // namespace
