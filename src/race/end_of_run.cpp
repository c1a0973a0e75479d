// End of a run: the crash sequence, the vs and battle results, revival and rewards, and leaving the race.
//
// MINIMAL until the end-of-run work lands: there is no advertising controller yet, so a rewarded continue
// is granted at once (as the desktop stand-in with ads switched off would), the pre-race rewarded play
// button is a normal start, interstitials are skipped, the result boards show only their headlines and
// times, and leaving waits a fixed short time.
#include <string>

#include "foundation/notification_center.h"
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/truckk_yeni.h"
#include "world/pickups/benzin.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

constexpr int kReviveCost = 15000;
constexpr int kTutorialScene = 6;

} // namespace

rl::Task oyunici::Crash_kapat(float seconds) {
  co_await rl::WaitForSecondsRealtime(seconds);
  if (gameSoundIndex >= 0) {
    if (rl::GameObject* track = ChildObject(BackroundGameSounds, gameSoundIndex)) {
      if (auto* s = SourceOf(track)) s->Stop();
    }
  }
  SetActive(crash, false);
  const int bonusMap = prefs::GetInt(keys::BonusMap);
  if (bonusMap == 1 && !IsActive(GasTankPanel)) SetActive(SingleModeGameOverPanel, true);
  // A crash in the tutorial starts it again; a stage never reloads by itself.
  if (bonusMap == 0 && Scene_val == kTutorialScene && !leaving_) {
    leaving_ = true;
    rl::SceneManager::LoadScene(Scene_val);
  }
}

rl::Task oyunici::finished1(float seconds) {
  SetActive(GasTankPanel, false);
  co_await rl::WaitForSecondsRealtime(seconds);
  SetCanvasEnabled(true);
  SetText(singleLastDistanceText, std::to_string(mesafe) + "M");
  const int mode = prefs::GetInt(keys::Oyun_modu);
  if (mode != 2 && mode != 6) SetActive(_2PModeGameOverPanel, true);
  std::string headline;
  if (olme || benzindip)
    headline = "YOU LOST !";
  else if (_2PModeBotCar && player && FirstChildX(_2PModeBotCar) > FirstChildX(player))
    headline = "YOU LOST !";
  else
    headline = "YOU WIN ";
  SetText(_2pModeResultText, headline);
}

rl::Task oyunici::finished2(float seconds) {
  co_await rl::WaitForSecondsRealtime(seconds);
  SetCanvasEnabled(true);
  SetActive(_4PModeGameOverPanel, true);
  SortBattleRanking();
  if (olme) {
    SetText(_4PModeResualtText, "YOU LOST !");
    co_return; // `once` stays set: the late frame step shows this again
  }
  if (benzindip) {
    SetText(_4PModeResualtText, "YOU LOST !");
  } else {
    int place = -1;
    for (int i = 0; i < 4; ++i) {
      if (_4PModeCars[i] && player && _4PModeCars[i]->name() == player->name()) place = i;
    }
    SetText(_4PModeResualtText, place == 3 ? "YOU WIN !" : "YOU LOST !");
  }
  once = false;
}

// ---- revival and rewards ----

void oyunici::Revive(bool clearFlip) {
  olme = false;
  benzindip = false;
  kontrol = true;
  if (clearFlip) flip = false;
  SetActive(SingleModeGameOverPanel, false);
  SetActive(gamePlayPanel, true);
  truckk_yeni::finishFren = false;
  truckk_yeni* v = playerVehicle();
  if (v) {
    v->gas = false;
    v->fren = false;
    v->Benzin = 100;
  }
  SetRunningPhysics();
  if (v) {
    if (v->MovementSound) {
      if (auto* s = SourceOf(&v->MovementSound->gameObject())) s->Play();
    }
    if (auto* s = SourceOf(v->brakeSound)) s->Play();
  }
  if (player) {
    player->transform().SetPosition(player->transform().position() + glm::vec3(0, 0.3f, 0));
    player->transform().SetLocalRotation(glm::identity<glm::quat>());
  }
  if (Chassis) Chassis->transform().SetRotation(glm::identity<glm::quat>());
  if (v) {
    ResetWheels(*v);
  }
  if (auto* driver = arac_karakteri ? arac_karakteri->GetComponent<adam_oldu>() : nullptr) {
    SetActive(driver->adam_son, true);
    SetActive(driver->adam2, false);
  }
  if (gameSoundIndex >= 0) {
    if (auto* s = SourceOf(ChildObject(BackroundGameSounds, gameSoundIndex))) s->Play();
  }
}

void oyunici::RevivalButton(std::string reward) {
  if (reward == "RandomReward") {
    // The pre-race rewarded button: a normal start until rewarded ads exist.
    NormalStart();
    return;
  }
  static const std::pair<const char*, const char*> kAds[] = {{"Nitro", "ShowRewardedAdNitro"},
                                                             {"Magnet", "ShowRewardedAdMagnet"},
                                                             {"_4WD", "ShowRewardedAd4WD"},
                                                             {"Get2X", "ShowRewardedAdGet2X"}};
  static const std::pair<const char*, const char*> kMessages[] = {
      {"Nitro", "OyuniciNitro"}, {"Magnet", "OyuniciMagnet"}, {"_4WD", "Oyunici4WD"}, {"Get2X", "OyuniciGet2X"}};
  for (size_t i = 0; i < std::size(kAds); ++i) {
    if (reward != kAds[i].first) continue;
    rl::Log(kAds[i].second);
    // No ads controller yet: the ad counts as watched and its reward message is posted at once.
    NotificationCenter::DefaultCenter(scene())->PostNotification(this, kMessages[i].second);
  }
}

void oyunici::OnRewardGiven(std::string reward) {
  if (reward == "Get2X") {
    DoubleCoins();
  } else if (reward == "RandomReward") {
    static constexpr std::string_view kCounts[] = {keys::TotalNitro, keys::TotalMagnet, keys::Total4WD};
    prefs::AddInt(kCounts[rl::Random::Range(0, 3)], 1);
  } else {
    StartCoroutine(RewardedCounter(reward));
  }
}

rl::Task oyunici::RewardedCounter(std::string reward) {
  co_await rl::WaitForSeconds(0.2f);
  Revive(true);
  if (reward == "Nitro")
    prefs::AddInt(keys::TotalNitro, 1);
  else if (reward == "Magnet")
    prefs::AddInt(keys::TotalMagnet, 1);
  else if (reward == "_4WD")
    prefs::AddInt(keys::Total4WD, 1);
  else if (reward == "Benzin") {
    SetActive(GasTankPanel, false);
    benzin::gameOver = false;
    ++whatGasTankOver;
  }
}

void oyunici::DoubleCoins() {
  const long long doubled = 2LL * earnedTotalCoin;
  SetText(singleModeCollectedCoinsText, rl::FormatN0(static_cast<double>(doubled)));
  prefs::AddMoney(doubled);
}

// MINIMAL hub handlers: each grants its reward the way a completed rewarded ad does.
void oyunici::OyuniciNitro() { OnRewardGiven("Nitro"); }
void oyunici::OyuniciMagnet() { OnRewardGiven("Magnet"); }
void oyunici::Oyunici4WD() { OnRewardGiven("_4WD"); }
void oyunici::OyuniciGet2X() { OnRewardGiven("Get2X"); }

void oyunici::ReviveWithCash() {
  const int money = prefs::GetInt(keys::Money);
  if (money < kReviveCost) {
    SetText(buyWarningText, race::ShortOfCoinsText(kReviveCost, money));
    SetActive(_powerBuyWarningPanel, true);
    return;
  }
  Revive(false);
  SetActive(GasTankPanel, false);
  prefs::AddMoney(-kReviveCost);
}

void oyunici::GasTankOverPanelNoThanksButton() {
  if (whatGasTankOver != 2) {
    if (truckk_yeni* v = playerVehicle()) {
      if (v->MovementSound) {
        if (auto* s = SourceOf(&v->MovementSound->gameObject())) s->Play();
      }
      if (auto* s = SourceOf(v->brakeSound)) s->Play();
    }
  }
  if (rl::GameObject* second = ChildObject(SingleModeGameOverPanel, 1)) second->transform().SetPosition({800, 0, 0});
  noThanks = true;
  GasTankOver = true;
}

// ---- leaving (MINIMAL: fixed waits behind the loading cover) ----

// Leaving happens once: a second press while the cover is up would credit the run again.
void oyunici::Ana_Sahne() {
  if (leaving_) return;
  leaving_ = true;
  SetActive(loading_screen, true);
  prefs::AddMoney(earnedTotalCoin);
  prefs::SetInt(keys::inmission, 0);
  SetActive(missionCompletedPanel, false);
  rl::Time::SetTimeScale(1);
  StartCoroutine(LeaveToMenu());
}

// 0 leaves a mission for the menu, 2 for the missions panel, 1 ends the tutorial for good.
void oyunici::TouchToContunieButton(int i) {
  if (leaving_) return;
  leaving_ = true;
  SetActive(loading_screen, true);
  if (i == 0) {
    prefs::SetInt(keys::inmission, 0);
  } else if (i == 2) {
    prefs::SetInt(keys::inmission, 1);
  } else if (i == 1) {
    tunePanelOpen = false;
    prefs::SetInt(keys::BonusMap, 1);
  }
  SetActive(missionCompletedPanel, false);
  rl::Time::SetTimeScale(1);
  StartCoroutine(LeaveToMenu());
  prefs::AddMoney(earnedTotalCoin);
}

void oyunici::Restart() {
  if (leaving_) return;
  leaving_ = true;
  SetActive(loading_screen, true);
  rl::Time::SetTimeScale(1);
  StartCoroutine(ReloadRace());
}

rl::Task oyunici::LeaveToMenu() {
  co_await rl::WaitForSecondsRealtime(1.0f);
  rl::SceneManager::LoadScene(scenes::MainMenu);
}

rl::Task oyunici::ReloadRace() {
  co_await rl::WaitForSecondsRealtime(1.0f);
  rl::SceneManager::LoadScene(Scene_val);
}
