#pragma once
// A showcase of the presentation layer (not game content): every shape kind, fog, a particle system and
// every interface widget. Registered as "demo", build index 100.
#include "content/scene_steps.h"

/// The steps that build the demo scene.
[[nodiscard]] SceneSteps DemoSceneSteps();
void BuildDemoScene(rl::Scene& scene);
