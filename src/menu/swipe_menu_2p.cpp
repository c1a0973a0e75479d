/*
 * Drives the vs and battle carousel through the same shared step as the single-mode one, but with
 * a default style, so no stored stage is looked up.
 */
#include "menu/swipe_menu_2p.h"

#include "menu/carousel_motion.h"
#include "menu/menu_focus.h"
#include "platform/scene.h"
#include "platform/time.h"

void _2PSwipeMenu::Start() {
  // The flag is also a bound field, so it is cleared here lest a bound value start the carousel as
  // touched.
  touch = false;
  focus_ = scene().FindObjectOfType<MenuFocus>();
}

void _2PSwipeMenu::FixedUpdate() {
  carousel::Step({&gameObject(), scrollBar, map, LoadingPanel, carousel::FocusedObject(focus_), scroll_pos, pos, touch}, carousel::Style{},
                 rl::Time::fixedDeltaTime());
}

void _2PSwipeMenu::Bind(rl::Binder<_2PSwipeMenu>& b) {
  b.field("scrollBar", &_2PSwipeMenu::scrollBar)
      .field("map", &_2PSwipeMenu::map, rl::Null::Allowed)
      .field("scroll_pos", &_2PSwipeMenu::scroll_pos)
      .field("pos", &_2PSwipeMenu::pos)
      .field("LoadingPanel", &_2PSwipeMenu::LoadingPanel)
      .field("touch", &_2PSwipeMenu::touch);
}
