#pragma once
// BodyCracked, on breakable world objects: logs that start rolling as the player comes near, boxes that burst
// into pieces when a vehicle hits them, wooden parts that creak, and wrecks that break on the ground.
#include <string>
#include <vector>

#include "platform/physics.h"

class BodyCracked final : public rl::Component {
  RL_COMPONENT(BodyCracked)
  std::string _WhatObject;                    // "BilletObject", "CarObject", "WoodObject" or "BoxObject"
  rl::GameObject* _woodSound = nullptr;       // the object named "WoodSound"
  rl::GameObject* _boxCrackedSound = nullptr; // the object named "BoxCrackedSound"
  float _billetToCarDistance = 0;             // last distance to the player's vehicle
  std::vector<rl::GameObject*> SpawnBody;     // templates of the broken pieces
  std::vector<rl::GameObject*> crackedBody;   // the intact parts
  rl::GameObject* canvas = nullptr;

  /// Distance from the player's vehicle at which a log is let go, metres.
  static constexpr float kBilletReach = 35;

  void Start();
  void Update();
  void OnTriggerEnter(rl::Collider& other);
  void OnCollisionEnter(const rl::Collision& c);
  static void Bind(rl::Binder<BodyCracked>& b);

  [[nodiscard]] bool broken() const { return broken_; }

private:
  void SpawnPieces(bool playBurst);
  bool broken_ = false; // a box or a wreck breaks once
};
