#pragma once
// The launch loading bar: fills its image in five seconds from empty, then hides its parent and shows
// the main panel. While it runs the garage ignores drags.
#include "platform/class_field.h"
#include "platform/ui.h"

class bar final : public rl::Component {
  RL_COMPONENT(bar)
  rl::GameObject* MainMenuScript = nullptr; // "Main Camera", found on first activation
  static inline rl::ClassField<bool> loadingRun{true};
  void Start();
  void LateUpdate();
  void OnDisable();
  static void Bind(rl::Binder<bar>& b);
};
