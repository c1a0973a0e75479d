#pragma once
// A projectile that harms the player: it flies with its effect, passes a damage record to the player's
// part it hits, and hides itself on that hit or 3 s after it was enabled.
#include <vector>

#include "platform/physics.h"

class Enemy_Bullet_Script final : public rl::Component {
  RL_COMPONENT(Enemy_Bullet_Script)
  /// the flight effect: the template until first activation, then its copy riding with the projectile
  rl::GameObject* projectileParticle = nullptr;
  bool hasCollided = false;
  /// play the flight sound
  bool SOUND = false;
  std::vector<float> Enemy_Damage_info;

  Enemy_Bullet_Script();
  void Start();
  void OnEnable();
  void OnDisable();
  void OnCollisionEnter(const rl::Collision& c);
  void Hide_Bullet();
  static void Bind(rl::Binder<Enemy_Bullet_Script>& b);
};
