// `ridgeline --replay FILE` as a player runs it: a kept run plays headless to the end it was recorded with;
// a file that is cut short, damaged, from another version or of a vehicle the game lacks is refused with
// the file and the reason, and the saved progress is never touched.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "platform/replay.h"

namespace {

using app_test::RunGame;
using app_test::TempDir;
namespace fs = std::filesystem;

const fs::path kFixture = fs::path(RIDGELINE_TEST_DIR) / "replays" / "stage1_single.rlr";

std::vector<uint8_t> Bytes(const fs::path& f) {
  const std::string s = app_test::Read(f);
  return {s.begin(), s.end()};
}

void WriteBytes(const fs::path& f, const std::vector<uint8_t>& b) {
  app_test::Write(f, std::string(b.begin(), b.end()));
}

TEST(ReplayCommand, AKeptRunPlaysToTheEndItWasRecordedWith) {
  TempDir home;
  const auto r = RunGame("XDG_DATA_HOME=" + home.path().string(), "--headless --replay '" + kFixture.string() + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("ends_as_recorded yes"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("distance "), std::string::npos);
  EXPECT_FALSE(fs::exists(home / "ridgeline" / "progress.db")) << "a replay reads its own saved values";
}

TEST(ReplayCommand, BadFilesAreRefusedByNameAndReason) {
  TempDir home;
  const std::vector<uint8_t> good = Bytes(kFixture);
  rl::ReplayError error;
  const auto replay = rl::DecodeReplay(good, "fixture", error);
  ASSERT_TRUE(replay) << error.message;
  rl::Replay oldGame = *replay;
  oldGame.gameVersion = "0.0.1";
  rl::Replay lostVehicle = *replay;
  lostVehicle.vehicleId = 40;
  std::vector<uint8_t> damaged = good;
  damaged[damaged.size() / 2] ^= 0x10;
  struct Case {
    const char* file;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"cut.rlr", {good.begin(), good.end() - 9}, "ends inside its run"},
      {"stub.rlr", {good.begin(), good.begin() + 20}, "ends inside its header"},
      {"damaged.rlr", damaged, "is damaged"},
      {"old.rlr", rl::EncodeReplay(oldGame), "recorded by Ridgeline 0.0.1"},
      {"lost.rlr", rl::EncodeReplay(lostVehicle), "vehicle 40, which this game does not have"},
      {"notes.rlr", {'h', 'e', 'l', 'l', 'o'}, "not a Ridgeline replay"},
  };
  // A player's progress beside the files: it must come through byte for byte.
  const fs::path progress = home / "ridgeline" / "progress.db";
  app_test::Write(progress, "saved progress");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = home / c.file;
    WriteBytes(file, c.bytes);
    for (const char* mode : {"--headless ", ""}) {
      const auto r =
          RunGame("XDG_DATA_HOME=" + home.path().string(), std::string(mode) + "--replay '" + file.string() + "'");
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find(file.string()), std::string::npos) << r.output;
      EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
  }
  const auto missing = RunGame("", "--headless --replay '" + (home / "none.rlr").string() + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("none.rlr: cannot be opened"), std::string::npos) << missing.output;
  EXPECT_EQ(app_test::Read(progress), "saved progress");
}

} // namespace
