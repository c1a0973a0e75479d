#pragma once
// A fuel can: rests on the ground below it and fills the player's tank when a part of the vehicle touches it.
#include "platform/class_field.h"
#include "platform/physics.h"
#include "world/pickups/ground_rest.h"

class benzin final : public rl::Component {
  RL_COMPONENT(benzin)
  rl::GameObject* Canvas = nullptr;
  /// A fuel can was just collected; the race manager clears it on its next frame after reviving the run.
  static inline rl::ClassField<bool> gameOver{false};

  void Start();
  void LateUpdate();
  void OnTriggerEnter(rl::Collider& other);
  static void Bind(rl::Binder<benzin>& b);

private:
  pickups::GroundRest rest_;
};
