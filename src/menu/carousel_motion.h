#pragma once
// One update of a card carousel, shared by SwipeMenu, _2PSwipeMenu and MissionSwipeMenu: the backdrop
// slides, a held pointer drags, a released row glides to a card, and the featured card grows.
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"

class MenuFocus;

namespace carousel {

/// How one carousel differs from the others.
struct Style {
  int storedCard = -1;   // before the first drag: glide to and feature this card; -1 the card in range
  float glide = 0.25f;   // fraction per update toward that card before the first drag
  float snap = 0.25f;    // fraction per update toward the card in range after a drag
  float featured = 1.5f; // scale of the featured card
  float others = 1.0f;   // scale of the rest
};

/// The carousel's state, as its component holds it.
struct Row {
  rl::GameObject* cards = nullptr; // its children are the cards, in order
  rl::GameObject* scrollBar = nullptr;
  rl::GameObject* map = nullptr; // backdrop sliding with the row
  rl::GameObject* loadingPanel = nullptr;
  rl::GameObject* focused = nullptr; // the button holding the keyboard focus, if any
  float& scroll_pos;
  std::vector<float>& pos;
  bool& touch;
};

/// One update of `dt` seconds. A card whose button holds the keyboard focus is brought to the middle, as
/// if dragged there, so the keys never move the focus to a card out of sight.
void Step(Row row, const Style& style, float dt);

/// The object of the button the menu's keyboard focus is on, or null.
[[nodiscard]] rl::GameObject* FocusedObject(const rl::Ref<MenuFocus>& focus);

} // namespace carousel
