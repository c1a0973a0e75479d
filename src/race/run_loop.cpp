// The run loop: coin tally per physics step, the per-frame order of controls, power-ups and revival, and
// the late frame step that detects the end of a run and keeps distance and records.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "vehicle/rumble.h"
#include "vehicle/truckk_yeni.h"
#include "world/pickups/benzin.h"
#include "world/race_progress/progress_rules.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

void StopSound(rl::GameObject* o) {
  if (!o) return;
  if (auto* s = o->GetComponent<rl::AudioSource>()) s->Stop();
}

} // namespace

void oyunici::FixedUpdate() {
  NitroPush();
  if (!olme && !benzindip) {
    const long long run = static_cast<long long>(puan) + award + distancecoinss;
    if (!finished) {
      param = prefs::ClampInt(prefs::GetInt(keys::Money) + run);
      earnedTotalCoin = prefs::ClampInt(run);
    } else {
      SetStoppedPhysics();
      if (ayar == 0) {
        ayar = 1;
        if (Oyun_modu == 6) {
          // The mission's reward belongs to the run's coins only once the mission is won.
          earnedTotalCoin = prefs::ClampInt(run + missionReward_);
        } else if (Oyun_modu == 1 || Oyun_modu == 2) {
          // The balance becomes the last live total at once; the stage bonus follows on leaving. The
          // ledger knows both, so leaving pays only the bonus.
          ledger_.Settle(earnedTotalCoin);
          earnedTotalCoin =
              prefs::ClampInt(static_cast<long long>(earnedTotalCoin) + race::StageBonus(Oyun_modu, Scene_val));
        }
      }
    }
  }
  SetText(wonCoinText, rl::FormatN0(param));
  FlipDetection();
}

// Upside down arms a flip; coming back upright pays it. Runs in every step, whatever the run's state.
void oyunici::FlipDetection() {
  if (!player) return;
  const float z = player->transform().eulerAngles().z;
  if (z > 177 && z < 182) flip = true;
  const auto pay = [&](float& counter, rl::GameObject* badge, int r) {
    if (_transitionSound) _transitionSound->Play();
    counter += 1;
    if (badge) {
      rl::Tween::DOLocalRotate(badge->transform(), {0, 0, static_cast<float>(r)}, 0.15f);
      rl::Tween::DOScale(badge->transform(), 1, 0.15f);
    }
    award = prefs::ClampInt(static_cast<long long>(award) + 1000);
    vehicle_rumble::Light();
    Invoke("fliptextEnabled", 1);
    flip = false;
  };
  if (z > 350 && flip) pay(backFlipCounter, _backFlipText, rl::Random::Range(3, 45));
  // The game draws the front-flip tilt with its bounds the other way round (-5, -35).
  if (z < 60 && flip) pay(frontFlipCounter, _frontFlipText, rl::Random::Range(-5, -35));
}

void oyunici::fliptextEnabled() {
  if (_backFlipText) {
    rl::Tween::DOLocalRotate(_backFlipText->transform(), {0, 0, 140}, 0.15f);
    rl::Tween::DOScale(_backFlipText->transform(), 0, 0.15f);
  }
  if (_frontFlipText) {
    rl::Tween::DOLocalRotate(_frontFlipText->transform(), {0, 0, -140}, 0.15f);
    rl::Tween::DOScale(_frontFlipText->transform(), 0, 0.15f);
  }
}

void oyunici::Update() {
  UpdatePedalLook();
  TutorialOverlayFade();
  // 1. a lost or dry-and-finished run hides the controls and quiets the engine
  if (olme || (benzindip && finished)) {
    SetActive(gamePlayPanel, false);
    if (truckk_yeni* v = playerVehicle()) {
      if (v->MovementSound) StopSound(&v->MovementSound->gameObject());
      StopSound(v->brakeSound);
    }
  }
  UpdateCountersAndShop();
  UpdatePowerUps();
  TutorialStep();
  UpdatePlaceTimers();
  FuelCanRevival();
  DeclineProcessing();
  Music();
  KeyboardPedals();
  ControllerInput();
}

void oyunici::UpdatePlaceTimers() {
  const float times[4] = {t1, t2, t3, t4};
  std::string* minutes[4] = {&minutes1, &minutes2, &minutes3, &minutes4};
  std::string* seconds[4] = {&seconds1, &seconds2, &seconds3, &seconds4};
  float held[4];
  for (int k = 0; k < 4; ++k) {
    held[k] = std::isfinite(times[k]) ? std::clamp(times[k], -race::kLongestClock, race::kLongestClock) : 0.0f;
    *minutes[k] = std::to_string(static_cast<long long>(held[k]) / 60);
    *seconds[k] = rl::FormatF2(std::fmod(held[k], 60.0f));
  }
  // Shown with two-digit seconds ("1:05.30"); the parts above stay as the fields the game names.
  const auto shown = [&](int k) { return race_progress::PlaceTimeText(held[k]); };
  const int mode = prefs::GetInt(keys::Oyun_modu);
  if (mode == 1) {
    SetText(_2PModePlayerResult1Text, shown(0));
    SetText(_2PModePlayerResult2Text, shown(1));
  } else if (mode == 2) {
    SetText(_4PModePlayerResult1Text, shown(0));
    SetText(_4PModePlayerResult2Text, shown(1));
    SetText(_4PModePlayerResult3Text, shown(2));
    SetText(_4PModePlayerResult4Text, shown(3));
  }
}

void oyunici::FuelCanRevival() {
  if (!benzin::gameOver) return;
  SetActive(GasTankPanel, false);
  SetActive(SingleModeGameOverPanel, false);
  SetActive(gamePlayPanel, true);
  olme = false;
  benzindip = false;
  flip = false;
  kontrol = true;
  truckk_yeni::finishFren = false;
  SetRunningPhysics();
  benzin::gameOver = false;
}

void oyunici::DeclineProcessing() {
  if (!GasTankOver || (whatGasTankOver != 0 && whatGasTankOver != 1)) return;
  SetActive(GasTankPanel, false);
  SetCanvasEnabled(true);
  truckk_yeni::finishFren = true;
  SetActive(SingleModeGameOverPanel, true);
  GasTankOver = false;
  ++whatGasTankOver;
}

void oyunici::LateUpdate() {
  // 1. double coins are on offer unless a run with nothing earned is over
  if (prefs::GetInt(keys::BonusMap) == 1 && _get2xButton) {
    _get2xButton->SetActive(videosOffered_ && !ledger_.doubled() &&
                            !(IsActive(SingleModeGameOverPanel) && earnedTotalCoin < 1));
  }
  // 2.
  if (finished) SetActive(gamePlayPanel, false);
  // 3.
  MissionClock();
  // 4.
  if (player) {
    if (spawn_vs_1) {
      // Only a real change is written: rewriting the pose would teleport the body to its blended pose.
      glm::vec3 p = player->transform().position();
      const float z = spawn_vs_1->transform().position().z;
      if (p.z != z) {
        p.z = z;
        player->transform().SetPosition(p);
      }
    }
    FuelOut();
    StuckCountdown();
    if (gasTankWarning) {
      truckk_yeni* v = playerVehicle();
      gasTankWarning->SetActive(v && v->Benzin < 20 && !olme);
    }
    if (basla) StartCountdown();
    LeftTheWorld();
    LossHandling();
    if (Oyun_modu == 6) MissionTargets();
    if (Oyun_modu == 1 && finished) {
      SetActive(gasTankWarning, false);
      StartCoroutine(finished1(1));
    }
    if (Oyun_modu == 2 && finished && once) {
      SetActive(gasTankWarning, false);
      SortBattleRanking();
      StartCoroutine(finished2(1));
    }
  }
  // 5.
  Distance();
}

void oyunici::MissionClock() {
  if (!IsActive(missionTimerPanel) || !IsActive(gamePlayPanel) || IsActive(GasTankPanel) || !(oyun_zaman > 0)) return;
  oyun_zaman -= rl::Time::deltaTime();
  const race::ClockParts c = race::MissionClock(oyun_zaman);
  SetText(panel_dakika, c.minutes);
  SetText(panel_saniye, c.seconds);
  SetText(panel_salise, c.hundredths);
}

void oyunici::FuelOut() {
  truckk_yeni* v = playerVehicle();
  if (!v) return;
  if (!(v->Benzin <= 1)) {
    fuelOutLogged_ = false;
    return;
  }
  if (!fuelOutLogged_) rl::Log("singlePanel");
  fuelOutLogged_ = true;
  v->gas = false;
  v->fren = false;
  SetActive(gamePlayPanel, false);
  if (gasTankWarning) {
    if (auto* img = gasTankWarning->GetComponent<rl::Image>()) img->SetEnabled(false);
  }
  SetCanvasEnabled(true);
  if (benzin::gameOver || GasTankOver) {
    SetActive(GasTankPanel, false);
    return;
  }
  switch (race::DecideFuelOut(whatGasTankOver, noThanks, finished, Oyun_modu, prefs::GetInt(keys::Tur))) {
    case race::FuelOutcome::Offer:
      SetActive(GasTankPanel, true);
      SetActive(SingleModeGameOverPanel, false);
      break;
    case race::FuelOutcome::GameOver:
      SetCanvasEnabled(true);
      SetActive(SingleModeGameOverPanel, true);
      GasTankOver = false;
      ++whatGasTankOver;
      break;
    case race::FuelOutcome::FinalGameOver:
      SetCanvasEnabled(true);
      SetActive(_selectAndConinuePanel, false);
      if (rl::GameObject* second = ChildObject(SingleModeGameOverPanel, 1))
        second->transform().SetLocalPosition({800, 0, 0});
      SetActive(SingleModeGameOverPanel, true);
      GasTankOver = false;
      ++whatGasTankOver;
      break;
  }
}

void oyunici::StuckCountdown() {
  truckk_yeni* v = playerVehicle();
  if (!v || v->Wheels.size() < 2 || !v->Wheels[0] || !v->Wheels[1]) return;
  rl::Rigidbody* first = v->Wheels[0]->gameObject().GetComponent<rl::Rigidbody>();
  rl::Rigidbody* second = v->Wheels[1]->gameObject().GetComponent<rl::Rigidbody>();
  if (!first || !second) return;
  if (takildi) {
    const float vx = first->velocity().x;
    if (vx > 0.25f || vx < -0.25f) {
      StopCoroutine(dur);
      takildi = false;
    }
    return;
  }
  const float spin = second->angularVelocity().z;
  const float vx = second->velocity().x;
  if ((spin > 20 || spin < -20) && vx >= -0.25f && vx <= 0.25f) {
    takildi = true;
    dur = StartCoroutine(takildi_fonk2());
  }
}

rl::Task oyunici::takildi_fonk2() {
  co_await rl::WaitForSeconds(5);
  olme = true;
  kontrol = true;
}

// A vehicle through a wall at either end of the track or fallen below it can never come back: the run is
// lost.
void oyunici::LeftTheWorld() {
  constexpr float kWallDepth = 4; // a chassis this far past a wall's face is through it
  if (olme || !Chassis) return;
  const glm::vec3 p = Chassis->transform().position();
  const bool inside = p.x >= trackStartX - kWallDepth && p.x <= trackEndX + kWallDepth && p.y >= trackFloorY;
  if (inside) return;
  rl::Log("oyunici: the player's vehicle left the world at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
          "); the run is lost.");
  olme = true;
  kontrol = true;
  SetActive(_selectAndConinuePanel, false); // a revival out there would be lost again at once
}

void oyunici::LossHandling() {
  std::string suffix;
  if (olme && kontrol) {
    SetStoppedPhysics();
    SetActive(GasTankPanel, false);
    SetActive(gasTankWarning, false);
    SetActive(crash, true);
    truckk_yeni::finishFren = true;
    StartCoroutine(Crash_kapat(3));
    suffix = "M";
  } else if (benzindip && kontrol) {
    suffix = " M";
  } else {
    return;
  }
  SetText(singleLastDistanceText, std::to_string(mesafe) + suffix);
  SetText(singleModeCollectedCoinsText, rl::FormatN0(earnedTotalCoin));
  SetText(singleModeAirTimeText, race::PlainNumber(airTimeCounter));
  SetText(singleModeBackFlipText, race::PlainNumber(backFlipCounter));
  SetText(singleModeFrontFlipText, race::PlainNumber(frontFlipCounter));
  SetText(coinsEndAwardText, rl::FormatN0(award));
  if (finished) {
    SetActive(gas_ust, false);
    SetActive(fren_ust, false);
    SetActive(gasTankWarning, false);
    isgas = false;
    SetCanvasEnabled(false);
    StartCoroutine(finished1(1));
  }
  kontrol = false;
}

void oyunici::MissionTargets() {
  rl::Text* count = nullptr;
  if (rl::GameObject* label = ChildObject(toplanan_particle, 1)) count = label->GetComponent<rl::Text>();
  if (finished) {
    SetCanvasEnabled(true);
    SetActive(gas_ust, false);
    SetActive(fren_ust, false);
    SetActive(gasTankWarning, false);
    isgas = false;
    if (!olme) {
      // Decided once: the computer car drives on past the braked player after the line.
      if (missionOutcome_ == 0) {
        const bool beaten = tur == 2 && _2PModeBotCar && static_cast<float>(mesafe) - FirstChildX(_2PModeBotCar) < 0;
        missionOutcome_ = beaten ? 2 : 1;
      }
      if (missionOutcome_ == 2) {
        SetActive(_2PModeGameOverPanel, true);
        StartCoroutine(finished1(1));
      } else {
        SetActive(missionCompletedPanel, true);
        if (!missionRewardPaid_) {
          missionRewardPaid_ = true;
          // The reward is paid at once; the rest of the run's coins on leaving, through the same ledger.
          missionReward_ = prefs::GetInt(keys::Kazanil_money);
          ledger_.Settle(missionReward_);
          earnedTotalCoin = prefs::ClampInt(static_cast<long long>(puan) + award + distancecoinss + missionReward_);
          SetText(missionCompletedRewardText, rl::FormatN0(missionReward_));
          if (prefs::GetInt(keys::Mission) == prefs::GetInt(keys::Completed_mission)) {
            prefs::AddInt(keys::Completed_mission, 1);
          }
          SetText(whatMissionText, "Mission " + std::to_string(prefs::GetInt(keys::Completed_mission)));
        }
      }
    }
  }
  switch (tur) {
    case 1:
      SetText(count, std::to_string(earnedTotalCoin));
      if (earnedTotalCoin >= point) finished = true;
      if (oyun_zaman < 0) olme = true;
      break;
    case 5: {
      int gems = 0;
      if (count) {
        try {
          gems = std::stoi(count->text());
        } catch (...) {
          gems = 0;
        }
      }
      if (gems >= particle) finished = true;
      if (oyun_zaman < 0) olme = true;
      break;
    }
    case 3:
      if (mesafe >= yol_metre) finished = true;
      if (oyun_zaman < 0) olme = true;
      break;
    case 4:
      if (mesafe >= yol_metre) finished = true;
      break;
    default:
      break; // type 2 ends at the finish line
  }
}

void oyunici::SortBattleRanking() {
  for (rl::GameObject* car : _4PModeCars) {
    if (!car) return; // only a full battle grid is ranked
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (FirstChildX(_4PModeCars[i]) <= FirstChildX(_4PModeCars[j])) {
        gecici = _4PModeCars[i];
        _4PModeCars[i] = _4PModeCars[j];
        _4PModeCars[j] = gecici;
      }
    }
  }
}

void oyunici::Distance() {
  if (!player || !Chassis) return;
  // Nothing past the end of the track counts, whatever a vehicle that left the world does next.
  const float x = std::min(Chassis->transform().position().x, trackEndX);
  const double d = static_cast<double>(x) - ilk_pos.x;
  mesafe = std::isfinite(d) ? prefs::ClampInt(static_cast<long long>(std::trunc(d))) : 0;
  carDistanceCounter = mesafe;
  if (Oyun_modu != 0) {
    if (rekor_text) {
      rekor_text->gameObject().SetActive(false);
      if (rl::Transform* p = rekor_text->transform().parent()) p->gameObject().SetActive(false);
    }
    return;
  }
  if (Scene_val < 1 || Scene_val > 5) return;
  const std::string_view key = keys::kSkor[static_cast<size_t>(Scene_val - 1)];
  // Written only when the whole metres grow, so a record run does not write the store every frame.
  const int reached = std::isfinite(x) ? prefs::ClampInt(static_cast<long long>(std::trunc(x))) : 0;
  if (x > static_cast<float>(prefs::GetInt(key)) && reached > prefs::GetInt(key)) prefs::SetInt(key, reached);
  const std::string best = std::to_string(prefs::GetInt(key)) + "M";
  SetText(rekor_text, best);
  SetText(bestScoreText, best);
}
