#pragma once
// The frame loop and the scene list. One Engine exists at a time (the program, or a test).
//
// Nothing is freed or replaced in the middle of a frame or a dispatch: scene loads, destruction and quit
// are requests carried out at the frame boundary, in this order: components, objects, the scene swap,
// quit. A request made between frames is carried out as the next frame begins.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene.h"

namespace rl {

class ReplayRecorder;

/// One named part of building a scene ("world", "hud", "vehicles" ...).
struct BuildStep {
  std::string name;
  std::function<void(Scene&)> run;
};

/// How a scene is made: one function, or named steps. A synchronous load runs every step at once; an
/// asynchronous load runs one step per frame and reports its progress.
class SceneBuilder {
public:
  SceneBuilder() = default;
  /// One step that builds the whole scene.
  template <class F>
  requires(std::is_invocable_v<F&, Scene&> && !std::is_same_v<std::decay_t<F>, SceneBuilder>)
      SceneBuilder(F build) { // NOLINT: implicit on purpose, a function is a builder
    steps_.push_back({"build", std::function<void(Scene&)>(std::move(build))});
  }
  SceneBuilder(std::initializer_list<BuildStep> steps) : steps_(steps) {}
  explicit SceneBuilder(std::vector<BuildStep> steps) : steps_(std::move(steps)) {}

  SceneBuilder& Step(std::string name, std::function<void(Scene&)> run);
  [[nodiscard]] const std::vector<BuildStep>& steps() const { return steps_; }
  /// Runs every step in order.
  void operator()(Scene& scene) const;

private:
  std::vector<BuildStep> steps_;
};

/// A registered scene: its build number (-1 when registered by name alone), name and builder.
struct SceneEntry {
  int buildIndex = -1;
  std::string name;
  SceneBuilder build;
};

/// Progress of an asynchronous scene load.
class AsyncLoad {
public:
  /// 0 to 0.9 while the steps run (growing with each), 0.9 once built and held, 1 when active
  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool isDone() const { return done_; }
  /// While false the new scene waits, built, at progress 0.9.
  bool allowSceneActivation = true;
  /// Name of the step that runs next ("" once built).
  [[nodiscard]] std::string_view nextStep() const;

private:
  friend class Engine;
  [[nodiscard]] bool built() const;
  std::shared_ptr<const SceneEntry> entry_;
  std::unique_ptr<Scene> staged_;
  std::mt19937_64 random_; // the build's own random stream
  size_t stepsDone_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

class Engine {
public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine& Get();
  [[nodiscard]] static Engine* TryGet();

  /// A scene with a build number; replaces any scene registered with that number.
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  /// A scene known by its name alone (its buildIndex() is -1); replaces any scene of that name.
  void RegisterScene(std::string name, SceneBuilder build);
  /// The build index of the scene with this name or number; -1 when there is none or it has no number.
  [[nodiscard]] int FindScene(std::string_view nameOrNumber) const;
  [[nodiscard]] bool HasScene(std::string_view nameOrNumber) const;
  [[nodiscard]] std::string SceneName(int buildIndex) const;
  /// Every registered scene's name, in registration order.
  [[nodiscard]] std::vector<std::string> sceneNames() const;
  [[nodiscard]] int sceneCount() const { return static_cast<int>(scenes_.size()); }

  [[nodiscard]] Scene* activeScene() const { return active_.get(); }
  /// Asks for the scene to replace the active one at the frame boundary (the end of this frame, or the
  /// start of the next one when asked between frames). A later request replaces an earlier one.
  void LoadScene(int buildIndex);
  void LoadScene(std::string_view nameOrNumber);
  /// Builds the scene over the next frames, one step per frame, and activates it at a frame boundary
  /// once built and allowed.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view nameOrNumber);
  /// Builds and activates a scene at once: for start-up, tests and the script's scene command. Refused
  /// (logged, false) inside a frame or a dispatch; false for an unknown scene.
  bool LoadSceneNow(int buildIndex);
  bool LoadSceneNow(std::string_view nameOrNumber);
  /// An empty scene to build into directly (tests).
  Scene& NewEmptyScene(std::string name = "Test", int buildIndex = -1);

  /// Asks the program to stop once the frame has ended (at once between frames).
  void Quit();
  [[nodiscard]] bool quitRequested() const { return quit_; }

  /// The window gained or lost the player (focus, minimised). On a loss every held key, button and pointer is
  /// released; inside the frame's input step every active object of the scene hears "OnApplicationFocus"
  /// with 1 (back) or 0 (gone), once per change.
  void SetApplicationFocus(bool focused);
  [[nodiscard]] bool applicationFocused() const { return focused_; }

  /// Runs `action` in the input phase of the next frame, after onInput: automation feeds pointer presses
  /// and clicks here so that they are dispatched inside a frame like the window's.
  void QueueInput(std::function<void()> action);

  /// Runs one frame: input, fixed steps, updates, sequences, late updates, render, then the requests.
  void Frame(float unscaledDeltaTime);
  [[nodiscard]] bool inFrame() const { return inFrame_; }
  /// A frame or a dispatch into game code is on the stack: nothing may be freed now.
  [[nodiscard]] bool busy() const;

  /// Where the last frame's time went, in milliseconds.
  struct FrameCost {
    double physics = 0; // fixed steps: components' FixedUpdate and the physics world
    double logic = 0;   // Update, sequences, LateUpdate
    double render = 0;
  };
  [[nodiscard]] const FrameCost& lastFrameCost() const { return cost_; }

  /// What of the frame loop a replay restores to start a run where it started.
  struct LoopState {
    double accumulator = 0; // seconds of physics time owed to the next fixed steps
    bool firstFrame = true;
    bool focused = true;
    bool focusHeard = true;
  };
  [[nodiscard]] LoopState loopState() const { return {accumulator_, firstFrame_, focused_, focusHeard_}; }
  void RestoreLoopState(const LoopState& s);
  /// The random source's state for the next build to start from (a replay puts back its run's); otherwise a
  /// build starts from whatever the source holds. A build over several frames draws from its own copy of
  /// that state, so the frames of the scene it replaces cannot change what it builds.
  void SetNextBuildRandom(std::string state) { nextBuildRandom_ = std::move(state); }
  /// The state the last build started from (Random::SaveState's text).
  [[nodiscard]] const std::string& lastBuildRandom() const { return lastBuildRandom_; }
  /// The recorder told about builds, activations, frames and input; null for none. Not owned.
  void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }
  [[nodiscard]] ReplayRecorder* recorder() const { return recorder_; }
  /// While locked, a requested scene change waits instead of happening (a replay holds its run's scene).
  void SetSceneLocked(bool locked) { sceneLocked_ = locked; }
  [[nodiscard]] bool loadPending() const { return pendingLoad_ != nullptr || !asyncLoads_.empty(); }
  /// True inside a frame's input step: what is fed in now is the player's input for the frame.
  [[nodiscard]] bool inInputStep() const { return inInputStep_; }

  std::function<void()> onInput;
  std::function<void(Scene&)> onRender;
  /// Called after a scene has been activated (the app points the renderer at it).
  std::function<void(Scene&)> onSceneLoaded;

private:
  using EntryPtr = std::shared_ptr<const SceneEntry>;
  void Register(SceneEntry entry);
  void TellFocus();
  [[nodiscard]] EntryPtr FindEntry(int buildIndex) const;
  [[nodiscard]] EntryPtr FindEntry(std::string_view nameOrNumber) const;
  void RequestLoad(EntryPtr entry);
  std::shared_ptr<AsyncLoad> RequestAsync(EntryPtr entry, std::string_view asked);
  bool LoadNow(const EntryPtr& entry, std::string_view asked);
  std::unique_ptr<Scene> Build(const SceneEntry& e);
  /// The random state a build starting now begins from (the recorder is told of it).
  void TakeBuildRandom(const SceneEntry& e);
  void Activate(std::unique_ptr<Scene> next);
  void RunQueuedInput();
  /// The boundary's share of the requests: the scene swap (or the next step of a stepped load), then quit.
  void CarryOutRequests(bool stepAsync);
  void StepAsyncLoads();

  std::vector<EntryPtr> scenes_;
  std::unique_ptr<Scene> active_;
  EntryPtr pendingLoad_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  std::vector<std::function<void()>> queuedInput_;
  double accumulator_ = 0;
  bool inFrame_ = false;
  bool firstFrame_ = true;
  bool quitPending_ = false;
  bool quit_ = false;
  bool focused_ = true;
  bool focusHeard_ = true; // the value the scene was last told
  bool inInputStep_ = false;
  bool sceneLocked_ = false;
  std::optional<std::string> nextBuildRandom_;
  std::string lastBuildRandom_;
  ReplayRecorder* recorder_ = nullptr;
  FrameCost cost_;
};

/// Scene loading for game code.
class SceneManager {
public:
  static void LoadScene(int buildIndex) { Engine::Get().LoadScene(buildIndex); }
  static void LoadScene(std::string_view name) { Engine::Get().LoadScene(name); }
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex) { return Engine::Get().LoadSceneAsync(buildIndex); }
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name) { return Engine::Get().LoadSceneAsync(name); }
  [[nodiscard]] static Scene& GetActiveScene() { return *Engine::Get().activeScene(); }
};

} // namespace rl
