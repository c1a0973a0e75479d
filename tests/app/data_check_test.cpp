// The start-up check of the data folder: a missing, unreadable or damaged folder is refused with the
// folder and the file named.
#include <gtest/gtest.h>

#include <unistd.h>

#include "app/app_test_util.h"
#include "app/data_check.h"

namespace {

using app_test::TempDir;
namespace fs = std::filesystem;

// The folder is the sole candidate, so a refusal cannot be hidden by the check moving on to
// another folder. The label "--data" says where the candidate came from, and MissingFolders
// expects to find it in the message.
std::vector<rl::DataFolderCandidate> Only(const fs::path& folder) { return {{folder, "--data"}}; }

TEST(DataCheck, TheGamesOwnDataPasses) {
  TempDir t;
  std::string error;
  EXPECT_TRUE(rl::app::CheckDataFolder(Only(app_test::CopyOfGameData(t.path())), error)) << error;
}

TEST(DataCheck, RefusesBrokenFoldersNamingFolderAndFile) {
  const struct {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing; each gets the
    // copied data folder itself, not the scratch folder around it.
    void (*damage)(const fs::path& data);
    std::vector<std::string> named; // besides the folder
  } cases[] = {
      {"a table cut short",
       [](const fs::path& d) { app_test::Write(d / "race.toml", "[prices]\nnitro = "); },
       {"race.toml", "line 2"}},
      {"a table that is not TOML",
       [](const fs::path& d) { app_test::Write(d / "vehicles.toml", "\x01\x02 garbage ]]"); },
       {"vehicles.toml"}},
      {"an extra table that is damaged",
       [](const fs::path& d) { app_test::Write(d / "stages.toml", "a = [1,"); },
       {"stages.toml"}},
      {"a table missing", [](const fs::path& d) { fs::remove(d / "characters.toml"); }, {"characters.toml", "missing"}},
  };
  // Each case damages a fresh copy, so one case's broken table cannot cause the next one's
  // refusal.
  for (const auto& c : cases) {
    TempDir t;
    const fs::path data = app_test::CopyOfGameData(t.path());
    c.damage(data);
    std::string error;
    EXPECT_FALSE(rl::app::CheckDataFolder(Only(data), error)) << c.what;
    EXPECT_NE(error.find(data.string()), std::string::npos) << c.what << ": " << error;
    for (const std::string& n : c.named) EXPECT_NE(error.find(n), std::string::npos) << c.what << ": " << error;
  }
}

TEST(DataCheck, MissingFolders) {
  TempDir t;
  std::string error;
  EXPECT_FALSE(rl::app::CheckDataFolder(Only(t / "gone"), error));
  EXPECT_NE(error.find((t / "gone").string()), std::string::npos) << error;
  EXPECT_NE(error.find("--data"), std::string::npos) << error;

  // With several candidates and none usable, the message has to name each folder tried, not just
  // the first or last.
  const std::vector<rl::DataFolderCandidate> search = {{t / "a", "beside the program"}, {t / "b", "installed"}};
  EXPECT_FALSE(rl::app::CheckDataFolder(search, error));
  EXPECT_NE(error.find((t / "a").string()), std::string::npos) << error;
  EXPECT_NE(error.find((t / "b").string()), std::string::npos) << error;
}

TEST(DataCheck, UnreadableFolderAndFile) {
  // Root reads files whatever their permission bits, so the refusals expected below would not
  // happen.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  TempDir t;
  const fs::path data = app_test::CopyOfGameData(t.path());
  std::string error;
  fs::permissions(data / "race.toml", fs::perms::none);
  EXPECT_FALSE(rl::app::CheckDataFolder(Only(data), error));
  EXPECT_NE(error.find((data / "race.toml").string()), std::string::npos) << error;
  // The file is made readable again before the folder is locked, so the second refusal can come
  // from the folder alone. Once the folder is locked, the file inside could not be reached to
  // change it.
  fs::permissions(data / "race.toml", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(data, fs::perms::none);
  EXPECT_FALSE(rl::app::CheckDataFolder(Only(data), error));
  EXPECT_NE(error.find(data.string()), std::string::npos) << error;
  // TempDir's destructor restores permissions on its own top folder, not on "data" within it, so
  // "data" must be unlocked here or its contents could not be deleted.
  fs::permissions(data, fs::perms::owner_all);
}

} // namespace
