/*
 * Turns the first vehicle contact with a piece's end into one call to the builder. The trigger
 * then switches itself off, and its object has to be activated again from outside, which the
 * piece's dressing does; OnEnable then lowers the back wall and arms it once more.
 */
#include "world/terrain/spawner.h"

#include "platform/scene.h"
#include "world/terrain/level_yapici.h"
#include "world/terrain/terrain_rules.h"
#include "world/world_names.h"

void spawner::Start() { _carFolowCollider = scene().Find(world_names::kCarFollowCollider); }

void spawner::OnEnable() {
  gameObject().SetActive(true);
  if (_backWallCollider) _backWallCollider->SetActive(false);
  once = true;
}

void spawner::OnTriggerEnter(rl::Collider& other) {
  // Several parts of one vehicle may enter; once lets only the first place a piece.
  if (!once || other.gameObject().layer() != world_names::kVehicleLayer) return;
  // Other modes leave the trigger armed and place nothing.
  const int mode = world::ReadMode().oyunModu;
  if (mode == 0) {
    CallBuilder();
    if (_backWallCollider) _backWallCollider->SetActive(true);
    gameObject().SetActive(false);
    once = false;
  } else if (mode == 6) {
    // Missions keep no back wall.
    CallBuilder();
    gameObject().SetActive(false);
    once = false;
  }
}

void spawner::CallBuilder() {
  // Without a builder the call does nothing, yet the trigger is still spent.
  if (auto* builder = _carFolowCollider ? _carFolowCollider->GetComponent<level_yapici>() : nullptr) builder->spawn();
}

void spawner::Bind(rl::Binder<spawner>& b) {
  b.field("_carFolowCollider", &spawner::_carFolowCollider)
      .field("once", &spawner::once)
      .field("_backWallCollider", &spawner::_backWallCollider);
}
