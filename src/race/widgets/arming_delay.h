#pragma once
#include "platform/game_object.h"

/// A panel that appears by itself (the fuel offer, the end panels) takes no press for a moment after it is
/// shown: a tap meant for the pedals underneath, or the click that brings the window back, must not choose
/// a revival or a restart. Needs a CanvasGroup on the same object; real time, so a pause does not stretch it.
class ArmingDelay final : public rl::Component {
  RL_COMPONENT(ArmingDelay)
  float armSeconds = 0.5f;
  void OnEnable();
  void Update();
  [[nodiscard]] bool armed() const { return left_ <= 0; }
  static void Bind(rl::Binder<ArmingDelay>& b);

private:
  void SetArmed(bool on);
  float left_ = 0;
};
