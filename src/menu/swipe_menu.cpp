/*
 * Drives the single-mode carousel by passing the component's own fields to the shared carousel
 * step at every fixed step. Start must have looked up the keyboard focus first, and the style adds
 * the stored stage's card and a snap strength.
 */
#include "menu/swipe_menu.h"

#include <algorithm>

#include "foundation/prefs.h"
#include "menu/carousel_motion.h"
#include "menu/menu_focus.h"
#include "platform/scene.h"
#include "platform/time.h"

void SwipeMenu::Start() {
  touch = false;
  focus_ = scene().FindObjectOfType<MenuFocus>();
}

void SwipeMenu::FixedUpdate() {
  carousel::Style style;
  // With firstStage 1, a stored stage 3 becomes card 2.
  style.storedCard = prefs::GetInt(prefs::keys::SaveMap) - firstStage;
  // After a drag it snaps by twice the step time, a softer pull than the glide.
  style.snap = std::clamp(2 * rl::Time::fixedDeltaTime(), 0.0f, 1.0f);
  carousel::Step({&gameObject(), scrollBar, map, LoadingPanel, carousel::FocusedObject(focus_), scroll_pos, pos, touch}, style,
                 rl::Time::fixedDeltaTime());
}

void SwipeMenu::Bind(rl::Binder<SwipeMenu>& b) {
  b.field("scrollBar", &SwipeMenu::scrollBar)
      .field("map", &SwipeMenu::map, rl::Null::Allowed)
      .field("scroll_pos", &SwipeMenu::scroll_pos)
      .field("pos", &SwipeMenu::pos)
      .field("LoadingPanel", &SwipeMenu::LoadingPanel)
      .field("touch", &SwipeMenu::touch)
      .field("firstStage", &SwipeMenu::firstStage);
}
