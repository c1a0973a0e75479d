#pragma once
// The hazards a piece carries: water in its basin, ice on the ground, and car wrecks. Their behaviour is
// the vehicle's saseVur and the wrecks' BodyCracked.
#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_def.h"

namespace rl {
class Scene;
class Transform;
} // namespace rl

namespace pieces {

/// How far below the rim of a basin its water stands, metres.
inline constexpr float kWaterBelowRim = 0.35f;

/// Builds them under a "Hazards" child of `bas`: a water volume filling the basin below its water line
/// where the stage has water and the basin is not frozen; an ice sheet on a frozen basin's bed and on
/// each listed ice stretch; each listed wreck standing on the ground with its broken pieces.
void BuildPieceHazards(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, const PieceDef& def,
                       const StageWorldDef& stage);

} // namespace pieces
