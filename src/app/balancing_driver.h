#pragma once
// The balancing driver of the drive report and the automation scripts: it works the race's own pedal
// handlers as a player would. It holds the gas, except while the front wheels are off the ground and the
// nose is rising: then it lets go and brakes (which also pitches the nose down) until the front is down
// again or the nose stops rising. It presses nothing before GO, after the finish or after a crash. With
// `holdGas` it is a new player instead: the gas held from GO, no saves.
#include "platform/game_object.h"

class balancing_driver final : public rl::Component {
  RL_COMPONENT(balancing_driver)
  /// seconds the vehicle has gone without gaining half a metre; the longest such spell so far
  float stuck = 0;
  float longestStuck = 0;
  bool holdGas = false;
  void Update();

private:
  bool gas_ = false;
  bool brake_ = false;
  float bestX_ = -1e9f;
};

namespace driving {
/// True when no front wheel of the player's vehicle (the last two entries of its drive order) touches
/// ground within a hand's breadth.
[[nodiscard]] bool FrontOffGround(const rl::GameObject& vehicle);
/// Puts a balancing driver on the scene's race manager, or finds the one already there; null without a race.
balancing_driver* AttachTo(rl::Scene& scene);
} // namespace driving
