// The program as a player starts it: a broken data folder stops it with the folder and file named,
// exit status 1, and the saved progress as it was; the icon and help come out of the same program.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "platform/display.h"
#include "platform/save_store.h"

namespace {

using app_test::RunGame;
using app_test::TempDir;
namespace fs = std::filesystem;

// Wraps a path in single quotes so that spaces and dollar signs in it reach the program as they
// are, since RunGame is given its arguments as one command line.
std::string Quote(const fs::path& p) {
  std::string q = "'";
  return q.append(p.string()).append("'");
}

// Puts a real store file in a folder of its own, apart from the data copies, so that the folder's
// contents can be compared before and after a run.
class Startup : public ::testing::Test {
protected:
  void SetUp() override {
    {
      // The inner block destroys the store before its file is read back and before the program
      // opens it in another process.
      rl::SaveStore store(save);
      store.SetInt("Money", 4321);
      store.SetString("Name", "Pat");
    }
    saved = app_test::Read(save);
    ASSERT_FALSE(saved.empty());
  }
  /// Every file of the store folder, with its bytes.
  std::map<std::string, std::string> StoreFiles() const {
    std::map<std::string, std::string> out;
    // Keyed by file name, so comparing two maps also catches a file added beside the store or
    // removed from it, not just changed bytes.
    for (const auto& e : fs::directory_iterator(save.parent_path()))
      out[e.path().filename()] = app_test::Read(e.path());
    return out;
  }
  TempDir t;
  fs::path save = t / "progress" / "progress.db";
  std::string saved;
};

// Each case damages a fresh copy of the game data, so one case's damage can't carry over to the
// next.
TEST_F(Startup, BrokenDataStopsWithExitOneAndLeavesTheProgressAlone) {
  const struct {
    const char* what;
    void (*damage)(const fs::path& data);
    const char* file; // named in the message, besides the folder
  } cases[] = {
      {"damaged table", [](const fs::path& d) { app_test::Write(d / "vehicles.toml", "[[vehicle]\nname = "); },
       "vehicles.toml"},
      {"missing table", [](const fs::path& d) { fs::remove(d / "race.toml"); }, "race.toml"},
      {"missing folder", [](const fs::path& d) { fs::remove_all(d); }, ""},
  };
  for (const auto& c : cases) {
    TempDir run;
    const fs::path data = app_test::CopyOfGameData(run.path());
    c.damage(data);
    const auto before = StoreFiles();
    // The xdg folder is named but not created by the test, so finding it afterwards would mean the
    // program made it.
    const auto r = RunGame("XDG_DATA_HOME=" + Quote(run / "xdg"),
                           "--headless --frames 5 --data " + Quote(data) + " --save " + Quote(save));
    EXPECT_EQ(r.status, 1) << c.what << ": " << r.output;
    EXPECT_NE(r.output.find(data.string()), std::string::npos) << c.what << ": " << r.output;
    EXPECT_NE(r.output.find(c.file), std::string::npos) << c.what << ": " << r.output;
    EXPECT_EQ(StoreFiles(), before) << c.what;
    EXPECT_FALSE(fs::exists(run / "xdg")) << c.what << ": nothing is made in the player's data folder";
  }
  // Opened only after the loop, so the byte comparisons see what the program did and not what
  // opening the store here might do. This last check shows that the values are still readable.
  rl::SaveStore store(save);
  EXPECT_EQ(store.GetInt("Money"), 4321);
  EXPECT_EQ(store.GetString("Name"), "Pat");
}

// The log line must give both the folder and, in brackets, the option that chose it.
TEST_F(Startup, AGoodDataFolderIsUsedAndNamedOnTheLog) {
  const fs::path data = app_test::CopyOfGameData(t.path());
  const auto r = RunGame("", "--headless --frames 3 --data " + Quote(data) + " --save " + Quote(save));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Data folder: " + data.string() + " (--data)"), std::string::npos) << r.output;
}

// The folder mine is not created, and the exit status is still 0: help lists where the program
// would look without needing the folder to exist.
TEST_F(Startup, HelpShowsTheSearchWithTheDataOption) {
  const auto r = RunGame("", "--data " + Quote(t / "mine") + " --help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("1. " + (t / "mine").string() + " (--data)"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("2. "), std::string::npos) << "--data stands alone";
}

// The data folder named here does not exist, so success shows that drawing the icon doesn't depend
// on it.
TEST_F(Startup, RenderIconWritesThePngWithoutTheDataFolder) {
  const auto r = RunGame("", "--data " + Quote(t / "absent") + " --render-icon 24 " + Quote(t / "icon.png"));
  ASSERT_EQ(r.status, 0) << r.output;
  rl::FrameCapture icon;
  ASSERT_TRUE(rl::Display::LoadPng((t / "icon.png").string(), icon));
  EXPECT_EQ(icon.width, 24);
  EXPECT_EQ(icon.height, 24);
  // The shift leaves the top eight bits of the pixel: 0x00123456 gives 0, while 0xFF123456 gives
  // 255.
  EXPECT_EQ(icon.at(0, 0) >> 24, 0u);
  // Missing parent folders are not created for the icon; the run fails with status 1.
  EXPECT_EQ(RunGame("", "--render-icon 24 " + Quote(t / "no" / "dir" / "icon.png")).status, 1);
}

} // namespace
