#pragma once
// Vehicle templates: structure here, tuning and looks from the vehicle and character Defs.
#include <glm/vec3.hpp>

#include "content/data/defs.h"

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

/// Builds a complete vehicle (root with truckk_yeni, chassis first child, MainMesh, wheels, suspension,
/// exhaust, brake light, sounds, and the stunt parts; the player's also carries the driver holder tagged
/// "karakter_Arac" with its head triggers).
/// Root tag "Player" for the player's vehicles, "yapay" for computer ones; layer 8 for the vehicle parts.
/// The layers' collision rules are the scene's (content/race/world_settings.h); the build leaves them alone.
rl::GameObject& BuildVehicle(rl::Scene& scene, rl::Transform* parent, const VehicleDef& def, bool computer,
                             const glm::vec3& position);
/// The same without the stunt parts (air time, dust, head triggers, chassis hazards): what benchmarks
/// compare against.
rl::GameObject& BuildPlainVehicle(rl::Scene& scene, rl::Transform* parent, const VehicleDef& def, bool computer,
                                  const glm::vec3& position);
