#pragma once
// A pop-up copy that removes itself: after `lifetime` seconds of real time, or when its button calls
// Close(). The template it is copied from stays hidden in the scene, so the template never closes.
#include "platform/game_object.h"

class PopupClose final : public rl::Component {
  RL_COMPONENT(PopupClose)
  float lifetime = 1.6f; // seconds of real time
  void Update();
  void Close();
  static void Bind(rl::Binder<PopupClose>& b);

private:
  float shown_ = 0;
};
