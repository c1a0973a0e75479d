// One bad number in a data file must not hang a scene build or eat the memory: every value the game
// cannot build falls back to the built-in one, with one log line naming the file, the key and the value.
// The loaded values are checked directly, so a value that would hang a race build never reaches one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_test_util.h"
#include "content/data/loader.h"
#include "platform/log.h"

namespace {

using app_test::TempDir;
namespace fs = std::filesystem;

class DataRanges : public ::testing::Test {
protected:
  void SetUp() override {
    // Nearly every case here provokes log lines on purpose, so they are kept off the console. The
    // Take() that follows drops whatever was logged earlier, because the tests count lines
    // exactly.
    rl::LogCapture::SetEcho(false);
    (void)rl::LogCapture::Take();
  }
  /// `file` in the scratch folder, holding `text`.
  fs::path Table(const char* file, const std::string& text) const {
    app_test::Write(t / file, text);
    return t / file;
  }
  // GoogleTest builds a new fixture for each test, so each one has its own scratch folder object.
  TempDir t;
};

/// The log lines since the last call, but the note that a short vehicle list was filled up.
std::vector<std::string> Complaints() {
  std::vector<std::string> out;
  for (std::string& line : rl::LogCapture::Take()) {
    // The tables in the bad-value cases hold a single vehicle, which makes the reader log that it
    // fills up the list. That note is no complaint about a value and would spoil the count of one
    // line per case.
    if (line.find("filling up") == std::string::npos) out.push_back(std::move(line));
  }
  return out;
}

// Taking entry 0 relies on the reader returning a filled list even for a short or damaged table.
// The entry is returned by value because the list is gone when the call ends.
VehicleDef Vehicle0(const fs::path& f) { return ReadVehicleDefs(f, VehicleList::Player)[0]; }
StageDef Stage0(const fs::path& f) { return ReadRaceDef(f).stages[0]; }

// One row of the table test: a file with a single bad value, how the log must describe it, and the
// built-in value that must be loaded in its place.
struct BadValue {
  const char* what;
  const char* file;  // the table written
  std::string text;  // its contents
  const char* key;   // as the log line names it
  const char* shown; // the value as the log line shows it
  // Reads the file and picks out the one field under test. The result is a double so that float,
  // int and 32-bit unsigned fields fit the same table without loss.
  std::function<double(const fs::path&)> loaded;
  double builtIn;
};

TEST_F(DataRanges, ValuesTheGameCannotBuildFallBackWithOneLogLine) {
  // Readers shared by several rows; fields tested only once have theirs written in the row.
  const auto spacing = [](const fs::path& f) { return ReadRaceDef(f).fuelCanSpacing; };
  const auto length = [](const fs::path& f) { return Stage0(f).length; };
  const auto radius = [](const fs::path& f) { return Vehicle0(f).wheelRadius; };
  const auto mass = [](const fs::path& f) { return Vehicle0(f).bodyMass; };
  const auto price = [](const fs::path& f) { return Vehicle0(f).price; };
  // Several values would pass a mere type conversion and need a real range check: 1e-38 and 3e38
  // both fit in a float, and nan fails every ordered comparison, so a test of "below minimum or
  // above maximum" would let it through. Others exceed the target type: 5000000000 is past
  // 4294967295, and 3000000000 is past 2147483647.
  const BadValue cases[] = {
      {"fuel cans 0 m apart", "race.toml", "[layout]\nfuel_can_spacing = 0\n", "layout.fuel_can_spacing", "0", spacing,
       260},
      {"fuel cans a negative distance apart", "race.toml", "[layout]\nfuel_can_spacing = -260\n",
       "layout.fuel_can_spacing", "-260", spacing, 260},
      {"fuel cans closer than a float step", "race.toml", "[layout]\nfuel_can_spacing = 1e-6\n",
       "layout.fuel_can_spacing", "1e-06", spacing, 260},
      {"fuel can spacing not a number", "race.toml", "[layout]\nfuel_can_spacing = \"far\"\n",
       "layout.fuel_can_spacing", "far", spacing, 260},
      {"a stage 1e9 m long", "race.toml", "[[stage]]\nlength = 1e9\n", "stage[0].length", "1000000000", length, 3200},
      {"a stage nan long", "race.toml", "[[stage]]\nlength = nan\n", "stage[0].length", "nan", length, 3200},
      {"a stage inf long", "race.toml", "[[stage]]\nlength = inf\n", "stage[0].length", "inf", length, 3200},
      {"a stage too steep", "race.toml", "[[stage]]\nmax_slope = 90\n", "stage[0].max_slope", "90",
       [](const fs::path& f) { return Stage0(f).maxSlope; }, 26},
      {"no such palette", "race.toml", "[[stage]]\npalette = 9\n", "stage[0].palette", "9",
       [](const fs::path& f) { return Stage0(f).palette; }, 1},
      {"a negative seed", "race.toml", "[[stage]]\nseed = -1\n", "stage[0].seed", "-1",
       [](const fs::path& f) { return Stage0(f).seed; }, 11},
      {"a seed past 32 bits", "race.toml", "[[stage]]\nseed = 5000000000\n", "stage[0].seed", "5000000000",
       [](const fs::path& f) { return Stage0(f).seed; }, 11},
      {"lanes far out of sight", "race.toml", "[layout]\nlane_depth = 1e30\n", "layout.lane_depth", "1e+30",
       [](const fs::path& f) { return ReadRaceDef(f).laneDepth; }, 1.4f},
      {"a negative shop price", "race.toml", "[prices]\nnitro = -500\n", "prices.nitro", "-500",
       [](const fs::path& f) { return ReadRaceDef(f).nitroPrice; }, 500},
      {"a shop price that is a list", "race.toml", "[prices]\nmagnet = [1, 2]\n", "prices.magnet", "[ 1, 2 ]",
       [](const fs::path& f) { return ReadRaceDef(f).magnetPrice; }, 500},
      {"a wheel 1e6 m across", "vehicles.toml", "[[vehicle]]\nwheel_radius = 1e6\n", "vehicle[0].wheel_radius",
       "1000000", radius, 0.5f},
      {"a wheel of negative infinite size", "vehicles.toml", "[[vehicle]]\nwheel_radius = -inf\n",
       "vehicle[0].wheel_radius", "-inf", radius, 0.5f},
      {"a wheel radius that is true", "vehicles.toml", "[[vehicle]]\nwheel_radius = true\n", "vehicle[0].wheel_radius",
       "true", radius, 0.5f},
      {"a front wheel too small to draw", "vehicles.toml", "[[vehicle]]\nfront_wheel_radius = 0.01\n",
       "vehicle[0].front_wheel_radius", "0.01", [](const fs::path& f) { return Vehicle0(f).frontWheelRadius; }, 0},
      {"a body of 1e-38 kg", "vehicles.toml", "[[vehicle]]\nbody_mass = 1e-38\n", "vehicle[0].body_mass", "1e-38", mass,
       400},
      {"a body of 3e38 kg", "vehicles.toml", "[[vehicle]]\nbody_mass = 3e38\n", "vehicle[0].body_mass", "3e+38", mass,
       400},
      {"wheels spinning past a physics step's turn", "vehicles.toml", "[[vehicle]]\nMaxAngularVel = 200\n",
       "vehicle[0].MaxAngularVel", "200", [](const fs::path& f) { return Vehicle0(f).MaxAngularVel; }, 40},
      {"a spring of nan Hz", "vehicles.toml", "[[vehicle]]\nspring_hz = nan\n", "vehicle[0].spring_hz", "nan",
       [](const fs::path& f) { return Vehicle0(f).springHz; }, 6},
      {"fuel that fills up as it burns", "vehicles.toml", "[[vehicle]]\nbenzin_hizi = -3\n", "vehicle[0].benzin_hizi",
       "-3", [](const fs::path& f) { return Vehicle0(f).benzin_hizi; }, 2.5f},
      {"a price with a fraction", "vehicles.toml", "[[vehicle]]\nprice = 2.5\n", "vehicle[0].price", "2.5", price, 0},
      {"a price past an int", "vehicles.toml", "[[vehicle]]\nprice = 3000000000\n", "vehicle[0].price", "3000000000",
       price, 0},
      {"a negative upgrade price", "vehicles.toml", "[[vehicle]]\nupgrade_prices = [1, 2, -5, 4, 5, 6, 7, 8]\n",
       "vehicle[0].upgrade_prices[2]", "-5", [](const fs::path& f) { return Vehicle0(f).upgradePrices[2]; }, 0},
      {"a character paid to be taken", "characters.toml", "[[character]]\nprice = -1\n", "character[0].price", "-1",
       [](const fs::path& f) { return ReadCharacterDefs(f)[0].price; }, 0},
  };
  for (const BadValue& c : cases) {
    // A new folder for each case keeps one row's table from being read by another.
    TempDir scratch;
    const fs::path file = scratch.path() / c.file;
    app_test::Write(file, c.text);
    (void)rl::LogCapture::Take();
    const double got = c.loaded(file);
    // Both sides are narrowed to float because some defaults, such as 1.4f, have no exact double
    // equal to their decimal form.
    EXPECT_FLOAT_EQ(static_cast<float>(got), static_cast<float>(c.builtIn)) << c.what;
    const auto lines = Complaints();
    // The count is expected, not asserted, so one failing row does not hide the rest. The check
    // after it keeps lines[0] from being read when nothing was logged.
    EXPECT_EQ(lines.size(), 1u) << c.what;
    if (lines.empty()) continue;
    const std::string& line = lines[0];
    // The path with its colon, the full key and the value as shown are looked for separately, so
    // this test does not fix the rest of the wording. The exact line is checked once, in the next
    // test.
    for (const std::string& part : {file.string() + ":", std::string(c.key) + " = ", std::string(c.shown)})
      EXPECT_NE(line.find(part), std::string::npos) << c.what << ": no \"" << part << "\" in: " << line;
    EXPECT_NE(line.find("default"), std::string::npos) << c.what << ": " << line;
  }
}

TEST_F(DataRanges, TheLogLineGivesTheRangeAndTheDefault) {
  (void)ReadRaceDef(Table("race.toml", "# spacing\n[layout]\nfuel_can_spacing = 0\n"));
  const auto lines = rl::LogCapture::Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (t / "race.toml").string() +
                          ":3: layout.fuel_can_spacing = 0 is out of range (10..20000); using the default 260");
}

TEST_F(DataRanges, OneBadValueLeavesTheRestOfItsEntry) {
  // Two good values surround the bad wheel radius, so a reader that gave up on the entry at its
  // first error would lose the body mass. The colour has one bad part out of three and must fall
  // back as a whole, not part by part.
  const auto v = ReadVehicleDefs(Table("vehicles.toml",
                                       "[[vehicle]]\nname = \"Mule\"\nwheel_radius = 1e6\n"
                                       "body_mass = 1100\nbody_color = [0.5, nan, 0.5]\n"),
                                 VehicleList::Player);
  EXPECT_EQ(v[0].name, "Mule");
  EXPECT_FLOAT_EQ(v[0].bodyMass, 1100);
  EXPECT_FLOAT_EQ(v[0].wheelRadius, VehicleDef{}.wheelRadius);
  EXPECT_EQ(v[0].bodyColor, VehicleDef{}.bodyColor) << "a colour with a nan in it is kept whole";
  // The raw log is used here, not Complaints(), so the note about the short list counts as the
  // third line.
  EXPECT_EQ(rl::LogCapture::Take().size(), 3u) << "two bad values and the list filled up to eleven";
}

TEST_F(DataRanges, EdgesOfTheRangesLoadAsWritten) {
  // The ends of a range are allowed: 0.1 and 3 both load for the wheel radius. The front radius
  // also accepts 0, which lies below its smallest real size and makes frontRadius() return the
  // rear wheel's value.
  const auto v = ReadVehicleDefs(Table("vehicles.toml",
                                       "[[vehicle]]\nwheel_radius = 3\nfront_wheel_radius = 0.1\n"
                                       "price = 1e9\n"
                                       "[[vehicle]]\nwheel_radius = 0.1\nfront_wheel_radius = 0\n"),
                                 VehicleList::Player);
  EXPECT_FLOAT_EQ(v[0].wheelRadius, 3);
  EXPECT_FLOAT_EQ(v[0].frontRadius(), 0.1f);
  EXPECT_EQ(v[0].price, 1000000000) << "a whole number written as a float";
  EXPECT_FLOAT_EQ(v[1].wheelRadius, 0.1f);
  EXPECT_FLOAT_EQ(v[1].frontRadius(), 0.1f) << "0 is the rear's size";

  // The lengths 200 and 20000 are accepted as written, as are the spacing of 10 and the slope of
  // 60. The seeds cover the whole unsigned 32-bit range, from 0 to 4294967295.
  const RaceDef r = ReadRaceDef(Table("race.toml",
                                      "[layout]\nfuel_can_spacing = 10\n"
                                      "[[stage]]\nlength = 200\nseed = 4294967295\n"
                                      "[[stage]]\nlength = 20000\nseed = 0\nmax_slope = 60\n"));
  EXPECT_FLOAT_EQ(r.fuelCanSpacing, 10);
  EXPECT_FLOAT_EQ(r.stages[0].length, 200);
  EXPECT_EQ(r.stages[0].seed, 4294967295u);
  EXPECT_FLOAT_EQ(r.stages[1].length, 20000) << "an integer for a real number";
  EXPECT_EQ(r.stages[1].seed, 0u);
  EXPECT_FLOAT_EQ(r.stages[1].maxSlope, 60);
  // Both tables have been read since the log was last emptied, so this one line covers them
  // together. It is the note about having two vehicles where eleven are wanted; a complaint about
  // any edge value would add a second line.
  const auto lines = rl::LogCapture::Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("fewer than eleven"), std::string::npos) << lines[0];
}

// Every vehicle entry is built into every race scene: a list a hundred times too long must not be.
TEST_F(DataRanges, HugeListsAreCutToWhatTheGameUses) {
  const auto repeat = [](const char* entry, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += entry;
    return s;
  };
  // Each row gives a list, how many entries to write, how to count the loaded ones and how many
  // may remain. Twelve vehicles is one more than the eleven the game uses, so that row tests the
  // cut right at its limit; the others go far beyond theirs.
  const struct {
    const char* list;
    int written;
    std::function<size_t(const fs::path&)> loaded;
    const char* file;
    size_t used;
  } cases[] = {
      {"computer", 5000, [](const fs::path& f) { return ReadVehicleDefs(f, VehicleList::Computer).size(); },
       "vehicles.toml", kMaxComputerVehicles},
      {"vehicle", 12, [](const fs::path& f) { return ReadVehicleDefs(f, VehicleList::Player).size(); }, "vehicles.toml",
       kPlayerVehicleCount},
      {"character", 100, [](const fs::path& f) { return ReadCharacterDefs(f).size(); }, "characters.toml",
       kCharacterCount},
      {"stage", 40, [](const fs::path& f) { return ReadRaceDef(f).stages.size(); }, "race.toml", kRaceSceneCount},
  };
  for (const auto& c : cases) {
    // The same entry body serves every list. A stage is also given a price, which must pass
    // without a log line of its own, since exactly one line is expected below.
    const fs::path file = Table(c.file, repeat(("[[" + std::string(c.list) + "]]\nprice = 1\n").c_str(), c.written));
    (void)rl::LogCapture::Take();
    EXPECT_EQ(c.loaded(file), c.used) << c.list;
    const auto lines = rl::LogCapture::Take();
    // One line for the whole list, not one for each entry dropped: 5000 computer vehicles must not
    // flood the log.
    ASSERT_EQ(lines.size(), 1u) << c.list;
    EXPECT_NE(lines[0].find(std::to_string(c.written) + " entries in [[" + c.list + "]]"), std::string::npos)
        << lines[0];
  }

  // A thousand times "7, " and a final "7" make 1001 numbers, the count the log line must give.
  const VehicleDef v =
      Vehicle0(Table("vehicles.toml", "[[vehicle]]\nupgrade_prices = [" + repeat("7, ", 1000) + "7]\n"));
  // The extra numbers are dropped but the prices that fit are kept; falling back to the defaults
  // would not give 7 in each place.
  for (int price : v.upgradePrices) EXPECT_EQ(price, 7);
  const auto lines = rl::LogCapture::Take();
  // The count is left open because the list of one vehicle is also filled up and logged. Only the
  // first line is checked, so the price complaint has to come before that note.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("upgrade_prices has 1001 numbers, not 8"), std::string::npos) << lines[0];
}

TEST_F(DataRanges, WrongShapesKeepTheirDefaults) {
  // In TOML a key belongs to the last table header above it, so `layout` and `stage` must stand
  // before [prices] to be top-level keys.
  const RaceDef r = ReadRaceDef(Table("race.toml", "layout = 5\nstage = \"all\"\n[prices]\nnitro = 700\n"));
  EXPECT_FLOAT_EQ(r.fuelCanSpacing, 260);
  // The good table after the two bad keys is still read, so a wrong shape costs only its own
  // section.
  EXPECT_EQ(r.nitroPrice, 700);
  ASSERT_EQ(r.stages.size(), 6u);
  // With no usable stage list the built-in stages stand in full, titles included.
  EXPECT_EQ(r.stages[2].title, "HILLS");
  const auto lines = rl::LogCapture::Take();
  // The order is checked as well: the layout complaint comes before the one about the stages.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("layout = 5 is not a table"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("stage = 'all' is not a list of tables"), std::string::npos) << lines[1];
}

// A missing key is no mistake: the built-in value stands and nothing is logged.
TEST_F(DataRanges, MissingKeysUseTheDefaultsQuietly) {
  const RaceDef r = ReadRaceDef(Table("race.toml", "[layout]\n[[stage]]\nname = \"Village\"\n"));
  EXPECT_FLOAT_EQ(r.fuelCanSpacing, 260);
  EXPECT_FLOAT_EQ(r.stages[0].length, 3200);
  // A single stage out of six is not reported either, unlike a short vehicle list.
  EXPECT_TRUE(rl::LogCapture::Take().empty());
}

// The shipped tables are read with no complaint, so none of their values is replaced.
TEST_F(DataRanges, TheGamesOwnTablesAreAcceptedUnchanged) {
  // The macro gives the test folder, and the data folder is its neighbour. The real tables are
  // read here, so an edit to them that breaks a range fails this test.
  const fs::path data = fs::path(RIDGELINE_TEST_DIR) / ".." / "data";
  const auto players = ReadVehicleDefs(data / kVehiclesTable, VehicleList::Player);
  const auto computers = ReadVehicleDefs(data / kVehiclesTable, VehicleList::Computer);
  const auto characters = ReadCharacterDefs(data / kCharactersTable);
  const RaceDef race = ReadRaceDef(data / kRaceTable);
  EXPECT_EQ(players.size(), static_cast<size_t>(kPlayerVehicleCount));
  // Only a minimum is checked, since the number of computer vehicles may vary, whereas the other
  // three lists must have their exact size.
  EXPECT_GE(computers.size(), static_cast<size_t>(kMinComputerVehicles));
  EXPECT_EQ(characters.size(), static_cast<size_t>(kCharacterCount));
  EXPECT_EQ(race.stages.size(), static_cast<size_t>(kRaceSceneCount));
  // Each logged line becomes a failure of its own, so one run shows every rejected value in the
  // tables.
  for (const std::string& line : rl::LogCapture::Take()) ADD_FAILURE() << line;
}

TEST_F(DataRanges, MissingAndDamagedFilesGiveTheBuiltInValues) {
  // The file is not written first. The list still comes back with its full number of vehicles, and
  // being filled from nothing adds no "filling up" note, as the total of two lines below shows.
  EXPECT_EQ(ReadVehicleDefs(t / "absent.toml", VehicleList::Player).size(), static_cast<size_t>(kPlayerVehicleCount));
  // The missing bracket is a syntax error, so nothing in the file is used. The spacing of 0 after
  // it gets no range complaint; the line about the damage is the only one for this file.
  const RaceDef r = ReadRaceDef(Table("race.toml", "[layout\nfuel_can_spacing = 0\n"));
  EXPECT_FLOAT_EQ(r.fuelCanSpacing, 260);
  const auto lines = rl::LogCapture::Take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find((t / "absent.toml").string() + " is missing"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find((t / "race.toml").string() + " is damaged (line 1"), std::string::npos) << lines[1];
}

} // namespace
