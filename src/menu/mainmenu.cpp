// The main menu's registry of fields and handlers by name, and the look-ups the other files share.
#include "menu/mainmenu.h"

#include "foundation/dev_mode.h"
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/karakter_ozellik.h"
#include "menu/ozellik.h"
#include "platform/log.h"
#include "platform/ui.h"

// Both conditions are needed: without the focus test, typing a q, w or e into a field would also
// change the coins. DeveloperKeys adds a check of its own for the name entry panel.
bool DevKeysOn() { return dev_mode::Enabled() && !rl::InputField::anyFocused(); }

namespace {

// A missing list counts as empty, which lets ValidIndex run before the list is known to exist.
int ChildCount(const rl::GameObject* o) { return o ? o->transform().childCount() : 0; }

// Finds the data on the list's own child i, so the order of the children decides which price and
// name belong to an index. Ownership is stored under the same index, so reordering the children
// would hand a bought entry's ownership to another one.
template <class T>
T* DataOn(const rl::GameObject* list, int i) {
  rl::GameObject* child = safe::ChildObject(list, i);
  // A missing child and a missing component end in the same null, so callers need a single test.
  return child ? child->GetComponent<T>() : nullptr;
}

/// A stored index into a list of `count`, or 0 with a log line when it points past it.
int ValidIndex(std::string_view key, int count) {
  // With 11 entries a saved 12 logs the range 0..10 and gives 0. The store itself is not
  // corrected, so the line is logged again on each call until a valid choice is saved.
  const int v = prefs::GetInt(key);
  if (v >= 0 && v < count) return v;
  // An empty list has no valid range to report, as the text would read 0..-1, so it gives 0
  // silently. That 0 then points at no entry, and the data look-ups must cope with it.
  if (count > 0) {
    rl::Log("Mainmenu: saved " + std::string(key) + " " + std::to_string(v) + " is out of range 0.." +
            std::to_string(count - 1) + "; using 0.");
  }
  return 0;
}

} // namespace

// Counted from the scene list on each call and not cached, so entries added to the list are
// included without further code.
int Mainmenu::vehicleCount() const { return ChildCount(Arabalar); }
int Mainmenu::characterCount() const { return ChildCount(karakter); }
// Null when the entry is missing or carries no data. The garage then shows a price of 0 and empty
// texts, and new callers need a fallback too.
Ozellik* Mainmenu::VehicleData(int v) const { return DataOn<Ozellik>(Arabalar, v); }
karakter_ozellik* Mainmenu::CharacterData(int c) const { return DataOn<karakter_ozellik>(karakter, c); }
// Checks the range only, not whether the car is owned. PlayButton compares sayi with the raw
// stored number instead, so after a fallback to 0 the car does not count as selected until a
// choice is saved.
int Mainmenu::StoredVehicle() const { return ValidIndex(prefs::keys::Varsayilan, vehicleCount()); }
int Mainmenu::StoredCharacter() const { return ValidIndex(prefs::keys::Varsayilan_kar, characterCount()); }

// An index that matches no child, such as -1, hides them all. It is const because it switches
// scene objects and changes no field of the menu.
void Mainmenu::ShowOnlyChild(rl::GameObject* parent, int index) const {
  if (!parent) return;
  // Sets each child whatever its state was, so the result does not depend on what was shown
  // before, and calling it every physics step is harmless.
  for (int i = 0; i < parent->transform().childCount(); ++i) safe::SetActive(safe::ChildObject(parent, i), i == index);
}

// Each string is the name by which a field or handler is found, and the member pointer is what it
// leads to. A member can be renamed freely as long as its string stays; changing the string cuts
// off whatever refers to it. A new field or handler needs an entry here before it can be reached
// by name.
void Mainmenu::Bind(rl::Binder<Mainmenu>& b) {
  // The one entry registered through classField; the others use field or handler.
  b.classField("loadingg", &Mainmenu::loadingg);
  b.field("_settingsPanel", &Mainmenu::_settingsPanel)
      .field("_qualityObject", &Mainmenu::_qualityObject)
      .field("_qualityText", &Mainmenu::_qualityText)
      .field("m_DontHaveMoneyPopup", &Mainmenu::m_DontHaveMoneyPopup)
      .field("_backround", &Mainmenu::_backround)
      .field("mainMenuPanel", &Mainmenu::mainMenuPanel);
  // The overlay names here are the ones kLocks lists beside its store keys, so a change has to be
  // made in both places. The two can differ from the key: "kilit_city_sin" is the overlay for the
  // key kilit_house_sin. The order here is free, since LockOverlay arranges the objects by lock
  // number itself.
  b.field("kilit_speed_sin", &Mainmenu::kilit_speed_sin)
      .field("kilit_hills_sin", &Mainmenu::kilit_hills_sin)
      .field("kilit_snow_sin", &Mainmenu::kilit_snow_sin)
      .field("kilit_city_sin", &Mainmenu::kilit_city_sin)
      .field("villageBestDistanceText", &Mainmenu::villageBestDistanceText)
      .field("desertBestDistanceText", &Mainmenu::desertBestDistanceText)
      .field("hillBestDistanceText", &Mainmenu::hillBestDistanceText)
      .field("snowBestDistanceText", &Mainmenu::snowBestDistanceText)
      .field("cityBestDistanceText", &Mainmenu::cityBestDistanceText)
      .field("villageTravelDistanceText", &Mainmenu::villageTravelDistanceText)
      .field("desertTravelDistanceText", &Mainmenu::desertTravelDistanceText)
      .field("hillTravelDistanceText", &Mainmenu::hillTravelDistanceText)
      .field("snowTravelDistanceText", &Mainmenu::snowTravelDistanceText)
      .field("cityTravelDistanceText", &Mainmenu::cityTravelDistanceText)
      .field("kilit_vs", &Mainmenu::kilit_vs)
      .field("kilit_speed_vs", &Mainmenu::kilit_speed_vs)
      .field("kilit_hills_vs", &Mainmenu::kilit_hills_vs)
      .field("kilit_snow_vs", &Mainmenu::kilit_snow_vs)
      .field("kilit_city_vs", &Mainmenu::kilit_city_vs)
      .field("kilit_speed_bat", &Mainmenu::kilit_speed_bat)
      .field("kilit_bat", &Mainmenu::kilit_bat)
      .field("kilit_hills_bat", &Mainmenu::kilit_hills_bat)
      .field("kilit_snow_bat", &Mainmenu::kilit_snow_bat)
      .field("kilit_city_bat", &Mainmenu::kilit_city_bat)
      .field("StagePanel", &Mainmenu::StagePanel)
      .field("_2PBattlePanel", &Mainmenu::_2PBattlePanel)
      .field("_4PBattlePanel", &Mainmenu::_4PBattlePanel)
      .field("MissionsButtonLocket", &Mainmenu::MissionsButtonLocket)
      .field("missionDoneMarks", &Mainmenu::missionDoneMarks);
  // VehicleOwnership overwrites Arac_deger while the browsed car is visible, so a value bound here
  // lasts only until then. It also shows the four Upg rows for an owned car and hides them for
  // others.
  b.field("Arac_deger", &Mainmenu::Arac_deger)
      .field("tunePanel", &Mainmenu::tunePanel)
      .field("Upg1", &Mainmenu::Upg1)
      .field("Upg2", &Mainmenu::Upg2)
      .field("Upg3", &Mainmenu::Upg3)
      .field("Upg4", &Mainmenu::Upg4)
      .field("EnginepriceText", &Mainmenu::EnginepriceText)
      .field("SusPansionPriceText", &Mainmenu::SusPansionPriceText)
      .field("FrictionPriceText", &Mainmenu::FrictionPriceText)
      .field("FuelTankPriceText", &Mainmenu::FuelTankPriceText)
      .field("UpgradeSound", &Mainmenu::UpgradeSound);
  // sayi_kar indexes characterBody, characterWaypoints and the children of karakter and
  // characterImage alike, so entry n must be the same character in all four. CharacterPriceText is
  // not such a list: all its labels show the price of the browsed character.
  b.field("sayi_kar", &Mainmenu::sayi_kar)
      .field("characterBody", &Mainmenu::characterBody)
      .field("characterWaypoints", &Mainmenu::characterWaypoints)
      .field("CharacterPriceText", &Mainmenu::CharacterPriceText)
      .field("characterZemin", &Mainmenu::characterZemin)
      .field("karakter", &Mainmenu::karakter)
      .field("characterImage", &Mainmenu::characterImage)
      .field("karakter_panel", &Mainmenu::karakter_panel)
      .field("characterRightButton", &Mainmenu::characterRightButton)
      .field("characterLeftButton", &Mainmenu::characterLeftButton)
      .field("isim_karakter_text", &Mainmenu::isim_karakter_text)
      .field("isim_karakter_detay", &Mainmenu::isim_karakter_detay)
      .field("CharacterSelectButton", &Mainmenu::CharacterSelectButton)
      .field("characterBuyButton", &Mainmenu::characterBuyButton)
      .field("fiyat_karakter_text", &Mainmenu::fiyat_karakter_text);
  // The same rule for cars: sayi picks from carBody, carWaypoints, CarBackroundVideo and the
  // children of Arabalar and carImage, so a new car needs an entry at the same position in each.
  // Where a waypoint is lacking, the platform stays where it is.
  b.field("sayi", &Mainmenu::sayi)
      .field("carBody", &Mainmenu::carBody)
      .field("carWaypoints", &Mainmenu::carWaypoints)
      .field("CarPriceText", &Mainmenu::CarPriceText)
      .field("CarBackroundVideo", &Mainmenu::CarBackroundVideo)
      .field("Arabalar", &Mainmenu::Arabalar)
      .field("carImage", &Mainmenu::carImage)
      .field("arabaZemin", &Mainmenu::arabaZemin)
      .field("carRightButton", &Mainmenu::carRightButton)
      .field("carLeftButton", &Mainmenu::carLeftButton)
      .field("isim_araba_text", &Mainmenu::isim_araba_text)
      .field("isim_araba_detay", &Mainmenu::isim_araba_detay)
      .field("VehiclesPanel", &Mainmenu::VehiclesPanel)
      .field("carBuyButton", &Mainmenu::carBuyButton)
      .field("carSelectButton", &Mainmenu::carSelectButton);
  // Some of these are shared between parts of the menu. carPositionSpeed moves the car and the
  // character platform alike, turn holds the drag total for both turntables, and deger carries the
  // lock number from deger_gir to kilit_ac. An active kayit_panel also blocks the developer keys.
  b.field("onay_text", &Mainmenu::onay_text)
      .field("Single2", &Mainmenu::Single2)
      .field("missionsPanel", &Mainmenu::missionsPanel)
      .field("missionsPanelButtoLocket", &Mainmenu::missionsPanelButtoLocket)
      .field("_totalCoin", &Mainmenu::_totalCoin)
      .field("BackroundSound", &Mainmenu::BackroundSound)
      .field("buysound", &Mainmenu::buysound)
      .field("turn", &Mainmenu::turn)
      .field("loading_once", &Mainmenu::loading_once)
      .field("carPositionSpeed", &Mainmenu::carPositionSpeed)
      .field("nitroPrice", &Mainmenu::nitroPrice)
      .field("nitroNumber", &Mainmenu::nitroNumber)
      .field("nitroPurshased", &Mainmenu::nitroPurshased)
      .field("nitroNumberText", &Mainmenu::nitroNumberText)
      .field("nitroPriceText", &Mainmenu::nitroPriceText)
      .field("totalNitroText", &Mainmenu::totalNitroText)
      .field("_logo", &Mainmenu::_logo)
      .field("clickk", &Mainmenu::clickk)
      .field("Satin_al_emin", &Mainmenu::Satin_al_emin)
      .field("temp_upgrade", &Mainmenu::temp_upgrade)
      .field("_carBuyPanel", &Mainmenu::_carBuyPanel)
      .field("_characterBuyPanel", &Mainmenu::_characterBuyPanel)
      .field("loading_screen", &Mainmenu::loading_screen)
      .field("oyuncu_adi", &Mainmenu::oyuncu_adi)
      .field("kayit_panel", &Mainmenu::kayit_panel)
      .field("deger", &Mainmenu::deger)
      .field("temp_foto", &Mainmenu::temp_foto)
      .field("missioon", &Mainmenu::missioon);

  // Handlers may take a number, as single, vs, battle, deger_gir, kilit_ac and runscene do, and
  // the caller has to supply it. PlayButton is the entry that checks selection and locks;
  // PlayButtonGetScene and runscene lead to the scene without those checks, so a button that
  // starts a race should be tied to PlayButton.
  b.handler("_VehiclePanelOpen", &Mainmenu::_VehiclePanelOpen)
      .handler("_VehiclePanelOpenBack", &Mainmenu::_VehiclePanelOpenBack)
      .handler("_CharacterPanelOpen", &Mainmenu::_CharacterPanelOpen)
      .handler("karakter_sec_geri", &Mainmenu::karakter_sec_geri)
      .handler("Car_Left_Button", &Mainmenu::Car_Left_Button)
      .handler("Car_Right_Button", &Mainmenu::Car_Right_Button)
      .handler("Character_Left_Button", &Mainmenu::Character_Left_Button)
      .handler("Character_Right_Button", &Mainmenu::Character_Right_Button)
      .handler("_Buy", &Mainmenu::_Buy)
      .handler("karakter_satin_al", &Mainmenu::karakter_satin_al)
      .handler("Varsayilan", &Mainmenu::Varsayilan)
      .handler("karakter_varsayilan", &Mainmenu::karakter_varsayilan)
      .handler("DontHaveMoney", &Mainmenu::DontHaveMoney)
      .handler("_TunePanelOpen", &Mainmenu::_TunePanelOpen)
      .handler("Upgrade_panel_ac", &Mainmenu::Upgrade_panel_ac)
      .handler("Upgrade", &Mainmenu::Upgrade)
      .handler("UpgradeDownButton", &Mainmenu::UpgradeDownButton)
      .handler("Upgrade_panel_kapat", &Mainmenu::Upgrade_panel_kapat)
      .handler("_SinglePlayer2", &Mainmenu::_SinglePlayer2)
      .handler("_StagePanelOpen", &Mainmenu::_StagePanelOpen)
      .handler("_2PBattlePanelOpen", &Mainmenu::_2PBattlePanelOpen)
      .handler("_4PBattlePanelOpen", &Mainmenu::_4PBattlePanelOpen)
      .handler("single", &Mainmenu::single)
      .handler("vs", &Mainmenu::vs)
      .handler("battle", &Mainmenu::battle)
      .handler("deger_gir", &Mainmenu::deger_gir)
      .handler("kilit_ac", &Mainmenu::kilit_ac)
      .handler("kilit_kontrol", &Mainmenu::kilit_kontrol)
      .handler("PlayButton", &Mainmenu::PlayButton)
      .handler("PlayButtonGetScene", &Mainmenu::PlayButtonGetScene)
      .handler("runscene", &Mainmenu::runscene)
      .handler("missions_open", &Mainmenu::missions_open)
      .handler("missions_back", &Mainmenu::missions_back)
      .handler("missionPanelBuy", &Mainmenu::missionPanelBuy)
      .handler("mission_deg", &Mainmenu::mission_deg)
      .handler("mission_xselect", &Mainmenu::mission_xselect)
      .handler("mission_son", &Mainmenu::mission_son)
      .handler("SettingsButton", &Mainmenu::SettingsButton)
      .handler("SoundOn", &Mainmenu::SoundOn)
      .handler("SoundOff", &Mainmenu::SoundOff)
      .handler("QualitySettingsButton", &Mainmenu::QualitySettingsButton)
      .handler("click", &Mainmenu::click)
      .handler("kayit", &Mainmenu::kayit)
      .handler("foto_sec", &Mainmenu::foto_sec)
      .handler("foto_kayit", &Mainmenu::foto_kayit)
      .handler("CoinReset", &Mainmenu::CoinReset)
      .handler("paraaaa", &Mainmenu::paraaaa)
      .handler("parasifirlaaaa", &Mainmenu::parasifirlaaaa);
}
