#pragma once
// The game as the program runs it, on SDL's offscreen video driver: the real display, its PumpEvents
// inside Engine::Frame, and every registered scene. Input arrives as synthetic SDL events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "content/scenes.h"
#include "foundation/prefs.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"

namespace app_test {

inline constexpr float kFrame = 1.0f / 120;

class RealWindow {
public:
  explicit RealWindow(uint64_t seed = 7, glm::ivec2 size = {1280, 720}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rl::LogCapture::SetEcho(false);
    prefs::Use(nullptr); // the private in-memory store, emptied
    prefs::DeleteAll();
    rl::Random::Seed(seed);
    std::string error;
    rl::DisplayOptions options;
    options.width = size.x;
    options.height = size.y;
    display = rl::Display::Open(options, error);
    EXPECT_TRUE(display) << error;
    if (!display) return;
    RegisterAllScenes(engine);
    engine.onInput = [this] {
      if (!display->PumpEvents()) engine.Quit();
    };
    engine.onRender = [this](rl::Scene& s) { display->Render(s); };
  }
  ~RealWindow() { prefs::Use(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame(kFrame);
      display->UpdateAudio(*engine.activeScene());
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  /// Window coordinates (points) of a canvas point.
  [[nodiscard]] static glm::vec2 WindowPoint(glm::vec2 canvas) {
    const glm::vec2 px = rl::Canvas::CanvasToWindow(canvas);
    int w = rl::Screen::width(), h = rl::Screen::height();
    if (SDL_Window* win = Window()) SDL_GetWindowSize(win, &w, &h);
    return {px.x * static_cast<float>(w) / static_cast<float>(rl::Screen::width()),
            px.y * static_cast<float>(h) / static_cast<float>(rl::Screen::height())};
  }
  /// Centre of an interface object, in canvas pixels.
  [[nodiscard]] static glm::vec2 CentreOf(const rl::GameObject& o) {
    const glm::vec4 r = o.GetComponent<rl::RectTransform>()->rect();
    return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  }

  static void PushMouseButton(glm::vec2 canvas, bool down) {
    const glm::vec2 p = WindowPoint(canvas);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    SDL_PushEvent(&e);
  }
  static void PushMouseMotion(glm::vec2 canvas, bool held) {
    const glm::vec2 p = WindowPoint(canvas);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.which = 0;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    SDL_PushEvent(&e);
  }
  /// Resizes the window as a player dragging its border would; the display hears of it in its events.
  static void Resize(int w, int h) {
    if (SDL_Window* win = Window()) SDL_SetWindowSize(win, w, h);
  }
  /// Moves to, presses and releases the pointer on an object, as a player's click.
  static void PushClick(const rl::GameObject& o) {
    const glm::vec2 at = CentreOf(o);
    PushMouseMotion(at, false);
    PushMouseButton(at, true);
    PushMouseButton(at, false);
  }
  static void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
  static void PushPadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    SDL_PushEvent(&e);
  }
  static void PushPadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  /// A field of a component by its registered name ("Canvas", "oyunici", "isgas").
  [[nodiscard]] rl::FieldValue Field(const std::string& path, const std::string& type, const std::string& field) {
    rl::GameObject* o = engine.activeScene()->FindPath(path);
    rl::Component* c = o ? o->GetComponentByTypeName(type) : nullptr;
    const rl::FieldInfo* f = c ? c->type().FindField(field) : nullptr;
    if (!f) throw std::runtime_error("no field " + path + "#" + type + "." + field);
    return f->get(*c);
  }

  rl::Engine engine;
  std::unique_ptr<rl::Display> display;

private:
  // The display makes one window; earlier tests' windows are gone, so the newest id is ours.
  static SDL_Window* Window() {
    static Uint32 last = 1;
    for (Uint32 id = last; id < last + 4096; ++id) {
      if (SDL_Window* w = SDL_GetWindowFromID(id)) {
        last = id;
        return w;
      }
    }
    return nullptr;
  }
  static Uint32 WindowId() {
    SDL_Window* w = Window();
    return w ? SDL_GetWindowID(w) : 0;
  }
};

} // namespace app_test
