#pragma once
// The window's size, position and fullscreen state, remembered between launches in a small TOML file.
#include <filesystem>

#include "platform/display.h"

namespace rl::app {

/// settings.toml in ConfigFolder().
[[nodiscard]] std::filesystem::path WindowSettingsFile();
/// The remembered window, as written. An absent or damaged file gives the defaults and a log line.
/// A window that no display can show is kept as it is: Display::Open fits it to the displays.
[[nodiscard]] WindowState LoadWindowSettings(const std::filesystem::path& file);
/// Writes atomically (a temporary file beside it, flushed, then renamed over it), making the folder
/// when needed; false and a log line on failure, leaving any earlier file whole.
bool SaveWindowSettings(const std::filesystem::path& file, const WindowState& state);
/// The options a game window opens with for this remembered state.
[[nodiscard]] DisplayOptions WindowOptions(const WindowState& state);

} // namespace rl::app
