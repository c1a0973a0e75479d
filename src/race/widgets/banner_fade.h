#pragma once
#include "platform/game_object.h"

/// Fades this object's canvas group out once it has been shown for `holdSeconds` (real time), so a banner
/// that stays active does not stay in the way; shown again at full strength each time it is activated.
class BannerFade final : public rl::Component {
  RL_COMPONENT(BannerFade)
  float holdSeconds = 1.0f;
  float fadeSeconds = 0.4f;
  void OnEnable();
  void Update();
  static void Bind(rl::Binder<BannerFade>& b);

private:
  float shown_ = 0;
};
