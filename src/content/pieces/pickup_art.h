#pragma once
// The pickups and obstacles of the stage world: coins by value, gems, and the box and billet templates.
#include <vector>

#include <glm/vec3.hpp>

#include "content/pieces/stage_def.h"

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

namespace pieces {

/// A coin of `value` at local `at` under `parent`: trigger, kinematic body, `coin`, drawn by value.
rl::GameObject& BuildCoin(rl::Scene& s, rl::Transform& parent, int value, glm::vec3 at);
/// A gem at local `at`: trigger, `particle_ekle`, a cut stone.
rl::GameObject& BuildGem(rl::Scene& s, rl::Transform& parent, glm::vec3 at);
/// Obstacle templates (active objects under `holder`, which the caller keeps inactive): solid, pushable
/// bodies on the obstacle layer.
rl::GameObject& BuildBoxTemplate(rl::Scene& s, rl::Transform& holder, const ObstacleDef& def);
rl::GameObject& BuildBilletTemplate(rl::Scene& s, rl::Transform& holder, const ObstacleDef& def);

} // namespace pieces
