/*
 * Reacts to what the chassis touches: terrain hits play a random impact clip, and water or ice
 * volumes change how the vehicle moves. The stay callback applies the volume's effects again and
 * again, and the exit callback undoes them. Both work on the nearest body and vehicle at or above
 * this object.
 */
#include "vehicle/sase_vur.h"

#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "vehicle/truckk_yeni.h"

void saseVur::Start() { _waterSound = scene().Find(names::WaterSound); }

rl::Rigidbody* saseVur::body() const { return gameObject().GetComponentInParent<rl::Rigidbody>(); }

void saseVur::OnCollisionEnter(const rl::Collision& c) {
  if (gameObject().CompareTag(tags::yapay) || !c.gameObject || !c.gameObject->CompareTag(tags::zorvant)) return;
  auto* source = GetComponent<rl::AudioSource>();
  // A clip still playing is left to finish, so a scraping hull doesn't restart the sound at each
  // contact.
  if (!source || source->isPlaying() || clip.empty()) return;
  source->clip = clip[static_cast<size_t>(rl::Random::Range(0, static_cast<int>(clip.size())))];
  source->Play();
}

void saseVur::Splash() {
  rl::Rigidbody* b = body();
  // Checked on each stay call, so the splash disappears when the vehicle slows down inside the
  // volume.
  safe::SetActive(_waterParticle, b && glm::length(b->velocity()) > kSplashSpeed);
}

void saseVur::SetWaterSound(bool on) {
  if (auto* s = safe::SourceOf(_waterSound)) s->SetEnabled(on);
}

void saseVur::SetTyreGrip(float share) {
  truckk_yeni* v = gameObject().GetComponentInParent<truckk_yeni>();
  // Computed from the vehicle's own friction, not the current one, so repeated stay calls don't
  // compound: 0.9 stays at 0.3, and a share of 1 restores 0.9.
  if (v && v->physicMaterial) v->physicMaterial->SetDynamicFriction(v->dynamicFrictionValue * share);
}

void saseVur::OnTriggerStay(rl::Collider& other) {
  rl::GameObject& volume = other.gameObject();
  if (volume.CompareTag(tags::water)) {
    Splash();
    SetWaterSound(true);
    SetTyreGrip(kSlipperyShare);
    if (rl::Rigidbody* b = body()) {
      b->SetUseGravity(false);
      b->SetDrag(kWaterDrag);
    }
  } else if (volume.CompareTag(tags::ice)) {
    Splash();
    SetTyreGrip(kSlipperyShare);
  }
}

void saseVur::OnTriggerExit(rl::Collider& other) {
  rl::GameObject& volume = other.gameObject();
  // If two volumes overlap, leaving one clears its effects until the next stay call from the other
  // sets them again.
  if (volume.CompareTag(tags::water)) {
    safe::SetActive(_waterParticle, false);
    SetWaterSound(false);
    SetTyreGrip(1);
    if (rl::Rigidbody* b = body()) {
      b->SetUseGravity(true);
      b->SetDrag(0);
    }
  } else if (volume.CompareTag(tags::ice)) {
    safe::SetActive(_waterParticle, false);
    SetTyreGrip(1);
  }
}

void saseVur::Bind(rl::Binder<saseVur>& b) {
  b.field("_waterParticle", &saseVur::_waterParticle).field("_waterSound", &saseVur::_waterSound, rl::Null::Allowed);
}
