#pragma once
// The window (or the offscreen surface of headless runs), the renderer behind it and the audio device.
#include <memory>
#include <string>

namespace rl {

class Scene;

class Display {
public:
  virtual ~Display() = default;
  /// A resizable high-DPI window with vsync, or with headless an offscreen surface of 1280 x 720 and no
  /// sound device. Null (and `error` set) when no window can be made.
  static std::unique_ptr<Display> Open(bool headless, std::string& error);

  /// Reads window, keyboard, pointer, touch and controller events into Input and Screen.
  /// False once the player has asked to quit.
  virtual bool PumpEvents() = 0;
  /// Draws the scene's cameras, then its canvases; skipped while minimised.
  virtual void Render(Scene& scene) = 0;
  /// Renders the scene now and writes a PNG; false on failure.
  virtual bool Screenshot(Scene& scene, const std::string& pngFile) = 0;
  /// Sleeps as needed so frames keep to the target frame rate (windowed only).
  virtual void PaceFrame() = 0;
  /// Mixes the scene's playing audio sources into the device (a silent device when headless).
  virtual void UpdateAudio(Scene& scene) = 0;
};

} // namespace rl
