#pragma once
// Brings the analytics SDK up on first activation. The SDK's dependency check completes on a worker
// thread; what it reports reaches the main thread through a queue drained every frame, so the worker
// never touches the scene or the log.
#include <memory>

#include "platform/class_field.h"
#include "platform/game_object.h"
#include "services/analytics_sdk.h"
#include "services/main_thread_queue.h"

class MyAnalyticsController final : public rl::Component {
  RL_COMPONENT(MyAnalyticsController)
  /// Once per process: a copy in a later scene does nothing.
  static inline rl::ClassField<bool> started{false};

  /// Wired by the scene's builder.
  std::shared_ptr<analytics::AnalyticsSdk> sdk;

  void Start();
  void Update();
  /// Main thread: the check's result.
  void OnDependencies(analytics::DependencyStatus status);
  [[nodiscard]] bool completed() const { return completed_; }

private:
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  bool completed_ = false;
};
