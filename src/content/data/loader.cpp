// Reads the data files into Def structs. One search for the data folder serves every file.
#include "content/data/loader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "foundation/scene_names.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

// The folders looked in, in order: the source tree's data/ (a build in the checkout), then data/ beside
// the program and up to two folders above it, then the working folder's data/.
std::optional<fs::path> FindDataFile(std::string_view file) {
  std::vector<fs::path> dirs;
#ifdef RIDGELINE_DATA_DIR
  dirs.emplace_back(RIDGELINE_DATA_DIR);
#endif
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    dirs.push_back(exe.parent_path() / "data");
    dirs.push_back(exe.parent_path().parent_path() / "data");
    dirs.push_back(exe.parent_path().parent_path().parent_path() / "data");
  }
  dirs.push_back(fs::current_path(ec) / "data");
  for (const fs::path& d : dirs) {
    if (fs::is_regular_file(d / file, ec)) return d / file;
  }
  return std::nullopt;
}

std::optional<toml::table> LoadTable(std::string_view file) {
  const auto path = FindDataFile(file);
  if (!path) {
    rl::Log("Content: data/" + std::string(file) + " not found; using built-in defaults.");
    return std::nullopt;
  }
  try {
    return toml::parse_file(path->string());
  } catch (const toml::parse_error& e) {
    rl::Log("Content: " + std::string(file) + ": " + std::string(e.description()) + "; using built-in defaults.");
    return std::nullopt;
  }
}

void ReadColor(const toml::table& t, const char* key, rl::Color& out) {
  const toml::array* a = t[key].as_array();
  if (!a || a->size() < 3) return;
  for (size_t i = 0; i < 3; ++i) out[static_cast<int>(i)] = static_cast<float>(a->get(i)->value_or(0.0));
  out.a = a->size() > 3 ? static_cast<float>(a->get(3)->value_or(1.0)) : 1.0f;
}

void ReadFloat(const toml::table& t, const char* key, float& out) {
  if (auto v = t[key].value<double>()) out = static_cast<float>(*v);
}

// ---- vehicles and characters ----

VehicleDef ReadVehicle(const toml::table& t) {
  VehicleDef d;
  d.name = t["name"].value_or(std::string("Vehicle"));
  d.description = t["description"].value_or(std::string());
  d.price = t["price"].value_or(0);
  if (const toml::array* a = t["upgrade_prices"].as_array()) {
    for (size_t i = 0; i < 8 && i < a->size(); ++i) d.upgradePrices[i] = static_cast<int>(a->get(i)->value_or(0));
  }
  ReadFloat(t, "kuvvet", d.kuvvet);
  ReadFloat(t, "MaxAngularVel", d.MaxAngularVel);
  ReadFloat(t, "dynamicFrictionValue", d.dynamicFrictionValue);
  ReadFloat(t, "benzin_hizi", d.benzin_hizi);
  ReadFloat(t, "body_mass", d.bodyMass);
  ReadFloat(t, "wheel_mass", d.wheelMass);
  ReadFloat(t, "wheel_radius", d.wheelRadius);
  ReadFloat(t, "front_wheel_radius", d.frontWheelRadius);
  ReadFloat(t, "wheel_base", d.wheelBase);
  ReadFloat(t, "spring_hz", d.springHz);
  ReadFloat(t, "damping_ratio", d.dampingRatio);
  ReadFloat(t, "suspension_travel", d.suspensionTravel);
  d.style = t["style"].value_or(std::string("jeep"));
  ReadColor(t, "body_color", d.bodyColor);
  ReadColor(t, "trim_color", d.trimColor);
  ReadColor(t, "accent_color", d.accentColor);
  return d;
}

std::vector<VehicleDef> FallbackVehicles(bool computer) {
  // Only when the data file is missing: eleven plain jeeps that still drive.
  std::vector<VehicleDef> out(11);
  for (int i = 0; i < 11; ++i) {
    VehicleDef& d = out[static_cast<size_t>(i)];
    d.name = (computer ? "Rival " : "Vehicle ") + std::to_string(i + 1);
    d.price = i * 10000;
    for (int k = 0; k < 8; ++k) d.upgradePrices[k] = (i + 1) * (k + 1) * 250;
    d.bodyMass = 900;
    d.wheelMass = 40;
    d.MaxAngularVel = 36 + 0.5f * static_cast<float>(i);
    d.bodyColor = {0.2f + 0.07f * static_cast<float>(i), 0.4f, 0.8f - 0.06f * static_cast<float>(i), 1};
  }
  return out;
}

std::vector<VehicleDef> LoadVehicles(const char* arrayName) {
  std::vector<VehicleDef> out;
  if (auto table = LoadTable("vehicles.toml")) {
    if (const toml::array* list = (*table)[arrayName].as_array()) {
      for (const toml::node& n : *list) {
        if (const toml::table* t = n.as_table()) out.push_back(ReadVehicle(*t));
      }
    }
  }
  const bool computer = std::string_view(arrayName) == "computer";
  if (out.size() < 11) {
    if (!out.empty()) rl::Log(std::string("Content: fewer than eleven entries in [[") + arrayName + "]]; filling up.");
    const auto fill = FallbackVehicles(computer);
    for (size_t i = out.size(); i < 11; ++i) out.push_back(fill[i]);
  }
  return out;
}

std::vector<CharacterDef> LoadCharacters() {
  std::vector<CharacterDef> out;
  if (auto table = LoadTable("characters.toml")) {
    if (const toml::array* list = (*table)["character"].as_array()) {
      for (const toml::node& n : *list) {
        const toml::table* t = n.as_table();
        if (!t) continue;
        CharacterDef c;
        c.name = (*t)["name"].value_or(std::string("Driver"));
        c.description = (*t)["description"].value_or(std::string());
        c.price = (*t)["price"].value_or(0);
        ReadColor(*t, "skin", c.skin);
        ReadColor(*t, "shirt", c.shirt);
        ReadColor(*t, "helmet", c.helmet);
        out.push_back(c);
      }
    }
  }
  while (out.size() < 7) {
    CharacterDef c;
    c.name = "Driver " + std::to_string(out.size() + 1);
    out.push_back(c);
  }
  return out;
}

// ---- race scenes ----

constexpr const char* kStageTitles[6] = {"VILLAGE", "DESERT", "HILLS", "SNOW", "CITY", "TUTORIAL"};

RaceDef LoadRace() {
  RaceDef r;
  for (int i = 0; i < 6; ++i) {
    StageDef st;
    st.name = scenes::kRaces[i];
    st.title = kStageTitles[i];
    st.palette = i < 5 ? i + 1 : 1;
    st.seed = static_cast<uint32_t>(11 + i * 13);
    r.stages.push_back(st);
  }
  const auto table = LoadTable("race.toml");
  if (!table) return r;
  const toml::table& t = *table;
  r.nitroPrice = t["prices"]["nitro"].value_or(r.nitroPrice);
  r.magnetPrice = t["prices"]["magnet"].value_or(r.magnetPrice);
  r.fourWdPrice = t["prices"]["four_wd"].value_or(r.fourWdPrice);
  r.fuelCanSpacing = t["layout"]["fuel_can_spacing"].value_or(r.fuelCanSpacing);
  r.laneDepth = t["layout"]["lane_depth"].value_or(r.laneDepth);
  if (const toml::array* stages = t["stage"].as_array()) {
    for (size_t i = 0; i < stages->size() && i < r.stages.size(); ++i) {
      const toml::table* st = (*stages)[i].as_table();
      if (!st) continue;
      StageDef& out = r.stages[i];
      out.name = (*st)["name"].value_or(out.name);
      out.title = (*st)["title"].value_or(out.title);
      out.palette = (*st)["palette"].value_or(out.palette);
      out.length = (*st)["length"].value_or(out.length);
      out.maxSlope = (*st)["max_slope"].value_or(out.maxSlope);
      out.seed = static_cast<uint32_t>((*st)["seed"].value_or(static_cast<int64_t>(out.seed)));
    }
  }
  return r;
}

} // namespace

const std::vector<VehicleDef>& PlayerVehicleDefs() {
  static const std::vector<VehicleDef> defs = LoadVehicles("vehicle");
  return defs;
}

const std::vector<VehicleDef>& ComputerVehicleDefs() {
  static const std::vector<VehicleDef> defs = LoadVehicles("computer");
  return defs;
}

const std::vector<CharacterDef>& CharacterDefs() {
  static const std::vector<CharacterDef> defs = LoadCharacters();
  return defs;
}

const RaceDef& RaceDefs() {
  static const RaceDef race = LoadRace();
  return race;
}

const StageDef& StageDefOf(int number) {
  const auto& stages = RaceDefs().stages;
  return stages[static_cast<size_t>(std::clamp(number, 1, static_cast<int>(stages.size())) - 1)];
}
