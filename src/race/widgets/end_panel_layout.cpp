#include "race/widgets/end_panel_layout.h"

#include <cmath>

#include "platform/ui.h"

void EndPanelLayout::LateUpdate() {
  if (!results || !choices) return;
  // The game moves the card aside by its transform; its anchored place stays where the panel put it.
  const glm::vec3 moved = choices->transform().localPosition();
  const bool choicesGone = !choices->activeSelf() || (choiceButtons && !choiceButtons->activeSelf());
  const bool aside = choicesGone || std::fabs(moved.x) > 1 || std::fabs(moved.y) > 1;
  if (aside && choices->activeSelf()) choices->SetActive(false);
  if (auto* r = results->GetComponent<rl::RectTransform>()) r->anchoredPosition.x = aside ? 0.0f : besideX;
}

void EndPanelLayout::Bind(rl::Binder<EndPanelLayout>& b) {
  b.field("results", &EndPanelLayout::results)
      .field("choices", &EndPanelLayout::choices)
      .field("choiceButtons", &EndPanelLayout::choiceButtons)
      .field("besideX", &EndPanelLayout::besideX);
}
