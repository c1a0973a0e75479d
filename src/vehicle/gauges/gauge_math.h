#pragma once
// Shared by the two gauges: the needle rule and the whole-number read-outs.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/mathf.h"

namespace gauges {

/// Needle angle for `value` on a dial from minAngle (0) to maxAngle (full scale), the share clamped to
/// 0..1; a dial with a zero full scale (nothing to divide by) rests at minAngle.
inline float NeedleAngle(float value, float fullScale, float minAngle, float maxAngle) {
  const float f = fullScale != 0 && !std::isnan(value) ? rl::Clamp01(value / fullScale) : 0.0f;
  return minAngle + (maxAngle - minAngle) * f;
}

/// Integer part, truncated toward zero ("-0.5" reads 0, "-3.2" reads -3); held to the int range, which no
/// gauge reaches in play, so a wild value never reaches the cast.
inline std::string WholePart(float v) {
  if (!std::isfinite(v)) return "0";
  const double whole =
      std::clamp(std::trunc(static_cast<double>(v)), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  return std::to_string(static_cast<long long>(whole));
}

} // namespace gauges
