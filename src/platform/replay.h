#pragma once
// Replays: what drives one scene's run (the seed of its build, the saved values it started from, where the
// clock and the input stood, and for every frame its time step and what the player did), kept in a small
// binary file. Playing one re-simulates the same frames through the same engine.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/time.h"

namespace rl {

/// One thing the window (or the automation) fed in during a frame's input step, in the order it came.
struct InputEvent {
  enum class Kind : uint8_t {
    Key,          // code: the key; on: down
    Pointer,      // v: where, reference pixels; on: held
    PointerMove,  // v: movement, reference pixels
    PadConnected, // on
    PadButton,    // code: the button; on: down
    PadAxis,      // code: the axis; v.x: the value
    Text,         // text: typed UTF-8
    Focus,        // on: the window has the player
    UiDown,       // v: canvas point of a press dispatched to the interface
    UiUp,         // v: canvas point of a release
    UiMove,       // v: canvas point the pointer moved to
    Click,        // text: path of a button clicked directly
    ScreenSize,   // v: the window's new size in pixels (the interface lays itself out by it)
    Count
  };
  InputEvent() = default;
  InputEvent(Kind k, uint8_t c = 0, bool o = false, glm::vec2 at = glm::vec2(0.0f), std::string t = {})
      : kind(k), code(c), on(o), v(at), text(std::move(t)) {}

  Kind kind = Kind::Key;
  uint8_t code = 0;
  bool on = false;
  glm::vec2 v{0.0f};
  std::string text;

  bool operator==(const InputEvent&) const = default;
};

/// One rendered frame: its time step (seconds, as handed to Engine::Frame) and its input events.
struct ReplayFrame {
  float dt = 0;
  uint32_t firstEvent = 0; // index into Replay::events
  uint32_t eventCount = 0;
};

/// Where the run started.
struct ReplayStart {
  std::string scene; // the scene's name
  std::string buildRandom; // the random source's state as the build began (Random::SaveState)
  Time::State clock;
  double accumulator = 0; // seconds of physics time owed at activation
  bool firstFrame = false;
  bool focused = true;
  bool focusHeard = true;
  std::vector<InputEvent> heldInput; // what was held as the scene became active
  glm::vec2 screen{1280, 720};       // window pixels: where the interface put its buttons
  glm::vec4 safeArea{0.0f};          // window pixels (x, y from the bottom, width, height)
  std::vector<std::pair<std::string, int>> ints;
  std::vector<std::pair<std::string, std::string>> strings;
};

/// A recorded run. `info` is what the game says about it (stage, mode, distance ...), in its own words.
struct Replay {
  static constexpr uint32_t kFormatVersion = 1;
  std::string gameVersion = RIDGELINE_VERSION;
  int vehicleId = -1;
  std::vector<std::pair<std::string, std::string>> info;
  ReplayStart start;
  std::vector<ReplayFrame> frames;
  std::vector<InputEvent> events;
  uint64_t finalDigest = 0; // BodiesDigest of the scene after the last frame
  uint32_t finalBodies = 0;

  [[nodiscard]] std::span<const InputEvent> EventsOf(const ReplayFrame& f) const;
  [[nodiscard]] std::string Info(std::string_view key) const; // "" when absent
  void SetInfo(std::string_view key, std::string value);
  /// seconds of play recorded (unscaled)
  [[nodiscard]] double Duration() const;
};

/// Why a replay file could not be read.
struct ReplayError {
  enum class Reason : uint8_t { None, Unreadable, NotAReplay, Truncated, Damaged, OtherFormat, OtherGame };
  Reason reason = Reason::None;
  std::string message; // names the file and says what is wrong, for the player
};

[[nodiscard]] std::vector<uint8_t> EncodeReplay(const Replay& replay);
/// Reads the bytes of a replay; nullopt with `error` set when they are not a whole, sound replay of this
/// format. `name` is how the message names the source. Never throws.
[[nodiscard]] std::optional<Replay> DecodeReplay(std::span<const uint8_t> bytes, std::string_view name,
                                                 ReplayError& error);
/// Writes the file whole (a temporary beside it, then a rename); false with `error` set.
bool SaveReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error);
[[nodiscard]] std::optional<Replay> LoadReplayFile(const std::filesystem::path& file, ReplayError& error);
/// Reads only the header and game info (for lists); nullopt as LoadReplayFile.
[[nodiscard]] std::optional<Replay> PeekReplayFile(const std::filesystem::path& file, ReplayError& error);

class Scene;
/// A hash of every rigid body's physics pose and velocity, bit for bit, in hierarchy order; `bodies` counts them.
[[nodiscard]] uint64_t BodiesDigest(const Scene& scene, uint32_t* bodies = nullptr);

/// Frame times the window loop hands to the engine: the clock's seconds rounded, as a running total, to
/// whole ticks, so every frame's step is a small whole number a replay stores in a byte or two.
class FrameTicks {
public:
  static constexpr double kTicksPerSecond = 1200;
  /// The step for a frame that ends `seconds` after the first one.
  float Step(double seconds);
  [[nodiscard]] static float FromTicks(uint32_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
  }

private:
  int64_t lastTick_ = 0;
};

} // namespace rl
