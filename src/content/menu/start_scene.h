#pragma once
// The provisional start scene: pick a mode, a vehicle and a stage, or play the tutorial. It stands in for
// the splash screen and the garage until those land.
#include "content/scene_steps.h"

/// The steps that build the start scene.
[[nodiscard]] SceneSteps StartSceneSteps();
void BuildStartScene(rl::Scene& scene);
