#pragma once
// The colours of each stage: ground, hills, sky and the roadside accent.
#include "platform/color.h"

struct StageTheme {
  rl::Color top, topEdge, dirt, deep, hillNear, hillFar, mountain, skyTop, skyBottom, accent;
};

/// Stage 1 to 5: village, desert, hills, snow, city; any other number is the village.
[[nodiscard]] StageTheme StageThemeOf(int stage);
