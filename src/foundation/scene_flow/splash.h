#pragma once
// The splash screen: a slider that fills at 1/8 per second and, in the first frame after 7.5 s, opens the
// main menu asynchronously (so the bar never shows full).
#include <memory>

#include "platform/engine.h"
#include "platform/ui.h"

class Splash final : public rl::Component {
  RL_COMPONENT(Splash)
  static constexpr float TOTAL_TIME = 8.0f;
  static constexpr float kMenuAt = 7.5f;

  rl::Ref<rl::Slider> slide;
  float timer = 0;
  int count = 0;

  void Update();
  void LoadMainMenu();
  /// The main menu's load once asked for (its progress grows as the menu's steps are built).
  [[nodiscard]] const std::shared_ptr<rl::AsyncLoad>& operation() const { return operation_; }
  static void Bind(rl::Binder<Splash>& b);

private:
  std::shared_ptr<rl::AsyncLoad> operation_;
};
