#pragma once
// The desktop stand-in for the analytics SDK: the dependency check runs on a worker thread and reports
// the status it was configured with; the default instance is a local one that sends nothing anywhere.
#include <thread>
#include <vector>

#include "services/analytics_sdk.h"

class DesktopAnalytics final : public analytics::AnalyticsSdk {
public:
  explicit DesktopAnalytics(analytics::DependencyStatus status = analytics::DependencyStatus::Available)
      : status_(status) {}
  /// Waits for the checks still running (they take no time worth mentioning).
  ~DesktopAnalytics() override;
  DesktopAnalytics(const DesktopAnalytics&) = delete;
  DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

  void CheckAndFixDependenciesAsync(std::function<void(analytics::DependencyStatus)> done) override;
  bool DefaultInstance() override;
  [[nodiscard]] bool running() const { return running_; }

private:
  analytics::DependencyStatus status_;
  std::vector<std::jthread> checks_;
  bool running_ = false;
};
