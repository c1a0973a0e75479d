/*
 * Places one bar marker from the x of a car and of the finish, leaving it untouched when an object
 * or first child it needs is missing.
 */
#include "world/race_progress/progress_marker.h"

#include "platform/game_object.h"
#include "platform/ui.h"
#include "world/race_progress/progress_rules.h"

namespace race_progress {

void MoveMarker(rl::Transform& bar, int index, const rl::GameObject* car, const rl::GameObject* finishLine) {
  if (!car || !finishLine || index >= bar.childCount() || car->transform().childCount() == 0 ||
      finishLine->transform().childCount() == 0)
    return;
  auto* marker = bar.GetChild(index)->gameObject().GetComponent<rl::RectTransform>();
  // Tests the x from the previous move. At the finish MarkerX gives 776, so the marker still
  // follows the car a little beyond the line before it stops.
  if (!marker || !(marker->anchoredPosition.x < kBarLength)) return;
  const float xCar = car->transform().GetChild(0)->position().x;
  const float xFinish = finishLine->transform().GetChild(0)->position().x;
  marker->anchoredPosition = {MarkerX(xCar, xFinish), kMarkerY};
}

} // namespace race_progress
