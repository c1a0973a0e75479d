#pragma once
// How the input feeds tell a recorder what the player did. Only a feed made in a frame's input step and not
// from inside another feed's dispatch is the player's: a button handler that presses a key is the game.
#include "platform/replay.h"

namespace rl::replay_tap {

class Feed {
public:
  explicit Feed(const InputEvent& e);
  ~Feed();
  Feed(const Feed&) = delete;
  Feed& operator=(const Feed&) = delete;
};

} // namespace rl::replay_tap
