#include "app/timedemo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "foundation/prefs.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace rl::app {

std::unique_ptr<Display> OpenTimedemoDisplay(std::string& error) {
  // Measure with the renderer a window gets (without a display: Mesa's rasteriser behind EGL).
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DisplayOptions gl;
  gl.backend = DisplayOptions::Backend::OpenGL;
  gl.hiddenWindow = true;
  gl.vsync = false;
  gl.audio = false;
  return Display::Open(gl, error);
}


int RunTimedemo(Engine& engine, Display* display) {
  // A fixed single run on stage 1 with the throttle held, in a throw-away store.
  prefs::DeleteAll();
  prefs::SetInt(prefs::keys::BonusMap, 1);
  prefs::SetInt(prefs::keys::Oyun_modu, 0);
  prefs::SetInt(prefs::keys::Varsayilan, 3);
  if (!engine.LoadSceneNow(1)) {
    std::fprintf(stderr, "timedemo: stage 1 is not available\n");
    return 1;
  }
  constexpr float dt = 1.0f / 120.0f;
  constexpr int kFrames = 120 * 40;
  auto canvas = [&]() { return engine.activeScene()->FindPath("Canvas"); };
  engine.Frame(dt);
  if (GameObject* c = canvas()) c->SendMessage("PlayToGamebutton", std::string("timedemo"));
  double physics = 0, logic = 0, render = 0;
  double triangles = 0, drawCalls = 0, shapes = 0, world = 0, particles = 0, ui = 0;
  const bool shares = std::getenv("RIDGELINE_TIMEDEMO_SHARES") != nullptr;
  if (display && shares) display->SetProfiling(true);
  int measured = 0;
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < kFrames; ++i) {
    if (i == 300) {
      if (GameObject* c = canvas()) c->SendMessage("GasDown");
    }
    engine.Frame(dt);
    // Headless frames skip drawing; draw each one here, finished, so its cost is counted.
    const auto r0 = Clock::now();
    if (display) display->RenderAndFinish(*engine.activeScene());
    const double drawn = std::chrono::duration<double, std::milli>(Clock::now() - r0).count();
    if (display) display->UpdateAudio(*engine.activeScene());
    if (i < 300) continue;
    const auto& cost = engine.lastFrameCost();
    physics += cost.physics;
    logic += cost.logic;
    render += cost.render + drawn;
    if (display) {
      triangles += display->stats().triangles;
      drawCalls += display->stats().drawCalls;
      shapes += display->stats().shapes;
      world += display->stats().worldMs;
      particles += display->stats().particlesMs;
      ui += display->stats().interfaceMs;
    }
    ++measured;
  }
  const double total = (physics + logic + render) / measured;
  if (display) std::printf("timedemo: renderer %s\n", display->rendererName().c_str());
  std::printf("timedemo: %d frames, %.1f frames per second (%.3f ms a frame)\n", measured, 1000.0 / total, total);
  std::printf("  physics %.3f ms, logic %.3f ms, render %.3f ms\n", physics / measured, logic / measured,
              render / measured);
  std::printf("  %.0f shapes, %.0f triangles, %.0f draw calls a frame\n", shapes / measured, triangles / measured,
              drawCalls / measured);
  if (shares) {
    std::printf("  world %.3f ms, particles %.3f ms, interface %.3f ms (each part finished on its own)\n",
                world / measured, particles / measured, ui / measured);
  }
  return 0;
}

} // namespace rl::app
