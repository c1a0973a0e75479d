// F12 screenshots: a new file each time, the note that says where it went, and the note kept out of
// the next picture.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "app/screenshot.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

using app_test::TempDir;
namespace fs = std::filesystem;

// All three calls pass the same time, so the names can't be told apart by the clock. The test
// creates a file at each returned path before asking again, because a taken name shows up as a
// file on disk.
TEST(Screenshot, NamesNeverOverwriteAnEarlierShot) {
  TempDir t;
  const std::time_t when = 1700000000;
  const fs::path first = rl::app::NewScreenshotPath(t.path(), when);
  EXPECT_EQ(first.parent_path(), t.path());
  EXPECT_EQ(first.extension(), ".png");
  EXPECT_EQ(first.filename().string().rfind("ridgeline-", 0), 0u);
  app_test::Write(first, "x");
  const fs::path second = rl::app::NewScreenshotPath(t.path(), when);
  EXPECT_NE(second, first);
  app_test::Write(second, "x");
  const fs::path third = rl::app::NewScreenshotPath(t.path(), when);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
}

// The member order matters: scene is a reference obtained from engine, so engine must be declared
// first. Members are destroyed in reverse, so taker goes before engine, and engine before display.
class ScreenshotTakerTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    rl::Screen::Reset();
    std::string error;
    display = rl::Display::Open(true, error);
    ASSERT_TRUE(display) << error;
    rl::GameObject& cam = scene.CreateObject("Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<rl::Camera>().backgroundColor = {0.2f, 0.4f, 0.8f, 1};
  }
  // The result of the search is dereferenced unchecked, so the note must carry a Text on itself or
  // below it.
  static std::string NoteText(rl::GameObject& note) { return note.GetComponentInChildren<rl::Text>()->text(); }

  std::unique_ptr<rl::Display> display;
  rl::Engine engine;
  rl::Scene& scene = engine.NewEmptyScene();
  rl::app::ScreenshotTaker taker;
  TempDir t;
};

TEST_F(ScreenshotTakerTest, SavesAPictureAndSaysWhere) {
  const fs::path folder = t / "Pictures" / "new"; // made when missing
  ASSERT_TRUE(taker.Take(*display, scene, folder, 0));
  // One entry exactly: this also proves that no side file was left in the folder, and it lets the
  // first directory entry stand for the shot.
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  const fs::path shot = fs::directory_iterator(folder)->path();
  rl::FrameCapture back;
  ASSERT_TRUE(rl::Display::LoadPng(shot.string(), back));
  EXPECT_EQ(back.width, rl::Screen::width());
  ASSERT_NE(taker.note(), nullptr);
  EXPECT_NE(NoteText(*taker.note()).find(shot.string()), std::string::npos);
  bool logged = false;
  // Keeps an earlier match while the remaining lines go by, since the path may appear in any line
  // of the captured log.
  for (const std::string& l : rl::LogCapture::Take()) logged = logged || l.find(shot.string()) != std::string::npos;
  EXPECT_TRUE(logged);
}

// The times passed in are seconds on one clock: shots at 0 and 1, then two updates around the
// moment the note expires.
TEST_F(ScreenshotTakerTest, TheNoteStaysOutOfTheNextPictureAndLeavesOnTime) {
  ASSERT_TRUE(taker.Take(*display, scene, t.path(), 0));
  // Read again after the second Take, so the old note must still exist then, switched off and
  // replaced by a new one.
  rl::GameObject* first = taker.note();
  rl::FrameCapture clean;
  // Holds the frame with the first note on it. The last pixel comparison needs it: if notes drew
  // nothing, the equality check on the second picture would prove nothing.
  ASSERT_TRUE(display->Capture(scene, clean)); // the note on screen
  ASSERT_TRUE(taker.Take(*display, scene, t.path(), 1));
  EXPECT_FALSE(first->activeSelf());
  // The second picture shows no note: it matches the scene drawn without one.
  first->SetActive(false);
  // Both notes must be off for the reference frame. The current one is switched on again
  // afterwards, so the expiry checks start from the state Take left.
  taker.note()->SetActive(false);
  rl::FrameCapture without;
  ASSERT_TRUE(display->Capture(scene, without));
  taker.note()->SetActive(true);
  std::vector<fs::path> shots(fs::directory_iterator(t.path()), fs::directory_iterator{});
  // Directory order is unspecified. Sorting puts the second shot last, which relies on names that
  // sort in the order they were taken.
  std::sort(shots.begin(), shots.end());
  ASSERT_EQ(shots.size(), 2u);
  rl::FrameCapture second;
  ASSERT_TRUE(rl::Display::LoadPng(shots.back().string(), second));
  EXPECT_EQ(second.pixels, without.pixels);
  EXPECT_NE(clean.pixels, without.pixels); // the note does draw

  // Shown for its time after the last shot, then removed.
  taker.Update(*display, scene, 1 + rl::app::ScreenshotTaker::kNoteSeconds - 0.1);
  EXPECT_NE(taker.note(), nullptr);
  // The limit itself counts as expired. Time runs from the second shot, at 1: the update before
  // this one was already kNoteSeconds + 0.9 after the first shot, and the note was still there.
  taker.Update(*display, scene, 1 + rl::app::ScreenshotTaker::kNoteSeconds);
  EXPECT_EQ(taker.note(), nullptr);
}

// A plain file stands where the folder should be. Take returns false but still puts up a note, so
// the failure reaches the player.
TEST_F(ScreenshotTakerTest, AFolderThatCannotBeWrittenIsSaidOnScreen) {
  app_test::Write(t / "file", "not a folder");
  EXPECT_FALSE(taker.Take(*display, scene, t / "file", 0));
  ASSERT_NE(taker.note(), nullptr);
  EXPECT_NE(NoteText(*taker.note()).find("could not"), std::string::npos);
}

} // namespace
