/*
 * An empty list returns before the draw, as it has no valid index; drawing a null entry shows
 * nothing that time.
 */
#include "world/cleanup/loading_rastgele.h"

#include "platform/random.h"

void loading_rastgele::OnEnable() {
  if (loading_panel.empty()) return;
  rl::GameObject* panel =
      loading_panel[static_cast<size_t>(rl::Random::Range(0, static_cast<int>(loading_panel.size())))];
  if (panel) panel->SetActive(true);
}

void loading_rastgele::Bind(rl::Binder<loading_rastgele>& b) {
  b.field("loading_panel", &loading_rastgele::loading_panel);
}
