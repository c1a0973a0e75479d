#include "race/widgets/result_board_shown.h"

#include "foundation/prefs.h"

namespace {
constexpr int kRaceMission = 6; // the saved game mode of a race mission
}

void ResultBoardShown::OnEnable() {
  if (board) board->SetActive(prefs::GetInt(prefs::keys::Oyun_modu) != kRaceMission);
}

void ResultBoardShown::Bind(rl::Binder<ResultBoardShown>& b) { b.field("board", &ResultBoardShown::board); }
