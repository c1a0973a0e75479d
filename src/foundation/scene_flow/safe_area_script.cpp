/*
 * Turns the safe area from pixels into fractions of the screen and sets them as the rectangle's
 * anchors.
 */
#include "foundation/scene_flow/safe_area_script.h"

#include <tuple>

// On a 1000 x 2000 screen, area (0, 100, 1000, 1800) gives (0, 0.05) and (1, 0.95).
std::pair<glm::vec2, glm::vec2> SafeAreaScript::Anchors(glm::vec4 area, glm::vec2 screen) {
  return {{area.x / screen.x, area.y / screen.y}, {(area.x + area.z) / screen.x, (area.y + area.w) / screen.y}};
}

void SafeAreaScript::Awake() {
  rectTransform = GetComponent<rl::RectTransform>();
  safeArea = rl::Screen::safeArea();
  const glm::vec2 screen(static_cast<float>(rl::Screen::width()), static_cast<float>(rl::Screen::height()));
  std::tie(minAnchor, maxAnchor) = Anchors(safeArea, screen);
  if (!rectTransform) return;
  rectTransform->anchorMin = minAnchor;
  rectTransform->anchorMax = maxAnchor;
}
