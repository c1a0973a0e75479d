#pragma once
// The finish gate of a race track: the object tagged "Finish" (its first child stands on the line) with
// the finish line and its sound, two posts, a chequered banner and a chequered strip on the ground.
#include "content/pieces/stage_def.h"

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

namespace pieces {

/// Builds the gate at local x on `bas`, the ground there at groundY.
rl::GameObject& BuildFinishGate(rl::Scene& s, rl::Transform& bas, float x, float groundY, const StagePalette& pal,
                                float laneDepth);

} // namespace pieces
