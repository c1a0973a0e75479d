#pragma once
// Keeps a roadside prop (a house, a lamp post, a sign) standing upright on a tilted piece: whenever the
// piece is enabled after being placed, the prop turns back to vertical about its foot.
#include "platform/game_object.h"

class StandUpright final : public rl::Component {
  RL_COMPONENT(StandUpright)
  void OnEnable();
};
