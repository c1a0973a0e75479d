#pragma once
// The frame loop and the scene list. One Engine exists at a time (the program, or a test).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene.h"

namespace rl {

using SceneBuilder = std::function<void(Scene&)>;

/// Progress of an asynchronous scene load.
class AsyncLoad {
public:
  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool isDone() const { return done_; }
  /// While false the new scene waits, built, at progress 0.9.
  bool allowSceneActivation = true;

private:
  friend class Engine;
  int buildIndex_ = -1;
  std::unique_ptr<Scene> staged_;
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

  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  /// -1 when no scene has this name; a number is taken as a build index ("3")
  [[nodiscard]] int FindScene(std::string_view nameOrNumber) const;
  [[nodiscard]] std::string SceneName(int buildIndex) const;
  [[nodiscard]] int sceneCount() const { return static_cast<int>(scenes_.size()); }

  [[nodiscard]] Scene* activeScene() const { return active_.get(); }
  /// Replaces the scene after the current frame (at once when called outside a frame).
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  /// Builds and activates a scene at once (start-up, tests, scripts). False for an unknown scene.
  bool LoadSceneNow(int buildIndex);
  /// An empty scene to build into directly (tests).
  Scene& NewEmptyScene(std::string name = "Test", int buildIndex = -1);

  /// Runs one frame: input, fixed steps, updates, sequences, late updates, render, destruction, loads.
  void Frame(float unscaledDeltaTime);
  [[nodiscard]] bool inFrame() const { return inFrame_; }

  /// Where the last frame's time went, in milliseconds.
  struct FrameCost {
    double physics = 0; // fixed steps: components' FixedUpdate and the physics world
    double logic = 0;   // Update, sequences, LateUpdate
    double render = 0;
  };
  [[nodiscard]] const FrameCost& lastFrameCost() const { return cost_; }

  std::function<void()> onInput;
  std::function<void(Scene&)> onRender;
  /// Called after a scene has been activated (the app points the renderer at it).
  std::function<void(Scene&)> onSceneLoaded;

private:
  struct Entry {
    int buildIndex;
    std::string name;
    SceneBuilder build;
  };
  const Entry* FindEntry(int buildIndex) const;
  std::unique_ptr<Scene> Build(const Entry& e);
  void Activate(std::unique_ptr<Scene> next);
  void ProcessLoads();

  std::vector<Entry> scenes_;
  std::unique_ptr<Scene> active_;
  std::optional<int> pendingLoad_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  double accumulator_ = 0;
  bool inFrame_ = false;
  bool firstFrame_ = true;
  FrameCost cost_;
};

/// Scene loading for game code.
class SceneManager {
public:
  static void LoadScene(int buildIndex) { Engine::Get().LoadScene(buildIndex); }
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex) { return Engine::Get().LoadSceneAsync(buildIndex); }
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
  [[nodiscard]] static Scene& GetActiveScene() { return *Engine::Get().activeScene(); }
};

} // namespace rl
