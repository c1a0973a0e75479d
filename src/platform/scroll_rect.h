#pragma once
// A sideways-scrolling row: a drag that starts anywhere on the row or on a button inside it moves the
// scroll bar's value, and the content follows the value. A press that turns into a drag (past
// dragThreshold) is taken from the button it started on, so swiping a row of cards never clicks a card.
#include "platform/game_object.h"
#include "platform/ref.h"

namespace rl {

class Scrollbar;

class ScrollRect final : public Component {
  RL_COMPONENT(ScrollRect)
  Ref<GameObject> content; // moved along x by the value
  Ref<Scrollbar> horizontalScrollbar;
  float contentTravel = 1000; // reference pixels the content moves from value 0 to value 1
  float dragThreshold = 8;    // reference pixels before a press becomes a drag

  [[nodiscard]] bool dragging() const { return dragging_; }
  /// The pointer went down at this canvas point on the row or inside it.
  void BeginPress(glm::vec2 canvasPoint);
  /// The held pointer is now here; true once the press has become a drag.
  bool PressMovedTo(glm::vec2 canvasPoint);
  void EndPress();
  void LateUpdate();
  static void Bind(Binder<ScrollRect>& b);

private:
  glm::vec2 downAt_{0.0f};
  float valueAtDown_ = 0;
  bool held_ = false;
  bool dragging_ = false;
};

} // namespace rl
