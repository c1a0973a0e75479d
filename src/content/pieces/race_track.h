#pragma once
// The race track of a stage for vs, battle and race missions: the race track builder on the first piece,
// fed with the stage's layouts, the start area's tree sets and the finish piece with its gate. The track
// itself is laid when the scene starts.
#include "content/pieces/stage_world.h"

class finish;
class level_yapici_vs;

struct RaceTrack {
  level_yapici_vs* builder = nullptr; // on the first piece
  rl::GameObject* finishPiece = nullptr;
  finish* line = nullptr; // the finish line, on the object tagged "Finish"
};

/// Adds the race track to a stage world built from `def`. Build it before the race HUD's battle bar first
/// becomes active (see BuildProgressBars): that bar finds the finish once, when it starts.
RaceTrack BuildRaceTrack(rl::Scene& scene, const StageWorld& world, const StageWorldDef& def, float laneDepth = 1.4f);
