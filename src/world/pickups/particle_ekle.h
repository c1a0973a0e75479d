#pragma once
// A gem for the gem missions: rests on the ground below it and counts up the gem label when a part of
// the vehicle touches it.
#include "platform/physics.h"
#include "world/pickups/ground_rest.h"

class particle_ekle final : public rl::Component {
  RL_COMPONENT(particle_ekle)
  rl::GameObject* Canvas = nullptr;
  /// armed: set when enabled, cleared on collection, so the parts of one vehicle that enter in the same
  /// physics step count one gem once
  bool girdi = false;

  void OnEnable();
  void LateUpdate();
  void OnTriggerEnter(rl::Collider& other);
  static void Bind(rl::Binder<particle_ekle>& b);

private:
  pickups::GroundRest rest_;
};
