// The world of a race: the track with its start points, and the cloud layers the quality switch hides.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/race/race_build.h"
#include "content/stages/provisional_terrain.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"

namespace race_build {

namespace {

// The provisional track's layout as its builder documents it: the start wall's face at x = -20, the start
// flat to x = 30, then `length` metres (at least 200) to the far wall's face.
constexpr float kTrackStart = -20;
constexpr float kStartFlatEnd = 30;
constexpr float kShortestTrack = 200;
constexpr float kBelowLowestGround = 30; // a chassis this far below the lowest ground has fallen out

/// The stretch of world a run can use, for the manager's left-the-world check.
void SetTrackBounds(oyunici& race, const TerrainOptions& terrain) {
  race.trackStartX = kTrackStart;
  race.trackEndX = kStartFlatEnd + std::max(kShortestTrack, terrain.length);
  float lowest = 0;
  for (float x = kTrackStart; x <= race.trackEndX; x += 5)
    lowest = std::min(lowest, ProvisionalTerrainHeight(terrain, x));
  race.trackFloorY = lowest - kBelowLowestGround;
}

} // namespace

void BuildTrack(rl::Scene& s, const RaceBuild& b) {
  oyunici& race = ScreenOf(s).race;
  BuildProvisionalTerrain(s, b.terrain);
  SetTrackBounds(race, b.terrain);
  const glm::vec3 start = b.start();
  rl::GameObject& spawn1 = s.CreateObject(names::SpawnDot1);
  spawn1.transform().SetPosition(start);
  rl::GameObject& spawn3 = s.CreateObject(names::SpawnDot3);
  spawn3.transform().SetPosition(start + glm::vec3(-4, 0, b.race->laneDepth));
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& spot = s.CreateObject("SpawnBattle" + std::to_string(i + 1));
    const float x = -4.0f * i;
    spot.transform().SetPosition({x, ProvisionalTerrainHeight(b.terrain, x) + 1.2f, b.race->laneDepth * i});
    race.spawn_battle[static_cast<size_t>(i)] = &spot;
  }
  race.ilk_pos = start;
}

void BuildClouds(rl::Scene& s, const RaceBuild& b) {
  oyunici& race = ScreenOf(s).race;
  const float length = b.terrain.length;
  rl::GameObject& clouds = s.CreateObject("Clouds");
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& layer = s.CreateObject("CloudLayer" + std::to_string(i), &clouds.transform());
    const float z = 70.0f + i * 30.0f;
    for (float x = -60; x < length + 200; x += 90 + i * 35.0f) {
      rl::GameObject& cloud = s.CreateObject("Cloud", &layer.transform());
      const float lift = 14 + 10 * std::sin(x * 0.013f + i) + i * 6;
      cloud.transform().SetPosition({x + i * 17.0f, lift, z});
      for (int puff = 0; puff < 3; ++puff) {
        rl::GameObject& p = s.CreateObject("Puff", &cloud.transform());
        p.transform().SetLocalPosition({(puff - 1) * 4.5f, puff == 1 ? 1.6f : 0, 0});
        auto& shape = p.AddComponent<rl::ShapeRenderer>();
        shape.SetCircle(puff == 1 ? 9.0f : 6.5f);
        shape.color = {1, 1, 1, 0.78f - i * 0.1f};
        shape.sortingOrder = -10;
      }
    }
    race._qualityObject.push_back(&layer);
  }
}

} // namespace race_build
