#pragma once
// What game screens ask of the program's replays: the end panel saves or watches the run just driven, the
// menu's list watches a file. The program fills these in at start-up; unset, the buttons do nothing. A
// request is carried out by the program between frames, never inside the frame that asked.
#include <functional>
#include <string>

namespace replay_hooks {

/// Keep the run being driven (up to now) under its own name in the replays folder.
inline std::function<void()> saveRun;
/// Watch the run being driven, from its start.
inline std::function<void()> watchRun;
/// Watch a replay file.
inline std::function<void(const std::string& file)> watchFile;
/// The folder the replays are kept in ("" when the program keeps none).
inline std::function<std::string()> folder;

} // namespace replay_hooks
