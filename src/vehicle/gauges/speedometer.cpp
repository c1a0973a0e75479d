// Speedometer: the full speed of the player's root body, times 5, shown as km/h.
#include "vehicle/gauges/speedometer.h"

#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "race/oyunici.h"
#include "vehicle/gauges/gauge_math.h"

void Speedometer::Start() { canvas = scene().Find(names::Canvas); }

// Without a race manager, a player or a body on the player's root object, the label and needle
// keep their last values.
void Speedometer::Update() {
  oyunici* race = RaceManagerOn(canvas);
  const rl::GameObject* player = race ? race_fields::player(*race) : nullptr;
  const rl::Rigidbody* body = player ? player->GetComponent<rl::Rigidbody>() : nullptr;
  if (!body) return;
  // The length covers all axes, so falling counts as speed too: a body moving at 8.4 metres per
  // second reads 42.
  speed = glm::length(body->velocity()) * 5;
  if (speedLabel) speedLabel->SetText(gauges::WholePart(speed) + " km/h");
  if (arrow) {
    // By default 40 km/h gives 120 - 240 * 0.25 = 60 degrees. Past maxSpeed the needle stays at
    // its end stop while the label keeps climbing.
    arrow->transform().SetLocalEulerAngles(
        {0, 0, gauges::NeedleAngle(speed, maxSpeed, minSpeedArrowAngle, maxSpeedArrowAngle)});
  }
}

void Speedometer::Bind(rl::Binder<Speedometer>& b) {
  b.field("canvas", &Speedometer::canvas, rl::Null::Allowed)
      .field("maxSpeed", &Speedometer::maxSpeed)
      .field("minSpeedArrowAngle", &Speedometer::minSpeedArrowAngle)
      .field("maxSpeedArrowAngle", &Speedometer::maxSpeedArrowAngle)
      .field("speedLabel", &Speedometer::speedLabel)
      .field("arrow", &Speedometer::arrow, rl::Null::Allowed)
      .field("speed", &Speedometer::speed);
}
