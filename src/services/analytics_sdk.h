#pragma once
// What the game needs from an analytics SDK: an asynchronous dependency check, and the default app
// instance, whose first request brings the SDK up.
#include <functional>
#include <string>

namespace analytics {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};

[[nodiscard]] std::string StatusName(DependencyStatus s);
/// "available", "missing" ...; unknown text reads as UnavailableOther.
[[nodiscard]] DependencyStatus StatusFromName(const std::string& name);

class AnalyticsSdk {
public:
  virtual ~AnalyticsSdk() = default;
  /// Starts the check; `done` may run on another thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  /// Brings the SDK up (once) and returns whether it is running.
  virtual bool DefaultInstance() = 0;
};

} // namespace analytics
