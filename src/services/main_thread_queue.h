#pragma once
// Work that another thread hands to the main thread: pushed from any thread, run by a component's frame
// handler on the main thread. The engine has no such queue yet; game state is touched only from Drain().
#include <functional>
#include <mutex>
#include <vector>

class MainThreadQueue {
public:
  /// Any thread.
  void Post(std::function<void()> work);
  /// Main thread: runs what has been posted, in posting order; returns how many ran.
  int Drain();
  [[nodiscard]] bool empty() const;

private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};
