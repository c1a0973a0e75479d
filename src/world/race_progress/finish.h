#pragma once
// The finish line on the finish piece: counts the cars that cross it in order, times the places, fills
// the result board with the player's place and ends the race when the player crosses. A car crosses when
// its x (that of its first child, where the progress bars put it) passes the line's, however high or fast
// it goes: the line watches the race's cars every physics step rather than waiting for a touch.
#include <vector>

#include "platform/coroutine.h"
#include "platform/game_object.h"
#include "platform/ref.h"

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
  void FixedUpdate();
  void Update();
  /// Car `car` (a vehicle root, tagged "Player" or "yapay") reached the line: the mode's rules count it.
  void Crossed(const rl::GameObject& car);
  static void Bind(rl::Binder<finish>& b);

private:
  void PlayerCrossed(int places, bool battle);
  void CarCrossed(const rl::GameObject& car, int places, bool battle);
  void FillBoard(int place, bool battle);
  void EndOfRace();
  rl::Task AfterFinish();

  /// A car of the race and its x at the last physics step.
  struct Watched {
    rl::Ref<rl::GameObject> car;
    float x = 0;
  };
  /// in the order first seen, which breaks a tie between cars reaching the line at one instant
  std::vector<Watched> watched_;
  /// the computer cars counted, so each is counted once however often it goes over the line
  std::vector<const rl::GameObject*> counted_;
  /// the place timers run from "GO"
  bool timing_ = false;
};
