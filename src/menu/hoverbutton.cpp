/*
 * Scales a button relative to the size that Start records, so Start has to run before the pointer
 * handlers. Entering multiplies the current scale, while pressing, releasing and leaving work from
 * the recorded one and so do not add up.
 */
#include "menu/hoverbutton.h"

void hoverbutton::Start() { resetvector = transform().localScale(); }

void hoverbutton::ScaleFromRest(float factor) {
  transform().SetLocalScale({resetvector.x * factor, resetvector.y * factor, resetvector.z});
}

void hoverbutton::OnPointerEnter() {
  const glm::vec3 s = transform().localScale();
  transform().SetLocalScale({s.x * 1.05f, s.y * 1.05f, s.z});
}

void hoverbutton::OnPointerExit() { transform().SetLocalScale(resetvector); }
void hoverbutton::OnPointerDown() { ScaleFromRest(0.95f); }
void hoverbutton::OnPointerUp() { ScaleFromRest(1.05f); }

void hoverbutton::Bind(rl::Binder<hoverbutton>& b) { b.field("resetvector", &hoverbutton::resetvector); }
