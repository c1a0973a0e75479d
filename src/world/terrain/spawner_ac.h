#pragma once
// A piece's dressing: every time the piece is enabled it decides what the piece shows on this pass, by
// mode and distance: opponent lanes, the end trigger, coin groups, gems, a ramp or a bridge, obstacles
// and one background tree set.
#include <vector>

#include "platform/game_object.h"

class spawner_ac final : public rl::Component {
  RL_COMPONENT(spawner_ac)
  /// obstacle templates of the box kind
  std::vector<rl::GameObject*> _boxesSpawner;
  /// obstacle templates of the billet (log) kind
  std::vector<rl::GameObject*> _billetSpawner;
  /// background tree sets, one per tree-set index 0 to 3
  std::vector<rl::GameObject*> trees;
  rl::GameObject* _ramps = nullptr;
  rl::GameObject* BridgeWays = nullptr;
  /// "bas/DestroyedObject": parent of the obstacles spawned on the piece
  rl::GameObject* _destroyedObject = nullptr;
  rl::GameObject* _boxSpawnDot = nullptr;
  rl::GameObject* _billetSpawnDot = nullptr;
  /// the piece's end trigger object
  rl::GameObject* spawner = nullptr;
  /// coin holder: its children are the coin groups 0, 1, 2, theirs the coins
  rl::GameObject* _coins = nullptr;
  rl::GameObject* canvas = nullptr;
  /// the opponent lanes found on the last dressing
  std::vector<rl::GameObject*> battleWay;

  void OnEnable();
  static void Bind(rl::Binder<spawner_ac>& b);

private:
  void ShowLanes(bool race);
  void ResetFeatures();
  void ShowTreeSet(int index);
  void RandomFeature();
  void SpawnObstacle(const std::vector<rl::GameObject*>& templates, const rl::GameObject* dot);
  void ShowGems(rl::Transform& gems);
  void ShowCoinGroups(int d);
  void UprightTrees(int index);
  [[nodiscard]] bool TreeIndexValid(int index) const;
};
