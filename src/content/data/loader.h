#pragma once
// The one reader of the data files: data/vehicles.toml, data/characters.toml and data/race.toml become
// Def structs, read once on first use. A missing or damaged file is logged and built-in values stand in,
// so a scene always builds.
#include <vector>

#include "content/data/defs.h"

/// The eleven player vehicles (index 0 to 10).
[[nodiscard]] const std::vector<VehicleDef>& PlayerVehicleDefs();
/// At least eleven computer vehicles.
[[nodiscard]] const std::vector<VehicleDef>& ComputerVehicleDefs();
/// The seven characters.
[[nodiscard]] const std::vector<CharacterDef>& CharacterDefs();
/// Shop prices, layout and the six race scenes' stages.
[[nodiscard]] const RaceDef& RaceDefs();
/// Race scene `number`'s stage: 1 to 5 the stages, 6 the tutorial; other numbers are clamped into that.
[[nodiscard]] const StageDef& StageDefOf(int number);
