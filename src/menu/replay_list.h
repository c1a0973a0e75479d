#pragma once
// The main menu's list of kept replays: a panel of rows, each watching its replay when pressed.
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui.h"

/// On the button that opens the list (the list panel itself is hidden, and hears nothing while it is).
class replay_list final : public rl::Component {
  RL_COMPONENT(replay_list)
  rl::GameObject* panel = nullptr;
  /// the row buttons, top first; each has a Text child
  std::vector<rl::GameObject*> rows;
  rl::Text* emptyText = nullptr; // shown when there is nothing to watch

  void Open();
  void Close();
  /// Watches the replay of row `index`.
  void WatchRow(int index);
  static void Bind(rl::Binder<replay_list>& b);

private:
  std::vector<std::string> files_;
};
