#pragma once
// Scene 0, the game's first screen: the services, then the splash's title and its progress slider.
#include "platform/engine.h"

[[nodiscard]] rl::SceneBuilder SplashSceneBuilder();
