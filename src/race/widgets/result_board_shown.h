#pragma once
#include "platform/game_object.h"

/// The vs result panel's places and times, shown only in a vs race. A race mission lost to its rival opens
/// the same panel, but keeps no board: its rows would read "0:0.00" with nobody in them. It says instead
/// why the mission was lost.
class ResultBoardShown final : public rl::Component {
  RL_COMPONENT(ResultBoardShown)
  rl::GameObject* board = nullptr;       // the rows: places, pictures, names and times
  rl::GameObject* missionLost = nullptr; // shown in the board's place
  void OnEnable();
  static void Bind(rl::Binder<ResultBoardShown>& b);
};
