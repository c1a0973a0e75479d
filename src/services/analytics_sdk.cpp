/*
 * Translates dependency statuses to short names and back through one shared table, so the two
 * directions agree.
 */
#include "services/analytics_sdk.h"

#include <array>
#include <utility>

namespace analytics {
namespace {
// The size is fixed at 5: a new status needs both a row and a larger count.
constexpr std::array<std::pair<DependencyStatus, const char*>, 5> kNames{{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "disabled"},
    {DependencyStatus::UnavailableInvalid, "invalid"},
    {DependencyStatus::UnavailableMissing, "missing"},
    {DependencyStatus::UnavailableOther, "other"},
}};
} // namespace

std::string StatusName(DependencyStatus s) {
  for (const auto& [status, name] : kNames) {
    if (status == s) return name;
  }
  // Reached only by a value that has no row in the table.
  return "other";
}

DependencyStatus StatusFromName(const std::string& text) {
  for (const auto& [status, name] : kNames) {
    if (text == name) return status;
  }
  // Matching is exact, case included, so "Available" ends here too.
  return DependencyStatus::UnavailableOther;
}

} // namespace analytics
