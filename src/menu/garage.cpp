// The garage's buttons: browsing, buying and selecting vehicles and characters, entering and leaving the
// two panels, and the not-enough-coins pop-up.
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "menu/karakter_ozellik.h"
#include "menu/mainmenu.h"
#include "menu/menu_rules.h"
#include "menu/ozellik.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace keys = prefs::keys;

namespace {
// Only the value 1 counts as owned, which is what both purchases write.
bool Owned(std::string_view prefix, int i) { return prefs::GetInt(prefs::Indexed(prefix, i)) == 1; }
} // namespace

// An index without data blanks both labels, so the previous vehicle's text does not linger.
void Mainmenu::ShowVehicleTexts() {
  const Ozellik* data = VehicleData(sayi);
  safe::SetText(isim_araba_text, data ? data->isim : "");
  safe::SetText(isim_araba_detay, data ? data->detay : "");
}

void Mainmenu::ShowCharacterTexts() {
  const karakter_ozellik* data = CharacterData(sayi_kar);
  safe::SetText(fiyat_karakter_text, rl::FormatN0(data ? data->fiyat : 0));
  safe::SetText(isim_karakter_text, data ? data->isim : "");
  safe::SetText(isim_karakter_detay, data ? data->detay : "");
}

// Browsing shows the browsed entry, so the ownership display, Buy and Select always act on what the
// player sees (leaving a panel hides every entry but the selected one).
void Mainmenu::Car_Right_Button() {
  turn.x = 0;
  // The index moves first because ShowVehicleTexts reads sayi.
  sayi = menu_rules::NextIndex(sayi, vehicleCount());
  ShowOnlyChild(Arabalar, sayi);
  ShowVehicleTexts();
  ClearUpgradeBars();
}

void Mainmenu::Car_Left_Button() {
  turn.x = 0;
  sayi = menu_rules::PreviousIndex(sayi, vehicleCount());
  ShowOnlyChild(Arabalar, sayi);
  ShowVehicleTexts();
  ClearUpgradeBars();
}

void Mainmenu::Character_Right_Button() {
  sayi_kar = menu_rules::NextIndex(sayi_kar, characterCount());
  ShowOnlyChild(karakter, sayi_kar);
  ShowCharacterTexts();
}

void Mainmenu::Character_Left_Button() {
  sayi_kar = menu_rules::PreviousIndex(sayi_kar, characterCount());
  ShowOnlyChild(karakter, sayi_kar);
  ShowCharacterTexts();
}

// Buys the browsed vehicle and also makes it the selected one, so no separate Select is needed.
// When the coins do not suffice it opens the pop-up and leaves the save untouched.
void Mainmenu::_Buy() {
  const Ozellik* data = VehicleData(sayi);
  // The entry must be active in the hierarchy, so a press while the vehicle is hidden buys
  // nothing.
  if (!data || !safe::IsActive(safe::ChildObject(Arabalar, sayi))) return;
  if (!menu_rules::CanAfford(prefs::GetInt(keys::Money), data->GenelPara)) {
    DontHaveMoney();
    return;
  }
  if (buysound) buysound->Play();
  // Widened before the sign flips, so the negation is done in long long.
  prefs::AddMoney(-static_cast<long long>(data->GenelPara));
  prefs::SetInt(prefs::Indexed(keys::Araba_Deger, sayi), 1);
  prefs::SetInt(keys::Varsayilan, sayi);
}

// Follows the same steps as _Buy, but on sayi_kar and the character keys, so the vehicle selection
// is unaffected.
void Mainmenu::karakter_satin_al() {
  const karakter_ozellik* data = CharacterData(sayi_kar);
  if (!data || !safe::IsActive(safe::ChildObject(karakter, sayi_kar))) return;
  if (!menu_rules::CanAfford(prefs::GetInt(keys::Money), data->fiyat)) {
    DontHaveMoney();
    return;
  }
  if (buysound) buysound->Play();
  prefs::AddMoney(-static_cast<long long>(data->fiyat));
  prefs::SetInt(prefs::Indexed(keys::Karakterdeger, sayi_kar), 1);
  prefs::SetInt(keys::Varsayilan_kar, sayi_kar);
}

// Select takes owned entries only: a stale Select button must not hand the race a vehicle or character
// the player never bought.
void Mainmenu::Varsayilan() {
  if (!Owned(keys::Araba_Deger, sayi)) return;
  prefs::SetInt(keys::Varsayilan, sayi);
  // Hidden only once the choice is stored; a refused press leaves the button as it was.
  safe::SetActive(carSelectButton, false);
}

void Mainmenu::karakter_varsayilan() {
  if (!Owned(keys::Karakterdeger, sayi_kar)) return;
  prefs::SetInt(keys::Varsayilan_kar, sayi_kar);
  safe::SetActive(CharacterSelectButton, false);
}

void Mainmenu::DontHaveMoney() {
  rl::GameObject* canvas = scene().Find(names::Canvas);
  // Without a template or a canvas no pop-up appears, but the purchase is still refused because
  // the callers return either way.
  if (!m_DontHaveMoneyPopup || !canvas) return;
  rl::GameObject& popup = scene().Instantiate(*m_DontHaveMoneyPopup, &canvas->transform());
  popup.SetActive(true);
  rl::Tween::DOShakePosition(popup.transform(), 0.4f, 15, 10, 90, true);
}

// Goes back to the stored character, dropping one that was browsed but not selected, and switches
// on its picture. Other pictures under characterImage are not switched off here.
void Mainmenu::_VehiclePanelOpen() {
  sayi_kar = StoredCharacter();
  safe::SetActive(safe::ChildObject(characterImage, sayi_kar), true);
  safe::SetActive(missionsPanel, false);
}

void Mainmenu::_VehiclePanelOpenBack() {
  safe::SetActive(VehiclesPanel, false);
  safe::SetActive(karakter, true);
  safe::SetActive(karakter_panel, false);
  // Uses the stored vehicle rather than sayi, so one that was only browsed does not stay on show
  // after leaving.
  ShowOnlyChild(Arabalar, StoredVehicle());
  for (rl::GameObject* p : {_2PBattlePanel, Single2, StagePanel, _4PBattlePanel}) safe::SetActive(p, false);
}

// Jumps straight to vehicle v, with the same refresh as the arrow buttons; sayi is set before the
// calls that depend on it.
void Mainmenu::ShowBrowsedVehicle(int v) {
  sayi = v;
  ShowOnlyChild(Arabalar, sayi);
  ShowVehicleTexts();
  ClearUpgradeBars();
}

void Mainmenu::_CharacterPanelOpen() {
  // Must come before the picture is chosen: it sets sayi to the stored vehicle, and the next line
  // uses sayi as the child index.
  ShowBrowsedVehicle(StoredVehicle());
  safe::SetActive(safe::ChildObject(carImage, sayi), true);
  turn.x = 0;
  safe::SetActive(karakter_panel, true);
}

void Mainmenu::karakter_sec_geri() {
  safe::SetActive(karakter_panel, false);
  safe::SetActive(VehiclesPanel, false);
  // No child has index -1, so this picks no character; the stored one is switched on again below.
  ShowOnlyChild(karakter, -1);
  // Only switches the stored vehicle on and hides no other, relying on _CharacterPanelOpen having
  // already narrowed the display to it.
  safe::SetActive(safe::ChildObject(Arabalar, StoredVehicle()), true);
  safe::SetActive(safe::ChildObject(karakter, StoredCharacter()), true);
  for (rl::GameObject* p : {_2PBattlePanel, Single2, StagePanel, _4PBattlePanel}) safe::SetActive(p, false);
}
