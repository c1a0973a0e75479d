/*
 * Compares the labels' texts with the last ones seen after each frame's updates, and derives the
 * group's alpha from the time since they last changed to something.
 */
#include "race/widgets/text_flash.h"

#include <algorithm>

#include "platform/mathf.h"
#include "platform/time.h"
#include "platform/ui.h"

std::vector<std::string> TextFlash::Texts() const {
  std::vector<std::string> texts;
  for (const rl::Text* t : gameObject().GetComponentsInChildren<rl::Text>(true)) texts.push_back(t->text());
  return texts;
}

void TextFlash::Start() {
  seen_ = Texts();
  const bool news = std::any_of(seen_.begin(), seen_.end(), [](const std::string& s) { return !s.empty(); });
  // 1e9 stands for long ago: far past hold and fade, so the alpha works out as 0.
  since_ = news ? 0 : 1e9f;
  if (auto* g = GetComponent<rl::CanvasGroup>()) g->alpha = news ? 1 : 0;
}

void TextFlash::LateUpdate() {
  std::vector<std::string> now = Texts();
  if (now != seen_) {
    const bool news = std::any_of(now.begin(), now.end(), [](const std::string& s) { return !s.empty(); });
    // A change that leaves all labels empty does not restart the clock, so clearing the text never
    // brings the banner back.
    if (news) since_ = 0;
    seen_ = std::move(now);
  } else if (since_ < 1e9f) {
    since_ += rl::Time::unscaledDeltaTime();
  }
  auto* g = GetComponent<rl::CanvasGroup>();
  if (!g) return;
  // With hold 3 and fade 0.6, 3.3 s gives 1 - 0.3 / 0.6 = 0.5.
  g->alpha = since_ <= holdSeconds ? 1 : rl::Clamp01(1 - (since_ - holdSeconds) / std::max(fadeSeconds, 1e-3f));
}

void TextFlash::Bind(rl::Binder<TextFlash>& b) {
  b.field("holdSeconds", &TextFlash::holdSeconds).field("fadeSeconds", &TextFlash::fadeSeconds);
}
