// The missions panel: eighteen mission cards on a carousel (MissionSwipeMenu), each telling what to do and
// what it pays, locked until the mission before it is done, marked once done.
#include <string>

#include "content/data/loader.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_art.h"
#include "content/menu/menu_build.h"
#include "menu/mainmenu.h"
#include "menu/mission_rules.h"
#include "menu/mission_swipe_menu.h"
#include "platform/scene.h"

namespace menu_build {

namespace {

constexpr float kCardSpacing = 300;
constexpr glm::vec2 kCard{250, 330};

/// The computer car a race mission is against, by its name in the garage data.
std::string Rival(int mission) {
  const int k = menu_rules::RowValue(menu_rules::kMissions[static_cast<size_t>(mission)], prefs::keys::Yapay_select);
  const auto& bots = ComputerVehicleDefs();
  return k >= 0 && k < static_cast<int>(bots.size()) ? bots[static_cast<size_t>(k)].name : "rival";
}

void MissionCard(Screen& u, Carousel& c, int i) {
  Mainmenu& m = u.menu;
  const menu_rules::MissionRow& row = menu_rules::kMissions[static_cast<size_t>(i)];
  rl::GameObject& slot = CardSlot(u, c, i, kCardSpacing, kCard);
  // Choosing a mission names it, writes its row for its stage, and starts it as Play does.
  rl::GameObject& face =
      MenuButton(u, &slot.transform(), "Face", "", {0.5f, 0.5f}, {0, 0}, kCard, "mission_deg", i, kit::kCard);
  face.GetComponent<rl::Image>()->cornerRadius = 22;
  Also(face, u.camera, "mission_xselect", MenuDefs().missionScenes[i]);
  Also(face, u.camera, "PlayButton");
  rl::Transform* f = &face.transform();
  kit::Label(u.s, f, "Number", "MISSION " + std::to_string(i + 1), 26, {0.5f, 1}, {0, -30}, {230, 34});
  rl::GameObject& sign = kit::Rect(u.s, f, "Sign", {0.5f, 1}, {0, -110}, {120, 100});
  menu_art::MissionSign(u.s, &sign.transform(), row.tur);
  rl::Text& text = kit::Label(u.s, f, "Task", menu_rules::MissionText(i, Rival(i)), 18, {0.5f, 0.5f}, {0, -36},
                              {220, 64}, rl::TextAlign::Center);
  text.wrap = true;
  kit::Label(u.s, f, "Stage", StageDefOf(MenuDefs().missionScenes[i]).title, 16, {0.5f, 0}, {0, 88}, {220, 24},
             rl::TextAlign::Center, {1, 1, 1, 0.6f});
  kit::Label(u.s, f, "Reward", "REWARD " + rl::FormatN0(row.reward), 22, {0.5f, 0}, {0, 56}, {230, 30},
             rl::TextAlign::Center, kit::kGold);
  // PLAY along the foot, covered by the DONE mark once the mission is done.
  kit::Label(u.s, f, "Play", "PLAY", 20, {0.5f, 0}, {0, 22}, {110, 28}, rl::TextAlign::Center, kit::kGreen);
  rl::GameObject& done = kit::Panel(u.s, f, "Done", {0.5f, 0}, {0, 22}, {110, 28}, kit::kGreen, 14);
  kit::AddText(done, "DONE", 18);
  done.SetActive(false);
  m.missionDoneMarks.push_back(&done);

  // Opaque, with the mission's number of its own: through a see-through cover the task's lines showed
  // behind the hint.
  rl::GameObject& lock = kit::Rect(u.s, &slot.transform(), "Locked", {0.5f, 0.5f}, {0, 0}, kCard);
  kit::AddImage(lock, {0.05f, 0.06f, 0.09f, 1}, 22, true);
  kit::Label(u.s, &lock.transform(), "Number", "MISSION " + std::to_string(i + 1), 26, {0.5f, 1}, {0, -30},
             {230, 34}, rl::TextAlign::Center, {1, 1, 1, 0.45f});
  rl::GameObject& icon = kit::Rect(u.s, &lock.transform(), "Padlock", {0.5f, 0.5f}, {0, 30}, {64, 74});
  menu_art::Padlock(u.s, &icon.transform(), {1, 1, 1, 0.8f});
  kit::Label(u.s, &lock.transform(), "Hint", i == 0 ? "" : "Finish mission " + std::to_string(i) + " first", 18,
             {0.5f, 0.5f}, {0, -50}, {220, 30}, rl::TextAlign::Center, {1, 1, 1, 0.75f});
  m.MissionsButtonLocket.push_back(&lock);
}

} // namespace

void BuildMissionsPanel(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  Carousel c = CarouselPanel(u, "missionsPanel", "MISSIONS", menu_rules::kMissionCount, kCardSpacing, m.StagePanel);
  m.missionsPanel = &c.panel;
  for (int i = 0; i < menu_rules::kMissionCount; ++i) MissionCard(u, c, i);
  auto& row = c.cards.AddComponent<MissionSwipeMenu>();
  row.scrollBar = &c.scrollBar;
  row.map = &c.map;
  Also(c.back, u.camera, "missions_back");
  if (rl::Transform* face = m.StagePanel->transform().Find("Body/Modes/Missions/Face")) {
    Toggles(face->gameObject(), {&c.panel}, {m.StagePanel});
    Also(face->gameObject(), c.cards, "MissionDegis"); // each visit opens on the newest mission
  }
}

} // namespace menu_build
