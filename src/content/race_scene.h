#pragma once
// The race scenes: stages 1 to 5 ("Village", "Desert", "Hills", "Snow", "City") and the tutorial (6).
namespace rl {
class Engine;
class Scene;
} // namespace rl

void RegisterRaceScenes(rl::Engine& engine);
/// Builds race scene `number` (1 to 5 a stage, 6 the tutorial) into an empty scene.
void BuildRaceScene(rl::Scene& scene, int number);
