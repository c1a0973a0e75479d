/*
 * Holds the time state shared by the whole program; a rejected scale leaves the previous one in
 * force.
 */
#include "platform/time.h"

#include <cmath>

#include "platform/log.h"

namespace rl {

Time::State Time::s_;

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    LogOnce("timescale", "Time scale must be a finite value of 0 or more; ignored.");
    return;
  }
  s_.timeScale = scale;
}

void Time::Reset() { s_ = State{}; }

} // namespace rl
