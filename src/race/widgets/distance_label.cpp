/*
 * Rewrites the label each frame from the race manager found through the canvas, and leaves the
 * text alone while there is none.
 */
#include "race/widgets/distance_label.h"

#include <algorithm>
#include <string>

#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "race/oyunici_class.h"

void DistanceLabel::Start() {
  // A canvas set through the binding wins; the search by name is only a fallback.
  if (!canvas) canvas = scene().Find(names::Canvas);
}
void DistanceLabel::Update() {
  const oyunici* race = RaceManagerOn(canvas);
  auto* label = GetComponent<rl::Text>();
  if (!race || !label) return;
  label->SetText(std::to_string(std::max(0, race->mesafe)) + " M");
}
void DistanceLabel::Bind(rl::Binder<DistanceLabel>& b) { b.field("canvas", &DistanceLabel::canvas); }
