// The ridgeline program: command line, window, main loop and automation scripts.
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script_runner.h"
#include "app/timedemo.h"
#include "content/scenes.h"
#include "foundation/prefs.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/save_store.h"
#include "platform/time.h"

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 120.0f;

int StartScene(rl::Engine& engine, const rl::app::Options& o) {
  if (!o.scene) return 0;
  return engine.FindScene(*o.scene);
}

int RunLoop(rl::Engine& engine, rl::Display* display, const rl::app::Options& o) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  // Window events are read inside the frame, so a handler that loads a scene is deferred like any other;
  // closing the window is a quit request like the game's own.
  if (display) {
    engine.onInput = [&engine, display] {
      if (!display->PumpEvents()) engine.Quit();
    };
  }
  long frame = 0;
  while (!o.frames || frame < *o.frames) {
    float dt = kHeadlessFrameTime;
    if (display && !o.headless) {
      const auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    engine.Frame(dt);
    if (engine.quitRequested()) break;
    if (display) {
      display->UpdateAudio(*engine.activeScene());
      if (!o.headless) display->PaceFrame();
    }
    ++frame;
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto parsed = rl::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "ridgeline: %s\n%s", error.c_str(), rl::app::UsageText().c_str());
    return 2;
  }
  rl::app::Options o = *parsed;
  if (o.help) {
    std::printf("%s", rl::app::UsageText().c_str());
    return 0;
  }
  if (o.version) {
    std::printf("ridgeline %s\n", RIDGELINE_VERSION);
    return 0;
  }
  if (o.timedemo || o.script) o.headless = o.headless || o.timedemo;

  // The timedemo plays in a throw-away store so it never touches the player's progress.
  std::unique_ptr<rl::SaveStore> store =
      o.timedemo ? rl::SaveStore::OpenInMemory()
                 : std::make_unique<rl::SaveStore>(o.savePath ? std::filesystem::path(*o.savePath)
                                                              : rl::SaveStore::DefaultPath());
  prefs::Use(store.get());
  rl::Random::Seed(o.seed ? *o.seed : std::random_device{}());

  rl::Engine engine;
  RegisterAllScenes(engine);
  std::unique_ptr<rl::Display> display;
  if (o.timedemo) display = rl::app::OpenTimedemoDisplay(error);
  if (!display) display = rl::Display::Open(o.headless, error);
  if (!display) {
    if (!o.headless) {
      std::fprintf(stderr, "ridgeline: cannot open a window: %s\n", error.c_str());
      return 1;
    }
    rl::Log("Running without a renderer: " + error);
  }
  if (display) engine.onRender = [&](rl::Scene& s) { display->Render(s); };

  if (o.timedemo) return rl::app::RunTimedemo(engine, display.get());

  const int start = StartScene(engine, o);
  if (start < 0) {
    std::fprintf(stderr, "ridgeline: no scene '%s'\n", o.scene->c_str());
    return 2;
  }
  if (o.script) {
    rl::app::ScriptRunner runner;
    rl::app::ScriptContext context(engine, display.get(), kHeadlessFrameTime);
    if (o.scene) engine.LoadSceneNow(start);
    return runner.RunFile(*o.script, context);
  }
  engine.LoadSceneNow(start);
  return RunLoop(engine, display.get(), o);
}
