// The program's replays in play: a race driven and left keeps the stage's best run beside the progress,
// the end panel's Save keeps the run so far, Watch hands back the run just ended; each replays exactly.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "app/replays.h"
#include "content/replay_fixture.h"
#include "foundation/replay_hooks.h"

namespace {

namespace fs = std::filesystem;

TEST(GameReplays, RacesAreKeptSavedAndWatchedAsDriven) {
  rl::LogCapture::SetEcho(false);
  app_test::TempDir home;
  replay_test::SetUpStore(0);
  rl::Random::Seed(3);
  std::optional<rl::Replay> saved, watched;
  {
    rl::Engine engine;
    engine.onInput = [] { rl::Input::BeginFrame(); };
    RegisterAllScenes(engine);
    rl::app::GameReplays replays(engine, home / "replays");
    EXPECT_EQ(replay_hooks::folder(), (home / "replays").string());
    ASSERT_TRUE(engine.LoadSceneNow(1));
    replay_test::Driver driver(engine, 3);
    replay_test::Recorded ignored;
    driver.Drive(8, ignored);
    replay_hooks::saveRun(); // the end panel's Save
    EXPECT_FALSE(replays.AfterFrame());
    const auto list = replays.library().List();
    ASSERT_EQ(list.size(), 1u);
    rl::ReplayError error;
    saved = rl::LoadReplayFile(list[0].file, error);
    ASSERT_TRUE(saved) << error.message;
    EXPECT_EQ(saved->Info("stage"), "1");

    driver.Drive(4, ignored);
    replay_hooks::watchRun();
    watched = replays.AfterFrame();
    ASSERT_TRUE(watched);
    EXPECT_GT(watched->frames.size(), saved->frames.size());
    EXPECT_TRUE(fs::exists(replays.library().BestOf(1))) << "a finished single run is the stage's first best";
  }
  EXPECT_FALSE(replay_hooks::saveRun) << "the hooks go with the program's replays";
  for (const rl::Replay* r : {&*saved, &*watched}) {
    std::string error;
    const auto played = PlayHeadless(*r, error);
    ASSERT_TRUE(played) << error;
    EXPECT_TRUE(played->SameEnd(*r));
    EXPECT_EQ(std::to_string(played->summary->distance), r->Info("distance"));
  }
  rl::Input::Reset();
}

} // namespace
