#pragma once
// The rag-doll driver (`adam2`): a jointed body that is hidden in the seat and falls loose when the driver
// dies.
#include <span>

#include "content/data/defs.h"

namespace rl {
class GameObject;
class Scene;
} // namespace rl

/// Names of the jointed parts of every character's rag-doll, torso (on `adam2` itself) first.
inline constexpr const char* kRagdollParts[] = {"head",           "arm_upper_near", "arm_lower_near",
                                                "arm_upper_far",  "arm_lower_far",  "leg_upper_near",
                                                "leg_lower_near", "leg_upper_far",  "leg_lower_far"};

/// Turns `adam2` (origin at the seated hip, layer of the driver) into the rag-doll: the torso body on
/// `adam2`, one child per character (index as in the garage, only `shown` active) carrying the head,
/// arms and legs as bodies hinged with limited revolute joints in the seated pose, and the follow point
/// "root" as the child after them (index 7 with seven characters).
void FillRagdoll(rl::Scene& scene, rl::GameObject& adam2, std::span<const CharacterDef> characters, int shown);
