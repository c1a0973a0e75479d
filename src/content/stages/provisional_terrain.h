#pragma once
// A drivable hilly track for races until the stage terrain builders lay their pieces.
#include <cstdint>

namespace rl {
class Scene;
class GameObject;
} // namespace rl

struct TerrainOptions {
  float length = 3200; // metres of track after the start flat
  float maxSlopeDegrees = 30;
  uint32_t seed = 1;
  int stage = 1; // 1 to 5 picks the palette (village, desert, hills, snow, city)
};

/// Builds the ground under an object tagged "level": chain colliders on layer 10 tagged "zorvant", with
/// a flat start from x = -20 to 30, a wall at each end, and the drawn ground, sky and hills behind it.
rl::GameObject& BuildProvisionalTerrain(rl::Scene& scene, const TerrainOptions& options);
/// Ground height at x on the track built with these options (for placing things on it).
float ProvisionalTerrainHeight(const TerrainOptions& options, float x);
