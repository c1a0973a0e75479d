#pragma once
#include "platform/game_object.h"

/// Lets a button close the panel it sits on (handler "Close" on the panel object).
class PanelCloser final : public rl::Component {
  RL_COMPONENT(PanelCloser)
  void Close();
  static void Bind(rl::Binder<PanelCloser>& b);
};
