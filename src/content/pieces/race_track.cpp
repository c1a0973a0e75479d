/*
 * Builds the finish piece with its gate, then puts the track builder on the stage's first piece
 * and hands it the layouts, that finish piece and the start area's trees. The first piece is
 * switched off while the builder is filled in and then put back as it was. The returned pointers
 * refer to scene objects and components.
 */
#include "content/pieces/race_track.h"

#include "content/pieces/finish_gate.h"
#include "content/pieces/piece_builder.h"
#include "platform/scene.h"
#include "world/race_progress/finish.h"
#include "world/terrain/level_yapici_vs.h"
#include "world/terrain/spawner_ac.h"

RaceTrack BuildRaceTrack(rl::Scene& scene, const StageWorld& world, const StageWorldDef& def, float laneDepth) {
  RaceTrack track;
  pieces::PieceKit kit;
  kit.stage = &def;
  kit.ground = std::make_shared<rl::PhysicsMaterial>(def.ground.friction);
  kit.laneDepth = laneDepth;
  const pieces::BuiltPiece built = pieces::BuildPiece(scene, nullptr, def.finish, kit, pieces::PieceRole::Finish);
  track.finishPiece = built.piece;
  // The gate hangs under the finish piece's first child, so BuildPiece must have created that
  // child by now.
  rl::Transform& bas = *built.piece->transform().GetChild(0);
  rl::GameObject& gate =
      pieces::BuildFinishGate(scene, bas, def.finishAt, built.profile.HeightAt(def.finishAt), def.palette, laneDepth);
  track.line = gate.GetComponent<finish>();

  // Out of play while the builder is wired: in a scene that is already running it lays the track as soon
  // as it is created.
  const bool wasActive = world.firstPiece->activeSelf();
  world.firstPiece->SetActive(false);
  auto& builder = world.firstPiece->AddComponent<level_yapici_vs>();
  builder.tur = def.layouts;
  builder.finish = built.piece;
  if (const auto* dressing = world.firstPiece->GetComponent<spawner_ac>()) builder.trees = dressing->trees;
  track.builder = &builder;
  world.firstPiece->SetActive(wasActive);
  return track;
}
