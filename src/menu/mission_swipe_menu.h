#pragma once
// The mission carousel: drag the row of mission cards and it snaps to the nearest; before the first drag
// it glides to the newest open mission ("Completed_mission"), or to the last card once all are done.
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"

class MenuFocus;

class MissionSwipeMenu final : public rl::Component {
  RL_COMPONENT(MissionSwipeMenu)
  rl::GameObject* scrollBar = nullptr;
  rl::GameObject* map = nullptr;
  float scroll_pos = 0;
  std::vector<float> pos;
  rl::GameObject* LoadingPanel = nullptr;
  bool mission = false; // dragged since it was activated or sent back

  void Start();
  void Update();
  /// Sends the carousel back to the newest open mission.
  void MissionDegis();
  static void Bind(rl::Binder<MissionSwipeMenu>& b);

private:
  rl::Ref<MenuFocus> focus_; // the menu's keyboard focus, found at first activation
};
