/*
 * Turns the stage number into two preference keys each frame and copies the stored numbers to the
 * labels.
 */
#include "menu/stage_scores.h"

#include "foundation/scene_helpers.h"
#include "menu/lock_rules.h"

void StageScores::Update() {
  // For a number that is no stage, both labels keep their text.
  if (!menu_rules::IsStage(stage)) return;
  safe::SetText(best, std::to_string(prefs::GetInt(menu_rules::BestDistanceKey(stage))));
  safe::SetText(milestone, std::to_string(prefs::GetInt(menu_rules::MilestoneKey(stage))));
}

void StageScores::Bind(rl::Binder<StageScores>& b) {
  b.field("stage", &StageScores::stage).field("best", &StageScores::best).field("milestone", &StageScores::milestone);
}
