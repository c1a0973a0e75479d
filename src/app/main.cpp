// The ridgeline program: command line, window, main loop and automation scripts.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/data_check.h"
#include "app/icon_render.h"
#include "app/man_page.h"
#include "app/options.h"
#include "app/replay_viewer.h"
#include "app/replays.h"
#include "app/screenshot.h"
#include "app/script_runner.h"
#include "app/timedemo.h"
#include "app/window_settings.h"
#include "content/replay/replay_playback.h"
#include "content/scenes.h"
#include "foundation/dev_mode.h"
#include "foundation/prefs.h"
#include "platform/data_dir.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/replay.h"
#include "platform/save_store.h"
#include "platform/time.h"
#include "services/desktop_ads.h"

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 120.0f;
constexpr int kWindowIconSize = 64;

int RunLoop(rl::Engine& engine, rl::Display* display, const rl::app::Options& o, rl::app::GameReplays* replays) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // Window events are read inside the frame, so a handler that loads a scene is deferred like any other;
  // closing the window is a quit request like the game's own.
  if (display) {
    engine.onInput = [&engine, display] {
      if (!display->PumpEvents()) engine.Quit();
    };
  }
  rl::app::ScreenshotTaker screenshots;
  rl::FrameTicks ticks; // whole ticks, so that a replay stores each step in a fraction of a byte
  long frame = 0;
  while (!o.frames || frame < *o.frames) {
    float dt = kHeadlessFrameTime;
    if (display && !o.headless) dt = ticks.Step(std::chrono::duration<double>(Clock::now() - start).count());
    engine.Frame(dt);
    if (engine.quitRequested()) break;
    if (auto watch = replays ? replays->AfterFrame() : std::nullopt; watch && display && !o.headless) {
      if (!rl::app::ViewReplay(engine, *display, *watch)) break;
      engine.LoadSceneNow("MainMenu");
    }
    if (display) {
      display->UpdateAudio(*engine.activeScene());
      screenshots.Update(*display, *engine.activeScene(), std::chrono::duration<double>(Clock::now() - start).count());
      if (!o.headless) display->PaceFrame();
    }
    ++frame;
  }
  return 0;
}

int RenderIconFile(const rl::app::Options::IconRequest& r) {
  rl::FrameCapture icon;
  std::string error;
  if (!rl::app::RenderIcon(r.size, icon, error) || !rl::app::SavePng(icon, r.file, error)) {
    std::fprintf(stderr, "ridgeline: cannot draw the icon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

/// The data folder checked and named on the log; false (and a message) when the game cannot use it.
bool UsableData() {
  std::string error;
  if (!rl::app::CheckDataFolder(rl::DataSearch(), error)) {
    std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
    return false;
  }
  const auto folder = rl::DataFolder();
  for (const rl::DataFolderCandidate& c : rl::DataSearch()) {
    if (c.folder == folder) {
      rl::Log("Data folder: " + c.folder.string() + " (" + c.origin + ")");
      break;
    }
  }
  return true;
}

/// The game window where the player left it, with the game's icon.
std::unique_ptr<rl::Display> OpenWindow(std::string& error) {
  auto display =
      rl::Display::Open(rl::app::WindowOptions(rl::app::LoadWindowSettings(rl::app::WindowSettingsFile())), error);
  rl::FrameCapture icon;
  std::string iconError;
  if (display && rl::app::RenderIcon(kWindowIconSize, icon, iconError)) display->SetIcon(icon);
  return display;
}

/// `--replay FILE`: headless to its end with the figures printed, or in the viewer. The player's saved
/// progress is never opened: the run reads its own values, in memory.
int PlayReplayFile(const rl::app::Options& o, std::string& error) {
  rl::ReplayError readError;
  const auto replay = rl::LoadReplayFile(*o.replay, readError);
  if (!replay) {
    std::fprintf(stderr, "ridgeline: %s\n", readError.message.c_str());
    return 1;
  }
  if (const std::string why = ReplayUnplayable(*replay, *o.replay); !why.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", why.c_str());
    return 1;
  }
  if (o.headless) return rl::app::PrintReplayRun(*replay, *o.replay);
  std::unique_ptr<rl::Display> display = OpenWindow(error);
  if (!display) {
    std::fprintf(stderr, "ridgeline: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  rl::Engine engine;
  RegisterAllScenes(engine);
  rl::app::ViewReplay(engine, *display, *replay);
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
  rl::DataSearchInputs search = rl::DataSearchInputs::ForThisProgram();
  if (o.dataDir) search.commandLine = *o.dataDir;
  rl::UseDataSearch(search);
  if (o.help) {
    std::printf("%s", rl::app::UsageText().c_str());
    return 0;
  }
  if (o.version) {
    std::printf("ridgeline %s\n", RIDGELINE_VERSION);
    return 0;
  }
  if (o.manPage) {
    std::printf("%s", rl::app::ManPage().c_str());
    return 0;
  }
  if (o.renderIcon) return RenderIconFile(*o.renderIcon);

  // Before the saved progress is opened: a broken installation must leave the player's files alone.
  if (!UsableData()) return 1;
  if (o.replay) return PlayReplayFile(o, error);
  if (o.timedemo || o.script) o.headless = o.headless || o.timedemo;

  // The timedemo plays in a throw-away store so it never touches the player's progress.
  std::unique_ptr<rl::SaveStore> store =
      o.timedemo ? rl::SaveStore::OpenInMemory()
                 : std::make_unique<rl::SaveStore>(o.savePath ? std::filesystem::path(*o.savePath)
                                                              : rl::SaveStore::DefaultPath());
  prefs::Use(store.get());
  dev_mode::Set(o.dev);
  // The timedemo's run is the same every time, props included, so that two builds draw the same frames.
  constexpr uint32_t kTimedemoSeed = 1;
  rl::Random::Seed(o.seed ? *o.seed : o.timedemo ? kTimedemoSeed : std::random_device{}());

  rl::Engine engine;
  RegisterAllScenes(engine);
  // A player at a window sees the advertisement cards; headless runs skip them unless a script asks.
  DesktopAds::showCards = !o.headless && !o.timedemo;
  std::unique_ptr<rl::Display> display;
  if (o.timedemo) display = rl::app::OpenTimedemoDisplay(error);
  if (!display) display = o.headless ? rl::Display::Open(true, error) : OpenWindow(error);
  if (!display) {
    if (!o.headless) {
      std::fprintf(stderr, "ridgeline: cannot open a window: %s\n", error.c_str());
      return 1;
    }
    rl::Log("Running without a renderer: " + error);
  }
  if (display) engine.onRender = [&](rl::Scene& s) { display->Render(s); };

  if (o.timedemo) return rl::app::RunTimedemo(engine, display.get());

  const std::string start = o.scene ? *o.scene : "0";
  if (!engine.HasScene(start)) {
    std::fprintf(stderr, "ridgeline: no scene '%s'\n", start.c_str());
    return 2;
  }
  if (o.script) {
    rl::app::ScriptRunner runner;
    rl::app::ScriptContext context(engine, display.get(), kHeadlessFrameTime);
    if (o.scene) engine.LoadSceneNow(start);
    return runner.RunFile(*o.script, context);
  }
  rl::app::GameReplays replays(
      engine, rl::app::ReplaysFolder(store->file().empty() ? rl::SaveStore::DefaultPath() : store->file()));
  engine.LoadSceneNow(start);
  const int status = RunLoop(engine, display.get(), o, &replays);
  replays.Finish();
  if (display && !o.headless) rl::app::SaveWindowSettings(rl::app::WindowSettingsFile(), display->windowState());
  return status;
}
