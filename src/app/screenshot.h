#pragma once
// F12: the screenshot, where it goes, and the note that says so.
#include <ctime>
#include <filesystem>

#include "platform/game_object.h"
#include "platform/ref.h"

namespace rl {
class Display;
class Scene;
} // namespace rl

namespace rl::app {

/// The pictures folder, else the saved progress folder (UserDataFolder()).
[[nodiscard]] std::filesystem::path ScreenshotFolder();
/// A name in `folder` that no file has yet: ridgeline-2025-03-01-140509.png, then -2, -3 ... within
/// the same second.
[[nodiscard]] std::filesystem::path NewScreenshotPath(const std::filesystem::path& folder, std::time_t when);

/// Takes the screenshots the player asks for and shows where each went for a few seconds.
class ScreenshotTaker {
public:
  static constexpr double kNoteSeconds = 4;
  /// Between frames: takes a requested screenshot, and removes the note when its time is up. `now` is
  /// the main loop's clock in seconds (the note keeps real time, even while the game is paused).
  void Update(Display& display, Scene& scene, double now);
  /// Saves the scene as drawn now into `folder` and shows the note; false (logged, and said on screen) on failure.
  bool Take(Display& display, Scene& scene, const std::filesystem::path& folder, double now);
  [[nodiscard]] GameObject* note() const { return note_.get(); }

private:
  Ref<GameObject> note_;
  double noteUntil_ = 0;
};

} // namespace rl::app
