/*
 * Activates the Kaybettin object when something on the driver or terrain layer collides with this
 * one while `once` is set.
 */
#include "world/race_progress/bitis.h"

#include "foundation/scene_names.h"

void bitis::OnCollisionEnter(const rl::Collision& c) {
  if (!once || !c.gameObject) return;
  const int layer = c.gameObject->layer();
  if ((layer == layers::kDriver || layer == layers::kTerrain) && Kaybettin) Kaybettin->SetActive(true);
}

void bitis::Bind(rl::Binder<bitis>& b) { b.field("Kaybettin", &bitis::Kaybettin).field("once", &bitis::once); }
