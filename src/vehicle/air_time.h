#pragma once
// Air time of the player's vehicle. For now only the shared airborne flag that the drive model reads;
// the jump and flip tally lands here later.
#include "platform/class_field.h"
#include "platform/game_object.h"

class air_time final : public rl::Component {
  RL_COMPONENT(air_time)
  /// true while the player's vehicle is off the ground
  static inline rl::ClassField<bool> carAir{false};
};
