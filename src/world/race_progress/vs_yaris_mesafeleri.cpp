/*
 * Looks up the finish object by tag, one try per frame until it is found, and from the next frame
 * on has both markers placed against it. Without an opponent vehicle neither marker is moved.
 */
#include "world/race_progress/vs_yaris_mesafeleri.h"

#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "world/race_link.h"
#include "world/race_progress/progress_marker.h"

void vs_yaris_mesafeleri::Update() {
  if (!Finish) {
    Finish = scene().FindWithTag(tags::Finish);
    return;
  }
  const rl::GameObject* bot = race_link::BotCar(canvas);
  if (!bot) return;
  race_progress::MoveMarker(transform(), 1, race_link::Player(canvas), Finish);
  race_progress::MoveMarker(transform(), 0, bot, Finish);
}

void vs_yaris_mesafeleri::Bind(rl::Binder<vs_yaris_mesafeleri>& b) {
  b.field("canvas", &vs_yaris_mesafeleri::canvas).field("Finish", &vs_yaris_mesafeleri::Finish, rl::Null::Allowed);
}
