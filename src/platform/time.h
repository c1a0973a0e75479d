#pragma once
// Engine clock. Game code reads it; only the engine's frame loop advances it.
#include <cstdint>

namespace rl {

class Time {
public:
  /// seconds; the frame time, or the fixed step length while fixed steps run
  static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float smoothDeltaTime() { return s_.smoothDeltaTime; }
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  static float maximumDeltaTime() { return s_.maximumDeltaTime; }
  static float timeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale);
  /// scaled seconds since start-up
  static double time() { return s_.time; }
  /// unscaled seconds since start-up (headless runs count fixed frame times, so they stay repeatable)
  static double realtimeSinceStartup() { return s_.realTime; }
  static int64_t frameCount() { return s_.frameCount; }
  static int targetFrameRate() { return s_.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
  static bool inFixedStep() { return s_.inFixedStep; }
  static double fixedTime() { return s_.fixedTime; }

  /// Back to start-up values (tests and fresh engines).
  static void Reset();

  /// Every clock value at once: a replay starts its run with the clock where the run found it.
  struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    double time = 0;
    double realTime = 0;
    double fixedTime = 0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
  };
  [[nodiscard]] static const State& state() { return s_; }
  static void Restore(const State& s) { s_ = s; }

private:
  friend class Engine;
  static State s_;
};

} // namespace rl
