/*
 * Runs the program's window, input, frame presentation, screenshots and sound device on SDL, with
 * a headless mode that draws into a plain memory surface. Display::Open builds an SdlDisplay and
 * sets it up either headless or with a window; both ways end with an SDL renderer and the drawers
 * built on it. PumpEvents then turns SDL events into Input state and UI events, Render draws a
 * scene, and PaceFrame waits out the frame time. Render may leave one frame sent but not yet
 * presented, so code that reads back, waits or switches mode calls PresentPending first.
 */
#include "platform/display.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/text_cache.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl {

// Declared up here because the class in the unnamed namespace calls it before its definition
// further down.
void CopyOut(SDL_Surface* s, FrameCapture& out);

namespace {

// Keys without a mapping become Key::None, and both Enter keys share Key::Return.
Key KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    default:
      break;
  }
  // Relies on Key's letters being consecutive, as SDL's are: SDLK_d lies 3 after SDLK_a, so it
  // becomes Key::A + 3.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  return Key::None;
}

// Writes out only when it returns true; the caller passes an uninitialised button and must not
// read it after false.
bool PadButtonOf(Uint8 b, PadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      out = PadButton::A;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      out = PadButton::B;
      return true;
    case SDL_CONTROLLER_BUTTON_X:
      out = PadButton::X;
      return true;
    case SDL_CONTROLLER_BUTTON_Y:
      out = PadButton::Y;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      out = PadButton::Start;
      return true;
    case SDL_CONTROLLER_BUTTON_BACK:
      out = PadButton::Back;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      out = PadButton::LeftShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      out = PadButton::RightShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      out = PadButton::DPadUp;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      out = PadButton::DPadDown;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      out = PadButton::DPadLeft;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      out = PadButton::DPadRight;
      return true;
    default:
      return false;
  }
}

/// The audio device through SDL's queue: the main thread mixes, so no lock touches game state.
class QueueOutput final : public AudioOutput {
public:
  explicit QueueOutput(SDL_AudioDeviceID dev) : dev_(dev) {}
  // The device is opened as mono float, so one frame is one float: 4096 queued bytes are 1024
  // frames.
  int queuedFrames() const override { return static_cast<int>(SDL_GetQueuedAudioSize(dev_) / sizeof(float)); }
  void Queue(const float* mono, int frames) override {
    // SDL copies the samples into its queue, so the caller may reuse the buffer at once.
    SDL_QueueAudio(dev_, mono, static_cast<Uint32>(frames) * sizeof(float));
  }

private:
  // Not owned here: SdlDisplay destroys this object first and closes the device afterwards.
  SDL_AudioDeviceID dev_;
};

// Owns every SDL object of one display and works in one of two modes. Headless has surface_ and no
// window_; windowed has window_ and no surface_. Members start null or zero, so a display whose
// opening failed halfway can still be destroyed.
class SdlDisplay final : public Display {
public:
  // The order matters. The shared audio output is cleared before the object it points to dies, and
  // the renderer goes before the surface or window it draws into. The subsystems quit last, once
  // nothing made from them is left.
  ~SdlDisplay() override {
    SetAudioOutput(nullptr);
    output_.reset();
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (pad_) SDL_GameControllerClose(pad_);
    // The reverse of MakeDrawers: the drawer was built from the text cache, and both from the
    // renderer.
    drawer_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
  }

  void SetIcon(const FrameCapture& image) override {
    if (!window_ || image.width <= 0 || image.height <= 0) return;
    // The surface borrows the image's pixels instead of copying them, so pixels must hold width *
    // height values. Rows are tightly packed, hence a pitch of width * 4 bytes. Freeing the
    // surface leaves the borrowed pixels alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }

  // While fullscreen, this reports the last windowed place and size, so the caller learns what the
  // window returns to rather than the size of the display. Without a window the default state
  // comes back.
  [[nodiscard]] WindowState windowState() const override {
    WindowState st;
    if (!window_) return st;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    st.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!st.fullscreen) {
      SDL_GetWindowPosition(window_, &st.x, &st.y);
      SDL_GetWindowSize(window_, &st.width, &st.height);
    } else {
      st.x = windowed_.x, st.y = windowed_.y, st.width = windowed_.w, st.height = windowed_.h;
    }
    return st;
  }

  // Each F12 press adds one request and each true result uses one up, so two presses in a single
  // pump give two screenshots.
  [[nodiscard]] bool TakeScreenshotRequest() override {
    if (screenshotRequests_ == 0) return false;
    --screenshotRequests_;
    return true;
  }

  /// A remembered window that no display can show opens centred on the primary display at the default size.
  static void FitToDisplays(const DisplayOptions& o, int& x, int& y, int& w, int& h) {
    const DisplayOptions defaults;
    // A position counts only when both coordinates are set; otherwise the window is centred and
    // needs no on-screen check.
    const bool placed = o.x != DisplayOptions::kUnset && o.y != DisplayOptions::kUnset;
    bool fits = false, onScreen = !placed;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r;
      // Full bounds stand in when the usable ones cannot be read; a display that reports neither
      // is skipped.
      if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
      if (w <= r.w && h <= r.h) fits = true;
      // At least a grip's worth of the title bar on this display.
      if (placed && o.x + 64 <= r.x + r.w && o.x + w - 64 >= r.x && o.y >= r.y && o.y + 32 <= r.y + r.h)
        onScreen = true;
    }
    // With no display listed the loop has checked nothing, so only this size limit applies.
    if (SDL_GetNumVideoDisplays() <= 0) fits = w <= 16384 && h <= 16384;
    // A size that fits no single display, or is under 160 by 120, also drops the remembered
    // position.
    if (!fits || w < 160 || h < 120) {
      w = defaults.width, h = defaults.height;
      x = y = SDL_WINDOWPOS_CENTERED;
      return;
    }
    if (placed && onScreen) x = o.x, y = o.y;
    // x and y keep the centred values the caller passed in.
    if (placed && !onScreen) w = defaults.width, h = defaults.height;
  }

  bool OpenHeadless(const DisplayOptions& o, std::string& error) {
    headless_ = true;
    // No video driver at all: a plain surface and the software renderer work on any machine.
    if (!MakeSurface(std::max(o.width, 1), std::max(o.height, 1), error)) return false;
    Screen::SetSize(o.width, o.height);
    return true;
  }

  bool OpenWindow(const DisplayOptions& o, std::string& error) {
    // Together with SDL_WINDOW_ALLOW_HIGHDPI this lets the output have more pixels than the window
    // has points, which is why WindowPoint has to scale.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers arrive as fingers, once
    const Uint32 want = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (SDL_InitSubSystem(want) != 0) {
      error = std::string("SDL video: ") + SDL_GetError();
      return false;
    }
    // Recorded only after success, so the destructor quits just what was started here.
    subsystems_ = want;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hiddenWindow) flags |= SDL_WINDOW_HIDDEN;
    if (o.backend == DisplayOptions::Backend::OpenGL) flags |= SDL_WINDOW_OPENGL;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = o.width, h = o.height;
    FitToDisplays(o, x, y, w, h);
    // Nothing is drawn with a depth test. Without a depth buffer, Mesa's software rasteriser drops all
    // queued work of a screen tile that an opaque triangle covers whole, so hidden layers cost nothing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Both sizes must be set before SDL_CreateWindow, because the window's pixel format is chosen
    // there.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow("Ridgeline", x, y, w, h, flags);
    // SDL's centring marker is not a real coordinate, so it is stored as kUnset.
    windowed_.x = x == SDL_WINDOWPOS_CENTERED ? DisplayOptions::kUnset : x;
    windowed_.y = y == SDL_WINDOWPOS_CENTERED ? DisplayOptions::kUnset : y;
    windowed_.w = w, windowed_.h = h;
    if (!window_) {
      error = std::string("SDL window: ") + SDL_GetError();
      return false;
    }
    Uint32 rflags = o.backend == DisplayOptions::Backend::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // A hidden window asks for no vsync, so its frames do not wait for a display.
    if (o.vsync && !o.hiddenWindow) rflags |= SDL_RENDERER_PRESENTVSYNC;
    // -1 lets SDL pick a driver by the flags. The OpenGL backend looks for the exact name opengl,
    // which leaves opengles2 out.
    int index = -1;
    if (o.backend == DisplayOptions::Backend::OpenGL) {
      for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") index = i;
      }
    }
    renderer_ = SDL_CreateRenderer(window_, index, rflags);
    // Falls back to software drawing unless OpenGL was asked for; in that case opening fails with
    // an error instead.
    if (!renderer_ && o.backend != DisplayOptions::Backend::OpenGL) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      error = std::string("SDL renderer: ") + SDL_GetError();
      return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    name_ = info.name;
    // Takes what the renderer reports, not what was requested, since Render and PaceFrame rely on
    // vsync really doing the waiting.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (name_.rfind("opengl", 0) == 0) { // opengl and opengles2
      // Stays null for other backends, and Finish then waits by reading a pixel back.
      glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    // Needs name_ set by now, because the text cache's mode depends on it.
    MakeDrawers();
    UpdateScreen();
    SDL_StartTextInput(); // typed text (with the layout and input method) reaches the name fields
    if (o.audio) OpenAudio();
    return true;
  }

  // Drains SDL's queue once per frame. It returns false from the first SDL_QUIT on, because quit_
  // is not reset. Headless starts a new input frame but polls no events.
  bool PumpEvents() override {
    Input::BeginFrame();
    if (headless_) return !quit_;
    // With no engine, or with feedsGame off, the scene is null: Pointer still updates Input but
    // sends no UI events.
    Scene* scene = Engine::TryGet() && feedsGame ? Engine::Get().activeScene() : nullptr;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
          if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) ++screenshotRequests_;
          // Auto-repeat is dropped here so that a held key counts as one press; repeated
          // characters still arrive through SDL_TEXTINPUT.
          if (!e.key.repeat) Input::SetKey(KeyOf(e.key.keysym.sym), true);
          break;
        case SDL_KEYUP:
          Input::SetKey(KeyOf(e.key.keysym.sym), false);
          break;
        case SDL_TEXTINPUT:
          Input::AddTypedText(e.text.text);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
          if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            minimized_ = false;
          // Done inside the loop so that pointer events later in the queue are scaled with the new
          // size.
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
          // Minimising counts as losing focus and restoring as regaining it.
          if (Engine* engine = feedsGame ? Engine::TryGet() : nullptr) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
              engine->SetApplicationFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
              engine->SetApplicationFocus(true);
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // Mouse events that SDL makes from touches are skipped, since fingers have their own
          // case below. Only the left button acts as the pointer.
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          Pointer(scene, WindowPoint(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN ? 1 : -1);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          Pointer(scene, WindowPoint(e.motion.x, e.motion.y), 0);
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          // The first finger down is the pointer until it lifts.
          if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = static_cast<int64_t>(e.tfinger.fingerId);
          // Other fingers are ignored, even after the first one lifts, until one of them goes down
          // again.
          if (static_cast<int64_t>(e.tfinger.fingerId) != finger_) break;
          // Finger positions run from 0 to 1 across the window, so they scale straight to pixels
          // with no DPI ratio: 0.5 on a width of 1920 is 960.
          const glm::vec2 px{e.tfinger.x * static_cast<float>(Screen::width()),
                             e.tfinger.y * static_cast<float>(Screen::height())};
          const int edge = e.type == SDL_FINGERDOWN ? 1 : e.type == SDL_FINGERUP ? -1 : 0;
          Pointer(scene, Canvas::WindowToCanvas(px), edge);
          // Cleared only after the release has been delivered, leaving the next finger down free
          // to become the pointer.
          if (edge < 0) finger_ = -1;
          break;
        }
        case SDL_CONTROLLERDEVICEADDED:
          if (!pad_) {
            // In an added event, which is a device index; in the removed event below it is an
            // instance id, so that case compares joystick ids.
            pad_ = SDL_GameControllerOpen(e.cdevice.which);
            if (pad_) Input::SetPadConnected(true);
          }
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
            Input::SetPadConnected(false);
          }
          break;
        case SDL_CONTROLLERAXISMOTION: {
          // The raw range is -32768 to 32767, so full right gives exactly 1 and full left a hair
          // below -1.
          const float v = static_cast<float>(e.caxis.value) / 32767.0f;
          switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
              Input::SetPadAxis(PadAxis::LeftX, v);
              break;
            case SDL_CONTROLLER_AXIS_LEFTY:
              Input::SetPadAxis(PadAxis::LeftY, -v);
              break; // up is positive
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
              Input::SetPadAxis(PadAxis::LeftTrigger, v);
              break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
              Input::SetPadAxis(PadAxis::RightTrigger, v);
              break;
            default:
              break;
          }
          break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
          PadButton b;
          if (PadButtonOf(e.cbutton.button, b)) Input::SetPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
          break;
        }
        default:
          break;
      }
    }
    // Run again after the loop so Screen matches the output even when no size event arrived.
    UpdateScreen();
    return !quit_;
  }

  void Render(Scene& scene) override {
    if (headless_) return; // headless draws only for screenshots
    // A hidden window shows nothing: its frames are drawn only on request (RenderAndFinish, screenshots).
    if (minimized_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN)) return PresentPending();
    // With nothing to wait for between frames (no vsync, no frame cap), a frame is built while the one
    // before is still being rasterised, and that one is presented just before this one is sent.
    if (vsync_ || profiling_ || !drawer_->records()) {
      // The direct path: clear any leftover frame, then draw and present this one, leaving nothing
      // pending.
      PresentPending();
      drawer_->Draw(scene, stats_, Sync(), profiling_);
      Present();
      return;
    }
    drawer_->Draw(scene, stats_, {}, false, true);
    // Must stand between building this frame and submitting it. Submitting first would mix both
    // frames in one back buffer; presenting here also keeps at most one frame pending.
    PresentPending();
    drawer_->Submit();
    drawer_->StartRasterising();
    pending_ = true;
  }

  // Draws a frame and blocks until the drawing is done. It does not present the frame, so
  // presentedFrames() does not count it.
  void RenderAndFinish(Scene& scene) override {
    PresentPending();
    if (headless_) FitSurface();
    drawer_->Draw(scene, stats_, Sync());
    Finish();
  }

  bool Screenshot(Scene& scene, const std::string& file) override {
    // Grab hands over ownership, so the surface is freed here whether or not the file could be
    // written.
    SDL_Surface* shot = Grab(scene);
    if (!shot) return false;
    const bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log("Screenshot: cannot write " + file + ": " + IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
  }

  // On failure out is left as it was.
  bool Capture(Scene& scene, FrameCapture& out) override {
    SDL_Surface* shot = Grab(scene);
    if (!shot) return false;
    CopyOut(shot, out);
    SDL_FreeSurface(shot);
    return true;
  }

  void PaceFrame() override {
    if (headless_) return;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    // A minimised window is held to 30 frames a second whatever the target rate.
    const int fps = minimized_ ? 30 : Time::targetFrameRate();
    // No wait is needed without a cap, or when vsync already does the waiting for a cap of 60 or
    // more; a cap of 30 with vsync still waits below. The time is stored so that a cap set later
    // counts from now.
    if (fps <= 0 || (vsync_ && !minimized_ && fps >= 60)) {
      lastPace_ = SDL_GetPerformanceCounter();
      return;
    }
    PresentPending(); // before the wait, so that waiting never delays what the player sees
    const Uint64 period = freq / static_cast<Uint64>(fps);
    const Uint64 due = lastPace_ + period;
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastPace_ != 0 && now < due) {
      // Sleeps to a millisecond short of the due time, because SDL_Delay may overrun, and spins
      // for the rest. With 8 ms left it sleeps 7.
      const Uint64 ms = (due - now) * 1000 / freq;
      if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
      while ((now = SDL_GetPerformanceCounter()) < due) {
      }
    }
    // Late frames do not bank time for later ones.
    lastPace_ = (lastPace_ != 0 && now < due + period) ? due : now;
  }

  void UpdateAudio(Scene& scene) override { AudioMixer::Step(scene); }
  void SetProfiling(bool on) override {
    PresentPending();
    profiling_ = on;
  }
  const RenderStats& stats() const override { return stats_; }
  int64_t presentedFrames() const override { return presented_; }
  std::string rendererName() const override { return name_; }
  bool headless() const override { return headless_; }
  bool hasAudioDevice() const override { return audio_ != 0; }

private:
  /// Draws the scene and reads the frame into a new ARGB surface.
  SDL_Surface* Grab(Scene& scene) {
    // The waiting frame must be shown before this one is drawn over it in the same back buffer.
    PresentPending();
    if (headless_) FitSurface();
    drawer_->Draw(scene, stats_, {}, true);
    // SDL batches its commands; the flush runs them before the pixels are read.
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    // The size in output pixels, which on a high-DPI display is larger than the window's size in
    // points.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Read without presenting, since a back buffer's contents are not kept after a present.
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
      Log(std::string("Screenshot: cannot read the frame: ") + SDL_GetError());
      if (shot) SDL_FreeSurface(shot);
      return nullptr;
    }
    return shot;
  }

  // Replaces the offscreen surface with one of the new size, along with everything built on it,
  // tearing down in the same order as the destructor.
  bool MakeSurface(int w, int h, std::string& error) {
    drawer_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared because a failed surface returns early, and the destructor would otherwise destroy
    // the old renderer twice.
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
      error = std::string("offscreen surface: ") + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      error = std::string("software renderer: ") + SDL_GetError();
      return false;
    }
    name_ = "software";
    MakeDrawers();
    return true;
  }

  /// Headless screenshots follow Screen's size, so tests of other sizes see what they lay out.
  void FitSurface() {
    // Keeps the surface within 1 to 8192 each way: a Screen of 10000 by 600 gives 8192 by 600.
    const int w = std::clamp(Screen::width(), 1, 8192), h = std::clamp(Screen::height(), 1, 8192);
    // An unchanged size keeps the surface and drawers, so repeated captures do not rebuild them.
    if (surface_ && surface_->w == w && surface_->h == h) return;
    std::string error;
    if (!MakeSurface(w, h, error)) Log("Display: " + error);
  }

  void MakeDrawers() {
    // Our own surface draws labels one by one; a GPU renderer gets the atlas.
    text_ = std::make_unique<TextCache>(renderer_, surface_ == nullptr && name_ != "software");
    drawer_ = std::make_unique<Renderer>(renderer_, *text_, surface_);
  }

  void Present() {
    SDL_RenderPresent(renderer_);
    ++presented_;
  }

  // Clears the flag before presenting, so further calls do nothing until Render leaves another
  // frame behind.
  void PresentPending() {
    if (!pending_) return;
    pending_ = false;
    Present();
  }

  // Gives Draw a wait-for-the-GPU callback while profiling and an empty function otherwise. The
  // callback captures this, so it must not outlive the display.
  std::function<void()> Sync() {
    if (!profiling_) return {};
    return [this] { Finish(); };
  }

  void Finish() {
    // The flush only hands SDL's commands on; with a GPU, the steps below do the actual waiting.
    SDL_RenderFlush(renderer_);
    if (glFinish_) {
      glFinish_();
    } else if (!headless_) {
      // Reading a single pixel back makes a driver without glFinish complete the frame first. The
      // 4 is the pitch of one ARGB pixel in bytes.
      Uint32 px = 0;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
  }

  // Failure is logged and not returned: audio_ stays 0 and the program runs without sound.
  void OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently.");
      return;
    }
    subsystems_ |= SDL_INIT_AUDIO;
    SDL_AudioSpec want{}, have{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // want has no callback, which puts the device in queue mode. Allowing no changes makes SDL
    // convert to the hardware's format itself, so QueueOutput can count on mono floats.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_) {
      Log(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently.");
      return;
    }
    output_ = std::make_unique<QueueOutput>(audio_);
    SetAudioOutput(output_.get());
    // SDL opens devices paused, so nothing plays before this call.
    SDL_PauseAudioDevice(audio_, 0);
  }

  void ToggleFullscreen() {
    PresentPending();
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The windowed place and size can only be read before the switch; windowState reports them
    // while fullscreen.
    if (!full) {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreen();
  }

  void UpdateScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A zero size, from a minimised window or a failed query, keeps the last good one.
    if (w > 0 && h > 0) Screen::SetSize(w, h);
  }

  /// Window coordinates (points) to canvas pixels, through the high-DPI pixel ratio.
  glm::vec2 WindowPoint(int x, int y) const {
    // Starting at 1 and clamping below guard the division. With 1280 points across 2560 pixels sx
    // is 2, so x = 100 becomes 200 before the canvas mapping.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
    return Canvas::WindowToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
  }

  /// edge: 1 pressed, -1 released, 0 moved
  void Pointer(Scene* scene, glm::vec2 at, int edge) {
    // A move keeps the button as it was, so a drag stays held. Input is updated before the UI
    // event so that handlers see the new state.
    const bool held = edge > 0 || (edge == 0 && Input::GetMouseButton(0));
    Input::SetPointer(at, held);
    if (!scene) return;
    if (edge > 0)
      UiEvents::PointerDown(*scene, at);
    else if (edge < 0)
      UiEvents::PointerUp(*scene, at);
    else
      UiEvents::PointerMove(*scene, at);
  }

  SDL_Window* window_ = nullptr;
  int screenshotRequests_ = 0;
  // The last windowed rectangle, set on opening and again before going fullscreen. kUnset stands
  // for a centred window.
  struct {
    int x = DisplayOptions::kUnset, y = DisplayOptions::kUnset, w = 1280, h = 720;
  } windowed_;
  SDL_Renderer* renderer_ = nullptr;
  // Set only when headless; the renderer draws into its pixels, so it must outlive renderer_.
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<Renderer> drawer_;
  std::unique_ptr<QueueOutput> output_;
  SDL_AudioDeviceID audio_ = 0;
  SDL_GameController* pad_ = nullptr;
  Uint32 subsystems_ = 0;
  void (*glFinish_)() = nullptr;
  std::string name_;
  RenderStats stats_;
  // In performance counter ticks; 0 means no frame has been paced yet.
  Uint64 lastPace_ = 0;
  int64_t presented_ = 0;
  bool pending_ = false; // a frame sent to the rasteriser and not yet presented
  // The id of the finger acting as the pointer, or -1 for none.
  int64_t finger_ = -1;
  bool headless_ = false;
  bool minimized_ = false;
  bool quit_ = false;
  bool vsync_ = false;
  bool profiling_ = false;
};

} // namespace

// Expects 32-bit pixels, which both callers ensure by using ARGB8888. Rows are copied one at a
// time because a surface's pitch may be wider than its w * 4 bytes, while out is tightly packed.
void CopyOut(SDL_Surface* s, FrameCapture& out) {
  out.width = s->w;
  out.height = s->h;
  out.pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    std::copy(row, row + s->w, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
  }
}

bool Display::LoadPng(const std::string& file, FrameCapture& out) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return false;
  // Files come in many pixel layouts, so each is converted to the one CopyOut expects. out stays
  // untouched on either failure.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) return false;
  CopyOut(argb, out);
  SDL_FreeSurface(argb);
  return true;
}

std::unique_ptr<Display> Display::Open(bool headless, std::string& error) {
  DisplayOptions o;
  o.headless = headless;
  return Open(o, error);
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& o, std::string& error) {
  auto d = std::make_unique<SdlDisplay>();
  const bool ok = o.headless ? d->OpenHeadless(o, error) : d->OpenWindow(o, error);
  // Dropping d runs its destructor, which releases whatever had been opened; error holds the
  // reason.
  if (!ok) return nullptr;
  return d;
}

} // namespace rl
