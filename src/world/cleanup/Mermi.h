#pragma once
// A projectile that harms enemies: like the enemies' projectile, with an impact effect for sniper rounds,
// and it hides itself on any hit.
#include <vector>

#include "platform/physics.h"

class Mermi final : public rl::Component {
  RL_COMPONENT(Mermi)
  /// the impact effect: the template until first activation, then its (inactive) copy
  rl::GameObject* impactParticle = nullptr;
  rl::GameObject* projectileParticle = nullptr;
  bool hasCollided = false;
  bool SniperBullet = false;
  bool SOUND_is_ON = true;
  std::vector<float> Enemy_Damage_info;

  Mermi();
  void Start();
  void OnEnable();
  void OnDisable();
  void OnCollisionEnter(const rl::Collision& c);
  void Hide_Bullet();
  static void Bind(rl::Binder<Mermi>& b);

private:
  void Impact();
};
