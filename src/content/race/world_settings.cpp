#include "content/race/world_settings.h"

#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"

// The engine keeps the layer matrix and the fog for the whole process for now; these calls move to the
// scene's own settings once it has them. `scene` is the scene being built.
void ApplyRaceLayerRules(rl::Scene& scene) {
  (void)scene;
  rl::Physics::IgnoreLayerCollision(layers::kVehicle, layers::kVehicle);
  rl::Physics::IgnoreLayerCollision(layers::kVehicle, layers::kDriver);
  rl::Physics::IgnoreLayerCollision(layers::kDriver, layers::kDriver);
}

void ApplyRaceWorldSettings(rl::Scene& scene) {
  ApplyRaceLayerRules(scene);
  rl::RenderSettings::fog = true;
  rl::RenderSettings::fogStartDistance = 20;
  rl::RenderSettings::fogEndDistance = 600;
}
