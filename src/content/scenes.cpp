#include "content/scenes.h"

#include "content/start_scene.h"
#include "platform/engine.h"
#if __has_include("content/race_scene.h")
#include "content/race_scene.h"
#define RIDGELINE_HAS_RACE 1
#endif
#if __has_include("content/demo_scene.h")
#include "content/demo_scene.h"
#define RIDGELINE_HAS_DEMO 1
#endif

void RegisterAllScenes(rl::Engine& engine) {
  // The start menu stands in for the splash screen and the garage until those land.
  engine.RegisterScene(0, "Splash", BuildStartScene);
  engine.RegisterScene(7, "MainMenu", BuildStartScene);
#ifdef RIDGELINE_HAS_RACE
  RegisterRaceScenes(engine);
#endif
#ifdef RIDGELINE_HAS_DEMO
  engine.RegisterScene(100, "demo", BuildDemoScene);
#endif
}
