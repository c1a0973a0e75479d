#pragma once
// What stands behind the track on a piece: roadside props by stage, and the background tree sets.
#include <cstdint>
#include <vector>

#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_def.h"

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

namespace pieces {

/// Lays the stage's props along the piece under `holder`.
void BuildProps(rl::Scene& s, rl::Transform& holder, const GroundProfile& profile, const StageWorldDef& stage,
                uint32_t seed);
/// One tree set object per entry of the stage's tree sets, under `holder`, each holding its trees (whose
/// origins are their feet). Returns the sets in index order.
std::vector<rl::GameObject*> BuildTreeSets(rl::Scene& s, rl::Transform& holder, const GroundProfile& profile,
                                           const StageWorldDef& stage, uint32_t seed);

} // namespace pieces
