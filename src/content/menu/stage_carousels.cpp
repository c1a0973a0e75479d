// The three stage carousels: single runs (SwipeMenu), vs races and battles (_2PSwipeMenu), five stage
// cards each with the stage's picture, best distance, next milestone and, past the village, its lock.
#include <string>

#include "content/data/loader.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_art.h"
#include "content/menu/menu_build.h"
#include "menu/isim_ac.h"
#include "menu/lock_rules.h"
#include "menu/mainmenu.h"
#include "menu/stage_scores.h"
#include "menu/swipe_menu.h"
#include "menu/swipe_menu_2p.h"
#include "platform/scene.h"
#include "race/race_rules.h"

namespace menu_build {

namespace {

// Distance between card centres: with cards 260 wide, 70 units stay free between neighbours.
constexpr float kCardSpacing = 330;
constexpr glm::vec2 kCard{260, 300};
constexpr int kStages = menu_rules::kLastStage;

// The label fields' stems and the price labels' names, by stage.
constexpr const char* kStems[kStages] = {"village", "desert", "hill", "snow", "city"};
// Indexed by stage - 1, so stage 3 reads index 2, hillMapPriceText. Only the single-run carousel
// uses these names.
constexpr const char* kPriceLabels[kStages] = {"", "desertMapPriceText", "hillMapPriceText", "SnowMapPriceText",
                                               "cityMapPriceText"};

// The two labels of a card whose values change; StageCarousel connects them, in a way that depends
// on the mode.
struct Scores {
  rl::Text* best;
  rl::Text* next;
};

// Builds the pressable face of one card. The mode picks the handler by index, so it must be 0, 1
// or 2, and the stage number, counted from 1, goes along as the argument.
Scores StageFace(Screen& u, rl::GameObject& slot, int stage, int mode) {
  const char* handlers[3] = {"single", "vs", "battle"};
  rl::GameObject& face =
      MenuButton(u, &slot.transform(), "Face", "", {0.5f, 0.5f}, {0, 0}, kCard, handlers[mode], stage, kit::kCard);
  // A second handler on the same press, so choosing a stage also starts it.
  Also(face, u.camera, "PlayButton");
  face.GetComponent<rl::Image>()->cornerRadius = 22;
  rl::Transform* f = &face.transform();
  rl::GameObject& art = kit::Rect(u.s, f, "Art", {0.5f, 1}, {0, -82}, {236, 140});
  menu_art::Stage(u.s, &art.transform(), stage);
  kit::Label(u.s, f, "Name", StageDefOf(stage).title, 26, {0.5f, 1}, {0, -170}, {240, 34});
  const rl::Color soft{1, 1, 1, 0.7f};
  kit::Label(u.s, f, "BestCaption", "BEST", 15, {0, 0}, {70, 100}, {110, 22}, rl::TextAlign::Center, soft);
  rl::Text& best = kit::Label(u.s, f, "Best", "0", 24, {0, 0}, {70, 76}, {110, 30});
  kit::Label(u.s, f, "NextCaption", "NEXT MILESTONE", 15, {1, 0}, {-70, 100}, {130, 22}, rl::TextAlign::Center, soft);
  rl::Text& next = kit::Label(u.s, f, "Next", "0", 24, {1, 0}, {-70, 76}, {110, 30}, rl::TextAlign::Center, kit::kGold);
  // A single run has nothing to win, so its foot says PLAY; the other modes show the bonus for
  // this mode and stage.
  if (mode == menu_rules::kSingle) {
    kit::Label(u.s, f, "Play", "PLAY", 24, {0.5f, 0}, {0, 30}, {200, 40}, rl::TextAlign::Center, kit::kGreen);
  } else {
    const int bonus = race::StageBonus(mode, stage);
    kit::Label(u.s, f, "Play", "WIN " + rl::FormatN0(bonus), 22, {0.5f, 0}, {0, 30}, {220, 40}, rl::TextAlign::Center,
               kit::kGreen);
  }
  return {&best, &next};
}

// Builds one carousel: the panel, a card for each stage, the locks, then the swipe component.
// Needs m.StagePanel to be set already, as it is passed to CarouselPanel.
void StageCarousel(Screen& u, const char* name, const char* title, int mode) {
  Mainmenu& m = u.menu;
  Carousel c = CarouselPanel(u, name, title, kStages, kCardSpacing, m.StagePanel);
  const MenuDef& prices = MenuDefs();
  // Stages count from 1, but slots and the name tables count from 0, hence the stage - 1 below.
  for (int stage = 1; stage <= kStages; ++stage) {
    rl::GameObject& slot = CardSlot(u, c, stage - 1, kCardSpacing, kCard);
    const Scores scores = StageFace(u, slot, stage, mode);
    if (mode == menu_rules::kSingle) {
      // The field name is put together from the stem: stage 2 gives desertBestDistanceText and
      // desertTravelDistanceText. A name that Mainmenu lacks is logged by SetMenuField.
      SetMenuField(m, std::string(kStems[stage - 1]) + "BestDistanceText", scores.best->gameObject());
      SetMenuField(m, std::string(kStems[stage - 1]) + "TravelDistanceText", scores.next->gameObject());
    } else {
      // The vs and battle cards do not use the Mainmenu label fields, which the single-run cards
      // fill. Each slot carries its own StageScores with its stage and labels.
      auto& show = slot.AddComponent<StageScores>();
      show.stage = stage;
      show.best = scores.best;
      show.milestone = scores.next;
    }
    const int lock = menu_rules::StageLock(mode, stage);
    // Must come before the lock is used as an index into kLocks and lockPrices.
    if (lock == menu_rules::kNoLock) continue;
    const std::string_view overlayName = menu_rules::kLocks[static_cast<size_t>(lock)].overlay;
    rl::GameObject& overlay =
        LockOverlay(u, &slot.transform(), std::string(overlayName), kCard, lock, prices.lockPrices[lock]);
    // The price label is renamed only for single runs; in the other two carousels it stays Price.
    if (mode == menu_rules::kSingle) overlay.transform().Find("Price")->gameObject().SetName(kPriceLabels[stage - 1]);
    SetMenuField(m, overlayName, overlay);
  }
  if (mode == menu_rules::kSingle) {
    m.Single2 = &c.panel;
    // The swipe component goes on the cards object, where BuildFocus looks for it under
    // Body/Row/Cards.
    auto& row = c.cards.AddComponent<SwipeMenu>();
    row.scrollBar = &c.scrollBar;
    row.map = &c.map;
  } else {
    (mode == menu_rules::kVs ? m._2PBattlePanel : m._4PBattlePanel) = &c.panel;
    auto& row = c.cards.AddComponent<_2PSwipeMenu>();
    row.scrollBar = &c.scrollBar;
    row.map = &c.map;
    // Today's rivals: consecutive names from the list, from a random start.
    const int shown = mode == menu_rules::kVs ? 2 : 4;
    rl::GameObject& grid = kit::Rect(u.s, c.body, "Rivals", {0.5f, 1}, {0, -122}, {900, 30});
    kit::Label(u.s, &grid.transform(), "Caption",
               mode == menu_rules::kVs ? "ON THE GRID TODAY:" : "IN THE BATTLE TODAY:", 18, {0, 0.5f}, {130, 0},
               {260, 30}, rl::TextAlign::Right, {1, 1, 1, 0.7f});
    auto& names = c.panel.AddComponent<isim_ac>();
    names.isimler = MenuDefs().driverNames;
    // Names stand 125 apart from 330 on: 330 and 455 for a vs race, and on to 580 and 705 for a
    // battle. The labels start empty and are handed to isim_ac in this order.
    for (int i = 0; i < shown; ++i) {
      rl::Text& label = kit::Label(u.s, &grid.transform(), "Name" + std::to_string(i), "", 20, {0, 0.5f},
                                   {330 + 125.0f * i, 0}, {120, 30}, rl::TextAlign::Center, kit::kGold);
      (mode == menu_rules::kVs ? names.isimler_text_vs : names.isimler_text_bat).push_back(&label);
    }
  }
}

/// A mode card opens its panel in place of the mode choice.
void OpenFrom(Screen& u, const char* modeCard, rl::GameObject* panel) {
  // The path depends on the card names given in BuildStagePanel. A card that is not found is left
  // without this link, and the build goes on.
  if (rl::Transform* face = u.menu.StagePanel->transform().Find(std::string("Body/Modes/") + modeCard + "/Face"))
    Toggles(face->gameObject(), {panel}, {u.menu.StagePanel});
}

} // namespace

void BuildStageCarousels(rl::Scene& s) {
  Screen u = ScreenOf(s);
  StageCarousel(u, "Single2", "SINGLE RUN  -  CHOOSE A STAGE", menu_rules::kSingle);
  StageCarousel(u, "_2PBattlePanel", "VS RACE  -  CHOOSE A STAGE", menu_rules::kVs);
  StageCarousel(u, "_4PBattlePanel", "BATTLE  -  CHOOSE A STAGE", menu_rules::kBattle);
  // Only now are the three panel fields set, so the mode cards cannot be linked any earlier.
  OpenFrom(u, "Single", u.menu.Single2);
  OpenFrom(u, "Vs", u.menu._2PBattlePanel);
  OpenFrom(u, "Battle", u.menu._4PBattlePanel);
}

} // namespace menu_build
