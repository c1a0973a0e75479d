/*
 * Turns a list of steps into one builder that owns them and runs them in order.
 */
#include "content/scene_steps.h"

#include <utility>

void RunSteps(rl::Scene& scene, const SceneSteps& steps) {
  for (const SceneStep& step : steps) step.run(scene);
}

rl::SceneBuilder StepsBuilder(SceneSteps steps) {
  return [steps = std::move(steps)](rl::Scene& scene) { RunSteps(scene, steps); };
}
