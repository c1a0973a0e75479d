// Starting a race from the menu: the single-mode stage choice and Play, which waits a few seconds of real
// time behind the loading screen and loads the stage. The vs and battle modes and the locks' purchase come
// with the mode and stage panels.
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/mainmenu.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace keys = prefs::keys;

void Mainmenu::_SinglePlayer2() { prefs::SetInt(keys::Oyun_modu, 0); }

void Mainmenu::_StagePanelOpen() {
  sayi_kar = StoredCharacter();
  ShowBrowsedVehicle(StoredVehicle());
  turn.x = 0;
}

void Mainmenu::single(int i) {
  prefs::SetInt(keys::Oyun_modu, 0);
  prefs::SetInt(keys::SaveMap, i);
}

void Mainmenu::kilit_kontrol() {
  const std::pair<std::string_view, rl::GameObject*> locks[] = {{keys::kilit_vs, kilit_vs},
                                                                {keys::kilit_bat, kilit_bat},
                                                                {keys::kilit_speed_sin, kilit_speed_sin},
                                                                {keys::kilit_hills_sin, kilit_hills_sin},
                                                                {keys::kilit_snow_sin, kilit_snow_sin},
                                                                {keys::kilit_house_sin, kilit_city_sin},
                                                                {keys::kilit_speed_vs, kilit_speed_vs},
                                                                {keys::kilit_hills_vs, kilit_hills_vs},
                                                                {keys::kilit_snow_vs, kilit_snow_vs},
                                                                {keys::kilit_house_vs, kilit_city_vs},
                                                                {keys::kilit_speed_bat, kilit_speed_bat},
                                                                {keys::kilit_hills_bat, kilit_hills_bat},
                                                                {keys::kilit_snow_bat, kilit_snow_bat},
                                                                {keys::kilit_house_bat, kilit_city_bat}};
  for (const auto& [key, overlay] : locks) {
    if (prefs::GetInt(key) == 1) safe::SetActive(overlay, false);
  }
}

void Mainmenu::PlayButton() {
  const bool carSelected = prefs::GetInt(keys::Varsayilan) == sayi;
  const bool characterSelected = prefs::GetInt(keys::Varsayilan_kar) == sayi_kar;
  if (carSelected && characterSelected) {
    if (rl::AudioSource* a = safe::SourceOf(safe::ChildObject(Arabalar, sayi))) a->SetEnabled(false);
    if (rl::AudioSource* a = safe::SourceOf(safe::ChildObject(karakter, sayi_kar))) a->SetEnabled(false);
    safe::SetActive(loading_screen, true);
    StartCoroutine(PlayButtonGetScene());
  }
  if (!carSelected) safe::SetActive(_carBuyPanel, true);
  if (!characterSelected) safe::SetActive(_characterBuyPanel, true);
}

rl::Task Mainmenu::PlayButtonGetScene() {
  co_await rl::WaitForSecondsRealtime(static_cast<float>(rl::Random::Range(3, 9)));
  runscene(prefs::GetInt(keys::SaveMap));
}

void Mainmenu::runscene(int i) { rl::SceneManager::LoadScene(i); }
