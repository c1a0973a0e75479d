/*
 * Works out where the player's settings, saved data and pictures belong. The folder functions
 * prefer an environment variable and otherwise build on HomeFolder. PicturesFolder also reads
 * user-dirs.dirs and hands its text to UserDirsEntry, which parses without touching the disk.
 * Nothing is cached or created here, so a changed environment shows in the next call.
 */
#include "app/user_dirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace rl::app {
namespace {

// An empty value is turned down too, since its first character is the terminator and not '/'.
std::optional<fs::path> AbsoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || v[0] != '/') return std::nullopt;
  return fs::path(v);
}

} // namespace

fs::path HomeFolder() {
  if (auto home = AbsoluteEnv("HOME")) return *home;
  // The record belongs to the C library and a later call may overwrite it, so the folder is copied
  // into a path at once.
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  std::error_code ec;
  // With the error code this does not throw; on failure it gives an empty path.
  return fs::current_path(ec);
}

fs::path ConfigFolder() { return AbsoluteEnv("XDG_CONFIG_HOME").value_or(HomeFolder() / ".config") / "ridgeline"; }

fs::path UserDataFolder() {
  return AbsoluteEnv("XDG_DATA_HOME").value_or(HomeFolder() / ".local" / "share") / "ridgeline";
}

std::optional<fs::path> UserDirsEntry(std::string_view text, std::string_view key, const fs::path& home) {
  std::istringstream lines{std::string(text)};
  std::string line;
  std::optional<fs::path> found;
  while (std::getline(lines, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string_view l = std::string_view(line).substr(start);
    // Asking for =" right after the key keeps a longer key with the same beginning from matching.
    // The first test also ensures the line is long enough for the second substr.
    if (l.substr(0, key.size()) != key || l.substr(key.size(), 2) != "=\"") continue;
    const size_t close = l.find('"', key.size() + 2);
    if (close == std::string_view::npos) continue;
    std::string value(l.substr(key.size() + 2, close - key.size() - 2));
    // 5 is the length of "$HOME": with home /home/player, "$HOME/Pictures" becomes
    // /home/player/Pictures. A value that is still relative is skipped and leaves an earlier match
    // standing.
    if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
    if (!value.empty() && value[0] == '/') found = fs::path(value); // the last line wins, as in the shell
  }
  return found;
}

std::optional<fs::path> PicturesFolder() {
  const fs::path home = HomeFolder();
  std::optional<fs::path> dir = AbsoluteEnv("XDG_PICTURES_DIR");
  if (!dir) {
    const fs::path file = AbsoluteEnv("XDG_CONFIG_HOME").value_or(home / ".config") / "user-dirs.dirs";
    std::ifstream in(file);
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, so no entry is found.
    text << in.rdbuf();
    dir = UserDirsEntry(text.str(), "XDG_PICTURES_DIR", home);
  }
  // Appending "" gives both paths a closing slash, so /home/player and /home/player/ compare
  // equal. Only the text is compared; links are not followed.
  if (!dir || (*dir / "").lexically_normal() == (home / "").lexically_normal()) return std::nullopt;
  return dir;
}

} // namespace rl::app
