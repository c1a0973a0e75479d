#pragma once
// How a piece's ground looks: a banded face under the surface, the surface band with its edge and detail
// by stage (grass, sand, snow, asphalt), the land just behind the track, the opponent lanes and water.
#include <cstdint>

#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_def.h"

namespace rl {
class Scene;
class Transform;
} // namespace rl

namespace pieces {

/// Depth behind the track of the land the props and trees stand on.
inline constexpr float kVergeZ = 5.2f;
/// Metres the verge's top stands above the ground line (it rolls gently around this).
inline constexpr float kVergeRise = 0.6f;

/// Draws the ground of `profile` under `art` (in the piece's frame); `seed` varies the detail.
void BuildGroundArt(rl::Scene& s, rl::Transform& art, const GroundProfile& profile, const StageWorldDef& stage,
                    uint32_t seed);
/// The verge's top above the ground at x.
[[nodiscard]] float VergeRise(const GroundProfile& profile, float x);
/// Three opponent lanes behind the track, `laneDepth` apart, under `lanes`.
void BuildLanes(rl::Scene& s, rl::Transform& lanes, const GroundProfile& profile, const StagePalette& palette,
                float laneDepth);
/// Water filling the stretch [x0, x1] up to `level`, drawn in front of the track.
void BuildWater(rl::Scene& s, rl::Transform& art, const GroundProfile& profile, float x0, float x1, float level,
                const StagePalette& palette);

} // namespace pieces
