/*
 * Start looks up the canvas once, and a touch hands it to race_link before the trigger goes
 * inactive; colliders without the player tag change nothing.
 */
#include "world/cleanup/tutorialtouchscript.h"

#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "world/race_link.h"

void tutorialtouchscript::Start() { canvas = scene().Find(names::Canvas); }

void tutorialtouchscript::OnTriggerEnter(rl::Collider& other) {
  if (!other.gameObject().CompareTag(tags::Player)) return;
  race_link::TouchTutorialStop(canvas);
  gameObject().SetActive(false);
}

void tutorialtouchscript::Bind(rl::Binder<tutorialtouchscript>& b) {
  b.field("canvas", &tutorialtouchscript::canvas, rl::Null::Allowed);
}
