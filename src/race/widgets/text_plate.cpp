/*
 * Each frame, enables the image only if a label is set and its text is not empty.
 */
#include "race/widgets/text_plate.h"

void TextPlate::Update() {
  if (auto* img = GetComponent<rl::Image>()) img->SetEnabled(label && !label->text().empty());
}
void TextPlate::Bind(rl::Binder<TextPlate>& b) { b.field("label", &TextPlate::label); }
