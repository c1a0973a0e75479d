#pragma once
// The tutorial's stop trigger: the first touch of the player's vehicle tells the race manager, lets go of
// the pedals and switches the trigger off.
#include "platform/physics.h"

class tutorialtouchscript final : public rl::Component {
  RL_COMPONENT(tutorialtouchscript)
  rl::GameObject* canvas = nullptr;
  void Start();
  void OnTriggerEnter(rl::Collider& other);
  static void Bind(rl::Binder<tutorialtouchscript>& b);
};
