/*
 * Counts real time since activation and works the group's alpha out from it afresh each frame.
 */
#include "race/widgets/banner_fade.h"

#include <algorithm>

#include "platform/mathf.h"
#include "platform/time.h"
#include "platform/ui.h"

void BannerFade::OnEnable() {
  shown_ = 0;
  if (auto* g = GetComponent<rl::CanvasGroup>()) g->alpha = 1;
}
void BannerFade::Update() {
  shown_ += rl::Time::unscaledDeltaTime();
  auto* g = GetComponent<rl::CanvasGroup>();
  if (!g || shown_ <= holdSeconds) return;
  // With hold 1 and fade 0.4, 1.2 s gives 1 - 0.2 / 0.4 = 0.5; the 1e-3 floor keeps a zero fade
  // from dividing by zero.
  g->alpha = rl::Clamp01(1 - (shown_ - holdSeconds) / std::max(fadeSeconds, 1e-3f));
}
void BannerFade::Bind(rl::Binder<BannerFade>& b) {
  b.field("holdSeconds", &BannerFade::holdSeconds).field("fadeSeconds", &BannerFade::fadeSeconds);
}
