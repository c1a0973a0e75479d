/*
 * Measures the game's speed by playing the same run of stage 1 with a fixed time step and timing
 * it against the wall clock. OpenTimedemoDisplay prepares a display, and RunTimedemo resets the
 * preferences, loads the stage, starts the run through messages to the Canvas and steps the
 * engine. Frames after the warm-up are summed in one Totals, and a second one takes extra frames
 * with profiling on; the report draws on both. Stored preferences are wiped at the start, so the
 * caller must have a store open that can be lost.
 */
#include "app/timedemo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/prefs.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace rl::app {

// The video driver is set before Display::Open, so it is in place when the display is made. The
// final 0 in setenv keeps an SDL_VIDEODRIVER that is already set.
std::unique_ptr<Display> OpenTimedemoDisplay(std::string& error) {
  // Without a desktop: Mesa's rasteriser behind EGL on the offscreen driver, still presenting.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DisplayOptions o;
  o.backend = DisplayOptions::Backend::OpenGL;
  o.vsync = false; // the measure is how fast we can go, not the monitor's rate
  o.audio = false;
  return Display::Open(o, error);
}

namespace {

// Game time moves by this step however long a frame really takes, so a slow machine plays the same
// number of steps as a fast one.
constexpr float kFrameTime = 1.0f / 120.0f;
constexpr int kWarmUp = 300; // the countdown; the gas goes down at its end
// 4800 frames are 40 s of game time. The first 300 (2.5 s) are warm-up, which leaves 4500
// measured.
constexpr int kFrames = 120 * 40;
constexpr int kProfiled = 240; // extra frames, each part finished on its own, for the shares

struct Totals {
  double physics = 0, logic = 0, render = 0;
  double triangles = 0, drawCalls = 0, shapes = 0, painted = 0;
  double world = 0, particles = 0, ui = 0;
  int frames = 0;
  // Without a display st is null: the frame still counts and its costs are added, while the
  // drawing figures stay at 0. The fields are sums, to be divided by frames when printed.
  void Add(const Engine::FrameCost& cost, const RenderStats* st) {
    physics += cost.physics, logic += cost.logic, render += cost.render;
    if (st) {
      triangles += st->triangles, drawCalls += st->drawCalls, shapes += st->shapes, painted += st->painted;
      world += st->worldMs, particles += st->particlesMs, ui += st->interfaceMs;
    }
    ++frames;
  }
};

void StartRun() {
  // A fixed single run on stage 1 with the throttle held, in a throw-away store.
  prefs::DeleteAll();
  // Set after the wipe, which would otherwise remove them, and before RunTimedemo loads the stage.
  prefs::SetInt(prefs::keys::BonusMap, 1);
  prefs::SetInt(prefs::keys::Oyun_modu, 0);
  prefs::SetInt(prefs::keys::Varsayilan, 3);
}

// Needs a loaded scene. If that scene has no Canvas, the message is dropped without an error.
void SendToCanvas(Engine& engine, const char* message, const MessageArg& arg = {}) {
  if (GameObject* c = engine.activeScene()->FindPath("Canvas")) c->SendMessage(message, arg);
}

// Totals of 6, 1 and 3 ms over 2 frames print as 60, 10 and 30 %, and 3.000, 0.500 and 1.500 ms. A
// sum of 0, as when there is no display, prints nothing and so avoids dividing by zero.
void PrintShares(const char* how, const Totals& t) {
  const double sum = t.world + t.particles + t.ui;
  if (sum <= 0) return;
  std::printf("  world %.0f %%, particles %.0f %%, interface %.0f %% (%.3f, %.3f, %.3f ms; %s)\n", 100 * t.world / sum,
              100 * t.particles / sum, 100 * t.ui / sum, t.world / t.frames, t.particles / t.frames, t.ui / t.frames,
              how);
}

} // namespace

// Returns 1 when the stage cannot be loaded, otherwise 0. The display may be null, and then
// nothing is drawn. The onRender hook keeps the raw pointer after the return, so the display must
// outlive any later frame of this engine.
int RunTimedemo(Engine& engine, Display* display) {
  StartRun();
  if (!engine.LoadSceneNow(1)) {
    std::fprintf(stderr, "timedemo: stage 1 is not available\n");
    return 1;
  }
  // Every frame is drawn and presented inside Engine::Frame, as in the game loop.
  if (display) engine.onRender = [display](Scene& s) { display->Render(s); };
  engine.Frame(kFrameTime);
  SendToCanvas(engine, "PlayToGamebutton", std::string("timedemo"));
  using Clock = std::chrono::steady_clock;
  Totals run;
  Clock::time_point start;
  int64_t presentedAtStart = 0;
  // RIDGELINE_TIMEDEMO_SHOTS=prefix keeps pictures of a few fixed frames, to compare renderers by eye.
  const char* shots = std::getenv("RIDGELINE_TIMEDEMO_SHOTS");
  for (int i = 0; i < kFrames; ++i) {
    // These frames lie in the timed part, so asking for pictures adds their cost to the wall time.
    if (shots && display && (i == 900 || i == 2400 || i == 3900)) {
      display->Screenshot(*engine.activeScene(), std::string(shots) + std::to_string(i) + ".png");
    }
    // The clock starts just before frame 300 is stepped, the first one that run.Add counts, so the
    // time and the frame count cover the same span.
    if (i == kWarmUp) {
      SendToCanvas(engine, "GasDown");
      start = Clock::now();
      presentedAtStart = display ? display->presentedFrames() : 0;
    }
    engine.Frame(kFrameTime);
    if (display) display->UpdateAudio(*engine.activeScene());
    if (i >= kWarmUp) run.Add(engine.lastFrameCost(), display ? &display->stats() : nullptr);
  }
  // Read before the profiled frames, which therefore do not touch the frame rate.
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const int64_t presented = display ? display->presentedFrames() - presentedAtStart : 0;

  Totals profiled;
  if (display) {
    display->SetProfiling(true);
    for (int i = 0; i < kProfiled; ++i) {
      engine.Frame(kFrameTime);
      profiled.Add(engine.lastFrameCost(), &display->stats());
    }
    display->SetProfiling(false);
  }

  const int n = run.frames;
  if (display) std::printf("timedemo: renderer %s\n", display->rendererName().c_str());
  std::printf("timedemo: %d frames in %.2f s, %.1f frames per second (%.3f ms a frame)\n", n, wall, n / wall,
              1000.0 * wall / n);
  std::printf("  presented %lld frames, %.1f presented frames per second\n", static_cast<long long>(presented),
              static_cast<double>(presented) / wall);
  std::printf("  physics %.3f ms, logic %.3f ms, render %.3f ms\n", run.physics / n, run.logic / n, run.render / n);
  std::printf("  %.0f shapes, %.0f triangles, %.0f draw calls a frame\n", run.shapes / n, run.triangles / n,
              run.drawCalls / n);
  // Painted pixels over the screen's area: 5,184,000 a frame at 1920 by 1080 prints 2.50.
  const double screen = static_cast<double>(Screen::width()) * Screen::height();
  if (screen > 0 && profiled.frames > 0)
    std::printf("  %.2f screens painted a frame\n", profiled.painted / profiled.frames / screen);
  PrintShares("as recorded, sent after", run);
  PrintShares("each part finished on its own", profiled);
  return 0;
}

} // namespace rl::app
