#pragma once
#include "platform/game_object.h"

/// Fills this object's image with the player's fuel, turning from green to red as it runs low.
class FuelBar final : public rl::Component {
  RL_COMPONENT(FuelBar)
  rl::GameObject* canvas = nullptr;
  void Start();
  void Update();
  static void Bind(rl::Binder<FuelBar>& b);
};
