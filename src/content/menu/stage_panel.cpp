// The play panel: the single-mode stage choice and the start button, and the missions panel. The vs and
// battle pages, the locks and the missions themselves come with the mode and missions panels.
#include <string>

#include "content/kit/ui_kit.h"
#include "content/menu/menu_build.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"

namespace menu_build {

void BuildStagePanel(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  rl::GameObject& stage = Shade(u, u.root, "StagePanel", 0.55f);
  m.StagePanel = &stage;
  rl::GameObject& single =
      kit::Panel(s, &stage.transform(), "Single2", {0.5f, 0.5f}, {0, 20}, {1100, 420}, kit::kCard, 26);
  m.Single2 = &single;
  rl::Transform* p = &single.transform();
  kit::AddAnimation(single, "pop", 0.25f, true);
  kit::Label(s, p, "Title", "CHOOSE A STAGE", 34, {0.5f, 1}, {0, -42}, {800, 44});
  const char* names[5] = {"VILLAGE", "DESERT", "HILLS", "SNOW", "CITY"};
  const rl::Color colors[5] = {{0.35f, 0.62f, 0.30f, 1},
                               {0.85f, 0.62f, 0.28f, 1},
                               {0.30f, 0.55f, 0.45f, 1},
                               {0.62f, 0.78f, 0.92f, 1},
                               {0.45f, 0.45f, 0.58f, 1}};
  // A stage button picks the stage; the mark shows which one START will load.
  std::vector<rl::GameObject*> marks;
  std::vector<rl::GameObject*> buttons;
  for (int i = 0; i < 5; ++i) {
    rl::GameObject& b = MenuButton(u, p, "Stage" + std::to_string(i + 1), names[i], {0.5f, 0.5f},
                                   {-420 + 210.0f * i, 10}, {190, 150}, "single", i + 1, colors[i], 26);
    rl::GameObject& mark = kit::Panel(s, &b.transform(), "Chosen", {0.5f, 0}, {0, 16}, {120, 10}, kit::kInk, 5);
    mark.SetActive(i == 0);
    marks.push_back(&mark);
    buttons.push_back(&b);
  }
  for (int i = 0; i < 5; ++i) {
    std::vector<rl::GameObject*> others;
    for (int j = 0; j < 5; ++j) {
      if (j != i) others.push_back(marks[static_cast<size_t>(j)]);
    }
    Toggles(*buttons[static_cast<size_t>(i)], {marks[static_cast<size_t>(i)]}, {});
    for (rl::GameObject* o : others) Toggles(*buttons[static_cast<size_t>(i)], {}, {o});
  }
  MenuButton(u, p, "StartButton", "START", {0.5f, 0}, {120, 60}, {260, 72}, "PlayButton", {}, kit::kGreen, 32);
  rl::GameObject& back =
      MenuButton(u, p, "BackButton", "BACK", {0.5f, 0}, {-160, 60}, {200, 72}, "click", {}, kit::kGrey, 28);
  Toggles(back, {}, {&stage});
  stage.SetActive(false);

  rl::GameObject& missions = Shade(u, u.root, "missionsPanel", 0.55f);
  m.missionsPanel = &missions;
  rl::GameObject& card =
      kit::Panel(s, &missions.transform(), "Card", {0.5f, 0.5f}, {0, 20}, {760, 360}, kit::kCard, 26);
  kit::Label(s, &card.transform(), "Title", "MISSIONS", 36, {0.5f, 1}, {0, -46}, {600, 48});
  kit::Label(s, &card.transform(), "Note", "Eighteen missions open here soon.", 22, {0.5f, 0.5f}, {0, 10}, {600, 40},
             rl::TextAlign::Center, {1, 1, 1, 0.75f});
  rl::GameObject& lock = kit::Panel(s, &card.transform(), "missionsPanelButtoLocket", {0.5f, 0.5f}, {0, -50}, {260, 40},
                                    {0.1f, 0.1f, 0.12f, 0.9f}, 12);
  kit::AddText(lock, "LOCKED", 20, rl::TextAlign::Center, kit::kGold);
  m.missionsPanelButtoLocket = &lock;
  rl::GameObject& close =
      MenuButton(u, &card.transform(), "BackButton", "BACK", {0.5f, 0}, {0, 54}, {220, 66}, "click", {}, kit::kGrey);
  Toggles(close, {}, {&missions});
  missions.SetActive(false);
}

} // namespace menu_build
