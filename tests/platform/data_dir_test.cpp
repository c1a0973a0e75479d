// The data folder search: its order, --data standing alone, the first existing folder winning, and a
// missing file named together with the folder it was looked for in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stdlib.h>

#include "platform/data_dir.h"

namespace {

namespace fs = std::filesystem;
using rl::DataSearchInputs;

// Turns each candidate into "folder (origin)", so one vector comparison checks the order, the
// paths and the reason each folder is listed.
std::vector<std::string> Folders(const std::vector<rl::DataFolderCandidate>& order) {
  std::vector<std::string> out;
  for (const auto& c : order) out.push_back(c.folder.string() + " (" + c.origin + ")");
  return out;
}

TEST(DataDir, SearchOrderFromEachStartingPoint) {
  const struct {
    const char* what;
    // Fields in order: the --data option, the program's path, the installed folder, the source
    // tree. From /opt/rl/games/ridgeline the search derives share/ridgeline under /opt/rl, then
    // data in the program's own folder. An empty path adds no candidate.
    DataSearchInputs in;
    std::vector<std::string> want;
  } cases[] = {
      {"installed under a prefix",
       {std::nullopt, "/opt/rl/games/ridgeline", "/usr/share/ridgeline", "/src/rl/data"},
       {"/opt/rl/share/ridgeline (beside the program)", "/opt/rl/games/data (beside the program)",
        "/usr/share/ridgeline (installed)", "/src/rl/data (source tree)"}},
      {"the package: beside the program is the installed folder, listed once",
       {std::nullopt, "/usr/games/ridgeline", "/usr/share/ridgeline/", ""},
       {"/usr/share/ridgeline (beside the program)", "/usr/games/data (beside the program)"}},
      {"--data alone, whatever else there is",
       {fs::path("/my/data/"), "/usr/games/ridgeline", "/usr/share/ridgeline", "/src/rl/data"},
       {"/my/data (--data)"}},
      {"no program path known", {std::nullopt, "", "/usr/share/ridgeline", ""}, {"/usr/share/ridgeline (installed)"}},
  };
  // Only the list is computed here; a folder need not exist to be a candidate. Paths are
  // normalised first, which is why "/usr/share/ridgeline/" with its trailing slash counts as a
  // duplicate and keeps its earlier origin.
  for (const auto& c : cases) EXPECT_EQ(Folders(rl::DataSearchOrder(c.in)), c.want) << c.what;
}

TEST(DataDir, RelativeDataOptionIsTakenFromTheWorkingFolder) {
  DataSearchInputs in;
  in.commandLine = "mydata";
  const auto order = rl::DataSearchOrder(in);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0].folder, (fs::current_path() / "mydata").lexically_normal());
}

// Builds a throwaway tree with an installed folder and a source tree, but at first no data folder
// beside the program.
class DataDirFolders : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "ridgeline-data-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer, and root
    // is taken from tmpl afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    fs::create_directories(root / "prefix" / "games");
    fs::create_directories(root / "installed");
    fs::create_directories(root / "checkout");
    std::ofstream(root / "installed" / "race.toml") << "x = 1\n";
    std::ofstream(root / "checkout" / "race.toml") << "x = 2\n";
    // Just a path: no such file is created, since the search uses only where it would lie.
    in.executable = root / "prefix" / "games" / "ridgeline";
    in.installed = root / "installed";
    in.sourceTree = root / "checkout";
  }
  void TearDown() override {
    // The search inputs outlive the test, so they are put back before the folders they name are
    // deleted.
    rl::UseDataSearch(DataSearchInputs::ForThisProgram());
    fs::remove_all(root);
  }
  fs::path root;
  DataSearchInputs in;
};

TEST_F(DataDirFolders, FirstExistingFolderWins) {
  // Neither prefix/share/ridgeline nor prefix/games/data exists yet, so the installed folder is
  // the first hit.
  EXPECT_EQ(rl::FindDataFolder(rl::DataSearchOrder(in)), root / "installed");
  fs::create_directories(root / "prefix" / "share" / "ridgeline");
  // The new folder wins although it is empty: existence decides, not contents.
  EXPECT_EQ(rl::FindDataFolder(rl::DataSearchOrder(in)), root / "prefix" / "share" / "ridgeline");
  in.commandLine = root / "nowhere";
  // With --data given there is no falling back, even though three other folders exist.
  EXPECT_EQ(rl::FindDataFolder(rl::DataSearchOrder(in)), std::nullopt);
}

TEST_F(DataDirFolders, FindDataFileReadsTheChosenFolderOnly) {
  rl::UseDataSearch(in);
  std::string error;
  EXPECT_EQ(rl::FindDataFile("race.toml", error), root / "installed" / "race.toml");
  // A file the chosen folder lacks is missing, even when a later folder has it.
  std::ofstream(root / "checkout" / "stages.toml") << "";
  EXPECT_EQ(rl::FindDataFile("stages.toml", error), std::nullopt);
  EXPECT_NE(error.find("stages.toml"), std::string::npos) << error;
  EXPECT_NE(error.find((root / "installed").string()), std::string::npos) << error;
}

TEST_F(DataDirFolders, NoFolderAtAllNamesEveryFolderLookedIn) {
  // Leaves the two candidates beside the program, and neither was created.
  in.installed.clear();
  in.sourceTree.clear();
  rl::UseDataSearch(in);
  std::string error;
  EXPECT_EQ(rl::FindDataFile("race.toml", error), std::nullopt);
  EXPECT_NE(error.find("race.toml"), std::string::npos) << error;
  // The message has to name every folder in the current search list, not just the first.
  for (const auto& c : rl::DataSearch()) EXPECT_NE(error.find(c.folder.string()), std::string::npos) << error;
}

} // namespace
