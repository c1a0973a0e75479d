/*
 * Fills the engine's scene table: the splash takes index 0 and the demo 100, while the main menu
 * is registered by name, built from its steps.
 */
#include "content/scenes.h"

#include "content/demo_scene.h"
#include "content/menu/menu_scene.h"
#include "content/race/race_scene.h"
#include "content/splash/splash_scene.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"

void RegisterAllScenes(rl::Engine& engine) {
  engine.RegisterScene(0, scenes::Splash, SplashSceneBuilder());
  engine.RegisterScene(std::string(scenes::MainMenu), StepsBuilder(MainMenuSceneSteps()));
  RegisterRaceScenes(engine);
  engine.RegisterScene(100, "demo", BuildDemoScene);
}
