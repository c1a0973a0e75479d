#pragma once
// The distance label ("123 M / 450 M ") and, in single mode, the saved distance milestones of each map:
// passing one pays its bonus into the run's earnings, moves it on and shows the banner.
#include "platform/game_object.h"

namespace rl {
class Text;
}

class mesafe_uzun final : public rl::Component {
  RL_COMPONENT(mesafe_uzun)
  rl::GameObject* canvas = nullptr;
  /// whole part of the world x of the player's vehicle's first child, as of the last frame
  int sayi = 0;
  rl::Text* distanceCompletedText = nullptr;
  rl::Text* travelDistanceText = nullptr;

  void Start();
  void FixedUpdate();
  void LateUpdate();
  static void Bind(rl::Binder<mesafe_uzun>& b);

private:
  void RepairMilestone(int map);
  void PayMilestone(int map);
  bool repaired_ = false; // the map's saved milestone has been checked once
};
