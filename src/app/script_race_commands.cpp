// Script commands for the end of a race: the player crossing the finish line in a given place, and the
// computer cars driving on past it, without driving a whole track.
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "race/oyunici.h"
#include "world/race_progress/finish.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

bool ParseInt(const std::string& s, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// The player's vehicle crossing the finish line with PLACE - 1 cars ahead of it: the line's own crossing
// (board, place, end of race 1.5 s later) without driving the whole track.
ScriptResult CrossFinish(ScriptContext& c, const Args& a) {
  int place = 0;
  if (a.size() != 1 || !ParseInt(a[0], place) || place < 1 || place > 4) {
    return ScriptResult::Fail("arguments cross-finish PLACE (1 to 4)");
  }
  Scene* s = c.engine.activeScene();
  finish* line = s ? s->FindObjectOfType<finish>(true) : nullptr;
  oyunici* race = s ? FindRaceManager(*s) : nullptr;
  GameObject* player = race ? race_fields::player(*race) : nullptr;
  if (!line || !player) return ScriptResult::Fail("a race with a finish line, found none");
  line->finishcounter = place - 1;
  line->Crossed(*player);
  return ScriptResult::Ok();
}

// Every computer car's first child METRES ahead of the player's (negative: behind).
ScriptResult CarsPass(ScriptContext& c, const Args& a) {
  int metres = 0;
  if (a.size() != 1 || !ParseInt(a[0], metres)) return ScriptResult::Fail("arguments cars-pass METRES");
  Scene* s = c.engine.activeScene();
  oyunici* race = s ? FindRaceManager(*s) : nullptr;
  GameObject* player = race ? race_fields::player(*race) : nullptr;
  if (!player || player->transform().childCount() == 0) return ScriptResult::Fail("a race with a player, found none");
  const float x = player->transform().GetChild(0)->position().x + static_cast<float>(metres);
  std::vector<GameObject*> cars{race_fields::_2PModeBotCar(*race)};
  for (int i = 0; i < 4; ++i) cars.push_back(race_fields::_4PModeCars(*race, i));
  int moved = 0;
  for (GameObject* car : cars) {
    if (!car || car == player || !car->activeInHierarchy() || car->transform().childCount() == 0) continue;
    Transform* body = car->transform().GetChild(0);
    body->SetPosition({x, body->position().y, body->position().z});
    ++moved;
  }
  if (moved == 0) return ScriptResult::Fail("computer cars to move, found none");
  return ScriptResult::Ok();
}

} // namespace

void RegisterRaceCommands(ScriptRunner& runner) {
  runner.AddCommand("cross-finish", CrossFinish);
  runner.AddCommand("cars-pass", CarsPass);
}

} // namespace rl::app
