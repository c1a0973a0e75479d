// Screenshots of races on the race tracks, for a person to look at: a vs race and a battle race with the
// progress bars mid-race, and the finish gate as the player reaches it. Not part of the suite (it judges
// nothing); run it with --gtest_also_run_disabled_tests --gtest_filter='TrackShots.*'. Pictures go to the
// folder named by RIDGELINE_SHOTS (default: the working folder).
#include <cstdlib>
#include <string>

#include "camera/smooth_follow_2d.h"
#include "content/race_progress/progress_bars.h"
#include "platform/display.h"
#include "platform/render.h"
#include "world/shot_camera.h"
#include "world/track_drive.h"

namespace world_test {
namespace {

void Camera(RaceDrive& d, int stage) { AddShotCamera(*d.s, d.stage.start, stage); }

TEST(TrackShots, DISABLED_VsAndBattleRacesAndTheFinishGate) {
  const char* dir = std::getenv("RIDGELINE_SHOTS");
  const std::string folder = dir ? dir : ".";
  std::string error;
  auto display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  for (const int stage : {1, 4}) {
    for (const int mode : {1, 2}) {
      RaceDrive d(stage, mode, mode == 1 ? std::vector<size_t>{2} : std::vector<size_t>{1, 2, 3});
      Camera(d, stage);
      const auto bars = race_progress_ui::BuildProgressBars(*d.s, d.canvas->transform(), *d.canvas);
      (mode == 1 ? bars.vs : bars.battle)->SetActive(true);
      const std::string name = folder + "/track" + std::to_string(stage) + (mode == 1 ? "_vs" : "_battle");
      for (float t = 0; t < 20; t += kFrame) d.DriveFrame();
      EXPECT_TRUE(display->Screenshot(*d.s, name + "_20s.png"));
      while (d.clock < 200 && RaceDrive::FrontX(*d.root) < d.lineX - 6) d.DriveFrame();
      EXPECT_TRUE(display->Screenshot(*d.s, name + "_gate.png"));
    }
  }
}

} // namespace
} // namespace world_test
