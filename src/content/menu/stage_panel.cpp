// The mode choice: single run, vs race, battle and missions as four cards, the vs and battle cards and
// the missions card under their locks until bought.
#include <string>

#include "content/data/loader.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_art.h"
#include "content/menu/menu_build.h"
#include "menu/gradient_kontrol.h"
#include "menu/lock_rules.h"
#include "menu/mainmenu.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace menu_build {

// Sets a Mainmenu field by its name through the type's reflection data, which lets callers put
// names together at run time, such as desertBestDistanceText. A name that is not found, or an
// object the field refuses, is logged and the build continues with the field unset.
void SetMenuField(Mainmenu& m, std::string_view field, rl::GameObject& o) {
  const rl::FieldInfo* f = m.type().FindField(field);
  // The null test comes first, so set is only called on a field that was found.
  if (!f || !f->set(m, &o)) rl::Log("menu build: Mainmenu has no field " + std::string(field) + " for " + o.path());
}

namespace {

constexpr glm::vec2 kModeCard{250, 330};

struct ModeCard {
  const char* name;
  const char* title;
  const char* line;
  const char* handler;
  int cars; // 0: the missions' flag
  rl::Color color;
};

rl::GameObject& Mode(Screen& u, rl::Transform* row, int i, const ModeCard& c) {
  // Centres fall at -405, -135, 135 and 405, even about the middle. Cards 250 wide leave 20
  // between them and end at 530 on either side, inside the 1100-wide row.
  rl::GameObject& slot = kit::Rect(u.s, row, c.name, {0.5f, 0.5f}, {-405 + 270.0f * i, 0}, kModeCard);
  // The face is a child of the slot, so a lock overlay can be put beside it in the same slot.
  // Other steps find it as Body/Modes/, the card's name, then /Face.
  rl::GameObject& face =
      MenuButton(u, &slot.transform(), "Face", "", {0.5f, 0.5f}, {0, 0}, kModeCard, c.handler, {}, c.color);
  face.GetComponent<rl::Image>()->cornerRadius = 22;
  rl::Transform* f = &face.transform();
  rl::GameObject& art = kit::Panel(u.s, f, "Art", {0.5f, 1}, {0, -95}, {220, 150}, {0, 0, 0, 0.22f}, 14);
  if (c.cars > 0)
    menu_art::Cars(u.s, &art.transform(), c.cars);
  else
    menu_art::Flag(u.s, &art.transform());
  kit::Label(u.s, f, "Title", c.title, 30, {0.5f, 0}, {0, 110}, {230, 40});
  kit::Label(u.s, f, "Line", c.line, 18, {0.5f, 0}, {0, 70}, {230, 30}, rl::TextAlign::Center, {1, 1, 1, 0.8f});
  return slot;
}

} // namespace

// Has to run before the carousels and the missions panel, which use m.StagePanel and look up the
// mode cards in it.
void BuildStagePanel(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  rl::GameObject& stage = Shade(u, u.root, "StagePanel", 0.93f);
  m.StagePanel = &stage;
  rl::GameObject& body = kit::Fill(s, &stage.transform(), "Body");
  body.AddComponent<gradientKontrol>().speed = kDropSpeed;
  rl::Transform* b = &body.transform();
  kit::Label(s, b, "Title", "CHOOSE A MODE", 36, {0.5f, 1}, {0, -100}, {800, 48});
  rl::GameObject& row = kit::Rect(s, b, "Modes", {0.5f, 0.5f}, {0, 10}, {1100, 340});
  const ModeCard cards[4] = {
      {"Single", "SINGLE RUN", "as far as the tank goes", "_SinglePlayer2", 1, {0.20f, 0.50f, 0.85f, 1}},
      {"Vs", "VS RACE", "one rival to the finish", "_2PBattlePanelOpen", 2, {0.85f, 0.40f, 0.20f, 1}},
      {"Battle", "BATTLE", "three rivals, one winner", "_4PBattlePanelOpen", 4, {0.62f, 0.28f, 0.75f, 1}},
      {"Missions", "MISSIONS", "eighteen challenges", "missions_open", 0, {0.18f, 0.62f, 0.45f, 1}},
  };
  const MenuDef& prices = MenuDefs();
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& slot = Mode(u, &row.transform(), i, cards[i]);
    // The card's position doubles as the mode number for ModeLock, so Vs must stay at 1 and Battle
    // at 2. Card 0, the single run, gets no overlay.
    if (i == 1 || i == 2) {
      const int lock = menu_rules::ModeLock(i);
      rl::GameObject& overlay = LockOverlay(u, &slot.transform(), std::string(menu_rules::kLocks[lock].overlay),
                                            kModeCard, lock, prices.lockPrices[lock]);
      SetMenuField(m, menu_rules::kLocks[lock].overlay, overlay);
    } else if (i == 3) {
      // The missions lock has no row in kLocks: it passes -1 as its lock, with its own price and
      // buy handler, and the field is set directly.
      m.missionsPanelButtoLocket = &LockOverlay(u, &slot.transform(), "missionsPanelButtoLocket", kModeCard, -1,
                                                menu_rules::kMissionsPanelPrice, "missionPanelBuy");
    }
  }
  rl::GameObject& back =
      MenuButton(u, b, "BackButton", "BACK", {0.5f, 0}, {0, 70}, {220, 64}, "click", {}, kit::kGrey, 26);
  Toggles(back, {}, {&stage});
  stage.SetActive(false);
}

} // namespace menu_build
