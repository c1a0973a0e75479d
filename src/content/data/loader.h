#pragma once
// The one reader of the data files: vehicles.toml, characters.toml and race.toml from the data folder
// become Def structs, read once on first use. A missing or damaged file is logged and built-in values
// stand in, so a scene always builds; so does every value the game cannot build (see loader.cpp).
#include <array>
#include <filesystem>
#include <vector>

#include "content/data/defs.h"

inline constexpr const char* kVehiclesTable = "vehicles.toml";
inline constexpr const char* kCharactersTable = "characters.toml";
inline constexpr const char* kRaceTable = "race.toml";
inline constexpr const char* kMenuTable = "menu.toml";
/// The tables every game run reads.
inline constexpr std::array<const char*, 4> kDataTables{kVehiclesTable, kCharactersTable, kRaceTable, kMenuTable};

// How many entries of each list the game uses; extra entries are left out with a log line.
inline constexpr int kPlayerVehicleCount = 11;  // the garage, index 0 to 10
inline constexpr int kMinComputerVehicles = 11; // opponents are drawn from index 0 to 10
inline constexpr int kMaxComputerVehicles = 32; // every one is built into every race scene
inline constexpr int kCharacterCount = 7;
inline constexpr int kRaceSceneCount = 6; // stages 1 to 5, then the tutorial

/// The eleven player vehicles (index 0 to 10).
[[nodiscard]] const std::vector<VehicleDef>& PlayerVehicleDefs();
/// Eleven to kMaxComputerVehicles computer vehicles.
[[nodiscard]] const std::vector<VehicleDef>& ComputerVehicleDefs();
/// The seven characters.
[[nodiscard]] const std::vector<CharacterDef>& CharacterDefs();
/// Shop prices, layout and the six race scenes' stages.
[[nodiscard]] const RaceDef& RaceDefs();
/// The main menu's prices, mission stages and names.
[[nodiscard]] const MenuDef& MenuDefs();
/// Race scene `number`'s stage: 1 to 5 the stages, 6 the tutorial; other numbers are clamped into that.
[[nodiscard]] const StageDef& StageDefOf(int number);

// The same reads from a file given by path, afresh and with the same checks and log lines (tests, tools).
enum class VehicleList { Player, Computer };
[[nodiscard]] std::vector<VehicleDef> ReadVehicleDefs(const std::filesystem::path& file, VehicleList list);
[[nodiscard]] std::vector<CharacterDef> ReadCharacterDefs(const std::filesystem::path& file);
[[nodiscard]] RaceDef ReadRaceDef(const std::filesystem::path& file);
[[nodiscard]] MenuDef ReadMenuDef(const std::filesystem::path& file);
