#pragma once
// The race scene's ghost: a translucent vehicle with its driver, drawn from shapes with no physics part,
// and the gap label on the HUD.
#include "content/race/race_build.h"

namespace race_build {
void BuildGhost(rl::Scene& s, const RaceBuild& b);
}
