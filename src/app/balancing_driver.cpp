/*
 * Chooses gas or brake each frame from the race's state and the vehicle's motion, and passes only
 * changes of that choice to the race's pedal handlers. It then measures how long the vehicle has
 * gone without progress.
 */
#include "app/balancing_driver.h"

#include <algorithm>

#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"

namespace driving {

bool FrontOffGround(const rl::GameObject& vehicle) {
  const auto* car = vehicle.GetComponent<truckk_yeni>();
  if (!car) return false;
  // Null wheels and wheels without a circle collider are skipped, so a vehicle with no usable
  // front wheel counts as off the ground. The ray starts at the wheel's centre, hence the radius
  // plus a 0.12 margin below the tyre.
  for (size_t i = 2; i < car->Wheels.size(); ++i) {
    const rl::Transform* w = car->Wheels[i];
    const auto* c = w ? w->gameObject().GetComponent<rl::CircleCollider>() : nullptr;
    if (!c) continue;
    if (rl::Physics::Of(w->gameObject().scene())
            .Raycast(w->position(), {0, -1, 0}, c->radius + 0.12f, layers::Mask(layers::kTerrain)))
      return false;
  }
  return true;
}

balancing_driver* AttachTo(rl::Scene& scene) {
  rl::GameObject* canvas = scene.Find(names::Canvas);
  if (!canvas || !canvas->GetComponent<oyunici>()) return nullptr;
  if (auto* d = canvas->GetComponent<balancing_driver>()) return d;
  return &canvas->AddComponent<balancing_driver>();
}

} // namespace driving

void balancing_driver::Update() {
  auto* race = GetComponent<oyunici>();
  if (!race || !race->player) return;
  const bool live = race->isgas && !race->finished && !race->olme;
  const auto* body = race->player->GetComponent<rl::Rigidbody>();
  const bool save =
      live && !holdGas && body && driving::FrontOffGround(*race->player) && body->angularVelocity().z > 0.05f;
  const bool gas = live && !save;
  // Only changes go to the pedals, as a finger on the screen would press and release them.
  if (gas != gas_) gas ? race->GasDown() : race->GasUp();
  if (save != brake_) save ? race->FrenDown() : race->FrenUp();
  gas_ = gas;
  brake_ = save;
  // Placed after the pedal calls so that a pedal still held when the race ends is released once;
  // the stuck times then stay frozen.
  if (!live) return;
  const float x = race->player->transform().position().x;
  // Compared with the furthest point reached, not the last frame: with a best of 10, x = 10.4
  // still adds time and 10.6 resets it. Rocking back and forth therefore counts as stuck.
  if (x > bestX_ + 0.5f) {
    bestX_ = x;
    stuck = 0;
  } else {
    stuck += rl::Time::deltaTime();
    longestStuck = std::max(longestStuck, stuck);
  }
}
