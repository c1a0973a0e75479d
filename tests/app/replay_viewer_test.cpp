// The replay viewer's controls on a kept run: speeds from 0.25x to 4x, pause, seeking back (by playing the
// run again from its start) and forward, and an end that is still the recorded one after all of it.
#include <gtest/gtest.h>

#include "app/replay_viewer.h"
#include "content/replay/replay_playback.h"
#include "content/scenes.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/replay.h"
#include "platform/save_store.h"

namespace {

TEST(ReplayViewer, SpeedsPauseAndSeekingKeepTheRecordedRun) {
  rl::LogCapture::SetEcho(false);
  rl::ReplayError error;
  const auto replay = rl::LoadReplayFile(RIDGELINE_TEST_DIR "/replays/stage1_single.rlr", error);
  ASSERT_TRUE(replay) << error.message;
  const auto store = StoreOf(*replay);
  prefs::Use(store.get());
  {
    rl::Engine engine;
    RegisterAllScenes(engine);
    rl::app::ReplayViewer viewer(engine, *replay);
    ASSERT_TRUE(viewer.Begin());
    EXPECT_EQ(viewer.speed(), 1.0f);
    viewer.Advance(1.0);
    EXPECT_NEAR(viewer.elapsed(), 1.0, 0.02);

    struct Step {
      const char* name;
      rl::app::ViewerControls c;
      double watch; // seconds watched after the control
      double at;    // seconds into the run then
      float speed;
    };
    const Step steps[] = {
        {"faster", {.faster = true}, 1.0, 3.0, 2},
        {"fastest", {.faster = true}, 0.5, 5.0, 4},
        {"no faster than 4x", {.faster = true}, 0.0, 5.0, 4},
        {"pause", {.pause = true}, 2.0, 5.0, 4},
        {"back 5 s, still paused", {.seek = -1}, 0.0, 0.0, 4},
        {"play again, slowest", {.pause = true, .slower = true}, 0.0, 0.0, 2},
        {"slower", {.slower = true}, 0.0, 0.0, 1},
        {"slower", {.slower = true}, 0.0, 0.0, 0.5f},
        {"slowest", {.slower = true}, 1.0, 0.25, 0.25f},
        {"forward 5 s", {.seek = 1}, 0.0, 5.25, 0.25f},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.name);
      viewer.Apply(s.c);
      viewer.Advance(s.watch);
      EXPECT_NEAR(viewer.elapsed(), s.at, 0.03);
      EXPECT_EQ(viewer.speed(), s.speed);
    }
    EXPECT_FALSE(viewer.paused());
    viewer.Apply({.seek = 1});
    viewer.Apply({.seek = 1});
    viewer.Apply({.seek = 1}); // past the end: the end
    EXPECT_TRUE(viewer.finished());
    uint32_t bodies = 0;
    EXPECT_EQ(rl::BodiesDigest(*engine.activeScene(), &bodies), replay->finalDigest)
        << "seeking back and forth ends the run where it was recorded";
  }
  prefs::Use(nullptr);
}

} // namespace
