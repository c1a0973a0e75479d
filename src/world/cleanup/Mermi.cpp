/*
 * Runs a reusable projectile: enabling arms it and starts the hide timer, and the first collision
 * shows the sniper effect, sends the damage record if an enemy was hit, and hides it. Start swaps
 * both effect templates for copies, which later activations reuse.
 */
#include "world/cleanup/Mermi.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "world/cleanup/projectile_rules.h"

Mermi::Mermi() : Enemy_Damage_info(projectile::NewRecord()) {}

void Mermi::Start() {
  if (projectileParticle) {
    rl::GameObject& copy = scene().Instantiate(*projectileParticle, transform().position(), transform().rotation());
    copy.transform().SetParent(&transform());
    projectileParticle = &copy;
  }
  if (impactParticle) {
    // Left without a parent, unlike the flight effect, so it can go on showing after the
    // projectile is hidden.
    rl::GameObject& copy = scene().Instantiate(*impactParticle);
    copy.SetActive(false);
    impactParticle = &copy;
  }
}

void Mermi::OnEnable() {
  hasCollided = false;
  if (auto* body = GetComponent<rl::Rigidbody>()) body->WakeUp();
  if (SOUND_is_ON && projectileParticle) {
    if (auto* sound = projectileParticle->GetComponent<rl::AudioSource>()) sound->Play();
  }
  Invoke("Hide_Bullet", projectile::kLife);
}

void Mermi::OnDisable() {
  if (auto* body = GetComponent<rl::Rigidbody>()) body->Sleep();
  // Drops the timer still pending after a hit, which could otherwise hide the next activation
  // early.
  CancelInvoke();
}

void Mermi::OnCollisionEnter(const rl::Collision& c) {
  if (hasCollided || !c.gameObject) return;
  hasCollided = true;
  // Sniper rounds show their impact on whatever they hit, enemy or not.
  if (SniperBullet) Impact();
  if (projectile::IsEnemyTag(c.gameObject->tag())) {
    // The full contact height, where the enemies' projectile passes half: a hit at y 3 passes 3.
    Enemy_Damage_info[2] = c.point.y;
    // The record is built alike for both kinds of round; the message name alone tells the receiver
    // which one hit.
    c.gameObject->SendMessage(SniperBullet ? "Enemy_Damage_Process_SniperBullet" : "Enemy_Damage_Process_Bullet",
                              rl::MakeRecord(Enemy_Damage_info));
  }
  Hide_Bullet();
}

void Mermi::Impact() {
  if (!impactParticle) return;
  impactParticle->SetActive(true);
  // One copy serves every hit: it is moved to the projectile's own position, not the contact
  // point, and replayed.
  impactParticle->transform().SetPosition(transform().position());
  for (rl::ParticleSystem* p : impactParticle->GetComponentsInChildren<rl::ParticleSystem>()) p->Play();
  if (SOUND_is_ON) {
    if (auto* sound = impactParticle->GetComponent<rl::AudioSource>()) sound->SetEnabled(true);
  }
}

void Mermi::Hide_Bullet() { gameObject().SetActive(false); }

void Mermi::Bind(rl::Binder<Mermi>& b) {
  b.field("impactParticle", &Mermi::impactParticle)
      .field("projectileParticle", &Mermi::projectileParticle)
      .field("hasCollided", &Mermi::hasCollided)
      .field("SniperBullet", &Mermi::SniperBullet)
      .field("SOUND_is_ON", &Mermi::SOUND_is_ON)
      .field("Enemy_Damage_info", &Mermi::Enemy_Damage_info)
      .handler("Hide_Bullet", &Mermi::Hide_Bullet);
}
