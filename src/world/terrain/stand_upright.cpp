/*
 * Resets the world rotation on enabling, which cancels the tilt inherited from the piece.
 */
#include "world/terrain/stand_upright.h"

void StandUpright::OnEnable() { transform().SetRotation(glm::identity<glm::quat>()); }
