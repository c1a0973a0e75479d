/*
 * Passes callables between threads through one mutex-guarded vector.
 */
#include "services/main_thread_queue.h"

void MainThreadQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  work_.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    // Work posted while this batch runs lands in `work_` and waits for the next Drain().
    due.swap(work_);
  }
  for (const auto& w : due) w(); // outside the lock: work may post more
  return static_cast<int>(due.size());
}

bool MainThreadQueue::empty() const {
  const std::lock_guard lock(mutex_);
  return work_.empty();
}
