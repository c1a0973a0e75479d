#pragma once
// The menu camera: rests at viewpoint 0, glides to a second viewpoint while the pointer is held and back
// when it is let go, always looking at the vehicle stand. It stays put while the stage panel is open.
#include <vector>

#include "platform/game_object.h"

class SmoothCameraMenu final : public rl::Component {
  RL_COMPONENT(SmoothCameraMenu)
  std::vector<rl::GameObject*> cameraWaypoints; // entry 0 is the resting viewpoint
  int cameraPositionIdicator = 1;               // viewpoint used while the pointer is held
  float lerpSpeed = 1;                          // base glide speed, fraction per second
  rl::GameObject* spawnPos = nullptr;           // the point looked at
  rl::GameObject* _stagePanel = nullptr;
  void Start();
  void Update();
  static void Bind(rl::Binder<SmoothCameraMenu>& b);
};
