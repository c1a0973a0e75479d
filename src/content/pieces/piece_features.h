#pragma once
// The solid extras of a piece: the optional ramp and bridge, its walls and its end trigger.
#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_def.h"
#include "platform/physics.h"

namespace pieces {

/// Ramp wedge: rises this long at this slope, then a short top and a steeper back.
inline constexpr float kRampLength = 5.5f;
inline constexpr float kRampDegrees = 15;
inline constexpr float kRampTop = 0.8f;
inline constexpr float kRampBackDegrees = 30;
/// Metres of level ground a ramp needs from its foot.
[[nodiscard]] float RampFootprint();

/// The optional ramp at x (on level ground): solid, on the ramp layer, tagged as terrain.
rl::GameObject& BuildRamp(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, float x, const StagePalette& pal,
                          const rl::PhysicsMaterialPtr& material);
/// The optional bridge over `basin`, level with its rim: solid, on the ramp layer, tagged as terrain.
rl::GameObject& BuildBridge(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, const GroundSpan& basin,
                            const StagePalette& pal, const rl::PhysicsMaterialPtr& material);
/// A tall wall standing just before local x: on the terrain layer, tagged as terrain, drawn as a barrier.
rl::GameObject& BuildWall(rl::Scene& s, rl::Transform& bas, const char* name, float x, float groundY,
                          const StagePalette& pal, const rl::PhysicsMaterialPtr& material);
/// The end trigger at x: a tall sensor carrying `spawner`.
rl::GameObject& BuildEndTrigger(rl::Scene& s, rl::Transform& bas, float x, float groundY);

} // namespace pieces
