#pragma once
// Timed sequences as C++20 coroutines. A component starts one with StartCoroutine and may stop it by handle;
// the scene resumes it after the frame's updates once its wait is over.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace rl {

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Until };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double seconds = 0; // duration asked for; the scheduler turns it into a deadline
  std::function<bool()> until;
};

class Task {
public:
  struct promise_type {
    WaitSpec wait;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (h_) h_.destroy();
  }
  /// Hands the coroutine frame over to the scheduler.
  Handle release() { return std::exchange(h_, {}); }

private:
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitSpec what;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) { h.promise().wait = std::move(what); }
  void await_resume() const noexcept {}
};
} // namespace detail

/// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
/// Resumes once `s` seconds of scaled game time have passed.
inline detail::WaitAwaiter WaitForSeconds(float s) { return {{WaitKind::ScaledSeconds, s, {}}}; }
/// Resumes once `s` seconds of real time have passed, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float s) { return {{WaitKind::RealSeconds, s, {}}}; }
/// Resumes in the first frame in which `condition` holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{WaitKind::Until, 0, std::move(condition)}};
}

/// Identifies a running sequence; a default handle names none.
struct CoroutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

} // namespace rl
