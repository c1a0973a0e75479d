// The tune panel: one row per upgrade track (name, minus, a bar of eight levels, plus, next price) and
// the purchase confirmation with its sounds.
#include <string>

#include "content/kit/sound_kit.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_build.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"

namespace menu_build {

namespace {

constexpr float kCell = 30;
constexpr rl::Color kTrack{1, 1, 1, 0.12f};
constexpr rl::Color kLevel{0.36f, 0.86f, 0.52f, 1};

/// Row n: child 0 the caption (with the dim track under the bar), child 1 the nine bar cells, each with
/// part 0 (the knob at that level) and part 1 (the segment up to the next level).
rl::GameObject& TrackRow(Screen& u, rl::Transform* parent, int n, const char* caption, float y, rl::Text*& price) {
  rl::GameObject& row = kit::Rect(u.s, parent, "Upg" + std::to_string(n), {0.5f, 1}, {0, y}, {410, 96});
  rl::Transform* r = &row.transform();
  rl::GameObject& label = kit::Rect(u.s, r, "Caption", {0, 1}, {110, -16}, {200, 28});
  kit::AddText(label, caption, 20, rl::TextAlign::Left);
  const float x0 = -4 * kCell;
  for (int i = 0; i < 8; ++i) {
    kit::Panel(u.s, &label.transform(), "Track" + std::to_string(i), {0.5f, 0.5f}, {x0 + kCell * (i + 0.5f) + 100, -44},
               {kCell - 4, 14}, kTrack, 5);
  }
  rl::GameObject& cells = kit::Rect(u.s, r, "Cells", {0.5f, 0.5f}, {0, -12}, {kCell * 9, 24});
  for (int i = 0; i <= 8; ++i) {
    rl::GameObject& cell =
        kit::Rect(u.s, &cells.transform(), "Cell" + std::to_string(i), {0.5f, 0.5f}, {x0 + kCell * i, 0}, {kCell, 24});
    rl::GameObject& knob = kit::Panel(u.s, &cell.transform(), "Knob", {0.5f, 0.5f}, {0, 0}, {10, 22}, kit::kInk, 4);
    knob.SetActive(i == 0);
    rl::GameObject& seg =
        kit::Panel(u.s, &cell.transform(), "Segment", {0.5f, 0.5f}, {kCell / 2, 0}, {kCell - 4, 14}, kLevel, 5);
    seg.SetActive(false);
  }
  MenuButton(u, r, "Minus", "-", {0, 0.5f}, {30, -12}, {48, 48}, "UpgradeDownButton", n, kit::kGrey, 30);
  MenuButton(u, r, "Plus", "+", {1, 0.5f}, {-30, -12}, {48, 48}, "Upgrade_panel_ac", n, kit::kGreen, 30);
  price = &kit::Label(u.s, r, "Price", "", 20, {1, 1}, {-100, -16}, {160, 28}, rl::TextAlign::Right, kit::kGold);
  return row;
}

} // namespace

void BuildTunePanel(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  // Below the REPLAYS button and above the nav bar: the card is not quite opaque.
  rl::GameObject& panel = kit::Panel(s, u.root, "tunePanel", {1, 0.5f}, {-232, -10}, {440, 440}, kit::kCard, 22);
  m.tunePanel = &panel;
  rl::Transform* p = &panel.transform();
  kit::Label(s, p, "Title", "TUNING", 34, {0.5f, 1}, {0, -34}, {400, 44});
  m.Upg1 = &TrackRow(u, p, 1, "ENGINE", -104, m.EnginepriceText);
  m.Upg2 = &TrackRow(u, p, 2, "SUSPENSION", -196, m.SusPansionPriceText);
  m.Upg3 = &TrackRow(u, p, 3, "TYRE GRIP", -288, m.FrictionPriceText);
  m.Upg4 = &TrackRow(u, p, 4, "FUEL TANK", -380, m.FuelTankPriceText);
  panel.SetActive(false);

  rl::GameObject& sounds = s.CreateObject("UpgradeSounds");
  for (int n = 1; n <= 4; ++n) {
    rl::GameObject& o = kit::SoundObject(s, &sounds.transform(), "UpgradeSound" + std::to_string(n), "buy", 0.8f);
    auto* a = o.GetComponent<rl::AudioSource>();
    a->playOnAwake = true; // it sounds as the confirmation switches it on
    a->SetEnabled(false);
    m.UpgradeSound.push_back(&o);
  }

  rl::GameObject& confirm = Shade(u, u.root, "Satin_al_emin");
  m.Satin_al_emin = &confirm;
  rl::GameObject& card = kit::Panel(s, &confirm.transform(), "Card", {0.5f, 0.5f}, {0, 0}, {620, 260}, kit::kCard, 24);
  kit::AddAnimation(card, "pop", 0.25f, true);
  kit::Label(s, &card.transform(), "Title", "UPGRADE", 32, {0.5f, 1}, {0, -40}, {560, 44});
  m.onay_text = &kit::Label(s, &card.transform(), "onay_text", "", 22, {0.5f, 0.5f}, {0, 16}, {560, 60});
  m.onay_text->wrap = true;
  rl::GameObject& buy = MenuButton(u, &card.transform(), "ConfirmButton", "BUY", {0.5f, 0}, {110, 56}, {190, 62},
                                   "Upgrade", {}, kit::kGreen);
  (void)buy;
  rl::GameObject& cancel = MenuButton(u, &card.transform(), "CancelButton", "CANCEL", {0.5f, 0}, {-110, 56}, {190, 62},
                                      "Upgrade_panel_kapat", {}, kit::kGrey);
  Toggles(cancel, {}, {&confirm});
  confirm.SetActive(false);
}

} // namespace menu_build
