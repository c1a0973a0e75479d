#include "race/widgets/arming_delay.h"

#include "platform/time.h"
#include "platform/ui.h"

void ArmingDelay::OnEnable() {
  left_ = armSeconds;
  SetArmed(!(left_ > 0));
}

void ArmingDelay::Update() {
  if (left_ <= 0) return;
  left_ -= rl::Time::unscaledDeltaTime();
  if (left_ <= 0) SetArmed(true);
}

void ArmingDelay::SetArmed(bool on) {
  // The group stops presses reaching the buttons; taps are still caught by the panel, not passed through.
  if (auto* g = GetComponent<rl::CanvasGroup>()) g->interactable = on;
}

void ArmingDelay::Bind(rl::Binder<ArmingDelay>& b) {
  b.field("armSeconds", &ArmingDelay::armSeconds)
      .property<bool>(
          "armed", +[](const ArmingDelay& a) { return a.armed(); }, nullptr);
}
