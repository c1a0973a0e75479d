#pragma once
#include <string>

#include "platform/game_object.h"

/// A hold-to-use control: calls one handler when pressed and another when released (or slid off).
class PedalButton final : public rl::Component {
  RL_COMPONENT(PedalButton)
  rl::GameObject* target = nullptr; // whose components get the calls
  std::string downHandler;
  std::string upHandler;
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  void OnDisable();
  [[nodiscard]] bool held() const { return held_; }
  static void Bind(rl::Binder<PedalButton>& b);

private:
  void Release();
  bool held_ = false;
};
