#pragma once
// Fits its own rectangle to the screen's safe area, once, on creation.
#include <utility>

#include "platform/ui.h"

class SafeAreaScript final : public rl::Component {
  RL_COMPONENT(SafeAreaScript)
  rl::RectTransform* rectTransform = nullptr;
  glm::vec4 safeArea{0};
  glm::vec2 minAnchor{0};
  glm::vec2 maxAnchor{1};

  void Awake();
  /// Anchors (minimum, maximum) that cover `area` (x, y, width, height) of a `screen`-sized screen.
  [[nodiscard]] static std::pair<glm::vec2, glm::vec2> Anchors(glm::vec4 area, glm::vec2 screen);
};
