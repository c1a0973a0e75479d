#pragma once
// Vehicle and driver artwork drawn from shapes: bodies by style family, spoked and treaded wheels and
// drivers.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "content/data/defs.h"
#include "platform/render.h"

namespace rl {
class Scene;
}

/// Where the drawn body puts the parts the builder attaches (vehicle-local metres, axles at y = 0).
struct BodyLayout {
  std::vector<glm::vec2> hull; // convex collider outline, at most 8 points
  glm::vec2 seat{0.0f};        // driver's hip
  glm::vec2 exhaust{0.0f};     // tail pipe mouth
  float exhaustAngle = 75;     // degrees: the smoke leaves along the pipe object's up axis
  glm::vec2 tailLight{0.0f};
  float strutTop = 0.9f; // height of the suspension mounts
};

/// Draws the body of `def` under `mainMesh` and says where its parts go.
BodyLayout DrawVehicleBody(rl::Scene& scene, rl::Transform& mainMesh, const VehicleDef& def);
/// Tyre, tread blocks, rim and spokes under `wheel`; far wheels are darker and drawn behind the body.
void DrawWheel(rl::Scene& scene, rl::Transform& wheel, float radius, const VehicleDef& def, bool far);
/// A seated driver model with its origin at the hip. With `headTrigger` the head carries the trigger
/// circle (layer 9, object named "head") that the crash logic listens to.
rl::GameObject& DrawDriver(rl::Scene& scene, rl::Transform& parent, const std::string& name,
                           const CharacterDef& character, bool headTrigger);
/// Nitro flame and exhaust smoke emitters.
void DrawNitroFlame(rl::Scene& scene, rl::Transform& parent);
rl::ParticleSystem& AddExhaustSmoke(rl::GameObject& object);
