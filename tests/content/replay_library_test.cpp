// The replays folder: names by stage, mode, date and distance; the best single run of each stage kept by
// itself and replaced only by a longer one; the list with unreadable files named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/replay/replay_library.h"

namespace {

namespace fs = std::filesystem;

// Builds a one-frame replay whose facts are all info text. The start scene stays "Village" for
// every stage, so a stage 5 run named "city" shows that file names follow the info and not the
// scene.
rl::Replay Drove(int stage, int mode, int distance, std::string date = "2026-12-30 101502") {
  rl::Replay r;
  r.start.scene = "Village";
  r.frames = {{1.0f / 120, 0, 0}};
  r.SetInfo("stage", std::to_string(stage));
  r.SetInfo("mode", std::to_string(mode));
  r.SetInfo("distance", std::to_string(distance));
  r.SetInfo("date", std::move(date));
  return r;
}

class ReplayLibraryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder;
    // removing it first clears what a stopped run left.
    dir = fs::temp_directory_path() / ("rl_library_" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Gives -1 when the stage's best file is missing or unreadable, a distance no run here has.
  int KeptDistance(int stage) const {
    rl::ReplayError e;
    const auto r = rl::PeekReplayFile(library().BestOf(stage), e);
    return r ? std::stoi(r->Info("distance")) : -1;
  }
  // Makes a new library for each call, so results must come from the folder and not from anything
  // an earlier object remembered.
  [[nodiscard]] ReplayLibrary library() const { return ReplayLibrary(dir); }
  fs::path dir;
};

TEST_F(ReplayLibraryTest, NamesSayStageModeDateAndDistance) {
  EXPECT_EQ(ReplayLibrary::FileName(Drove(1, 0, 532)), "village-single-2026-12-30-101502-532m.rlr");
  EXPECT_EQ(ReplayLibrary::FileName(Drove(5, 2, 80)), "city-battle-2026-12-30-101502-80m.rlr");
  EXPECT_EQ(ReplayLibrary::FileName(Drove(3, 1, 0)), "hills-vs-2026-12-30-101502-0m.rlr");
  EXPECT_EQ(library().BestOf(4).filename(), "best-snow.rlr");
}

TEST_F(ReplayLibraryTest, TheBestSingleRunOfAStageIsKept) {
  std::string error;
  struct Step {
    rl::Replay run;
    bool kept;
    int best; // stage 2's kept distance after it
  };
  // The steps share one folder and their order matters: 300 is kept first, 250 and an equal 300
  // are refused, a 900 in mode 1 does not count, 410 replaces 300, and stage 3's 10 leaves stage 2
  // at 410.
  const Step steps[] = {
      {Drove(2, 0, 300), true, 300},  {Drove(2, 0, 250), false, 300}, {Drove(2, 0, 300), false, 300},
      {Drove(2, 1, 900), false, 300}, {Drove(2, 0, 410), true, 410},  {Drove(3, 0, 10), true, 410},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.run.Info("distance") + " m, mode " + s.run.Info("mode") + ", stage " + s.run.Info("stage"));
    EXPECT_EQ(library().KeepIfBest(s.run, error).has_value(), s.kept) << error;
    EXPECT_EQ(KeptDistance(2), s.best);
  }
  EXPECT_EQ(KeptDistance(3), 10) << "each stage keeps its own";
  // A kept best that cannot be read any more is replaced by the next run.
  std::ofstream(library().BestOf(2), std::ios::trunc) << "scratched";
  // Five metres would lose to the 410 kept before, so being accepted shows that an unreadable file
  // counts as no best.
  EXPECT_TRUE(library().KeepIfBest(Drove(2, 0, 5), error));
  EXPECT_EQ(KeptDistance(2), 5);
}

TEST_F(ReplayLibraryTest, SavedRunsNeverOverwriteAndListBestFirstThenNewest) {
  std::string error;
  const auto first = library().Save(Drove(1, 0, 100, "2026-12-29 090000"), error);
  const auto again = library().Save(Drove(1, 0, 100, "2026-12-29 090000"), error);
  ASSERT_TRUE(first && again) << error;
  // Both runs have the same stage, mode, date and distance and so the same plain file name; the
  // second save must pick another path.
  EXPECT_NE(*first, *again);
  ASSERT_TRUE(library().Save(Drove(4, 1, 60, "2026-12-30 120000"), error));
  ASSERT_TRUE(library().KeepIfBest(Drove(1, 0, 100), error));
  std::ofstream(dir / "torn.rlr") << "RLREPLAY";
  const auto list = library().List();
  // Two equal runs, the stage 4 run, the kept best and the torn file; the unreadable one is listed
  // too.
  ASSERT_EQ(list.size(), 5u);
  // The best comes first although its date, 101502 on the 30th, is older than the 120000 run that
  // follows.
  EXPECT_EQ(list[0].file.filename(), "best-village.rlr");
  EXPECT_EQ(list[1].head->Info("date"), "2026-12-30 120000");
  const auto torn = std::find_if(list.begin(), list.end(), [](const auto& e) { return !e.head; });
  ASSERT_NE(torn, list.end());
  EXPECT_NE(torn->error.find("torn.rlr"), std::string::npos);
  EXPECT_TRUE(ReplayLibrary(dir / "nowhere").List().empty());
}

} // namespace
