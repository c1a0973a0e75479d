#pragma once
#include "platform/ui.h"

/// A backing plate that shows only while its label has something to say.
class TextPlate final : public rl::Component {
  RL_COMPONENT(TextPlate)
  rl::Text* label = nullptr;
  void Update();
  static void Bind(rl::Binder<TextPlate>& b);
};
