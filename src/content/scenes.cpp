#include "content/scenes.h"

#include "content/demo_scene.h"
#include "content/menu/menu_scene.h"
#include "content/race/race_scene.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"

void RegisterAllScenes(rl::Engine& engine) {
  // The game opens on the main menu until the splash screen lands.
  engine.RegisterScene(0, scenes::Splash, StepsBuilder(MainMenuSceneSteps()));
  engine.RegisterScene(std::string(scenes::MainMenu), StepsBuilder(MainMenuSceneSteps()));
  RegisterRaceScenes(engine);
  engine.RegisterScene(100, "demo", BuildDemoScene);
}
