/*
 * Remembers the window's place, size and fullscreen state in a small TOML file. Loading passes the
 * parsed file to Read, which takes all five values or none, and falls back to a default
 * WindowState with a line in the log. Saving builds the file with Text, writes it under a
 * temporary name and renames it over the old one. Read and Text must use the same key names, or
 * saved settings will no longer load.
 */
#include "app/window_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <toml++/toml.h>

#include "app/user_dirs.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace rl::app {
namespace {

// The range is checked before narrowing: 3000000000 fits the 64-bit value but not an int, and
// counts as missing.
std::optional<int> Int(const toml::table& window, const char* key) {
  const std::optional<int64_t> v = window[key].value<int64_t>();
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<WindowState> Read(const toml::table& t) {
  const toml::table* window = t["window"].as_table();
  if (!window) return std::nullopt;
  const auto x = Int(*window, "x"), y = Int(*window, "y"), w = Int(*window, "width"), h = Int(*window, "height");
  const std::optional<bool> full = (*window)["fullscreen"].value<bool>();
  // One bad value rejects the whole table, so file values and defaults do not mix. x and y may be
  // negative; a width or height of 0 or less is refused.
  if (!x || !y || !w || !h || !full || *w <= 0 || *h <= 0) return std::nullopt;
  return WindowState{*x, *y, *w, *h, *full};
}

std::string Text(const WindowState& s) {
  return "# Ridgeline's window, remembered between launches.\n[window]\nx = " + std::to_string(s.x) +
         "\ny = " + std::to_string(s.y) + "\nwidth = " + std::to_string(s.width) +
         "\nheight = " + std::to_string(s.height) + "\nfullscreen = " + (s.fullscreen ? "true" : "false") + "\n";
}

// A single write may take only part of the text: if 100 of 150 bytes go out, the next round starts
// at byte 100 with 50 left. An interrupted call is repeated, and a result of 0 ends the loop,
// which might otherwise spin for ever.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

} // namespace

fs::path WindowSettingsFile() { return ConfigFolder() / "settings.toml"; }

// An error while looking for the file counts as no file, and a parse error is caught here, so both
// end in the default state.
WindowState LoadWindowSettings(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    Log("Window settings: no " + file.string() + " yet; the window opens at its default size.");
    return {};
  }
  try {
    if (auto s = Read(toml::parse_file(file.string()))) return *s;
    Log("Window settings: " + file.string() + " lacks a whole [window] table; using the default window.");
  } catch (const toml::parse_error& e) {
    Log("Window settings: " + file.string() + " is damaged (" + std::string(e.description()) +
        "); using the default window.");
  }
  return {};
}

bool SaveWindowSettings(const fs::path& file, const WindowState& state) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // The temporary file sits in the same folder because rename cannot cross file systems.
  const fs::path temp = file.string() + ".tmp";
  std::string failure;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure = std::strerror(errno);
  } else {
    // The data is synced before the rename, so the new name does not come to stand for contents
    // still unwritten. errno is read at once, before close can change it.
    if (!WriteAll(fd, Text(state)) || ::fsync(fd) != 0) failure = std::strerror(errno);
    if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
  }
  // Reached with an empty failure only if every step so far worked; otherwise the old settings
  // file stays as it was.
  if (failure.empty() && std::rename(temp.c_str(), file.c_str()) != 0) failure = std::strerror(errno);
  const bool ok = failure.empty();
  if (!ok) {
    Log("Window settings: cannot write " + file.string() + ": " + failure);
    fs::remove(temp, ec);
  }
  return ok;
}

// Options not set here, vsync and audio among them, keep the defaults of DisplayOptions.
DisplayOptions WindowOptions(const WindowState& state) {
  DisplayOptions o;
  o.x = state.x;
  o.y = state.y;
  o.width = state.width;
  o.height = state.height;
  o.fullscreen = state.fullscreen;
  return o;
}

} // namespace rl::app
