/*
 * Starts the dependency check once and carries its status through `queue_` to OnDependencies(),
 * which runs inside Update().
 */
#include "services/my_analytics_controller.h"

#include "platform/log.h"

void MyAnalyticsController::Start() {
  if (started || !sdk) return;
  started = true;
  // Runs on the worker: it only hands the status over.
  sdk->CheckAndFixDependenciesAsync(
      [queue = queue_, self = rl::Ref<MyAnalyticsController>(this)](analytics::DependencyStatus status) {
        // The shared pointer keeps the queue alive if the check outlasts the controller; the Ref
        // is resolved only when drained.
        queue->Post([self, status] {
          if (MyAnalyticsController* c = self.get()) c->OnDependencies(status);
        });
      });
}

void MyAnalyticsController::Update() { queue_->Drain(); }

void MyAnalyticsController::OnDependencies(analytics::DependencyStatus status) {
  // Set after a failed check too: it says the check has reported, not that analytics runs.
  completed_ = true;
  if (status != analytics::DependencyStatus::Available) {
    rl::Log("Analytics: could not resolve all dependencies: " + analytics::StatusName(status) +
            "; the game goes on without analytics");
    return;
  }
  sdk->DefaultInstance();
  rl::Log("Analytics: started (local stand-in; nothing is sent)");
}
