#include "race/widgets/count_up.h"

#include <algorithm>
#include <cctype>

#include "platform/time.h"
#include "platform/ui.h"

namespace {

/// The whole number a shown amount ("12,400") stands for; signs and separators aside, digits only.
long long AmountOf(const std::string& text) {
  long long v = 0;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) && v < 100000000000LL) v = v * 10 + (c - '0');
  }
  return v;
}

} // namespace

void CountUp::OnEnable() {
  shown_ = 0;
  seen_ = UINT64_MAX;
}

void CountUp::Update() {
  auto* label = GetComponent<rl::Text>();
  if (!label || !source) return;
  if (source->version() != seen_) {
    seen_ = source->version();
    from_ = shown_;
    target_ = AmountOf(source->text());
    t_ = 0;
  }
  t_ += rl::Time::unscaledDeltaTime();
  const float f = seconds > 0 ? std::clamp(t_ / seconds, 0.0f, 1.0f) : 1.0f;
  // Ease out: fast at first, settling on the amount.
  const float eased = 1 - (1 - f) * (1 - f);
  shown_ = f >= 1 ? target_ : from_ + static_cast<long long>(static_cast<double>(target_ - from_) * eased);
  label->SetText(f >= 1 ? source->text() : rl::FormatN0(static_cast<double>(shown_)));
}

void CountUp::Bind(rl::Binder<CountUp>& b) { b.field("source", &CountUp::source).field("seconds", &CountUp::seconds); }
