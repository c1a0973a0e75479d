// The race scene's steps in build order, the data a build reads, and the registration of the six scenes.
#include "content/race/race_scene.h"

#include <algorithm>
#include <utility>

#include "content/data/loader.h"
#include "content/race/race_build.h"
#include "content/race/world_settings.h"
#include "content/replay/ghost_build.h"
#include "content/splash/services_object.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "race/oyunici_class.h"

namespace race_build {

RaceBuild ReadRaceBuild(int number) {
  RaceBuild b;
  b.number = number;
  b.race = &RaceDefs();
  b.stage = &StageDefOf(number);
  b.terrain.length = b.stage->length;
  b.terrain.maxSlopeDegrees = b.stage->maxSlope;
  b.terrain.seed = b.stage->seed;
  b.terrain.stage = std::clamp(b.stage->palette, 1, 5);
  return b;
}

// The services object is kept from the splash; a race opened first (from the command line or a test)
// makes its own.
void BuildRaceServices(rl::Scene& s, const RaceBuild&) { (void)BuildServices(s); }

Screen ScreenOf(rl::Scene& s) {
  rl::GameObject& canvas = *s.Find(names::Canvas);
  return Screen{s, canvas, *canvas.GetComponent<oyunici>(), &canvas.transform()};
}

} // namespace race_build

SceneSteps RaceSceneSteps(int number) {
  using Region = void (*)(rl::Scene&, const race_build::RaceBuild&);
  // The manager first, so it sets the run up before the vehicles it hides ever wake; the track before the
  // end panels, whose result boards its finish line takes.
  static constexpr std::pair<const char*, Region> kRegions[] = {{"services", race_build::BuildRaceServices},
                                                                {"manager", race_build::BuildManager},
                                                                {"hud", race_build::BuildHud},
                                                                {"stunts", race_build::BuildStunts},
                                                                {"controls", race_build::BuildControls},
                                                                {"panels", race_build::BuildPanels},
                                                                {"track", race_build::BuildTrack},
                                                                {"end panels", race_build::BuildEndPanels},
                                                                {"reward popups", race_build::BuildRewardPopups},
                                                                {"pause", race_build::BuildPause},
                                                                {"cover", race_build::BuildCover},
                                                                {"button sounds", race_build::BindButtonSounds},
                                                                {"sounds", race_build::BuildSounds},
                                                                {"vehicles", race_build::BuildVehicles},
                                                                {"ghost", race_build::BuildGhost},
                                                                {"pickups", race_build::BuildPickups},
                                                                {"clouds", race_build::BuildClouds},
                                                                {"cameras", race_build::BuildCameras}};
  SceneSteps steps;
  for (const auto& [name, region] : kRegions) {
    steps.push_back({name, [number, region](rl::Scene& s) { region(s, race_build::ReadRaceBuild(number)); }});
  }
  steps.push_back({"world settings", ApplyRaceWorldSettings});
  return steps;
}

void BuildRaceScene(rl::Scene& scene, int number) { RunSteps(scene, RaceSceneSteps(number)); }

void RegisterRaceScenes(rl::Engine& engine) {
  for (int i = 1; i <= 6; ++i) engine.RegisterScene(i, scenes::kRaces[i - 1], StepsBuilder(RaceSceneSteps(i)));
}
