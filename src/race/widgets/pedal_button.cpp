#include "race/widgets/pedal_button.h"

void PedalButton::OnPointerDown() {
  held_ = true;
  if (target) target->SendMessage(downHandler);
}
void PedalButton::OnPointerUp() { Release(); }
void PedalButton::OnPointerExit() { Release(); }
void PedalButton::OnDisable() { held_ = false; }
void PedalButton::Release() {
  if (!held_) return;
  held_ = false;
  if (target) target->SendMessage(upHandler);
}
void PedalButton::Bind(rl::Binder<PedalButton>& b) {
  b.field("target", &PedalButton::target)
      .field("downHandler", &PedalButton::downHandler)
      .field("upHandler", &PedalButton::upHandler)
      .property<bool>(
          "held", +[](const PedalButton& p) { return p.held(); }, nullptr)
      .handler("OnPointerDown", &PedalButton::OnPointerDown)
      .handler("OnPointerUp", &PedalButton::OnPointerUp);
}
