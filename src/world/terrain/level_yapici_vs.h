#pragma once
// The race track builder, on the first piece: once, when a race scene starts, lays one authored layout of
// pool pieces after the first piece, tilts the layout's first piece a little and puts the finish piece at
// the end. In every mode it shows the start area's tree set of the run.
//
// It does this at creation rather than on first activation: the battle progress bar looks the finish up
// once, on its own first activation, and the race manager shows that bar at its creation, so a track laid
// on first activation would come too late for it. Creation follows the manager's (the "Canvas" is built
// first), so the run's tree set is already drawn.
#include <vector>

#include "platform/game_object.h"
#include "world/terrain/yapi.h"

class level_yapici_vs final : public rl::Component {
  RL_COMPONENT(level_yapici_vs)
  /// the object tagged "level": the pool
  rl::GameObject* level = nullptr;
  /// the authored layouts
  std::vector<yapi> tur;
  /// the finish piece, with its own level_ic and the finish line; activated once placed
  rl::GameObject* finish = nullptr;
  /// background tree sets of the start area, by tree-set index 0 to 3
  std::vector<rl::GameObject*> trees;
  rl::GameObject* canvas = nullptr;

  void Awake();
  static void Bind(rl::Binder<level_yapici_vs>& b);

private:
  void ShowTreeSet();
  void DisarmPool();
  void Lay(const std::vector<int>& pieces);
  [[nodiscard]] rl::GameObject* PieceAt(int index) const;
};
