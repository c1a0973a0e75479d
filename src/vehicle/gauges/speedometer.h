#pragma once
// Speedometer on the race screen: "42 km/h" and a needle, from the player's root body.
#include "platform/ui.h"

class Speedometer final : public rl::Component {
  RL_COMPONENT(Speedometer)
  rl::GameObject* canvas = nullptr;
  float maxSpeed = 160;            // km/h at full scale
  float minSpeedArrowAngle = 120;  // needle degrees at standstill
  float maxSpeedArrowAngle = -120; // needle degrees at full scale
  rl::Text* speedLabel = nullptr;
  rl::RectTransform* arrow = nullptr;
  float speed = 0; // km/h shown this frame

  void Start();
  void Update();
  static void Bind(rl::Binder<Speedometer>& b);
};
