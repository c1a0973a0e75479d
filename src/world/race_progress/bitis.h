#pragma once
// A barrier that shows the losing notice when a driver or the ground touches it.
#include "platform/physics.h"

class bitis final : public rl::Component {
  RL_COMPONENT(bitis)
  rl::GameObject* Kaybettin = nullptr;
  bool once = true;

  void OnCollisionEnter(const rl::Collision& c);
  static void Bind(rl::Binder<bitis>& b);
};
