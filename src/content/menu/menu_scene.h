#pragma once
// The "MainMenu" scene: the garage on its stand, the menu panels and the launch overlay.
#include "content/scene_steps.h"

/// The steps that build the main menu scene, one per region.
[[nodiscard]] SceneSteps MainMenuSceneSteps();
