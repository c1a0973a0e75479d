#pragma once
// A real vehicle on a stage's world, driven by the balancing driver (gas held; while the front wheels are
// off the ground and the nose rises it brakes instead), with the distance counter kept as the race
// manager keeps it. Used by the drive test over every stage.
#include <algorithm>
#include <cmath>

#include "content/data/loader.h"
#include "content/pieces/stage_world.h"
#include "content/race/world_settings.h"
#include "content/vehicles/vehicle_builder.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/truckk_yeni.h"
#include "world/world_fixture.h"

namespace world_test {

/// Set once the driver's head has touched something solid of the world.
class head_touch final : public rl::Component {
  RL_COMPONENT(head_touch)
  bool hit = false;
  void OnTriggerEnter(rl::Collider& other) {
    const int layer = other.gameObject().layer();
    if (layer == 10 || layer == 13 || layer == 17) hit = true;
  }
};

struct StageDrive : World {
  StageWorld stage;
  rl::GameObject* spawnDot = nullptr;
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  rl::Rigidbody* body = nullptr;
  head_touch* head = nullptr;
  float x0 = 0;

  StageDrive(int number, const StageWorldDef& def, size_t vehicle = 0) : World(number, 0, 0) {
    ApplyRaceLayerRules(*s); // what a race scene sets: vehicles and their parts pass through each other
    stage = BuildStageWorld(*s, def);
    spawnDot = &s->CreateObject("SpawnDot1");
    spawnDot->transform().SetPosition(stage.start + glm::vec3(0, 1.2f, 0));
    race->spawn_vs_1 = spawnDot;
    const VehicleDef& v = PlayerVehicleDefs()[vehicle];
    root = &BuildVehicle(*s, nullptr, v, false, stage.start + glm::vec3(0, v.wheelRadius + 0.1f, 0));
    car = root->GetComponent<truckk_yeni>();
    body = root->GetComponent<rl::Rigidbody>();
    race->player = root;
    race->Chassis = &root->transform().GetChild(0)->gameObject();
    car->benzin_hizi = 0; // the drive is about the ground, not the tank
    for (auto* o : s->FindGameObjectsWithTag("karakter_Arac")) {
      auto* who = o->GetComponent<adam_oldu>();
      rl::Transform* model = who && who->adam_son ? who->adam_son->transform().GetChild(0) : nullptr;
      if (rl::Transform* h = model ? model->Find("head") : nullptr) head = &h->gameObject().AddComponent<head_touch>();
    }
    Frames(60); // settle on the springs
    x0 = x();
  }

  [[nodiscard]] float x() const { return race->Chassis->transform().position().x; }

  bool FrontOffGround() const {
    for (size_t i = 2; i < car->Wheels.size(); ++i) {
      const rl::Transform* w = car->Wheels[i];
      const float r = w->gameObject().GetComponent<rl::CircleCollider>()->radius;
      if (rl::Physics::Of(w->gameObject().scene())
              .Raycast(w->position(), {0, -1, 0}, r + 0.12f, (1u << 10) | (1u << 13) | (1u << 17)))
        return false;
    }
    return true;
  }

  /// One frame of the balancing driver, with the distance counter brought up to date as the manager does.
  void DriveFrame() {
    const bool save = FrontOffGround() && body->angularVelocity().z > 0.05f;
    car->gas = !save;
    car->fren = save;
    Frames(1);
    oyunici::carDistanceCounter = static_cast<int>(std::trunc(x() - stage.start.x));
  }
};

} // namespace world_test
