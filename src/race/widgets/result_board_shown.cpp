#include "race/widgets/result_board_shown.h"

#include "foundation/prefs.h"

void ResultBoardShown::OnEnable() {
  if (board) board->SetActive(prefs::GetInt(prefs::keys::Oyun_modu) != prefs::modes::kMission);
}

void ResultBoardShown::Bind(rl::Binder<ResultBoardShown>& b) { b.field("board", &ResultBoardShown::board); }
