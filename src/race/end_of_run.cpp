// End of a run: the crash sequence and the vs and battle results, decided from the places the finish line
// stored at the crossing.
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "services/my_mobile_ads_controller.h"
#include "world/race_progress/finish.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

constexpr int kTutorialScene = 6;

} // namespace

int oyunici::PlayerPlace() {
  if (!finishLooked_) {
    finishLooked_ = true;
    finishLine_ = scene().FindObjectOfType<finish>(true);
  }
  return finishLine_ ? finishLine_->playerPlace : 0;
}

rl::Task oyunici::Crash_kapat(float seconds) {
  if (MyMobileAdsController* ads = MyMobileAdsController::Instance()) ads->ShowInterstitialAd();
  co_await rl::WaitForSecondsRealtime(seconds);
  if (gameSoundIndex >= 0) {
    if (auto* s = SourceOf(ChildObject(BackroundGameSounds, gameSoundIndex))) s->Stop();
  }
  SetActive(crash, false);
  const int bonusMap = prefs::GetInt(keys::BonusMap);
  if (bonusMap == 1 && !IsActive(GasTankPanel)) SetActive(SingleModeGameOverPanel, true);
  // A crash in the tutorial starts it again; a stage never reloads by itself.
  if (bonusMap == 0 && Scene_val == kTutorialScene && BeginLeaving()) rl::SceneManager::LoadScene(Scene_val);
}

// The run loop restarts this every frame while the race is finished, and the computer car drives on past
// the braked player: the headline is decided once, from the place stored at the crossing, and kept.
rl::Task oyunici::finished1(float seconds) {
  SetActive(GasTankPanel, false);
  co_await rl::WaitForSecondsRealtime(seconds);
  SetCanvasEnabled(true);
  SetText(singleLastDistanceText, std::to_string(mesafe) + "M");
  const int mode = prefs::GetInt(keys::Oyun_modu);
  if (mode != 2 && mode != 6) SetActive(_2PModeGameOverPanel, true);
  if (vsHeadline_.empty()) {
    const int place = PlayerPlace();
    if (olme) {
      if (finish* line = finishLine_.get(); line && line->res2_vs) {
        for (rl::Transform* pic : line->res2_vs->transform().children()) pic->gameObject().SetActive(false);
      }
      vsHeadline_ = "YOU LOST !";
    } else if (benzindip || missionOutcome_ == 2) {
      vsHeadline_ = "YOU LOST !"; // dry, or a race mission already decided as lost
    } else {
      // Without a stored place (a race mission counts no places) the positions now decide, as before.
      const bool won = place > 0 ? place == 1 : !(FirstChildX(_2PModeBotCar) > FirstChildX(player));
      vsHeadline_ = won ? "YOU WIN " : "YOU LOST !";
    }
  }
  SetText(_2pModeResultText, vsHeadline_);
}

rl::Task oyunici::finished2(float seconds) {
  co_await rl::WaitForSecondsRealtime(seconds);
  SetCanvasEnabled(true);
  SetActive(_4PModeGameOverPanel, true);
  SortBattleRanking();
  if (battleHeadline_.empty()) {
    // A close second overtaking the braked winner after the line changes nothing: the crossing decides.
    battleHeadline_ = !olme && !benzindip && PlayerPlace() == 1 ? "YOU WIN !" : "YOU LOST !";
  }
  SetText(_4PModeResualtText, battleHeadline_);
  if (olme) co_return; // `once` stays set: the late frame step shows this again
  once = false;
}
