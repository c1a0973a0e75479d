// The world of a race: the stage's pieces and race track with the start points (stages 1 to 5), or the
// provisional strip with its clouds (the tutorial), and the bounds the manager's left-the-world check uses.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/pieces/ground_profile.h"
#include "content/pieces/race_track.h"
#include "content/race/race_build.h"
#include "content/race/start_scenery.h"
#include "content/stages/provisional_terrain.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "world/terrain/terrain_rules.h"

namespace race_build {

namespace {

// The provisional track's layout as its builder documents it: the start wall's face at x = -20, the start
// flat to x = 30, then `length` metres (at least 200) to the far wall's face.
constexpr float kTrackStart = -20;
constexpr float kStartFlatEnd = 30;
constexpr float kShortestTrack = 200;
constexpr float kBelowLowestGround = 30; // a chassis this far below the lowest ground has fallen out

// A single run never ends, and every placed piece may lean down by the tilt cap. Its floor allows a
// descent at that cap over this many metres, far longer than any run drives.
constexpr float kEndlessRun = 1.0e6f;
constexpr float kLongestSingleDescent = 5000;

void SetSpawns(rl::Scene& s, oyunici& race, const glm::vec3& start, float laneDepth, float battleY) {
  rl::GameObject& spawn1 = s.CreateObject(names::SpawnDot1);
  spawn1.transform().SetPosition(start);
  rl::GameObject& spawn3 = s.CreateObject(names::SpawnDot3);
  spawn3.transform().SetPosition(start + glm::vec3(-4, 0, laneDepth));
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& spot = s.CreateObject("SpawnBattle" + std::to_string(i + 1));
    spot.transform().SetPosition({-4.0f * i, battleY, laneDepth * i});
    race.spawn_battle[static_cast<size_t>(i)] = &spot;
  }
  race.ilk_pos = start;
}

/// The stretch of the provisional strip a run can use.
void SetStripBounds(oyunici& race, const TerrainOptions& terrain) {
  race.trackStartX = kTrackStart;
  race.trackEndX = kStartFlatEnd + std::max(kShortestTrack, terrain.length);
  float lowest = 0;
  for (float x = kTrackStart; x <= race.trackEndX; x += 5)
    lowest = std::min(lowest, ProvisionalTerrainHeight(terrain, x));
  race.trackFloorY = lowest - kBelowLowestGround;
}

/// How far a piece's ground can fall below its start: its own dips, or its whole length leaning down.
float DeepestFall(const PieceDef& piece, float leanDegrees) {
  const GroundProfile p = BuildGroundProfile(piece.features);
  return std::max(-p.LowestY(), 0.0f) + p.length() * std::sin(glm::radians(leanDegrees));
}

/// The stretch of a stage world a run can use. Race modes end at the finish piece of the longest layout,
/// laid from the first piece's end; a single run is endless.
void SetStageBounds(oyunici& race, const StageWorld& world, const StageWorldDef& def) {
  const GroundProfile first = BuildGroundProfile(def.first.features);
  const float firstX = world.firstPiece ? world.firstPiece->transform().position().x : world.start.x;
  race.trackStartX = firstX;
  if (!world::IsRace(world::ReadMode())) {
    race.trackEndX = kEndlessRun;
    race.trackFloorY = world.start.y + first.LowestY() -
                       kLongestSingleDescent * std::sin(glm::radians(world::kMaxPieceTilt)) - kBelowLowestGround;
    return;
  }
  float longest = 0, deepest = 0;
  for (const yapi& layout : def.layouts) {
    float length = 0, fall = 0;
    for (int index : layout.Tur1) {
      if (index < 0 || static_cast<size_t>(index) >= def.pieces.size()) continue;
      length += BuildGroundProfile(def.pieces[static_cast<size_t>(index)].features).length();
      fall += DeepestFall(def.pieces[static_cast<size_t>(index)], world::kMaxPieceTilt);
    }
    longest = std::max(longest, length);
    deepest = std::max(deepest, fall);
  }
  const GroundProfile finishGround = BuildGroundProfile(def.finish.features);
  race.trackEndX = firstX + first.length() + longest + finishGround.length();
  race.trackFloorY =
      world.start.y + first.LowestY() - deepest - std::max(-finishGround.LowestY(), 0.0f) - kBelowLowestGround;
}

void BuildStripTrack(rl::Scene& s, const RaceBuild& b) {
  oyunici& race = ScreenOf(s).race;
  BuildProvisionalTerrain(s, b.terrain);
  SetStripBounds(race, b.terrain);
  // The battle spots keep the strip's height at their own x.
  const glm::vec3 start = b.start();
  SetSpawns(s, race, start, b.race->laneDepth, start.y);
  for (int i = 0; i < 4; ++i) {
    const float x = -4.0f * i;
    race.spawn_battle[static_cast<size_t>(i)]->transform().SetPosition(
        {x, ProvisionalTerrainHeight(b.terrain, x) + 1.2f, b.race->laneDepth * i});
  }
}

void BuildStageTrack(rl::Scene& s, const RaceBuild& b) {
  oyunici& race = ScreenOf(s).race;
  const float laneDepth = b.race->laneDepth;
  const StageWorldDef def = LoadStageWorldDef(b.number);
  const StageWorld world = BuildStageWorld(s, def, laneDepth);
  const RaceTrack track = BuildRaceTrack(s, world, def, laneDepth);
  (void)track;
  BuildStartScenery(s, world, def);
  SetStageBounds(race, world, def);
  SetSpawns(s, race, world.start + glm::vec3(0, 1.2f, 0), laneDepth, world.start.y + 1.2f);
  race._qualityObject.insert(race._qualityObject.end(), world.cloudLayers.begin(), world.cloudLayers.end());
  rl::RenderSettings::Of(s).fogColor = world.fogColor;
}

} // namespace

void BuildTrack(rl::Scene& s, const RaceBuild& b) {
  if (b.tutorial()) {
    BuildStripTrack(s, b);
  } else {
    BuildStageTrack(s, b);
  }
}

void BuildClouds(rl::Scene& s, const RaceBuild& b) {
  if (!b.tutorial()) return; // a stage world brings its own cloud layers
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
