#pragma once
// Counts the engine's calls into game code that are on the stack (pointer, trigger and collision events,
// messages and handlers by name, delayed calls, sequences, scene building), so that work which would free
// what they are using can be refused while they run.
namespace rl {

class DispatchScope {
public:
  DispatchScope() noexcept { ++depth_; }
  ~DispatchScope() { --depth_; }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

  /// how many dispatches are running now
  [[nodiscard]] static int depth() noexcept { return depth_; }

private:
  static inline int depth_ = 0;
};

} // namespace rl
