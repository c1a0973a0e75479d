#pragma once
// Removes a background object once the vehicle is 500 m past it; only objects at the backdrop's own
// depths (0, 10, 60, 80) are removed.
#include "platform/game_object.h"

class BackroundDestroy final : public rl::Component {
  RL_COMPONENT(BackroundDestroy)
  void FixedUpdate();
};

namespace cleanup {
/// The depths whose objects BackroundDestroy removes.
[[nodiscard]] constexpr bool RemovableDepth(float z) { return z == 80 || z == 60 || z == 10 || z == 0; }
} // namespace cleanup
