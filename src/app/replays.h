#pragma once
// The program's replays: every race the player drives is recorded; the best single run of each stage is
// kept by itself, others when the end panel asks; the end panel and the menu's list ask to watch one.
#include <filesystem>
#include <memory>
#include <optional>

#include "content/replay/replay_library.h"
#include "platform/replay_recorder.h"

namespace rl {
class Engine;
}

namespace rl::app {

class GameReplays {
public:
  /// Records the races of `engine`, keeping replays in `folder`.
  GameReplays(Engine& engine, std::filesystem::path folder);
  ~GameReplays();
  GameReplays(const GameReplays&) = delete;
  GameReplays& operator=(const GameReplays&) = delete;

  /// Between frames: carries out what the screens asked for during the frame. A replay to watch comes back.
  [[nodiscard]] std::optional<Replay> AfterFrame();
  /// Ends the run being recorded (the program is closing, or a replay is about to be watched).
  void Finish() { recorder_.Finish(); }
  [[nodiscard]] const ReplayLibrary& library() const { return library_; }

private:
  /// The run so far, described, as it stands between frames.
  [[nodiscard]] std::optional<Replay> RunSoFar() const;
  void Kept(const Replay& replay);

  Engine& engine_;
  ReplayLibrary library_;
  ReplayRecorder recorder_;
  bool saveAsked_ = false;
  bool watchRunAsked_ = false;
  std::optional<std::filesystem::path> watchFile_;
  std::optional<Replay> lastRun_; // the run that ended last, for watching it from its end panel
};

/// The replays folder beside the saved progress file.
[[nodiscard]] std::filesystem::path ReplaysFolder(const std::filesystem::path& progressFile);

} // namespace rl::app
