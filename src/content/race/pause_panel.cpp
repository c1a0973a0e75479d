// The pause panel with the music and quality switches, the in-race power-up shop and its warning.
#include <string>
#include <vector>

#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "race/oyunici_class.h"
#include "race/widgets/panel_closer.h"

namespace race_build {

using namespace kit;

namespace {

// On a narrow canvas the cards stand one above the other, either side of a gap at the centre.
void Stacked(rl::GameObject& card, bool above, glm::vec2 size) {
  // The last argument is the pivot: the upper card hangs on its bottom edge and the lower one on
  // its top edge, so the gap stays 20 whatever the heights. Two cards 520 high cover 10 to 530 and
  // -10 to -530.
  card.GetComponent<rl::RectTransform>()->SetNarrow({0.5f, 0.5f}, {0, above ? 10.0f : -10.0f}, size,
                                                    {0.5f, above ? 0.0f : 1.0f});
}

// `kind` does two jobs: it prefixes the object names and is the argument all three buttons send,
// so the manager knows which power-up is meant. Changing it changes both, while `caption` is only
// display text. `number` and `price` are overwritten, but `owned` is appended to, so a repeated
// call for the same row would leave an extra entry.
void ShopRow(Screen& u, rl::Transform* card, const char* caption, const char* kind, float y, rl::Color color,
             std::vector<rl::Text*>& owned, rl::Text*& number, rl::Text*& price) {
  rl::GameObject& c = u.canvas;
  Panel(u.s, card, std::string(kind) + "Icon", {0.5f, 1}, {-250, y}, {44, 44}, color, 22);
  Label(u.s, card, std::string(kind) + "Name", caption, 24, {0.5f, 1}, {-160, y}, {120, 40}, rl::TextAlign::Left);
  owned.push_back(&Label(u.s, card, std::string(kind) + "Owned", "0", 22, {0.5f, 1}, {-80, y}, {50, 40},
                         rl::TextAlign::Center, {0.75f, 0.80f, 0.90f, 1}));
  Button(u.s, card, std::string(kind) + "Minus", "-", {0.5f, 1}, {-20, y}, {44, 44}, c, "SpecialPowerReduceButton",
         std::string(kind), kGrey, 28);
  number = &Label(u.s, card, std::string(kind) + "Number", "1", 26, {0.5f, 1}, {24, y}, {40, 40});
  Button(u.s, card, std::string(kind) + "Plus", "+", {0.5f, 1}, {68, y}, {44, 44}, c, "SpecialPowerRaiseButton",
         std::string(kind), kGrey, 28);
  // The text is a fixed starting value. The race's own prices are put in the manager by
  // BuildManager, and the manager gets this label through `price`.
  price = &Label(u.s, card, std::string(kind) + "Price", "500", 24, {0.5f, 1}, {150, y}, {100, 40},
                 rl::TextAlign::Right, kGold);
  Button(u.s, card, std::string(kind) + "Buy", "BUY", {0.5f, 1}, {250, y}, {84, 44}, c, "SpecialPowerBuyButton",
         std::string(kind), kGreen, 22);
}

} // namespace

// Builds two separate dialogs under the same root, the pause panel and the purchase warning. As
// the warning is a sibling and not a child of the pause panel, hiding it leaves the pause panel as
// it was. Both are filled first, then hidden and handed to the race manager.
void BuildPause(rl::Scene& scene, const RaceBuild&) {
  Screen u = ScreenOf(scene);
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = DimBackdrop(u, u.root, "pause_panel");
  rl::Transform* p = &panel.transform();
  // Side by side on a wide canvas, the menu over the shop on a narrow one.
  rl::GameObject& menu = Card(u, p, "Menu", {-340, 0}, {400, 520}, "PAUSED");
  Stacked(menu, true, {400, 520});
  rl::Transform* m = &menu.transform();
  Button(u.s, m, "ResumeButton", "RESUME", {0.5f, 1}, {0, -130}, {300, 72}, c, "Pause_back", {}, kGreen, 30);
  // Music and quality share one row: two buttons 144 wide at -78 and 78 cover -150 to 150, the
  // same 300 as the buttons above and below, with a gap of 12.
  rl::GameObject& music =
      Button(u.s, m, "MusicButton", "MUSIC", {0.5f, 1}, {-78, -222}, {144, 62}, c, "SoundButton", {}, kBlue, 24);
  // A thin red bar across the caption, hidden at first. The button keeps no state of its own; the
  // manager holds the bar to show or hide it.
  rl::GameObject& line = Panel(u.s, &music.transform(), "soundline", {0.5f, 0.5f}, {0, 0}, {120, 6}, kRed, 3);
  line.SetActive(false);
  u.race.soundline = &line;
  // The caption is empty because the visible text is the separate label below, which the manager
  // needs a pointer to in order to change it.
  rl::GameObject& quality =
      Button(u.s, m, "QualityButton", "", {0.5f, 1}, {78, -222}, {144, 62}, c, "QualitySettingsButton", {}, kBlue, 24);
  u.race._qualityText = &Label(u.s, &quality.transform(), "_qualityText", "High", 24, {0.5f, 0.5f}, {0, 0}, {140, 56});
  Button(u.s, m, "RestartButton", "RESTART", {0.5f, 1}, {0, -314}, {300, 62}, c, "Restart", {}, kGrey, 26);
  Button(u.s, m, "MenuButton", "MAIN MENU", {0.5f, 1}, {0, -396}, {300, 62}, c, "Ana_Sahne", {}, kGrey, 26);

  // On a wide canvas the menu covers -540 to -140 and the shop -100 to 540, so the pair is centred
  // with 40 between. If one card's width or position changes, the other must move too.
  rl::GameObject& shop = Card(u, p, "Shop", {220, 0}, {640, 520}, "POWER-UPS");
  Stacked(shop, false, {640, 520});
  rl::Transform* s = &shop.transform();
  Label(u.s, s, "BalanceCaption", "COINS", 22, {0.5f, 1}, {-75, -100}, {120, 34}, rl::TextAlign::Right,
        {0.75f, 0.80f, 0.90f, 1});
  u.race._totalCoinText =
      &Label(u.s, s, "_totalCoinText", "0", 30, {0.5f, 1}, {95, -100}, {180, 38}, rl::TextAlign::Left, kGold);
  // Rows are 80 apart, measured down from the card's top edge. Each call fills the manager's own
  // fields through the reference parameters, so the three labels passed must belong to the same
  // power-up as `kind`.
  ShopRow(u, s, "NITRO", "Nitro", -180, {0.20f, 0.62f, 1.0f, 1}, u.race.totalNitroText, u.race.NitroNumberText,
          u.race.nitroPriceText);
  ShopRow(u, s, "MAGNET", "Magnet", -260, {0.90f, 0.25f, 0.35f, 1}, u.race.totalMagnetText, u.race.magnetNumberText,
          u.race.magnetPriceText);
  ShopRow(u, s, "4x4", "_4WD", -340, {0.95f, 0.62f, 0.12f, 1}, u.race.total_4WDText, u.race._4WDNumberText,
          u.race._4WDPriceText);
  // This is wording only; no limit is set while the panel is built, so editing the number here
  // does not change how many can be held.
  Label(u.s, s, "Limit", "Hold up to 10 of each.", 20, {0.5f, 0}, {0, 46}, {560, 30}, rl::TextAlign::Center,
        {0.7f, 0.75f, 0.85f, 1});
  panel.SetActive(false);
  u.race.pause_panel = &panel;

  rl::GameObject& warn = DimBackdrop(u, u.root, "_powerBuyWarningPanel");
  warn.AddComponent<PanelCloser>();
  rl::GameObject& card = Card(u, &warn.transform(), "Card", {0, 0}, {520, 300}, "CAN'T BUY");
  rl::Text& why = Label(u.s, &card.transform(), "Why", "Not enough coins.", 24, {0.5f, 0.5f}, {0, 14}, {470, 80},
                        rl::TextAlign::Center, {0.85f, 0.88f, 0.95f, 1});
  // The manager can replace this text through `buyWarningText`, so a reason wider than 470 has to
  // break onto another line.
  why.wrap = true;
  u.race.buyWarningText = &why;
  // The target is `warn`, which carries the PanelCloser, and not the canvas with the race manager
  // that the pause panel's buttons call.
  Button(u.s, &card.transform(), "OkButton", "OK", {0.5f, 0}, {0, 56}, {180, 62}, warn, "Close", {}, kBlue, 28);
  warn.SetActive(false);
  u.race._powerBuyWarningPanel = &warn;
}

} // namespace race_build
