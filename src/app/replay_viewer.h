#pragma once
// Watching replays: headless to the end with the figures printed (`--replay FILE --headless`), or in the
// window with play, pause, 0.25x to 4x, seeking, the race's own camera and the run's figures on screen.
#include <string>

namespace rl {
class Display;
class Engine;
struct Replay;
} // namespace rl

namespace rl::app {

/// Plays the replay to its end headless and prints its figures; 0 when every body ended where it did when
/// it was recorded, 3 when not, 1 when it cannot be played.
int PrintReplayRun(const Replay& replay, const std::string& name);

/// The viewer: plays `replay` in `engine`, whose scenes are registered, drawing with `display`. The saved
/// progress in use is set aside meanwhile (the run reads its own, in memory). Returns when the player
/// leaves the viewer, with an empty scene active (the caller loads the next); false when they closed the
/// window.
bool ViewReplay(Engine& engine, Display& display, const Replay& replay);

} // namespace rl::app
