// Fuel gauge: reads the player's tank through the race manager every frame.
#include "vehicle/gauges/fuel_tank_counter.h"

#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/oyunici.h"
#include "vehicle/gauges/gauge_math.h"
#include "vehicle/truckk_yeni.h"

// Start runs once, but the player is looked up afresh in Update, so only the race manager's object
// is cached here.
void FuelTankCounter::Start() { canvas = scene().Find(names::Canvas); }

// Any missing link in the chain from race manager to player to vehicle ends the frame early,
// leaving the last reading on screen.
void FuelTankCounter::Update() {
  oyunici* race = RaceManagerOn(canvas);
  const rl::GameObject* player = race ? race_fields::player(*race) : nullptr;
  const truckk_yeni* car = player ? player->GetComponent<truckk_yeni>() : nullptr;
  if (!car) return;
  speed = car->Benzin;
  // The fraction is cut off, not rounded, so 0.9 units left already reads "%0" while the vehicle
  // can still drive.
  if (FuelTankCounterText) FuelTankCounterText->SetText("%" + gauges::WholePart(car->Benzin));
  if (arrow) {
    // With the default dial, 73 units give 90 - 180 * 0.73 = -41.4 degrees.
    arrow->transform().SetLocalEulerAngles(
        {0, 0, gauges::NeedleAngle(car->Benzin, maxSpeed, minSpeedArrowAngle, maxSpeedArrowAngle)});
  }
}

void FuelTankCounter::Bind(rl::Binder<FuelTankCounter>& b) {
  b.field("canvas", &FuelTankCounter::canvas, rl::Null::Allowed)
      .field("maxSpeed", &FuelTankCounter::maxSpeed)
      .field("minSpeedArrowAngle", &FuelTankCounter::minSpeedArrowAngle)
      .field("maxSpeedArrowAngle", &FuelTankCounter::maxSpeedArrowAngle)
      .field("FuelTankCounterText", &FuelTankCounter::FuelTankCounterText)
      .field("arrow", &FuelTankCounter::arrow, rl::Null::Allowed)
      .field("speed", &FuelTankCounter::speed);
}
