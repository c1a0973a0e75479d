// Reads the data files into Def structs, every number checked against what the game can build.
#include "content/data/loader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "content/data/data_reader.h"
#include "foundation/scene_names.h"
#include "platform/data_dir.h"
#include "platform/log.h"

namespace fs = std::filesystem;
using data_read::Range;
using data_read::Reader;

namespace {

// ---- what the game can build ----

struct VehicleNumber {
  // One row ties a key in the data file to the VehicleDef field it fills and the limits it must
  // keep.
  const char* key;
  // A pointer to member, so the single loop in ReadVehicle can write any of these fields through
  // d.*k.field.
  float VehicleDef::*field;
  Range range;
};

constexpr Range kCoins{0, 1e9};       // prices stay far below the largest balance a save holds
constexpr Range kWheelRadius{0.1, 3}; // metres; a tyre's tread blocks grow with its size
// Zero also serves as the lower limit when front_wheel_radius is read, so the marker passes the
// range check although no real wheel may be that small.
constexpr float kSameAsRear = 0;      // front_wheel_radius: the rear's

// ReadVehicle walks this table, so a new float setting needs only a field in VehicleDef and a row
// here. front_wheel_radius is read apart in ReadFrontWheel, because its allowed values are not one
// unbroken range.
constexpr VehicleNumber kVehicleNumbers[] = {
    {"kuvvet", &VehicleDef::kuvvet, {0, 1000}}, // body pitch torque
    // Radians per second: with the engine upgrades (+13.5) and an opponent's draw (+4.5) a wheel stays
    // below the 78 rad/s a body can turn in one physics step.
    {"MaxAngularVel", &VehicleDef::MaxAngularVel, {1, 60}},
    {"dynamicFrictionValue", &VehicleDef::dynamicFrictionValue, {0, 10}},
    {"benzin_hizi", &VehicleDef::benzin_hizi, {0, 100}}, // hundredths of the tank per step; 100 empties it in 2 s
    {"body_mass", &VehicleDef::bodyMass, {50, 50000}},   // kg
    {"wheel_mass", &VehicleDef::wheelMass, {1, 5000}},   // kg
    {"front_wheel_mass", &VehicleDef::frontWheelMass, {0, 5000}}, // kg; 0 = from wheel_mass
    {"wheel_radius", &VehicleDef::wheelRadius, kWheelRadius},
    {"wheel_base", &VehicleDef::wheelBase, {0.5, 10}}, // metres
    {"spring_hz", &VehicleDef::springHz, {0.1, 25}},   // at most half the 50 Hz physics step
    {"damping_ratio", &VehicleDef::dampingRatio, {0, 10}},
    {"suspension_travel", &VehicleDef::suspensionTravel, {0, 2}}, // metres
};

// The built-in stages in Race use the same numbers: 1 to 5 in order, then 1 again for the
// tutorial.
constexpr Range kPalette{1, 5};
constexpr Range kStageLength{200, 20000}; // metres; the ground is laid one metre at a time
constexpr Range kMaxSlope{1, 60};         // degrees, as the terrain builder takes them
// The upper end is 2^32 - 1, the largest value an unsigned 32-bit seed can hold.
constexpr Range kSeed{0, 4294967295.0};
constexpr Range kFuelCanSpacing{10, 20000}; // metres; at most 2,000 cans on the longest track
constexpr Range kLaneDepth{0, 10};          // metres

// ---- files ----

/// One data file's top table, or none (missing or damaged, and logged), with the name the log gives it.
struct Loaded {
  // Empty means "use the built-in values"; the readers below test it before they touch any key.
  std::optional<toml::table> table;
  // The full path once a file was found, or only the bare table name when the folder search
  // failed.
  std::string file;
};

// Turns a missing file or a syntax error into an empty table plus a log line, so callers have one
// case to handle instead of an exception.
Loaded Parse(const fs::path& path) {
  Loaded in{std::nullopt, path.string()};
  // With an error code passed in, the check returns false instead of throwing, so a path that
  // cannot be examined counts as missing, as does a folder.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    rl::Log("Content: " + in.file + " is missing; using built-in defaults.");
    return in;
  }
  try {
    // If the parser throws, this assignment never happens and the table stays empty, which is what
    // the return below relies on.
    in.table = toml::parse_file(in.file);
  } catch (const toml::parse_error& e) {
    const auto& at = e.source().begin;
    rl::Log("Content: " + in.file + " is damaged (line " + std::to_string(at.line) + ", column " +
            std::to_string(at.column) + "): " + std::string(e.description()) + "; using built-in defaults.");
  }
  return in;
}

// Looks the table up by name and hands the path to Parse. A failed search is logged here and a
// failed read in Parse, so either way the caller just gets an empty table.
Loaded FromDataFolder(const char* name) {
  std::string error;
  if (const auto path = rl::FindDataFile(name, error)) return Parse(*path);
  rl::Log("Content: " + error + "; using built-in defaults.");
  return {std::nullopt, name};
}

// Gives the log a position such as "vehicle[2]", counted from 0 as in the code, so that is the
// third entry in the file.
std::string Where(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

/// The tables of list `key`, at most `most` of them; logs what is not a table or past the limit.
std::vector<const toml::table*> Entries(const Reader& r, const toml::table& top, const char* key, int most) {
  // The pointers lead into `top`, so the result must not outlive the parsed table.
  std::vector<const toml::table*> out;
  const toml::array* list = r.Tables(top, key);
  if (!list) return out;
  for (size_t i = 0; i < list->size(); ++i) {
    const toml::node& n = *list->get(i);
    // Tested before the push, so the note appears only when there really is an extra entry: with a
    // limit of 11 and 12 entries it is written at index 11. Entries that are not tables use up
    // places too.
    if (out.size() == static_cast<size_t>(most)) {
      r.Note(&n, std::to_string(list->size()) + " entries in [[" + key + "]]; the game uses the first " +
                     std::to_string(most));
      break;
    }
    const toml::table* t = n.as_table();
    if (!t) r.Note(&n, Where(key, i) + " is not a table; using built-in values");
    // A bad entry is pushed as null rather than dropped, which keeps each index equal to the
    // position in the file. Callers must test for null.
    out.push_back(t);
  }
  return out;
}

// ---- vehicles and characters ----

void ReadFrontWheel(const Reader& r, const toml::table& t, const std::string& where, VehicleDef& d) {
  // Starts from the default, so the value compared below is either the default or one read from
  // the file.
  float front = d.frontWheelRadius;
  r.Number(t, where, "front_wheel_radius", {kSameAsRear, kWheelRadius.max}, front);
  // The first check accepts everything from 0 to 3, and this one cuts out the gap between 0 and
  // the smallest wheel. A value of 0.05 is noted and dropped, while 0 and 0.1 upwards are kept.
  if (front != kSameAsRear && front < kWheelRadius.min) {
    r.Note(t.get("front_wheel_radius"), where + ".front_wheel_radius = " + data_read::Plain(front) +
                                            " is out of range (0, or " + data_read::Plain(kWheelRadius.min) + ".." +
                                            data_read::Plain(kWheelRadius.max) + "); using the default " +
                                            data_read::Plain(d.frontWheelRadius));
    return;
  }
  d.frontWheelRadius = front;
}

// Begins with the defaults of VehicleDef and lays the file's values over them, so the result is
// complete even when the table holds few keys.
VehicleDef ReadVehicle(const Reader& r, const toml::table& t, const std::string& where) {
  VehicleDef d;
  d.name = "Vehicle";
  r.Text(t, where, "name", d.name);
  r.Text(t, where, "description", d.description);
  r.Number(t, where, "price", kCoins, d.price);
  r.Numbers(t, where, "upgrade_prices", kCoins, d.upgradePrices, 8);
  for (const auto& k : kVehicleNumbers) r.Number(t, where, k.key, k.range, d.*k.field);
  ReadFrontWheel(r, t, where, d);
  r.Text(t, where, "style", d.style);
  r.Colour(t, where, "body_color", d.bodyColor);
  r.Colour(t, where, "trim_color", d.trimColor);
  r.Colour(t, where, "accent_color", d.accentColor);
  return d;
}

// Also supplies the tail of a list that is too short: Vehicles takes the entries from the first
// free index on.
std::vector<VehicleDef> FallbackVehicles(bool computer) {
  // Only when the data file is missing: eleven plain jeeps that still drive.
  std::vector<VehicleDef> out(11);
  for (int i = 0; i < 11; ++i) {
    VehicleDef& d = out[static_cast<size_t>(i)];
    d.name = (computer ? "Rival " : "Vehicle ") + std::to_string(i + 1);
    d.price = i * 10000;
    // Prices rise with both the vehicle and the upgrade: 250 to 2,000 for the first vehicle, 2,750
    // to 22,000 for the eleventh.
    for (int k = 0; k < 8; ++k) d.upgradePrices[k] = (i + 1) * (k + 1) * 250;
    d.bodyMass = 900;
    d.wheelMass = 40;
    d.MaxAngularVel = 36 + 0.5f * static_cast<float>(i);
    // Over the eleven entries red climbs from 0.2 to 0.9 and blue falls from 0.8 to 0.2, so the
    // colours differ and stay within 0 to 1.
    d.bodyColor = {0.2f + 0.07f * static_cast<float>(i), 0.4f, 0.8f - 0.06f * static_cast<float>(i), 1};
  }
  return out;
}

// Both lists come from the same file, under [[vehicle]] and [[computer]]. The player list ends up
// with exactly eleven entries, the computer list with eleven to thirty-two.
std::vector<VehicleDef> Vehicles(const Loaded& in, VehicleList list) {
  const bool computer = list == VehicleList::Computer;
  const char* key = computer ? "computer" : "vehicle";
  std::vector<VehicleDef> out;
  if (in.table) {
    const Reader r(in.file);
    const auto entries = Entries(r, *in.table, key, computer ? kMaxComputerVehicles : kPlayerVehicleCount);
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i]) out.push_back(ReadVehicle(r, *entries[i], Where(key, i)));
    }
  }
  // Must not exceed the eleven entries FallbackVehicles makes, because the filling loop indexes
  // that list up to this number.
  const size_t least = computer ? kMinComputerVehicles : kPlayerVehicleCount;
  if (out.size() < least) {
    if (!out.empty()) rl::Log("Content: fewer than eleven entries in [[" + std::string(key) + "]]; filling up.");
    const auto fill = FallbackVehicles(computer);
    // Filling keeps the index: with nine entries read, places 9 and 10 become the fallback's tenth
    // and eleventh vehicles.
    for (size_t i = out.size(); i < least; ++i) out.push_back(fill[i]);
  }
  return out;
}

std::vector<CharacterDef> Characters(const Loaded& in) {
  std::vector<CharacterDef> out;
  if (in.table) {
    const Reader r(in.file);
    const auto entries = Entries(r, *in.table, "character", kCharacterCount);
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i]) continue;
      const toml::table& t = *entries[i];
      const std::string where = Where("character", i);
      CharacterDef c;
      c.name = "Driver";
      r.Text(t, where, "name", c.name);
      r.Text(t, where, "description", c.description);
      r.Number(t, where, "price", kCoins, c.price);
      r.Colour(t, where, "skin", c.skin);
      r.Colour(t, where, "shirt", c.shirt);
      r.Colour(t, where, "helmet", c.helmet);
      out.push_back(c);
    }
  }
  // Tops the list up to seven whatever was read. After five good entries it adds "Driver 6" and
  // "Driver 7".
  while (out.size() < static_cast<size_t>(kCharacterCount)) {
    CharacterDef c;
    c.name = "Driver " + std::to_string(out.size() + 1);
    out.push_back(c);
  }
  return out;
}

// ---- race scenes ----

constexpr const char* kStageTitles[kRaceSceneCount] = {"VILLAGE", "DESERT", "HILLS", "SNOW", "CITY", "TUTORIAL"};

// `out` already holds the built-in stage, so this only lays the file's values over it.
void ReadStage(const Reader& r, const toml::table& t, const std::string& where, StageDef& out) {
  r.Text(t, where, "name", out.name);
  r.Text(t, where, "title", out.title);
  r.Number(t, where, "palette", kPalette, out.palette);
  r.Number(t, where, "length", kStageLength, out.length);
  r.Number(t, where, "max_slope", kMaxSlope, out.maxSlope);
  r.Number(t, where, "seed", kSeed, out.seed);
}

// Builds all six stages from built-in values first and then overlays the file, so the list has six
// entries on every path. StageDefOf depends on that.
RaceDef Race(const Loaded& in) {
  RaceDef race;
  for (int i = 0; i < kRaceSceneCount; ++i) {
    StageDef st;
    st.name = scenes::kRaces[i];
    st.title = kStageTitles[i];
    st.palette = i < 5 ? i + 1 : 1;
    // Gives each scene its own seed: 11, 24, 37, 50, 63 and 76.
    st.seed = static_cast<uint32_t>(11 + i * 13);
    race.stages.push_back(st);
  }
  if (!in.table) return race;
  const toml::table& t = *in.table;
  const Reader r(in.file);
  if (const toml::table* prices = r.Table(t, "", "prices")) {
    r.Number(*prices, "prices", "nitro", kCoins, race.nitroPrice);
    r.Number(*prices, "prices", "magnet", kCoins, race.magnetPrice);
    r.Number(*prices, "prices", "four_wd", kCoins, race.fourWdPrice);
  }
  if (const toml::table* layout = r.Table(t, "", "layout")) {
    r.Number(*layout, "layout", "fuel_can_spacing", kFuelCanSpacing, race.fuelCanSpacing);
    r.Number(*layout, "layout", "lane_depth", kLaneDepth, race.laneDepth);
  }
  const auto stages = Entries(r, t, "stage", kRaceSceneCount);
  for (size_t i = 0; i < stages.size(); ++i) {
    // The index is safe because Entries returns at most six. A null entry, or a stage the file
    // does not list, keeps its built-in values.
    if (stages[i]) ReadStage(r, *stages[i], Where("stage", i), race.stages[i]);
  }
  return race;
}

// ---- main menu ----

constexpr Range kStageScene{1, 5};
constexpr size_t kLeastNames = 4; // the battle panel's row

MenuDef Menu(const Loaded& in) {
  MenuDef menu;
  if (!in.table) return menu;
  const toml::table& t = *in.table;
  const Reader r(in.file);
  if (const toml::table* locks = r.Table(t, "", "locks"))
    r.Numbers(*locks, "locks", "prices", kCoins, menu.lockPrices, 14);
  if (const toml::table* missions = r.Table(t, "", "missions"))
    r.Numbers(*missions, "missions", "scenes", kStageScene, menu.missionScenes, 18);
  if (const toml::table* names = r.Table(t, "", "names")) {
    const toml::array* list = (*names)["drivers"].as_array();
    // Names are gathered apart from the menu, so a list that proves too short leaves the built-in
    // names whole instead of mixing the two.
    std::vector<std::string> read;
    for (const toml::node& n : list ? *list : toml::array{}) {
      if (const auto* s = n.as_string())
        read.push_back(s->get());
      else
        r.Note(&n, "names.drivers: a name in double quotes, found something else; left out");
    }
    // All or nothing: three good names are noted and discarded, four or more replace the whole
    // built-in list. Without a list nothing is noted here.
    if (read.size() >= kLeastNames)
      menu.driverNames = std::move(read);
    else if (list)
      r.Note(list,
             "names.drivers: at least 4 names, found " + std::to_string(read.size()) + "; the built-in ones are used");
  }
  return menu;
}

} // namespace

std::vector<VehicleDef> ReadVehicleDefs(const fs::path& file, VehicleList list) { return Vehicles(Parse(file), list); }

std::vector<CharacterDef> ReadCharacterDefs(const fs::path& file) { return Characters(Parse(file)); }

RaceDef ReadRaceDef(const fs::path& file) { return Race(Parse(file)); }

MenuDef ReadMenuDef(const fs::path& file) { return Menu(Parse(file)); }

// The static is filled on the first call and kept, so later edits to the file are not seen during
// the run, and callers may hold on to the reference.
const MenuDef& MenuDefs() {
  static const MenuDef menu = Menu(FromDataFolder(kMenuTable));
  return menu;
}

const std::vector<VehicleDef>& PlayerVehicleDefs() {
  static const std::vector<VehicleDef> defs = Vehicles(FromDataFolder(kVehiclesTable), VehicleList::Player);
  return defs;
}

// Parses the vehicle file again, independently of PlayerVehicleDefs, so a missing file is logged
// once for each of the two lists.
const std::vector<VehicleDef>& ComputerVehicleDefs() {
  static const std::vector<VehicleDef> defs = Vehicles(FromDataFolder(kVehiclesTable), VehicleList::Computer);
  return defs;
}

const std::vector<CharacterDef>& CharacterDefs() {
  static const std::vector<CharacterDef> defs = Characters(FromDataFolder(kCharactersTable));
  return defs;
}

const RaceDef& RaceDefs() {
  static const RaceDef race = Race(FromDataFolder(kRaceTable));
  return race;
}

// Stage numbers start at 1 and the vector at 0. Number 0 is clamped to 1 and gives index 0; number
// 9 is clamped to 6 and gives index 5, the tutorial.
const StageDef& StageDefOf(int number) {
  const auto& stages = RaceDefs().stages;
  return stages[static_cast<size_t>(std::clamp(number, 1, static_cast<int>(stages.size())) - 1)];
}
