/*
 * Turns a deadly touch of the driver's head into the end of the run. OnTriggerEnter checks the
 * layer and the owner, then raises the death flag on the race manager and on the driver holder.
 * Update reads the race flag back and switches the trigger off, so later touches don't count.
 */
#include "vehicle/olme.h"

#include "foundation/scene_names.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "race/oyunici.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/rumble.h"

bool olme::Kills(int layer) {
  return layer == layers::kTerrain || layer == layers::kCreepSolid || layer == layers::kSolid;
}

void olme::Start() { Canvass = scene().Find(names::Canvas); }

void olme::Update() {
  oyunici* race = RaceManagerOn(Canvass);
  if (!race) return;
  // Off while the driver is dead, so it re-arms after a revival.
  if (auto* trigger = GetComponent<rl::Collider>()) trigger->SetEnabled(!race_fields::olme(*race));
}

bool olme::playersDriver() const {
  if (!karakter_kod || !karakter_kod->CompareTag(tags::karakter_Arac)) return false;
  // The walk starts at this object and goes up to the root, so the computer tag on one ancestor is
  // enough to rule the driver out.
  for (const rl::Transform* t = &transform(); t; t = t->parent()) {
    if (t->gameObject().CompareTag(tags::yapay)) return false;
  }
  return true;
}

void olme::OnTriggerEnter(rl::Collider& other) {
  if (!Kills(other.gameObject().layer()) || !playersDriver()) return;
  oyunici* race = RaceManagerOn(Canvass);
  if (race) race_fields::olme(*race) = true;
  if (auto* holder = karakter_kod->GetComponent<adam_oldu>()) holder->dead = true;
  if (auto* s = GetComponent<rl::AudioSource>()) {
    s->SetEnabled(true);
    if (!_neckCracedSound.empty()) {
      // The index stays inside the list because the integer Range leaves out its upper bound.
      const int k = rl::Random::Range(0, static_cast<int>(_neckCracedSound.size()));
      s->PlayOneShot(_neckCracedSound[static_cast<size_t>(k)]);
    }
  }
  vehicle_rumble::Strong();
}

void olme::Bind(rl::Binder<olme>& b) {
  b.field("karakter_kod", &olme::karakter_kod).field("Canvass", &olme::Canvass, rl::Null::Allowed);
}
