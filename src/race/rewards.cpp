// Rewards and revival: the rewarded continue choices, the double-coins offer, the fuel offer and its
// decline, revival for coins, and the pop-ups that say what a reward did.
#include <string>

#include "foundation/notification_center.h"
#include "foundation/prefs.h"
#include "foundation/scene_flow/popup_manager.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "race/reward_codes.h"
#include "services/my_mobile_ads_controller.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/truckk_yeni.h"
#include "world/pickups/benzin.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

constexpr int kReviveCost = 15000;

void PlayEngineAndBrake(truckk_yeni* v) {
  if (!v) return;
  if (v->MovementSound) {
    if (auto* s = SourceOf(&v->MovementSound->gameObject())) s->Play();
  }
  if (auto* s = SourceOf(v->brakeSound)) s->Play();
}

/// A button whose only effect is to ask for a rewarded video.
bool AsksForVideo(const rl::Button& b) {
  const auto* text = std::get_if<std::string>(&b.argument);
  return b.handler == "RevivalButton" || (b.handler == "PlayToGamebutton" && text && *text == "RewardedAdButton");
}

} // namespace

// Every revival clears `flip`: the reset rotation of a vehicle revived on its roof would otherwise pay a
// flip that was never made.
void oyunici::Revive() {
  olme = false;
  benzindip = false;
  kontrol = true;
  flip = false;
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
  PlayEngineAndBrake(v);
  if (player) {
    player->transform().SetPosition(player->transform().position() + glm::vec3(0, 0.3f, 0));
    player->transform().SetLocalRotation(glm::identity<glm::quat>());
  }
  if (Chassis) Chassis->transform().SetRotation(glm::identity<glm::quat>());
  if (v) ResetWheels(*v);
  if (auto* driver = arac_karakteri ? arac_karakteri->GetComponent<adam_oldu>() : nullptr) {
    SetActive(driver->adam_son, true);
    SetActive(driver->adam2, false);
  }
  if (gameSoundIndex >= 0) {
    if (auto* s = SourceOf(ChildObject(BackroundGameSounds, gameSoundIndex))) s->Play();
  }
}

bool oyunici::AskForRewardedAd(std::string_view reward) {
  const race::RewardCode* code = race::FindRewardCode(reward);
  if (!code) return false; // an unknown code asks for nothing
  MyMobileAdsController* ads = MyMobileAdsController::Instance();
  if (!ads) {
    rl::Log("oyunici: no ads controller to show the rewarded video for \"" + std::string(reward) + "\"");
    return false;
  }
  rl::Log(std::string(code->adOperation));
  ads->ShowRewardedAdFor(code->video);
  return true;
}

// Nothing is granted here: the reward arrives as a hub message once the video has been watched to its end.
void oyunici::RevivalButton(std::string reward) { AskForRewardedAd(reward); }

void oyunici::OyuniciNitro() { OnRewardGiven("Nitro"); }
void oyunici::OyuniciMagnet() { OnRewardGiven("Magnet"); }
void oyunici::Oyunici4WD() { OnRewardGiven("_4WD"); }
void oyunici::OyuniciGet2X() { Get2xButton(); }
void oyunici::OyuniciBenzin() { OnRewardGiven("Benzin"); }

// The pre-race bonus: a power-up drawn at random, then the race starts as PLAY would.
void oyunici::OyuniciRandomReward() {
  OnRewardGiven("RandomReward");
  if (IsActive(playButtonPanel)) NormalStart();
}

void oyunici::OnRewardGiven(std::string reward) {
  const race::RewardCode* code = race::FindRewardCode(reward);
  if (!code) {
    rl::Log("oyunici: unknown reward code \"" + reward + "\"; nothing granted");
    return;
  }
  switch (code->grant) {
    case race::Grant::DoubleCoins:
      Get2xButton();
      break;
    case race::Grant::RandomPowerUp: {
      rl::GameObject* badges[] = {m_NitroReward, m_MagnetReward, m_4WDReward};
      const int pick = rl::Random::Range(0, 3);
      prefs::AddInt(race::kRandomPowerUps[static_cast<size_t>(pick)], 1);
      SetActive(badges[pick], true);
      break;
    }
    case race::Grant::PowerUpRevival:
    case race::Grant::FuelRevival:
      StartCoroutine(RewardedCounter(reward));
      break;
  }
}

rl::Task oyunici::RewardedCounter(std::string reward) {
  co_await rl::WaitForSeconds(0.2f);
  const race::RewardCode* code = race::FindRewardCode(reward);
  if (!code || (code->grant != race::Grant::PowerUpRevival && code->grant != race::Grant::FuelRevival)) co_return;
  Revive();
  if (!code->chargeKey.empty()) prefs::AddInt(code->chargeKey, 1);
  if (code->grant == race::Grant::FuelRevival) {
    SetActive(GasTankPanel, false);
    benzin::gameOver = false;
    ++whatGasTankOver;
  }
}

// Doubling pays the run's coins once more, once per run; the leave that follows pays nothing twice.
void oyunici::Get2xButton() {
  if (!ledger_.Double(earnedTotalCoin)) return;
  // The coin counter shows the balance and what the run still has to pay, which is now nothing.
  param = prefs::ClampInt(prefs::GetInt(keys::Money) + ledger_.Outstanding(earnedTotalCoin));
  const std::string doubled = rl::FormatN0(2.0 * earnedTotalCoin);
  SetText(singleModeCollectedCoinsText, doubled);
  SetActive(_get2xButton, false);
  SpawnPopup(m_Get2XPopup, doubled);
}

void oyunici::OnFailedAd() { SpawnPopup(m_RewardFailed, ""); }

void oyunici::SpawnPopup(rl::GameObject* popupTemplate, const std::string& gained) {
  if (!popupTemplate) return;
  rl::GameObject* canvas = scene().Find(names::Canvas);
  rl::GameObject& copy = scene().Instantiate(*popupTemplate, canvas ? &canvas->transform() : nullptr);
  copy.SetActive(true);
  if (auto* popup = copy.GetComponent<PopupManager>(); popup && !gained.empty())
    SetText(popup->m_GainedText.get(), gained);
}

void oyunici::ReviveWithCash() {
  const int money = prefs::GetInt(keys::Money);
  if (money < kReviveCost) {
    SetText(buyWarningText, race::ShortOfCoinsText(kReviveCost, money));
    SetActive(_powerBuyWarningPanel, true);
    return;
  }
  Revive();
  SetActive(GasTankPanel, false);
  prefs::AddMoney(-kReviveCost);
}

void oyunici::GasTankOverPanelNoThanksButton() {
  if (whatGasTankOver != 2) PlayEngineAndBrake(playerVehicle());
  if (rl::GameObject* second = ChildObject(SingleModeGameOverPanel, 1)) second->transform().SetPosition({800, 0, 0});
  noThanks = true;
  GasTankOver = true;
}

// With no ads controller a rewarded button could never pay: it is not offered.
void oyunici::HideIdleRewardButtons() {
  videosOffered_ = MyMobileAdsController::Instance() != nullptr;
  if (videosOffered_) return;
  for (rl::Button* b : gameObject().GetComponentsInChildren<rl::Button>(true)) {
    if (AsksForVideo(*b)) b->gameObject().SetActive(false);
  }
}
