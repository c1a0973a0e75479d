#pragma once
// A terrain piece's record: its carrier and its end anchor. No behaviour of its own.
#include "platform/game_object.h"

class level_ic final : public rl::Component {
  RL_COMPONENT(level_ic)
  /// The piece's "bas": carries everything visible and solid; moving or turning it moves the whole piece.
  rl::GameObject* bas = nullptr;
  /// Where the next piece starts: the exact last point of this piece's ground.
  rl::GameObject* son = nullptr;
  static void Bind(rl::Binder<level_ic>& b);
};
