#include "race/widgets/pedal_button.h"

#include "platform/input.h"
#include "platform/ui_events.h"

void PedalButton::OnPointerDown() { Press(false); }
void PedalButton::OnPointerUp() { Release(); }
void PedalButton::OnPointerExit() { Release(); }

void PedalButton::OnDisable() {
  // Still active and enabled here means the pedal is being destroyed with its scene: the target's own
  // references may be gone, so it is told nothing.
  if (gameObject().activeInHierarchy() && enabled()) {
    held_ = reached_ = false;
    return;
  }
  Release();
}

void PedalButton::Update() {
  const bool pointerDown = rl::Input::GetMouseButton(0);
  if (reached_ && !pointerDown) Release();
  // A pointer held down where the pedal appears (through the countdown, or a pause) counts as a press,
  // as long as no other control took that press.
  if (held_ || !pointerDown) return;
  const rl::GameObject* owner = rl::UiEvents::pressed(scene());
  if (owner && owner != &gameObject()) return;
  if (rl::UiEvents::HandlerAt(scene(), rl::Input::mousePosition()) == &gameObject()) Press(owner == nullptr);
}

void PedalButton::Press(bool byReach) {
  held_ = true;
  reached_ = byReach;
  if (target) target->SendMessage(downHandler);
}

void PedalButton::Release() {
  reached_ = false;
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
