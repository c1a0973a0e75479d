#pragma once
// Fuel gauge on the race screen: "%73" and a needle, from the player's tank.
#include "platform/ui.h"

class FuelTankCounter final : public rl::Component {
  RL_COMPONENT(FuelTankCounter)
  rl::GameObject* canvas = nullptr;
  float maxSpeed = 100;           // fuel at full scale
  float minSpeedArrowAngle = 90;  // needle degrees at empty
  float maxSpeedArrowAngle = -90; // needle degrees at full
  rl::Text* FuelTankCounterText = nullptr;
  rl::RectTransform* arrow = nullptr;
  float speed = 0; // fuel shown this frame

  void Start();
  void Update();
  static void Bind(rl::Binder<FuelTankCounter>& b);
};
