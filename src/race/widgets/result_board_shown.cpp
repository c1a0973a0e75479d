/*
 * On each activation, reads the stored game mode and shows missionLost for a mission, or board for
 * any other mode.
 */
#include "race/widgets/result_board_shown.h"

#include "foundation/prefs.h"

void ResultBoardShown::OnEnable() {
  const bool mission = prefs::GetInt(prefs::keys::Oyun_modu) == prefs::modes::kMission;
  if (board) board->SetActive(!mission);
  if (missionLost) missionLost->SetActive(mission);
}

void ResultBoardShown::Bind(rl::Binder<ResultBoardShown>& b) {
  b.field("board", &ResultBoardShown::board).field("missionLost", &ResultBoardShown::missionLost);
}
