// The race's vehicles: the fuel can template they copy, the eleven player vehicles under "Araba" (all but
// the chosen one are hidden by the race manager) and the computer vehicles under "araclar_yapay".
#include <memory>

#include "content/data/loader.h"
#include "content/race/race_build.h"
#include "content/vehicles/vehicle_builder.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"

namespace race_build {

void BuildVehicles(rl::Scene& s, const RaceBuild& b) {
  oyunici& race = ScreenOf(s).race;
  const glm::vec3 start = race.ilk_pos; // laid by the track step
  race.darbe_deneme = std::make_shared<rl::PhysicsMaterial>(0.0f);
  rl::GameObject& araba = s.CreateObject(tags::Araba);
  araba.SetTag(tags::Araba);
  BuildFuelCan(s, tags::benzin, {-10000, -5000, 0});
  for (const VehicleDef& def : PlayerVehicleDefs()) {
    rl::GameObject& v = BuildVehicle(s, &araba.transform(), def, false, start);
    // The hull (everything but the tyres) takes the material that brakes a stopped run.
    auto* drive = v.GetComponent<truckk_yeni>();
    for (rl::Collider* c : v.GetComponentsInChildren<rl::Collider>(true)) {
      if (!drive || c->material() != drive->physicMaterial) c->SetMaterial(race.darbe_deneme);
    }
  }
  rl::GameObject& bots = s.CreateObject(tags::araclar_yapay);
  bots.SetTag(tags::araclar_yapay);
  const glm::vec3 botStart = s.Find(names::SpawnDot3)->transform().position();
  for (const VehicleDef& def : ComputerVehicleDefs()) {
    rl::GameObject& v = BuildVehicle(s, &bots.transform(), def, true, botStart);
    v.SetActive(false);
  }
  race.Araba = &araba;
  race.araclar_yapay = &bots;
}

} // namespace race_build
