#pragma once
#include <cstdint>

#include "platform/game_object.h"

namespace rl {
class Text;
}

/// Shows the number of `source` (a label the game writes, kept undrawn) counting up on this object's
/// label: from 0 each time the panel comes up, and from the old value to a new one when the game changes
/// it (a doubled run). Ends on exactly the source's text. Real time, so a paused game still counts.
class CountUp final : public rl::Component {
  RL_COMPONENT(CountUp)
  rl::Text* source = nullptr;
  float seconds = 1.2f;
  void OnEnable();
  void Update();
  static void Bind(rl::Binder<CountUp>& b);

private:
  long long from_ = 0;
  long long target_ = 0;
  long long shown_ = 0;
  float t_ = 0;
  uint64_t seen_ = UINT64_MAX; // the source's version last taken as the target
};
