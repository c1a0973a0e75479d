#pragma once
// The hazards a piece carries: water in its basin, ice on the ground, and car wrecks. Their behaviour is
// the vehicle's saseVur and the wrecks' BodyCracked.
#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_def.h"
#include "platform/physics.h"

namespace pieces {

/// How far below the rim of a basin its water stands, metres.
inline constexpr float kWaterBelowRim = 0.35f;

/// Builds them under a "Hazards" child of `bas`, where the stage has water: a water volume filling the
/// basin below its water line, or, frozen, a solid level sheet of ice (of the `ground` material) at that
/// line; an ice sheet on each listed ice stretch; each listed wreck lying on the ground, with its broken
/// pieces.
void BuildPieceHazards(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, const PieceDef& def,
                       const StageWorldDef& stage, const rl::PhysicsMaterialPtr& ground);

} // namespace pieces
