/*
 * Builds two display strings, a place time and the log line for a counted car, from their
 * arguments alone.
 */
#include "world/race_progress/progress_rules.h"

#include <cmath>
#include <cstdio>

namespace race_progress {

std::string PlaceTimeText(float seconds) {
  // NaN, infinite and negative times read "0:00.00"; llround has no usable result for the first
  // two.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // Whole hundredths first, so 59.999 reads "1:00.00" rather than "0:60.00".
  const long long hundredths = std::llround(static_cast<double>(seconds) * 100.0);
  // 6000 hundredths make a minute: 12345 gives 2 minutes and a rest of 345, shown as "2:03.45".
  const long long minutes = hundredths / 6000;
  const long long rest = hundredths % 6000;
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", minutes, rest / 100, rest % 100);
  return text;
}

std::string CountedCarLine(int place, int carID) {
  return std::to_string(place) + ". Arabanın ID'si" + std::to_string(carID);
}

} // namespace race_progress
