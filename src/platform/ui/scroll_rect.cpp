/*
 * Turns a horizontal press and drag into a scrollbar value, and that value into the content's
 * offset. BeginPress stores the starting point and value that PressMovedTo works from until
 * EndPress, and LateUpdate reads the bar back.
 */
#include "platform/scroll_rect.h"

#include <cmath>

#include "platform/ui.h"

namespace rl {

void ScrollRect::BeginPress(glm::vec2 p) {
  downAt_ = p;
  valueAtDown_ = horizontalScrollbar ? horizontalScrollbar->value() : 0;
  held_ = true;
  dragging_ = false;
}

bool ScrollRect::PressMovedTo(glm::vec2 p) {
  if (!held_) return false;
  // Measured from the press, not the previous move: with contentTravel 400, 100 to the left from
  // value 0.25 gives 0.5.
  const float dx = p.x - downAt_.x;
  if (!dragging_ && std::abs(dx) < dragThreshold) return false;
  dragging_ = true;
  // The content follows the finger: dragging left shows the cards further right.
  if (Scrollbar* bar = horizontalScrollbar.get(); bar && contentTravel > 0)
    bar->SetValue(valueAtDown_ - dx / contentTravel);
  return true;
}

void ScrollRect::EndPress() {
  held_ = false;
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  GameObject* c = content.get();
  Scrollbar* bar = horizontalScrollbar.get();
  if (!c || !bar) return;
  if (auto* r = c->GetComponent<RectTransform>()) r->anchoredPosition.x = -bar->value() * contentTravel;
}

void ScrollRect::Bind(Binder<ScrollRect>& b) {
  b.field("content", &ScrollRect::content)
      .field("contentTravel", &ScrollRect::contentTravel)
      .field("dragThreshold", &ScrollRect::dragThreshold);
}

} // namespace rl
