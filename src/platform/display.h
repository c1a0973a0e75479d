#pragma once
// The window (or the offscreen surface of headless runs), the renderer behind it and the audio device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rl {

class Scene;

/// How to open the display; Open(bool, ...) covers the game's two cases.
struct DisplayOptions {
  enum class Backend : uint8_t { Auto, Software, OpenGL };
  /// no window, no sound device: a 1280 x 720 software surface drawn only for screenshots
  bool headless = false;
  Backend backend = Backend::Auto;
  /// a real window that is never shown (benchmarks on the offscreen GL driver)
  bool hiddenWindow = false;
  bool vsync = true;
  bool audio = true;
  int width = 1280, height = 720;
  /// window position in desktop coordinates; kUnset centres the window on the primary display
  static constexpr int kUnset = -1000000;
  int x = kUnset, y = kUnset;
  bool fullscreen = false;
};

/// Where the window sits, to be remembered between launches.
struct WindowState {
  int x = DisplayOptions::kUnset, y = DisplayOptions::kUnset;
  int width = 1280, height = 720;
  bool fullscreen = false;
};

/// What the last Render or Screenshot cost, in milliseconds of wall time, and what it drew.
struct RenderStats {
  double worldMs = 0, particlesMs = 0, interfaceMs = 0, totalMs = 0;
  int triangles = 0;
  double painted = 0; // window pixels covered by triangles (overdraw); counted in captures and profiling
  int drawCalls = 0;
  int shapes = 0; // shape renderers drawn (after culling)
  int particles = 0;
  int labels = 0;          // interface and world texts drawn
  int textsRasterized = 0; // since start-up
};

/// A frame's pixels, 0xAARRGGBB, rows from the top.
struct FrameCapture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  [[nodiscard]] uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class Display {
public:
  virtual ~Display() = default;
  /// A resizable high-DPI window with vsync, or with headless an offscreen surface of 1280 x 720 and no
  /// sound device. Null (and `error` set) when no window can be made.
  static std::unique_ptr<Display> Open(bool headless, std::string& error);
  static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string& error);

  /// Reads window, keyboard, pointer, touch and controller events into Input and Screen.
  /// False once the player has asked to quit.
  virtual bool PumpEvents() = 0;
  /// While false, window events reach the input module only: no pointer dispatch to the scene's interface
  /// and no focus changes for the engine (a replay viewer reading its own controls).
  bool feedsGame = true;
  /// Draws the scene's cameras, then its canvases; skipped while minimised.
  virtual void Render(Scene& scene) = 0;
  /// Renders the scene now and writes a PNG; false on failure.
  virtual bool Screenshot(Scene& scene, const std::string& pngFile) = 0;
  /// Renders the scene now into `out`; false on failure.
  virtual bool Capture(Scene& scene, FrameCapture& out) = 0;
  /// Reads a PNG (a screenshot) back; false when it cannot be read.
  static bool LoadPng(const std::string& pngFile, FrameCapture& out);
  /// Sleeps as needed so frames keep to the target frame rate (windowed only).
  virtual void PaceFrame() = 0;
  /// Mixes the scene's playing audio sources into the device (a silent device when headless).
  virtual void UpdateAudio(Scene& scene) = 0;

  /// Draws the scene without presenting it and waits until the frame is really finished (benchmarks).
  virtual void RenderAndFinish(Scene& scene) = 0;
  /// With profiling on, the renderer waits for the GPU after each part so the part times are true.
  virtual void SetProfiling(bool on) = 0;
  [[nodiscard]] virtual const RenderStats& stats() const = 0;
  /// Frames Render has presented to the window since it opened.
  [[nodiscard]] virtual int64_t presentedFrames() const = 0;
  /// "opengl", "software", ...
  [[nodiscard]] virtual std::string rendererName() const = 0;
  [[nodiscard]] virtual bool headless() const = 0;
  /// The window's icon, from straight-alpha pixels; ignored without a window.
  virtual void SetIcon(const FrameCapture& image) = 0;
  /// The window's position and size in points, and whether it is fullscreen (the defaults when headless).
  [[nodiscard]] virtual WindowState windowState() const = 0;
  /// True once for each F12 press since the last call: the player asked for a screenshot.
  [[nodiscard]] virtual bool TakeScreenshotRequest() = 0;
  [[nodiscard]] virtual bool hasAudioDevice() const = 0;
};

} // namespace rl
