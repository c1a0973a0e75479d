#pragma once
// Keyboard and controller focus over the menu's buttons: the arrows or the left stick move the focus to the
// nearest button in that direction, Enter or A presses it, Escape or B presses the first shown back button.
// While a modal panel is shown only its buttons take the focus. The pointer hides the focus again.
#include <vector>

#include "platform/ui.h"

class MenuFocus final : public rl::Component {
  RL_COMPONENT(MenuFocus)
  std::vector<rl::GameObject*> modals;      // in priority order: the first shown one holds the focus
  std::vector<rl::GameObject*> backButtons; // Escape or B clicks the first one that is interactable
  rl::Color focusColor{1.0f, 0.85f, 0.2f, 1};
  [[nodiscard]] rl::Button* focused() const { return focused_.get(); }
  /// Moves the focus one step in direction (dx, dy), each -1, 0 or 1.
  void Move(int dx, int dy);
  /// Presses the focused button, or focuses the first one when none is.
  void Press();
  void Back();
  void Update();
  static void Bind(rl::Binder<MenuFocus>& b);

private:
  [[nodiscard]] std::vector<rl::Button*> Candidates() const;
  void Focus(rl::Button* b);
  rl::Ref<rl::Button> focused_;
  rl::Color savedOutline_{};
  float savedWidth_ = 0;
  glm::vec2 stickHeld_{0.0f};
};
