#pragma once
// Interface rectangles for layout tests: where an object's rectangle lies on the canvas, and whether two
// of them overlap.
#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "platform/game_object.h"
#include "platform/ui.h"

namespace ui_rects {

/// The object's rectangle as x, y, width, height, whichever way its size points.
inline glm::vec4 RectOf(const rl::GameObject& o) {
  const glm::vec4 r = o.GetComponent<rl::RectTransform>()->rect();
  return {std::min(r.x, r.x + r.z), std::min(r.y, r.y + r.w), std::abs(r.z), std::abs(r.w)};
}

inline bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

} // namespace ui_rects
