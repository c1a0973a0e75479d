// The tune panel: bought and fitted levels per vehicle and track, their bars and prices, buying the next
// level after a confirmation, and fitting levels down and up again for free.
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/mainmenu.h"
#include "menu/menu_rules.h"
#include "menu/ozellik.h"
#include "platform/log.h"

namespace keys = prefs::keys;
using menu_rules::kTopLevel;

namespace {

// Tracks count from 1 while the arrays behind them count from 0, so every entry point that takes a
// track checks it here before indexing.
bool ValidTrack(int track) { return track >= 1 && track <= 4; }

// Needs a valid track: 0 would wrap to a huge index in the cast. Track 1 of vehicle 3 uses the
// first key base with index 3.
std::string BoughtKey(int track, int v) { return prefs::Indexed(keys::kUpg[static_cast<size_t>(track - 1)], v); }
std::string FittedKey(int track, int v) { return prefs::Indexed(keys::kCurrentUpg[static_cast<size_t>(track - 1)], v); }

// A bad stored value is logged and replaced in the result alone; the store keeps it, so the
// message returns at each read.
int ReadLevel(const std::string& key) {
  const int stored = prefs::GetInt(key);
  const int level = menu_rules::ValidLevel(stored);
  if (level != stored) rl::Log("Mainmenu: saved " + key + " " + std::to_string(stored) + " is no level 0..8.");
  return level;
}

} // namespace

int Mainmenu::BoughtLevel(int track) const { return ReadLevel(BoughtKey(track, Arac_deger)); }

int Mainmenu::FittedLevel(int track) const {
  // Fitted never exceeds bought: a stored 5 with 3 bought counts as 3.
  return std::min(ReadLevel(FittedKey(track, Arac_deger)), BoughtLevel(track));
}

rl::GameObject* Mainmenu::UpgradeRow(int track) const {
  rl::GameObject* rows[4] = {Upg1, Upg2, Upg3, Upg4};
  return ValidTrack(track) ? rows[track - 1] : nullptr;
}

rl::Text* Mainmenu::UpgradePriceText(int track) const {
  // The order must match the key arrays' tracks, or a price would appear under another track's
  // label.
  rl::Text* labels[4] = {EnginepriceText, SusPansionPriceText, FrictionPriceText, FuelTankPriceText};
  return ValidTrack(track) ? labels[track - 1] : nullptr;
}

/// Part `part` (0 or 1) of bar cell `cell` (0 to 8) of a track's row.
void Mainmenu::SetBarCell(int track, int cell, int part, bool on) const {
  rl::GameObject* cells = safe::ChildObject(UpgradeRow(track), 1);
  safe::SetActive(safe::ChildObject(safe::ChildObject(cells, cell), part), on);
}

// Only switches bar parts on, so bars left from a higher level or another vehicle must first go
// through ClearUpgradeBars.
void Mainmenu::ShowUpgrades() {
  const Ozellik* data = VehicleData(Arac_deger);
  for (int track = 1; track <= 4; ++track) {
    const int bought = BoughtLevel(track);
    // The price list is indexed by the level already bought, so entry 0 is the price of level 1.
    // At the top level there is no next entry, and 0 is passed instead.
    const int next = data && bought < kTopLevel ? data->CarUpgradePrice[static_cast<size_t>(bought)] : 0;
    safe::SetText(UpgradePriceText(track), menu_rules::PriceLabel(bought, next));
    // Each level lights the second part of one cell and the first part of the next. Fitted 2
    // lights part 1 of cells 0 and 1, and part 0 of cells 1 and 2.
    for (int k = 1; k <= FittedLevel(track); ++k) {
      SetBarCell(track, k - 1, 1, true);
      SetBarCell(track, k, 0, true);
    }
  }
}

void Mainmenu::ClearUpgradeBars() {
  for (int track = 1; track <= 4; ++track) {
    for (int cell = 0; cell <= kTopLevel; ++cell) {
      SetBarCell(track, cell, 1, false);
      // Part 0 of cell 0 belongs to no level, so it is left alone here as in the other bar code.
      if (cell > 0) SetBarCell(track, cell, 0, false);
    }
  }
}

void Mainmenu::_TunePanelOpen() {
  turn.x = 0;
  sayi_kar = StoredCharacter();
  ShowBrowsedVehicle(StoredVehicle());
  safe::SetActive(missionsPanel, false);
}

// Handles the plus button of track i. The track is remembered in temp_upgrade because Upgrade,
// which completes the purchase, takes no argument.
void Mainmenu::Upgrade_panel_ac(int i) {
  if (!ValidTrack(i)) return;
  temp_upgrade = i;
  const int bought = BoughtLevel(i);
  const int fitted = FittedLevel(i);
  const Ozellik* data = VehicleData(Arac_deger);
  const int price = data && bought < kTopLevel ? data->CarUpgradePrice[static_cast<size_t>(bought)] : 0;
  switch (menu_rules::PlusAction(bought, fitted, prefs::GetInt(keys::Money), price)) {
    case menu_rules::Plus::FitAgain:
      prefs::SetInt(FittedKey(i, Arac_deger), fitted + 1);
      // temp_upgrade already points at this track, so a prompt still open for another one would
      // show the wrong price.
      safe::SetActive(Satin_al_emin, false);
      break;
    case menu_rules::Plus::ShortOfCoins:
      DontHaveMoney();
      safe::SetActive(Satin_al_emin, false);
      break;
    case menu_rules::Plus::Confirm:
      safe::SetActive(Satin_al_emin, true);
      safe::SetText(onay_text, menu_rules::ConfirmText(price, bought + 1));
      break;
    case menu_rules::Plus::Nothing:
      break;
  }
}

void Mainmenu::Upgrade() {
  if (!ValidTrack(temp_upgrade)) return;
  const int n = temp_upgrade;
  // The sound list may be shorter than the number of tracks; a track without an entry is upgraded
  // silently.
  rl::GameObject* soundObject = UpgradeSound.size() >= static_cast<size_t>(n) ? UpgradeSound[n - 1] : nullptr;
  if (rl::AudioSource* sound = safe::SourceOf(soundObject)) {
    sound->SetEnabled(false); // the sound plays as its source comes on, so every confirmation sounds
    sound->SetEnabled(prefs::GetString(keys::GameSoundStatus) == "True");
  }
  // Levels, price and coins are read afresh, not carried over from the prompt, so the purchase
  // depends on the store as it is at confirmation.
  const int bought = BoughtLevel(n);
  const int fitted = FittedLevel(n);
  const Ozellik* data = VehicleData(Arac_deger);
  const int price = data && bought < kTopLevel ? data->CarUpgradePrice[static_cast<size_t>(bought)] : 0;
  if (data && bought < kTopLevel && menu_rules::CanAfford(prefs::GetInt(keys::Money), price)) {
    prefs::SetInt(BoughtKey(n, Arac_deger), bought + 1);
    // Both levels rise together, so a new level is fitted at once: 3 bought and 3 fitted become 4
    // and 4.
    prefs::SetInt(FittedKey(n, Arac_deger), fitted + 1);
    prefs::AddMoney(-static_cast<long long>(price));
  }
  // Closed after a purchase too: left open, a second tap would buy another level at a price never shown.
  safe::SetActive(Satin_al_emin, false);
}

void Mainmenu::UpgradeDownButton(int i) {
  if (!ValidTrack(i)) return;
  const int fitted = FittedLevel(i);
  if (fitted <= 0) return;
  // The bought level stays, which is what lets the plus button fit this one again without payment.
  prefs::SetInt(FittedKey(i, Arac_deger), fitted - 1);
  // Undoes exactly what ShowUpgrades lit for this level: going from 2 to 1 clears part 0 of cell 2
  // and part 1 of cell 1.
  SetBarCell(i, fitted, 0, false);
  SetBarCell(i, fitted - 1, 1, false);
}

void Mainmenu::Upgrade_panel_kapat() {}
