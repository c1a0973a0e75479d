#pragma once
// What game screens ask of the program's replays: the end panel saves or watches the run just driven, the
// menu's list watches a file. The program fills these in at start-up; unset, the buttons do nothing. A
// request is carried out by the program between frames, never inside the frame that asked.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace replay_hooks {

/// Keep the run being driven (up to now) under its own name in the replays folder.
inline std::function<void()> saveRun;
/// Watch the run being driven, from its start.
inline std::function<void()> watchRun;
/// Watch a replay file.
inline std::function<void(const std::string& file)> watchFile;
/// The replays kept, best runs first: what a list shows of each, and its file.
struct Listed {
  std::string label;
  std::string file;
};
inline std::function<std::vector<Listed>()> list;
/// The ghost's track on a stage (1 to 5): the best single run's, as ghost_track codes it; "" for none (no
/// best run yet, or the ghost turned off).
inline std::function<std::string(int stage)> bestTrack;
/// The folder the replays are kept in ("" when the program keeps none).
inline std::function<std::string()> folder;

/// While one lives the hooks are off: a replay being played presses its run's buttons again, and those
/// must not save or watch anything.
class Suspended {
public:
  Suspended()
      : save_(std::move(saveRun)),
        watch_(std::move(watchRun)),
        file_(std::move(watchFile)),
        track_(std::move(bestTrack)) {
    saveRun = nullptr;
    watchRun = nullptr;
    watchFile = nullptr;
    bestTrack = nullptr;
  }
  ~Suspended() {
    saveRun = std::move(save_);
    watchRun = std::move(watch_);
    watchFile = std::move(file_);
    bestTrack = std::move(track_);
  }
  Suspended(const Suspended&) = delete;
  Suspended& operator=(const Suspended&) = delete;

private:
  std::function<void()> save_, watch_;
  std::function<void(const std::string&)> file_;
  std::function<std::string(int)> track_;
};

} // namespace replay_hooks
