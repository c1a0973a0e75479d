// The remembered window: written atomically, read back exactly, and a damaged or absent file gives the
// default window with a log line. A window no display can show is handed to the display as written,
// and the display opens the default window instead.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "app/window_settings.h"
#include "platform/log.h"

namespace {

using app_test::TempDir;
namespace fs = std::filesystem;

class WindowSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    (void)rl::LogCapture::Take();
  }
  static bool Logged(const std::string& part) {
    for (const std::string& l : rl::LogCapture::Take()) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  static void ExpectDefaults(const rl::WindowState& s) {
    const rl::WindowState d;
    EXPECT_EQ(s.x, d.x);
    EXPECT_EQ(s.y, d.y);
    EXPECT_EQ(s.width, d.width);
    EXPECT_EQ(s.height, d.height);
    EXPECT_EQ(s.fullscreen, d.fullscreen);
  }
  TempDir t;
  fs::path file = t / "config" / "ridgeline" / "settings.toml";
};

TEST_F(WindowSettingsTest, SavedWindowComesBackAsItWas) {
  const rl::WindowState cases[] = {
      {120, 80, 1600, 900, false},
      {-1800, -20, 1024, 600, true}, // a display left of and above the primary one
      {rl::DisplayOptions::kUnset, rl::DisplayOptions::kUnset, 1280, 720, false},
  };
  for (const rl::WindowState& s : cases) {
    ASSERT_TRUE(rl::app::SaveWindowSettings(file, s)); // makes the folder the first time
    const rl::WindowState back = rl::app::LoadWindowSettings(file);
    EXPECT_EQ(back.x, s.x);
    EXPECT_EQ(back.y, s.y);
    EXPECT_EQ(back.width, s.width);
    EXPECT_EQ(back.height, s.height);
    EXPECT_EQ(back.fullscreen, s.fullscreen);
    const rl::DisplayOptions o = rl::app::WindowOptions(back);
    EXPECT_EQ(o.x, s.x);
    EXPECT_EQ(o.width, s.width);
    EXPECT_EQ(o.fullscreen, s.fullscreen);
    EXPECT_FALSE(o.headless);
  }
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(WindowSettingsTest, AbsentFileGivesTheDefaultWindowAndSaysSo) {
  ExpectDefaults(rl::app::LoadWindowSettings(file));
  EXPECT_TRUE(Logged(file.string()));
}

TEST_F(WindowSettingsTest, DamagedFileGivesTheDefaultWindowAndSaysSo) {
  const char* cases[] = {
      "[window\nx = 1",                                                               // not TOML
      "",                                                                             // empty
      "[window]\nx = 1\ny = 2\nwidth = 800\nheight = 600\n",                          // a key missing
      "[window]\nx = 1\ny = 2\nwidth = \"wide\"\nheight = 600\nfullscreen = false\n", // a wrong type
      "[window]\nx = 1\ny = 2\nwidth = 0\nheight = 600\nfullscreen = false\n",        // no size
      "[window]\nx = 1\ny = 2\nwidth = -640\nheight = 600\nfullscreen = false\n",
      "[window]\nx = 99999999999\ny = 2\nwidth = 800\nheight = 600\nfullscreen = false\n", // past an int
      "x = 1\ny = 2\nwidth = 800\nheight = 600\nfullscreen = false\n",                     // outside [window]
  };
  for (const char* text : cases) {
    app_test::Write(file, text);
    ExpectDefaults(rl::app::LoadWindowSettings(file));
    EXPECT_TRUE(Logged(file.string())) << text;
  }
}

TEST_F(WindowSettingsTest, AFailedWriteKeepsTheEarlierFileWhole) {
  ASSERT_TRUE(rl::app::SaveWindowSettings(file, {10, 20, 800, 600, false}));
  const std::string before = app_test::Read(file);
  // A folder where the temporary file must go makes the write fail.
  fs::create_directories(file.string() + ".tmp");
  app_test::Write(fs::path(file.string() + ".tmp") / "x", "");
  EXPECT_FALSE(rl::app::SaveWindowSettings(file, {30, 40, 1024, 768, true}));
  EXPECT_TRUE(Logged(file.string()));
  EXPECT_EQ(app_test::Read(file), before);
  // A folder that cannot be made fails the same way.
  app_test::Write(t / "plain", "a file, not a folder");
  EXPECT_FALSE(rl::app::SaveWindowSettings(t / "plain" / "settings.toml", {}));
}

TEST_F(WindowSettingsTest, AWindowNoDisplayCanShowOpensAtTheDefaultSize) {
  // Remembered on a larger display that is gone now: kept as written, for the display to fit.
  app_test::Write(file, "[window]\nx = 40\ny = 30\nwidth = 30000\nheight = 20000\nfullscreen = false\n");
  const rl::WindowState remembered = rl::app::LoadWindowSettings(file);
  EXPECT_EQ(remembered.width, 30000);
  EXPECT_EQ(remembered.height, 20000);
  std::string error;
  auto display = rl::Display::Open(rl::app::WindowOptions(remembered), error);
  if (!display) GTEST_SKIP() << "no video driver: " << error;
  const rl::WindowState opened = display->windowState();
  EXPECT_EQ(opened.width, rl::WindowState{}.width);
  EXPECT_EQ(opened.height, rl::WindowState{}.height);
}

TEST_F(WindowSettingsTest, AWindowOffEveryDisplayComesBackOntoOneAtTheDefaultSize) {
  app_test::Write(file, "[window]\nx = 50000\ny = 40000\nwidth = 800\nheight = 600\nfullscreen = false\n");
  const rl::WindowState remembered = rl::app::LoadWindowSettings(file);
  EXPECT_EQ(remembered.x, 50000);
  EXPECT_EQ(remembered.y, 40000);
  std::string error;
  auto display = rl::Display::Open(rl::app::WindowOptions(remembered), error);
  if (!display) GTEST_SKIP() << "no video driver: " << error;
  const rl::WindowState opened = display->windowState();
  EXPECT_LT(opened.x, 16384);
  EXPECT_LT(opened.y, 16384);
  EXPECT_EQ(opened.width, rl::WindowState{}.width);
  EXPECT_EQ(opened.height, rl::WindowState{}.height);
}

} // namespace
