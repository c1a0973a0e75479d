#pragma once
// The player's folders, by the XDG base directory and user directory conventions.
#include <filesystem>
#include <optional>
#include <string_view>

namespace rl::app {

/// $HOME, else the password database's home folder, else the working folder.
[[nodiscard]] std::filesystem::path HomeFolder();
/// $XDG_CONFIG_HOME/ridgeline, else ~/.config/ridgeline (a relative XDG value is ignored, as XDG asks).
[[nodiscard]] std::filesystem::path ConfigFolder();
/// $XDG_DATA_HOME/ridgeline, else ~/.local/share/ridgeline: where the saved progress lives.
[[nodiscard]] std::filesystem::path UserDataFolder();
/// The pictures folder: $XDG_PICTURES_DIR, else its line in user-dirs.dirs (the file xdg-user-dir
/// reads). Nullopt when neither names one, or it is the home folder itself (xdg-user-dir's "none").
[[nodiscard]] std::optional<std::filesystem::path> PicturesFolder();
/// The value of `key` in the text of a user-dirs.dirs file (KEY="$HOME/Pictures"), $HOME expanded.
[[nodiscard]] std::optional<std::filesystem::path> UserDirsEntry(std::string_view text, std::string_view key,
                                                                 const std::filesystem::path& home);

} // namespace rl::app
