#include "content/scenes.h"

#include "content/demo_scene.h"
#include "content/menu/start_scene.h"
#include "content/race/race_scene.h"
#include "content/splash/splash_scene.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"

void RegisterAllScenes(rl::Engine& engine) {
  engine.RegisterScene(0, scenes::Splash, SplashSceneBuilder());
  // The start menu stands in for the garage until it lands.
  engine.RegisterScene(std::string(scenes::MainMenu), StepsBuilder(StartSceneSteps()));
  RegisterRaceScenes(engine);
  engine.RegisterScene(100, "demo", BuildDemoScene);
}
