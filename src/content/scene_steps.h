#pragma once
// A scene builder as named steps, one per region of the scene, run in order. Each step finds what earlier
// steps made through the scene (by the names in foundation/scene_names.h), so the steps can also be run
// one per frame while a loading screen draws.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

struct SceneStep {
  std::string name;
  std::function<void(rl::Scene&)> run;
};
using SceneSteps = std::vector<SceneStep>;

/// Runs every step on `scene`, in order.
void RunSteps(rl::Scene& scene, const SceneSteps& steps);
/// The engine's builder for a scene made of `steps`.
[[nodiscard]] rl::SceneBuilder StepsBuilder(SceneSteps steps);
