// Screenshots of every stage mid-run, for a person to look at: a real vehicle driven by the balancing
// driver, the race follow camera and the offscreen renderer. Not part of the suite (it judges nothing);
// run it with --gtest_also_run_disabled_tests --gtest_filter='StageShots.*'. Pictures go to the folder
// named by RIDGELINE_SHOTS (default: the working folder) as stage<N>_<seconds>s.png.
#include <cstdlib>
#include <string>

#include "camera/smooth_follow_2d.h"
#include "platform/display.h"
#include "platform/render.h"
#include "world/pickups/coin.h"
#include "world/shot_camera.h"
#include "world/stage_drive.h"

namespace world_test {
namespace {

TEST(StageShots, DISABLED_EveryStageMidRun) {
  const char* dir = std::getenv("RIDGELINE_SHOTS");
  const std::string folder = dir ? dir : ".";
  std::string error;
  auto display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  for (int stage = 1; stage <= 5; ++stage) {
    StageDrive d(stage, LoadStageWorldDef(stage), static_cast<size_t>(stage % 3));
    AddShotCamera(*d.s, d.stage.start, stage);
    float t = 0;
    for (float at : {6.0f, 25.0f, 60.0f}) {
      for (; t < at; t += kFrame) d.DriveFrame();
      const std::string file =
          folder + "/stage" + std::to_string(stage) + "_" + std::to_string(static_cast<int>(at)) + "s.png";
      EXPECT_TRUE(display->Screenshot(*d.s, file)) << file;
    }
    // And one with coins in view ahead.
    const auto coinAhead = [&] {
      for (coin* c : d.s->FindObjectsOfType<coin>()) {
        const float dx = c->transform().position().x - d.x();
        if (dx > 6 && dx < 12) return true;
      }
      return false;
    };
    for (int f = 0; f < 120 * 30 && !coinAhead(); ++f) d.DriveFrame();
    EXPECT_TRUE(display->Screenshot(*d.s, folder + "/stage" + std::to_string(stage) + "_coins.png"));
  }
}

} // namespace
} // namespace world_test
