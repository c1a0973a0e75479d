// Starting a race from the menu: the mode and stage choice, the locks and their purchase, the stage cards'
// labels, and Play, which waits a few seconds of real time behind the loading screen and loads the stage.
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/lock_rules.h"
#include "menu/mainmenu.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "services/my_mobile_ads_controller.h"

namespace keys = prefs::keys;
using namespace menu_rules;

namespace {

void AskForInterstitial() {
  if (MyMobileAdsController* ads = MyMobileAdsController::Instance()) ads->ShowInterstitialAd();
}

} // namespace

// Changes the mode alone and keeps the saved stage, unlike the two battle panels below.
void Mainmenu::_SinglePlayer2() { prefs::SetInt(keys::Oyun_modu, kSingle); }

// Returns the garage to the stored choice. PlayButton compares sayi and sayi_kar with the same
// stored numbers, so a car or character that was merely browsed would otherwise bring up a buy
// prompt.
void Mainmenu::_StagePanelOpen() {
  sayi_kar = StoredCharacter();
  ShowBrowsedVehicle(StoredVehicle());
  turn.x = 0;
  AskForInterstitial();
}

// StageLock gives the first stage no lock, so after this only the lock on the mode itself can hold
// back Play.
void Mainmenu::_2PBattlePanelOpen() {
  prefs::SetInt(keys::SaveMap, kFirstStage);
  prefs::SetInt(keys::Oyun_modu, kVs);
}

void Mainmenu::_4PBattlePanelOpen() {
  prefs::SetInt(keys::SaveMap, kFirstStage);
  prefs::SetInt(keys::Oyun_modu, kBattle);
}

void Mainmenu::single(int i) {
  prefs::SetInt(keys::Oyun_modu, kSingle);
  prefs::SetInt(keys::SaveMap, i);
}

void Mainmenu::vs(int i) {
  prefs::SetInt(keys::SaveMap, i);
  prefs::SetInt(keys::Oyun_modu, kVs);
}

void Mainmenu::battle(int i) {
  prefs::SetInt(keys::SaveMap, i);
  prefs::SetInt(keys::Oyun_modu, kBattle);
}

// Remembers which lock the next kilit_ac is about, so an unlock button has to call this first.
void Mainmenu::deger_gir(int i) { deger = i; }

// Here i is the price, while the lock number comes from deger. A balance equal to the price is
// enough: 500 coins buy a lock that costs 500.
void Mainmenu::kilit_ac(int i) {
  if (prefs::GetInt(keys::Money) < i) {
    DontHaveMoney();
  } else if (IsLock(deger)) {
    prefs::AddMoney(-static_cast<long long>(i));
    prefs::SetInt(kLocks[static_cast<size_t>(deger)].key, 1);
  } else {
    // No such lock: taking the coins would buy nothing.
    rl::Log("Mainmenu: lock number " + std::to_string(deger) + " does not exist; no coins taken.");
  }
  kilit_kontrol();
}

// The array must list the overlays in the order of kLocks, because the lock number indexes both.
// The static_assert compares only the lengths, so two swapped entries would still compile and the
// wrong overlay would be hidden.
rl::GameObject* Mainmenu::LockOverlay(int n) const {
  rl::GameObject* const overlays[] = {
      kilit_vs,       kilit_bat,     kilit_speed_sin, kilit_hills_sin, kilit_snow_sin,  kilit_city_sin, kilit_speed_vs,
      kilit_hills_vs, kilit_snow_vs, kilit_city_vs,   kilit_speed_bat, kilit_hills_bat, kilit_snow_bat, kilit_city_bat};
  static_assert(std::size(overlays) == kLocks.size());
  return IsLock(n) ? overlays[n] : nullptr;
}

// Only hides overlays and does not bring one back, so it can be called again at no cost; a lock
// not yet bought keeps the state it had.
void Mainmenu::kilit_kontrol() {
  for (int n = 0; n < static_cast<int>(kLocks.size()); ++n) {
    if (prefs::GetInt(kLocks[static_cast<size_t>(n)].key) == 1) safe::SetActive(LockOverlay(n), false);
  }
}

void Mainmenu::StageLabels() {
  // Both arrays follow the stage numbers: village is 1 and sits at index 0, city is 5 and sits at
  // index 4.
  rl::Text* const best[] = {villageBestDistanceText, desertBestDistanceText, hillBestDistanceText, snowBestDistanceText,
                            cityBestDistanceText};
  rl::Text* const next[] = {villageTravelDistanceText, desertTravelDistanceText, hillTravelDistanceText,
                            snowTravelDistanceText, cityTravelDistanceText};
  for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
    safe::SetText(best[stage - kFirstStage], std::to_string(prefs::GetInt(BestDistanceKey(stage))));
    safe::SetText(next[stage - kFirstStage], std::to_string(prefs::GetInt(MilestoneKey(stage))));
  }
}

bool Mainmenu::StartAllowed() {
  const int mode = prefs::GetInt(keys::Oyun_modu);
  // Missions are settled before the saved stage is looked at, so neither the stage check nor the
  // locks apply to them.
  if (mode == kMission) {
    if (MissionPlayable()) return true;
    ShowMissionsDone();
    return false;
  }
  if (mode < kSingle || mode > kBattle) return true; // the race decides what an unknown mode does
  const int stage = prefs::GetInt(keys::SaveMap);
  if (!IsStage(stage)) {
    rl::Log("Mainmenu: saved stage " + std::to_string(stage) + " is no stage; Play starts nothing.");
    return false;
  }
  // The stage stored last may come from another mode's panel, where it was open.
  for (const int lock : {ModeLock(mode), StageLock(mode, stage)}) {
    if (lock == kNoLock || prefs::GetInt(kLocks[static_cast<size_t>(lock)].key) == 1) continue;
    if (rl::GameObject* overlay = LockOverlay(lock)) rl::Tween::DOShakePosition(overlay->transform(), 0.4f, 15, 10);
    return false;
  }
  return true;
}

void Mainmenu::PlayButton() {
  const bool carSelected = prefs::GetInt(keys::Varsayilan) == sayi;
  const bool characterSelected = prefs::GetInt(keys::Varsayilan_kar) == sayi_kar;
  // StartAllowed stands last because it can shake an overlay or show a message, which should
  // happen only when car and character are both selected.
  if (carSelected && characterSelected && StartAllowed()) {
    if (rl::AudioSource* a = safe::SourceOf(safe::ChildObject(Arabalar, sayi))) a->SetEnabled(false);
    if (rl::AudioSource* a = safe::SourceOf(safe::ChildObject(karakter, sayi_kar))) a->SetEnabled(false);
    safe::SetActive(loading_screen, true);
    StartCoroutine(PlayButtonGetScene());
  }
  // Both prompts can open on one press. If only StartAllowed refused, neither does.
  if (!carSelected) safe::SetActive(_carBuyPanel, true);
  if (!characterSelected) safe::SetActive(_characterBuyPanel, true);
  AskForInterstitial();
}

rl::Task Mainmenu::PlayButtonGetScene() {
  // The integer range leaves out its upper end, so the wait is 3 to 8 whole seconds. Real time
  // keeps it running even if game time is stopped.
  co_await rl::WaitForSecondsRealtime(static_cast<float>(rl::Random::Range(3, 9)));
  // The stage is read after the wait, so the value in the store at that moment decides what loads.
  runscene(prefs::GetInt(keys::SaveMap));
}

// Stage numbers are scene numbers, so the saved stage is passed on unchanged.
void Mainmenu::runscene(int i) { rl::SceneManager::LoadScene(i); }
