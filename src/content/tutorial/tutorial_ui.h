#pragma once
// The tutorial's interface over the race canvas: the six hints (`_ımages`, one canvas group each), the
// tutorial's own nitro, magnet and four-wheel-drive buttons, and the skip button. Stage scenes get none.
#include "content/race/race_build.h"

namespace tutorial_ui {

void BuildTutorialUi(rl::Scene& s, const race_build::RaceBuild& b);

} // namespace tutorial_ui
