#pragma once
// Line-based automation scripts: load scenes, advance frames, drive input, read and check state.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace rl {
class Engine;
class Display;
class GameObject;
} // namespace rl

namespace rl::app {

struct ScriptResult {
  enum class Kind { Done, Passed, Failed };
  Kind kind = Kind::Done;
  std::string message; // for Failed: what was expected, what was found
  static ScriptResult Ok() { return {}; }
  static ScriptResult Pass() { return {Kind::Passed, {}}; }
  static ScriptResult Fail(std::string m) { return {Kind::Failed, std::move(m)}; }
};

class ScriptContext {
public:
  /// Points engine.onInput at the display's events (or, without one, at the script's own input).
  ScriptContext(Engine& engine, Display* display, float frameTime);
  Engine& engine;
  Display* display;
  float frameTime;
  /// Runs one frame (window events or the script's queued input inside it, rendering), then audio.
  void StepFrame();
  void StepFrames(long n);
  /// Object at PATH, or the object that PATH#COMPONENT.FIELD refers to; null with `error` set when not found.
  GameObject* Resolve(const std::string& path, std::string& error) const;
};

using ScriptCommand = std::function<ScriptResult(ScriptContext&, const std::vector<std::string>& args)>;

class ScriptRunner {
public:
  ScriptRunner();
  void AddCommand(std::string name, ScriptCommand command);
  /// The command of that name, or null.
  [[nodiscard]] const ScriptCommand* FindCommand(std::string_view name) const;
  /// Runs a whole file; prints one FAIL line per failed line and a summary. Returns the exit code.
  int RunFile(const std::string& file, ScriptContext& context);
  /// Runs script text (tests); `passed`/`failed` receive the counts.
  int RunText(const std::string& text, const std::string& fileName, ScriptContext& context);
  [[nodiscard]] int passed() const { return passed_; }
  [[nodiscard]] int failed() const { return failed_; }

  /// Splits a line into arguments: blanks separate, double quotes group, "" is the empty text.
  static std::vector<std::string> Tokenize(const std::string& line, bool& ok);

private:
  std::map<std::string, ScriptCommand, std::less<>> commands_;
  int passed_ = 0;
  int failed_ = 0;
};

/// The commands of the core (scenes, frames, store, fields, logs).
/// A pointer press (down) or release at p, through the input queue as a window would send it, then a frame.
void PointerEdge(ScriptContext& c, glm::vec2 p, bool down); // script_ui_commands.cpp

void RegisterCoreCommands(ScriptRunner& runner);
/// Input, clicks, texts and screenshots.
void RegisterUiCommands(ScriptRunner& runner);
/// The end of a race: crossing the finish line in a place, cars driving past (script_race_commands.cpp).
void RegisterRaceCommands(ScriptRunner& runner);
/// Taps on interface objects through the pointer.
void RegisterMenuCommands(ScriptRunner& runner);
/// Waiting for a check to hold, and pointer presses on an object.
void RegisterFlowCommands(ScriptRunner& runner);
/// Placing, pushing and spinning objects, copying templates, local scales.
void RegisterStuntCommands(ScriptRunner& runner);
/// Driving a run and watching the world (the balancing driver, the magnet, label numbers).
void RegisterWorldCommands(ScriptRunner& runner);
/// Recording a run and saving it as a replay.
void RegisterReplayCommands(ScriptRunner& runner);

} // namespace rl::app
