#include "content/race/world_settings.h"

#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"

// `scene` is the scene being built: these settings are its own, whatever scene is active meanwhile.
void ApplyRaceLayerRules(rl::Scene& scene) {
  rl::ScenePhysics& physics = rl::Physics::Of(scene);
  physics.IgnoreLayerCollision(layers::kVehicle, layers::kVehicle);
  physics.IgnoreLayerCollision(layers::kVehicle, layers::kDriver);
  physics.IgnoreLayerCollision(layers::kDriver, layers::kDriver);
}

void ApplyRaceWorldSettings(rl::Scene& scene) {
  ApplyRaceLayerRules(scene);
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(scene);
  fog.fog = true;
  fog.fogStartDistance = 20;
  fog.fogEndDistance = 600;
}
