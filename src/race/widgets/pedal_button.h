#pragma once
#include <string>

#include "platform/game_object.h"

/// A hold-to-use control: calls one handler when pressed and another when released (or slid off). A pedal
/// that is hidden or disabled while held is released, and a pointer already down on it when it appears
/// presses it.
class PedalButton final : public rl::Component {
  RL_COMPONENT(PedalButton)
  rl::GameObject* target = nullptr; // whose components get the calls
  std::string downHandler;
  std::string upHandler;
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  void OnDisable();
  void Update();
  [[nodiscard]] bool held() const { return held_; }
  static void Bind(rl::Binder<PedalButton>& b);

private:
  void Press(bool byReach);
  void Release();
  bool held_ = false;
  bool reached_ = false; // held by a pointer that was already down: its press went to no object
};
