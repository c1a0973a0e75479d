#pragma once
// A piece's end trigger: when the vehicle reaches it, the builder places the next piece; in single mode
// the piece's back wall rises behind the vehicle.
#include "platform/physics.h"

class spawner final : public rl::Component {
  RL_COMPONENT(spawner)
  rl::GameObject* _carFolowCollider = nullptr;
  /// armed: the next vehicle part to enter places a piece
  bool once = false;
  rl::GameObject* _backWallCollider = nullptr;

  void Start();
  void OnEnable();
  void OnTriggerEnter(rl::Collider& other);
  static void Bind(rl::Binder<spawner>& b);

private:
  void CallBuilder();
};
