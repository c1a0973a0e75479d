/*
 * Moves the four markers of a battle's progress bar each frame, handing each car and the finish
 * found in Start to MoveMarker, which skips cars that are missing.
 */
#include "world/race_progress/bat_yaris_mesafeleri.h"

#include "foundation/scene_names.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "world/race_link.h"
#include "world/race_progress/progress_marker.h"

void bat_yaris_mesafeleri::Start() {
  Finish = scene().FindWithTag(tags::Finish);
  if (!Finish) rl::Log("bat_yaris_mesafeleri: no active finish when the bar started; its markers stay put.");
}

void bat_yaris_mesafeleri::Update() {
  if (!Finish) return;
  race_progress::MoveMarker(transform(), 3, race_link::Player(canvas), Finish);
  // Battle slot 3 is not read, since marker 3 already follows the car that Player returns.
  for (int i = 0; i < 3; ++i) race_progress::MoveMarker(transform(), 2 - i, race_link::BattleCar(canvas, i), Finish);
}

void bat_yaris_mesafeleri::Bind(rl::Binder<bat_yaris_mesafeleri>& b) {
  b.field("canvas", &bat_yaris_mesafeleri::canvas).field("Finish", &bat_yaris_mesafeleri::Finish, rl::Null::Allowed);
}
