// The scenes are built from the data folder the program names on its log (--data here), not from
// wherever the program was built, and a bad value in it is named with that folder's file.
#include <gtest/gtest.h>

#include <string>

#include "app/app_test_util.h"

namespace {

using app_test::TempDir;
namespace fs = std::filesystem;

std::string Quote(const fs::path& p) {
  std::string q = "'";
  return q.append(p.string()).append("'");
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = app_test::Read(file);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  app_test::Write(file, text.replace(at, from.size(), to));
}

TEST(DataFolder, RaceScenesReadTheDataFolderGivenWithDataOption) {
  TempDir t;
  const fs::path data = app_test::CopyOfGameData(t.path());
  Replace(data / "race.toml", "nitro = 500", "nitro = 777");
  Replace(data / "race.toml", "four_wd = 500", "four_wd = \"cheap\"");
  app_test::Write(t / "run.rls",
                  "erase-all\nset-int BonusMap 1\nscene 1\nframes 2\n"
                  "expect-field Canvas oyunici nitroPrice == 777\n");
  const auto r = app_test::RunGame("", "--headless --seed 7 --data " + Quote(data) + " --save " +
                                           Quote(t / "progress.db") + " --script " + Quote(t / "run.rls"));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find((data / "race.toml").string() + ":"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("prices.four_wd = 'cheap' is not a number; using the default 500"), std::string::npos)
      << r.output;
}

} // namespace
