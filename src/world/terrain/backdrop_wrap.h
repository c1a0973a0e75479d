#pragma once
// One far layer of a stage's backdrop. The layer's drawing repeats every `period` metres along x, so it
// is moved by whole periods to stay around its target (the camera) and looks fixed in the world while the
// track goes on for ever; it follows the target's height, since the track climbs and falls without end.
#include "platform/game_object.h"

class BackdropWrap final : public rl::Component {
  RL_COMPONENT(BackdropWrap)
  /// followed object; found on first activation ("Main Camera", else "CarFollowCollider") when not set
  rl::GameObject* target = nullptr;
  /// metres after which the layer repeats; 0 follows the target's x exactly (the sky)
  float period = 0;

  void Start();
  void LateUpdate();
  static void Bind(rl::Binder<BackdropWrap>& b);
};
