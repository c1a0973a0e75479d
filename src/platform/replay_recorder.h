#pragma once
// Recording and playing back runs. A recorder listens to the engine (builds, activations, frames and the
// input fed in each frame's input step) and keeps a Replay of every run of the scenes it is asked to; a
// player re-simulates one through the same engine, feeding the recorded steps and input instead of the
// window's.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/replay.h"

namespace rl {

class Engine;
class SaveStore;
class Scene;

class ReplayRecorder {
public:
  /// Attaches to `engine`; `store` gives the saved progress the runs start from.
  ReplayRecorder(Engine& engine, std::function<SaveStore*()> store);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  /// Which scenes' runs to record (by name and build number); none until set.
  std::function<bool(std::string_view name, int buildIndex)> wants;
  /// A recorded run has ended (its scene is being left, or Finish): the scene still stands, so the game can
  /// add its info before keeping the replay.
  std::function<void(Replay& replay, Scene& scene)> onFinished;

  [[nodiscard]] bool recording() const { return current_.has_value(); }
  [[nodiscard]] const Replay* current() const { return current_ ? &*current_ : nullptr; }
  /// Ends the run being recorded now (the program is closing).
  void Finish();

  // Told by the engine.
  void BuildStarts(std::string_view name, int buildIndex, const std::string& random);
  void Activated(Scene& scene);
  void Leaving(Scene& scene);
  void FrameBegins(float dt);
  void Heard(const InputEvent& e);

private:
  Engine& engine_;
  std::function<SaveStore*()> store_;
  std::optional<Replay> pending_; // built, not yet active
  std::optional<Replay> current_;
};

/// Plays a replay in `engine` (its scenes registered, the replay's saved values already in the store it
/// reads). The scene is held: a scene change the run asks for ends the playback instead.
class ReplayPlayer {
public:
  ReplayPlayer(Engine& engine, const Replay& replay);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  /// Puts the clock, input and loop back where the run started and builds its scene; false (and `error`)
  /// when this game has no such scene.
  bool Begin(std::string& error);
  /// Runs the next recorded frame; false once there is none left.
  bool Step();
  /// Runs every frame left.
  void RunToEnd();
  [[nodiscard]] size_t frame() const { return next_; }
  [[nodiscard]] size_t frameCount() const { return replay_.frames.size(); }
  [[nodiscard]] bool finished() const { return next_ >= replay_.frames.size(); }
  /// seconds of the run played so far (unscaled)
  [[nodiscard]] double elapsed() const { return elapsed_; }
  [[nodiscard]] const Replay& replay() const { return replay_; }

private:
  Engine& engine_;
  const Replay& replay_;
  ReplayRecorder* detached_ = nullptr; // the engine's recorder, given back when the player goes
  size_t next_ = 0;
  double elapsed_ = 0;
};

/// Feeds one recorded event to the input module, the interface or the engine, as the window would.
void ApplyInputEvent(Engine& engine, const InputEvent& e);
/// The events that put back what is held now (keys, pointer, controller) on a fresh input module.
[[nodiscard]] std::vector<InputEvent> HeldInput();

} // namespace rl
