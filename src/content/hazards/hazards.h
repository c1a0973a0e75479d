#pragma once
// Water, ice and breakable obstacles for the terrain pieces, built from shapes. Positions are in the
// parent's frame, metres; `ground` is the surface height the object stands on.
#include <glm/vec2.hpp>

#include "platform/color.h"

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

/// The sound objects the hazards find by name: "WaterSound", "WoodSound", "BoxCrackedSound". One set per
/// race scene.
void BuildHazardSounds(rl::Scene& scene, rl::Transform* parent);

/// Height of an ice volume above the ground: enough to hold the chassis of every vehicle.
inline constexpr float kIceHeight = 1.5f;

/// The volumes alone: a "water" or "ice" trigger from x `left` over `width`, from `bottom` to `top`.
rl::GameObject& BuildWaterVolume(rl::Scene& scene, rl::Transform& parent, float left, float width, float bottom,
                                 float top);
rl::GameObject& BuildIceVolume(rl::Scene& scene, rl::Transform& parent, float left, float width, float bottom,
                               float top);
/// A pond or river crossing: a "water" trigger volume from x `left` over `width`, from `bottom` up to
/// `surface`, drawn as translucent water. The dip in the ground is the piece's own.
rl::GameObject& BuildWater(rl::Scene& scene, rl::Transform& parent, float left, float width, float bottom,
                           float surface);
/// An ice patch: an "ice" trigger volume lying on the ground from x `left` over `width`, drawn as a pale
/// sheen on the surface.
rl::GameObject& BuildIcePatch(rl::Scene& scene, rl::Transform& parent, float left, float width, float ground);

/// The broken pieces of a box: an inactive template with four planks and a splinter burst, in the box's
/// colour.
rl::GameObject& BuildBoxPieces(rl::Scene& scene, rl::Transform& parent, float size,
                               rl::Color color = {0.7f, 0.5f, 0.28f, 1});
/// A wooden crate of side `size` standing on `ground` at x, that breaks into `pieces` when a vehicle hits it.
rl::GameObject& BuildBox(rl::Scene& scene, rl::Transform& parent, glm::vec2 at, float size, rl::GameObject& pieces);
/// A log lying on the ground, held until the player comes within reach, then free to roll.
rl::GameObject& BuildLog(rl::Scene& scene, rl::Transform& parent, glm::vec2 at, float radius);
/// A plank bridge (terrain: drivable, and a driver hitting it makes it creak) from `from` to `to`.
rl::GameObject& BuildWoodBridge(rl::Scene& scene, rl::Transform& parent, glm::vec2 from, glm::vec2 to);
/// The broken pieces of a wreck: an inactive template (doors, wheels, panels).
rl::GameObject& BuildWreckPieces(rl::Scene& scene, rl::Transform& parent);
/// A car wreck crushed flat, lying on the ground at `at` (low enough to drive over); it falls apart into
/// `pieces` once its roof meets the ground.
rl::GameObject& BuildWreck(rl::Scene& scene, rl::Transform& parent, glm::vec2 at, rl::GameObject& pieces);
