#pragma once
// Watching replays: headless to the end with the figures printed (`--replay FILE --headless`), or in the
// window with play, pause, 0.25x to 4x, seeking, the race's own camera and the run's figures on screen.
#include <cstddef>
#include <memory>
#include <string>

namespace rl {
class Display;
class Engine;
class ReplayPlayer;
class Text;
struct Replay;
} // namespace rl

namespace rl::app {

/// Plays the replay to its end headless and prints its figures; 0 when every body ended where it did when
/// it was recorded, 3 when not, 1 when it cannot be played.
int PrintReplayRun(const Replay& replay, const std::string& name);

/// What the player asked of the viewer in a frame (keys, mouse, controller).
struct ViewerControls {
  bool leave = false, pause = false, faster = false, slower = false, restart = false;
  int seek = 0; // -1 back, +1 forward
};

/// Plays a replay at 0.25x to 4x, paused or not, seeking by re-simulating from the start, with the run's
/// figures on a band over the race's own camera. The caller has put the replay's store in place.
class ReplayViewer {
public:
  ReplayViewer(Engine& engine, const Replay& replay);
  ~ReplayViewer();
  ReplayViewer(const ReplayViewer&) = delete;
  ReplayViewer& operator=(const ReplayViewer&) = delete;

  /// Builds the run's scene at its start; false when it cannot be played.
  bool Begin();
  void Apply(const ViewerControls& c);
  /// Plays what `realSeconds` of watching cover at the current speed (nothing while paused).
  void Advance(double realSeconds);
  /// Reads the window's keys, mouse and controller and draws, until the player leaves (true) or closes
  /// the window (false).
  bool Run(Display& display);

  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] float speed() const;
  /// seconds of the run played
  [[nodiscard]] double elapsed() const;
  [[nodiscard]] bool finished() const;

private:
  bool Restart();
  /// Re-simulates from the start to `seconds` into the run (nothing drawn on the way).
  void SeekTo(double seconds);
  void Show();

  Engine& engine_;
  const Replay& replay_;
  std::unique_ptr<ReplayPlayer> player_;
  Text* band_ = nullptr;
  size_t speed_ = 2;
  bool paused_ = false;
  double owed_ = 0; // seconds of the run due to be played
};

/// The viewer: plays `replay` in `engine`, whose scenes are registered, drawing with `display`. The saved
/// progress in use is set aside meanwhile (the run reads its own, in memory). Returns when the player
/// leaves the viewer, with an empty scene active (the caller loads the next); false when they closed the
/// window.
bool ViewReplay(Engine& engine, Display& display, const Replay& replay);

} // namespace rl::app
