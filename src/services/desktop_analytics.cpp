/*
 * Gives each dependency check a thread of its own, so `done` is called there and not on the
 * caller's thread.
 */
#include "services/desktop_analytics.h"

DesktopAnalytics::~DesktopAnalytics() = default; // jthread joins

void DesktopAnalytics::CheckAndFixDependenciesAsync(std::function<void(analytics::DependencyStatus)> done) {
  checks_.emplace_back([status = status_, done = std::move(done)] {
    if (done) done(status);
  });
}

bool DesktopAnalytics::DefaultInstance() {
  running_ = true;
  return running_;
}
