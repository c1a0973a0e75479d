/*
 * Feeds the mission row's state into the shared carousel step once per frame. Start and
 * MissionDegis both clear the mission flag, which hands the row back from the player's drag to the
 * stored progress.
 */
#include "menu/mission_swipe_menu.h"

#include "foundation/prefs.h"
#include "menu/carousel_motion.h"
#include "menu/menu_focus.h"
#include "platform/scene.h"
#include "platform/time.h"

void MissionSwipeMenu::Start() {
  mission = false;
  focus_ = scene().FindObjectOfType<MenuFocus>();
}
void MissionSwipeMenu::MissionDegis() { mission = false; }

void MissionSwipeMenu::Update() {
  carousel::Style style;
  // Read every frame, so new progress counts without reopening the panel.
  style.storedCard = prefs::GetInt(prefs::keys::Completed_mission);
  style.featured = 1.2f;
  style.others = 0.8f;
  // The scroll position, card positions and drag flag live in this component between frames.
  carousel::Step({&gameObject(), scrollBar, map, LoadingPanel, carousel::FocusedObject(focus_), scroll_pos, pos, mission}, style, rl::Time::deltaTime());
}

void MissionSwipeMenu::Bind(rl::Binder<MissionSwipeMenu>& b) {
  b.field("scrollBar", &MissionSwipeMenu::scrollBar)
      .field("map", &MissionSwipeMenu::map, rl::Null::Allowed)
      .field("scroll_pos", &MissionSwipeMenu::scroll_pos)
      .field("pos", &MissionSwipeMenu::pos)
      .field("LoadingPanel", &MissionSwipeMenu::LoadingPanel)
      .field("mission", &MissionSwipeMenu::mission)
      .handler("MissionDegis", &MissionSwipeMenu::MissionDegis);
}
