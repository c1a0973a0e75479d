// The world of a race: the stage's pieces and race track with the start points (stages 1 to 5), or the
// tutorial's own course, and the bounds the manager's left-the-world check uses.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/pieces/ground_profile.h"
#include "content/pieces/race_track.h"
#include "content/race/race_build.h"
#include "content/tutorial/tutorial_course.h"
#include "content/race/start_scenery.h"
#include "content/stages/provisional_terrain.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "world/terrain/terrain_rules.h"

namespace race_build {

namespace {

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

// The tutorial drives its own hand-made course.
void BuildTutorialTrack(rl::Scene& s, const RaceBuild& b) {
  oyunici& race = ScreenOf(s).race;
  const tutorial_course::BuiltCourse course = tutorial_course::BuildCourse(s, tutorial_course::Course());
  race.trackStartX = course.startX;
  race.trackEndX = course.endX;
  race.trackFloorY = course.floorY;
  race._tutorialCoinAndFuelTank = course.coinAndFuelTank;
  race._4wdColliders = course.fourWdColliders;
  const glm::vec3 start = course.start + glm::vec3(0, 1.2f, 0);
  SetSpawns(s, race, start, b.race->laneDepth, start.y);
  race._qualityObject.insert(race._qualityObject.end(), course.cloudLayers.begin(), course.cloudLayers.end());
  rl::RenderSettings::Of(s).fogColor = course.fogColor;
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
    BuildTutorialTrack(s, b);
  } else {
    BuildStageTrack(s, b);
  }
}

// Every world brings its own cloud layers now; the step stays for the scene's region order.
void BuildClouds(rl::Scene&, const RaceBuild&) {}

} // namespace race_build
