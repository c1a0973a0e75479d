// The player's folders: XDG variables first, user-dirs.dirs for pictures, and the fallbacks.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "app/screenshot.h"
#include "app/user_dirs.h"

namespace {

using app_test::ScopedEnv;
using app_test::TempDir;
namespace fs = std::filesystem;

// The parser gets the file's text and the home folder as arguments, so no file or environment
// variable is involved. In the table, nullopt means there is no usable entry: a longer key that
// merely starts with the wanted one, a relative path and an unclosed quote all end that way.
TEST(UserDirs, ReadsTheEntryAsTheShellWould) {
  const fs::path home = "/home/pat";
  const struct {
    const char* text;
    std::optional<fs::path> want;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures"},
      {"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"/data/Bilder\"\n", fs::path("/data/Bilder")},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", home / "B"}, // the last one counts
      {"  XDG_PICTURES_DIR=\"$HOME/Indented\"", home / "Indented"},
      {"XDG_PICTURES_DIRS=\"$HOME/Other\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"relative\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rl::app::UserDirsEntry(c.text, "XDG_PICTURES_DIR", home), c.want) << c.text;
}

// The steps build on each other, from the weakest source to the strongest. XDG_PICTURES_DIR is
// cleared first because a value inherited from the environment would win over the file.
TEST(UserDirs, PicturesFolderAndTheScreenshotFallback) {
  TempDir t;
  const ScopedEnv home("HOME", t.path().string());
  const ScopedEnv config("XDG_CONFIG_HOME", (t / "config").string());
  const ScopedEnv data("XDG_DATA_HOME", (t / "data").string());
  ::unsetenv("XDG_PICTURES_DIR");
  // No user-dirs.dirs: screenshots go beside the saved progress.
  EXPECT_EQ(rl::app::PicturesFolder(), std::nullopt);
  EXPECT_EQ(rl::app::ScreenshotFolder(), t / "data" / "ridgeline");
  // The home folder itself is how xdg-user-dir says "no pictures folder".
  app_test::Write(t / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
  // The entry has a trailing slash, so $HOME/ must be recognised as the home folder itself.
  EXPECT_EQ(rl::app::PicturesFolder(), std::nullopt);
  app_test::Write(t / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  // The file was rewritten within the same process, so the answer has to come from a new read. The
  // Bilder folder is not created: the path is returned whether or not it exists.
  EXPECT_EQ(rl::app::ScreenshotFolder(), t / "Bilder");
  // The variable wins over the file.
  const ScopedEnv pictures("XDG_PICTURES_DIR", (t / "shots").string());
  EXPECT_EQ(rl::app::ScreenshotFolder(), t / "shots");
}

// A relative value is treated as if the variable were not set, so both folders fall back to their
// usual places under HOME. Otherwise they would depend on the directory the game was started from.
TEST(UserDirs, RelativeXdgVariablesAreIgnored) {
  TempDir t;
  const ScopedEnv home("HOME", t.path().string());
  const ScopedEnv config("XDG_CONFIG_HOME", "relative/config");
  const ScopedEnv data("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(rl::app::ConfigFolder(), t / ".config" / "ridgeline");
  EXPECT_EQ(rl::app::UserDataFolder(), t / ".local" / "share" / "ridgeline");
}

} // namespace
