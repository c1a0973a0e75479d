// Headless speed: a single run and a battle race on stage 1 with the gas held, stepped as the headless
// game loop steps them (fixed 1/120 s frames, the silent mixer after each), as a multiple of real time.
#include <chrono>
#include <cstdio>
#include <string>

#include "content/scenes.h"
#include "foundation/prefs.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "platform/scene.h"

namespace {

constexpr float kFrameTime = 1.0f / 120.0f;
constexpr double kSimulated = 120; // seconds of each race

void Send(rl::Engine& engine, const char* message, const rl::MessageArg& arg = {}) {
  if (rl::GameObject* c = engine.activeScene()->FindPath("Canvas")) c->SendMessage(message, arg);
}

/// Wall seconds for kSimulated seconds of a race in this mode.
double RunRace(rl::Display& display, int mode) {
  prefs::DeleteAll();
  prefs::SetInt(prefs::keys::BonusMap, 1);
  prefs::SetInt(prefs::keys::Oyun_modu, mode);
  prefs::SetInt(prefs::keys::Varsayilan, 3);
  rl::Engine engine;
  RegisterAllScenes(engine);
  engine.onRender = [&display](rl::Scene& s) { display.Render(s); };
  if (!engine.LoadSceneNow(1)) return -1;
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  const int frames = static_cast<int>(kSimulated / kFrameTime);
  for (int i = 0; i < frames; ++i) {
    if (i == 1) Send(engine, "PlayToGamebutton", std::string("bench"));
    if (i == 300) Send(engine, "GasDown");
    engine.Frame(kFrameTime);
    display.UpdateAudio(*engine.activeScene());
  }
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

} // namespace

int main() {
  rl::LogCapture::SetEcho(false);
  auto store = rl::SaveStore::OpenInMemory();
  prefs::Use(store.get());
  std::string error;
  auto display = rl::Display::Open(true, error);
  if (!display) {
    std::fprintf(stderr, "headless_bench: %s\n", error.c_str());
    return 1;
  }
  const struct {
    const char* name;
    int mode;
  } races[] = {{"single run", 0}, {"battle race", 2}};
  for (const auto& r : races) {
    const double wall = RunRace(*display, r.mode);
    if (wall <= 0) {
      std::fprintf(stderr, "headless_bench: stage 1 is not available\n");
      return 1;
    }
    std::printf("headless %s: %.0f s simulated in %.2f s, %.0fx real time\n", r.name, kSimulated, wall,
                kSimulated / wall);
  }
  return 0;
}
