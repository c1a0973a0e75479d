// The menu's data table: the shipped one is read without complaint and its prices make a progression;
// values the menu cannot use fall back to the built-in ones with a log line.
#include <gtest/gtest.h>

#include <string>

#include "app/app_test_util.h"
#include "content/data/loader.h"
#include "menu/lock_rules.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

TEST(MenuData, TheShippedTableIsAcceptedAndEachModesStagesCostMoreFurtherOn) {
  rl::LogCapture::SetEcho(false);
  (void)rl::LogCapture::Take();
  const MenuDef m = ReadMenuDef(fs::path(RIDGELINE_TEST_DIR) / ".." / "data" / kMenuTable);
  // Each line logged while the shipped table was read becomes its own failure, so a value that
  // fell back is named here even if the prices below still pass.
  for (const std::string& line : rl::LogCapture::Take()) ADD_FAILURE() << line;
  for (int mode = menu_rules::kSingle; mode <= menu_rules::kBattle; ++mode) {
    // Starts at 3 because each check also looks up the stage before it; the lowest price compared
    // is therefore stage 2's.
    for (int stage = 3; stage <= menu_rules::kLastStage; ++stage) {
      EXPECT_GT(m.lockPrices[menu_rules::StageLock(mode, stage)], m.lockPrices[menu_rules::StageLock(mode, stage - 1)])
          << "mode " << mode << " stage " << stage;
    }
  }
  EXPECT_LT(m.lockPrices[menu_rules::ModeLock(menu_rules::kVs)],
            m.lockPrices[menu_rules::ModeLock(menu_rules::kBattle)]);
  for (const int scene : m.missionScenes) EXPECT_TRUE(menu_rules::IsStage(scene)) << scene;
  EXPECT_GE(m.driverNames.size(), 4u);
}

TEST(MenuData, UnusableValuesKeepTheBuiltInOnesWithALogLine) {
  rl::LogCapture::SetEcho(false);
  app_test::TempDir t;
  // Among the 18 scenes only the 9 at index 2 is unusable, and the drivers hold a bare number
  // between two quoted names.
  app_test::Write(t / "menu.toml",
                  "[missions]\nscenes = [1, 1, 9, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5]\n"
                  "[names]\ndrivers = [\"Ada\", 7, \"Bo\"]\n");
  (void)rl::LogCapture::Take();
  const MenuDef m = ReadMenuDef(t / "menu.toml");
  const MenuDef builtIn;
  // A bad scene costs only its own entry: index 2 takes the built-in value while index 3 keeps the
  // file's 1.
  EXPECT_EQ(m.missionScenes[2], builtIn.missionScenes[2]);
  EXPECT_EQ(m.missionScenes[3], 1);
  // Names differ from scenes: dropping the 7 leaves two, too few, so the whole list falls back.
  EXPECT_EQ(m.driverNames, builtIn.driverNames) << "two names cannot fill the battle panel's four";
  const auto lines = rl::LogCapture::Take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("missions.scenes[2]"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("names.drivers: a name in double quotes"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("at least 4 names, found 2"), std::string::npos) << lines[2];
}

} // namespace
