#pragma once
// The finish line, a trigger on the finish piece: counts the cars that cross it in order, times the
// places, fills the result board with the player's place and ends the race when the player crosses.
#include <vector>

#include "platform/coroutine.h"
#include "platform/physics.h"

namespace rl {
class Text;
}

class finish final : public rl::Component {
  RL_COMPONENT(finish)
  /// crossings counted so far, the player's included
  int finishcounter = 0;
  /// carID of the computer car counted last
  int counter2 = 0;
  rl::GameObject* Canvass = nullptr;
  /// the player has not crossed yet
  bool once = true;
  /// the player's place once it crossed (1 to 4), 0 before; what the end panels' headline should go by
  int playerPlace = 0;
  // The result boards: rows of seven character pictures (children 0 to 6) and the name label of each place.
  rl::GameObject* res1_bat = nullptr;
  rl::GameObject* res2_bat = nullptr;
  rl::GameObject* res3_bat = nullptr;
  rl::GameObject* res4_bat = nullptr;
  rl::GameObject* res1_vs = nullptr;
  rl::GameObject* res2_vs = nullptr;
  rl::Text* _4PModePlayerName1Text = nullptr;
  rl::Text* _4PModePlayerName2Text = nullptr;
  rl::Text* _4PModePlayerName3Text = nullptr;
  rl::Text* _4PModePlayerName4Text = nullptr;
  rl::Text* _2PModePlayerName1Text = nullptr;
  rl::Text* _2PModePlayerName2Text = nullptr;

  void Start();
  void Update();
  void OnTriggerEnter(rl::Collider& other);
  static void Bind(rl::Binder<finish>& b);

private:
  void PlayerCrossed(int places, bool battle);
  void CarCrossed(const rl::GameObject& part, int places, bool battle);
  void FillBoard(int place, bool battle);
  void EndOfRace();
  rl::Task AfterFinish();

  /// the computer cars counted, so each is counted once whatever number of colliders it carries
  std::vector<const void*> counted_;
  /// the place timers run from "GO"
  bool timing_ = false;
};
