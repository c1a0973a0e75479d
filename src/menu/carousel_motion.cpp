/*
 * Step works out where each card sits, then either reads the scroll position from the bar while
 * the pointer is held or eases the bar toward a card, and last rescales the cards. scroll_pos, pos
 * and touch are references into the caller's component, so they carry over between updates.
 * Nothing here clears touch: once set, the glide to the stored card is over.
 */
#include "menu/carousel_motion.h"

#include <algorithm>

#include "foundation/scene_helpers.h"
#include "menu/carousel_rules.h"
#include "menu/menu_focus.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace carousel {

namespace {

void ScaleToward(rl::GameObject* card, float target) {
  if (!card) return;
  const glm::vec3 s = card->transform().localScale();
  card->transform().SetLocalScale({Toward(s.x, target, 0.15f), Toward(s.y, target, 0.15f), 0});
}

/// The card (child of `cards`) that holds `o`, or -1.
int CardHolding(const rl::GameObject* cards, const rl::GameObject* o) {
  for (const rl::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    if (t->parent() == &cards->transform()) return t->siblingIndex();
  }
  return -1;
}

} // namespace

rl::GameObject* FocusedObject(const rl::Ref<MenuFocus>& focus) {
  rl::Button* b = focus ? focus->focused() : nullptr;
  return b ? &b->gameObject() : nullptr;
}

void Step(Row row, const Style& style, float dt) {
  const int n = row.cards ? row.cards->transform().childCount() : 0;
  auto* bar = row.scrollBar ? row.scrollBar->GetComponent<rl::Scrollbar>() : nullptr;
  // CardPos divides by n - 1, so a single card has no position to compute.
  if (n < 2 || !bar) return;
  // Capped at 1 so that a long frame lands the backdrop on its target instead of overshooting it.
  const float step = std::clamp(dt, 0.0f, 1.0f);
  if (rl::GameObject* map = row.map) {
    glm::vec3 p = map->transform().localPosition();
    p.x = Toward(p.x, row.scroll_pos * 8, step);
    map->transform().SetLocalPosition(p);
  }
  row.pos.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) row.pos[static_cast<size_t>(i)] = CardPos(i, n);

  if (rl::Input::GetMouseButton(0) && !safe::IsActive(row.loadingPanel)) {
    row.scroll_pos = bar->value();
    row.touch = true;
  } else {
    const int stored = style.storedCard >= 0 ? NearestCard(style.storedCard, n) : -1;
    const int focus = CardHolding(row.cards, row.focused);
    if (focus >= 0) row.touch = true;
    const bool glide = !row.touch;
    bool moved = false;
    for (int i = 0; i < n; ++i) {
      if (!InRange(row.scroll_pos, i, n)) continue;
      // Keyboard focus wins, then the stored card before any touch, then the card in range. With
      // three cards, 0.6 is in range of the one at 0.5, and a snap of 0.25 moves it to 0.575.
      const int target = focus >= 0 ? focus : glide && stored >= 0 ? stored : i;
      bar->SetValue(Toward(bar->value(), row.pos[static_cast<size_t>(target)], glide ? style.glide : style.snap));
      row.scroll_pos = bar->value();
      moved = true;
    }
    // A glide that lands exactly between two cards would stop there, short of the card it is going to.
    const int goal = focus >= 0 ? focus : glide ? stored : -1;
    if (goal >= 0 && !moved) {
      bar->SetValue(Toward(bar->value(), row.pos[static_cast<size_t>(goal)], glide ? style.glide : style.snap));
      row.scroll_pos = bar->value();
    }
  }

  const int inRange = CardInRange(row.scroll_pos, n);
  // On a midpoint no card is in range, and the scales stay as they were for this update.
  if (inRange < 0) return;
  const int stored = style.storedCard >= 0 ? NearestCard(style.storedCard, n) : inRange;
  const int featured = row.touch ? inRange : stored;
  ScaleToward(safe::ChildObject(row.cards, featured), style.featured);
  for (int i = 0; i < n; ++i) {
    if (i != inRange) ScaleToward(safe::ChildObject(row.cards, i), style.others);
  }
}

} // namespace carousel
