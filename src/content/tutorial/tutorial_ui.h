#pragma once
// The tutorial's interface over the race canvas: the six hints (`_ımages`, one canvas group each), the
// tutorial's own nitro, magnet and four-wheel-drive buttons, and the skip button. Stage scenes get none.
// Built by race_build::BuildTutorial (declared in content/race/race_build.h) as part of the panels.
#include "content/race/race_build.h"
