/*
 * Saves the scene as a uniquely named PNG and reports the outcome on screen. Update polls the
 * display for a request and calls Take, which hides the old note, writes the file, then swaps in a
 * new note and restarts its timer. A later Update removes that note.
 */
#include "app/screenshot.h"

#include "app/screen_note.h"
#include "app/user_dirs.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace fs = std::filesystem;

namespace rl::app {

fs::path ScreenshotFolder() { return PicturesFolder().value_or(UserDataFolder()); }

fs::path NewScreenshotPath(const fs::path& folder, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string base = std::string("ridgeline-") + stamp;
  fs::path path = folder / (base + ".png");
  std::error_code ec;
  // A first clash gives -2, the next -3. An error while checking reads as "does not exist", which
  // ends the loop.
  for (int n = 2; fs::exists(path, ec); ++n) path = folder / (base + "-" + std::to_string(n) + ".png");
  return path;
}

bool ScreenshotTaker::Take(Display& display, Scene& scene, const fs::path& folder, double now) {
  // The last note is not part of the picture.
  if (GameObject* old = note_.get()) old->SetActive(false);
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = NewScreenshotPath(folder, std::time(nullptr));
  const bool ok = display.Screenshot(scene, file.string());
  const std::string said =
      ok ? "Screenshot saved to " + file.string() : "Screenshot could not be saved to " + file.string();
  Log(said);
  if (GameObject* old = note_.get()) scene.Destroy(*old);
  note_ = &ShowNote(scene, said);
  noteUntil_ = now + kNoteSeconds;
  return ok;
}

void ScreenshotTaker::Update(Display& display, Scene& scene, double now) {
  if (display.TakeScreenshotRequest()) Take(display, scene, ScreenshotFolder(), now);
  // A note made just above survives this test, since its deadline is now + 4.
  if (GameObject* n = note_.get(); n && now >= noteUntil_) {
    n->scene().Destroy(*n);
    note_.reset();
  }
}

} // namespace rl::app
