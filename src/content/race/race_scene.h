#pragma once
// The race scenes: stages 1 to 5 ("Village", "Desert", "Hills", "Snow", "City") and the tutorial (6),
// each built in named steps, one per region.
#include "content/scene_steps.h"

namespace rl {
class Engine;
class Scene;
} // namespace rl

void RegisterRaceScenes(rl::Engine& engine);
/// The steps that build race scene `number` (1 to 5 a stage, 6 the tutorial).
[[nodiscard]] SceneSteps RaceSceneSteps(int number);
/// Builds race scene `number` into an empty scene, all steps at once.
void BuildRaceScene(rl::Scene& scene, int number);
