/*
 * Runs a projectile that is switched on and off rather than destroyed: enabling arms it and starts
 * the hide timer, and disabling puts its body to sleep and drops the timer. Only the first
 * collision of an activation counts, through hasCollided.
 */
#include "world/cleanup/Enemy_Bullet_Script.h"

#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "world/cleanup/projectile_rules.h"

Enemy_Bullet_Script::Enemy_Bullet_Script() : Enemy_Damage_info(projectile::NewRecord()) {}

void Enemy_Bullet_Script::Start() {
  if (!projectileParticle) return;
  rl::GameObject& copy = scene().Instantiate(*projectileParticle, transform().position(), transform().rotation());
  copy.transform().SetParent(&transform());
  // From here on the field names the child, so later activations play the sound on the copy.
  projectileParticle = &copy;
}

void Enemy_Bullet_Script::OnEnable() {
  hasCollided = false;
  if (auto* body = GetComponent<rl::Rigidbody>()) body->WakeUp();
  if (SOUND && projectileParticle) {
    if (auto* sound = projectileParticle->GetComponent<rl::AudioSource>()) sound->Play();
  }
  Invoke("Hide_Bullet", projectile::kLife);
}

void Enemy_Bullet_Script::OnDisable() {
  if (auto* body = GetComponent<rl::Rigidbody>()) body->Sleep();
  // A timer left over from a hit at 1 s could cut short an activation begun at 2 s.
  CancelInvoke();
  hasCollided = false;
}

void Enemy_Bullet_Script::OnCollisionEnter(const rl::Collision& c) {
  if (hasCollided || !c.gameObject) return;
  // Set before the tag test, so a first touch on something else uses up the hit and a later touch
  // of the player does no harm.
  hasCollided = true;
  if (!c.gameObject->CompareTag(tags::Player)) return; // stays until its time is up
  // Half the contact height: a hit at y 3 passes 1.5.
  Enemy_Damage_info[2] = c.point.y * 0.5f;
  c.gameObject->SendMessage("DamageProcess", rl::MakeRecord(Enemy_Damage_info));
  Hide_Bullet();
}

void Enemy_Bullet_Script::Hide_Bullet() { gameObject().SetActive(false); }

void Enemy_Bullet_Script::Bind(rl::Binder<Enemy_Bullet_Script>& b) {
  b.field("projectileParticle", &Enemy_Bullet_Script::projectileParticle)
      .field("hasCollided", &Enemy_Bullet_Script::hasCollided)
      .field("SOUND", &Enemy_Bullet_Script::SOUND)
      .field("Enemy_Damage_info", &Enemy_Bullet_Script::Enemy_Damage_info)
      .handler("Hide_Bullet", &Enemy_Bullet_Script::Hide_Bullet);
}
