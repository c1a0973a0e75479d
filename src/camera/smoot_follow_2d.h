#pragma once
// A plain two-axis follower with a dead zone: slow horizontally, quick vertically, exact once close.
#include "platform/game_object.h"

class smootFollow2D final : public rl::Component {
  RL_COMPONENT(smootFollow2D)
  rl::Ref<rl::Transform> m_Target;
  float m_XOffset = 0, m_YOffset = 0;
  float m_DampTime = 10;
  float margin = 0.1f;

  void Start();
  void Update();
  static void Bind(rl::Binder<smootFollow2D>& b);
};
