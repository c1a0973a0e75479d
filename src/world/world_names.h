#pragma once
// Layers, tags and object names the stage world's components look up. Kept here until they join the
// shared scene names.
#include <string_view>

namespace world_names {

// Layers.
inline constexpr int kVehicleLayer = 8;
inline constexpr int kTerrainLayer = 10;
inline constexpr int kSolidLayer = 13;    // ramps and bridge decks: solid, drawn over the ground
inline constexpr int kObstacleLayer = 17; // boxes and billets: fuel cans creep off them

// Tags.
inline constexpr std::string_view kTerrainTag = "zorvant";
inline constexpr std::string_view kLevelTag = "level";
inline constexpr std::string_view kFirstPieceTag = "ilkseviye";
inline constexpr std::string_view kLaneTag = "2ndWays";

// Object names and paths below a piece.
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kCarFollowCollider = "CarFollowCollider";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kBas = "bas";
inline constexpr std::string_view kGemsPath = "bas/Gems";
inline constexpr std::string_view kDestroyedObjectPath = "bas/DestroyedObject";

} // namespace world_names
