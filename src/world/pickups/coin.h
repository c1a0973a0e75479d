#pragma once
// A coin on a terrain piece: rests on the ground below it, is pulled in by the magnet power-up and adds
// its value to the run when a part of the vehicle touches it.
#include "platform/physics.h"

class coin final : public rl::Component {
  RL_COMPONENT(coin)
  rl::GameObject* Canvas = nullptr;
  /// the coin's value; only 5, 10, 25, 50, 100, 200 and 500 count
  int whatCoin = 5;
  /// metres to the player's vehicle, refreshed every frame
  float goldToCarDistance = 0;
  /// armed: set when enabled, cleared on collection
  bool girdi = false;

  void Start();
  void OnEnable();
  void Update();
  void OnTriggerEnter(rl::Collider& other);
  /// Ground following: a repeating call, first 2 s after the first activation, then every 3 s.
  void CoinRaycast();
  static void Bind(rl::Binder<coin>& b);

private:
  void Magnet(const rl::GameObject& player);
};
