#pragma once
// The whole world of a stage: the pool of terrain pieces under the object tagged "level", the first piece
// tagged "ilkseviye", "CarFollowCollider" with the terrain builder, the obstacle templates and the backdrop.
// The race scene builds the manager's "Canvas" first and its vehicles, start points, cameras and pickup
// effect around this.
#include <vector>

#include <glm/vec3.hpp>

#include "content/pieces/stage_def.h"
#include "platform/color.h"

namespace rl {
class GameObject;
class Scene;
} // namespace rl

struct StageWorld {
  rl::GameObject* level = nullptr;      // tagged "level": the pool
  rl::GameObject* firstPiece = nullptr; // tagged "ilkseviye"
  rl::GameObject* follower = nullptr;   // "CarFollowCollider" with level_yapici
  rl::GameObject* backdrop = nullptr;
  std::vector<rl::GameObject*> cloudLayers; // shown at high quality only
  rl::Color fogColor{1, 1, 1, 1};           // the stage's horizon, for the scene's fog
  /// A ground point on the first piece's level start, where the player's vehicle starts.
  glm::vec3 start{0.0f};
  /// World x range around `start` where the first piece's ground is level (at start.y).
  float levelFrom = 0, levelTo = 0;
};

/// Builds stage 1 to 5 from data/stages/ (built-in fallbacks for what is missing).
StageWorld BuildStageWorld(rl::Scene& scene, int stage);
/// Builds a stage from a description already read.
StageWorld BuildStageWorld(rl::Scene& scene, const StageWorldDef& def, float laneDepth = 1.4f);
