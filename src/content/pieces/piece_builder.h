#pragma once
// Builds one terrain piece from its description: the layout the terrain builder and the dressing rely on
// (a "bas" carrier as first child with the ground collider, end anchor, "Gems", "DestroyedObject", three
// coin groups, optional ramp and bridge, spawn points, end trigger and back wall, lanes, tree sets) and
// the piece's look.
#include <vector>

#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_def.h"
#include "platform/physics.h"

namespace pieces {

/// What every piece of a stage shares.
struct PieceKit {
  const StageWorldDef* stage = nullptr;
  std::vector<rl::GameObject*> boxes; // obstacle templates
  std::vector<rl::GameObject*> billets;
  rl::PhysicsMaterialPtr ground; // the terrain's friction
  float laneDepth = 1.4f;        // metres between opponent lanes
};

struct BuiltPiece {
  rl::GameObject* piece = nullptr;
  GroundProfile profile;
};

/// What a piece is for: a pool piece, the fixed first piece, or the finish piece of a race track.
enum class PieceRole { Pool, First, Finish };

/// Builds `def` as an inactive child of `parent`. The first piece gets a start wall, the finish piece a
/// wall at its end; neither gets an end trigger, back wall, obstacles, ramp or bridge.
BuiltPiece BuildPiece(rl::Scene& s, rl::Transform* parent, const PieceDef& def, const PieceKit& kit, PieceRole role);
inline BuiltPiece BuildPiece(rl::Scene& s, rl::Transform* parent, const PieceDef& def, const PieceKit& kit,
                             bool first) {
  return BuildPiece(s, parent, def, kit, first ? PieceRole::First : PieceRole::Pool);
}

} // namespace pieces
