#pragma once
#include <glm/vec2.hpp>

#include "platform/game_object.h"

/// Draws a coil spring from a mount on the body to its wheel's hub, every frame, so the suspension
/// travel shows. The coil is this object's polyline shape.
class vehicle_strut final : public rl::Component {
  RL_COMPONENT(vehicle_strut)
  rl::Transform* wheel = nullptr;
  glm::vec2 mount{0.0f}; // in this object's parent (the chassis) frame
  int coils = 6;
  float coilWidth = 0.16f;
  void LateUpdate();
  static void Bind(rl::Binder<vehicle_strut>& b);
};
