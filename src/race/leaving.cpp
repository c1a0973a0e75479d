// Leaving a race: to the main menu or into the same race again, behind the loading cover, crediting what
// the run is owed on the way (once, through the run's ledger).
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

} // namespace

// Leaving happens once: a second press while the cover is up must neither credit nor load again.
bool oyunici::BeginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  SetActive(loading_screen, true);
  return true;
}

void oyunici::TouchToContunieButton(int i) {
  if (!BeginLeaving()) return;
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
  ledger_.Settle(earnedTotalCoin);
}

void oyunici::Ana_Sahne() {
  if (!BeginLeaving()) return;
  ledger_.Settle(earnedTotalCoin);
  prefs::SetInt(keys::inmission, 0);
  SetActive(missionCompletedPanel, false);
  rl::Time::SetTimeScale(1);
  StartCoroutine(LeaveToMenu());
}

// Credits what the other leave handlers credit: the run's coins, never the live balance on top of itself.
void oyunici::missiontoAna_Sahne() {
  if (!BeginLeaving()) return;
  prefs::SetInt(keys::inmission, 1);
  SetActive(missionCompletedPanel, false);
  rl::Time::SetTimeScale(1);
  rl::SceneManager::LoadScene(scenes::MainMenu); // at the end of this frame: nothing is swapped mid-frame
  ledger_.Settle(earnedTotalCoin);
}

// A restart throws the run away, but not the distance milestones it passed: those are saved as reached, so
// their bonus is credited now or never.
void oyunici::Restart() {
  if (!BeginLeaving()) return;
  rl::Time::SetTimeScale(1);
  rl::Log(race::PlainNumber(rl::Time::timeScale()));
  ledger_.Settle(distancecoinss);
  StartCoroutine(RestartScene());
}

rl::Task oyunici::LeaveToMenu() {
  co_await rl::WaitForSecondsRealtime(static_cast<float>(rl::Random::Range(3, 9)));
  rl::SceneManager::LoadScene(scenes::MainMenu);
}

rl::Task oyunici::RestartScene() {
  co_await rl::WaitForSecondsRealtime(static_cast<float>(rl::Random::Range(4, 9)));
  rl::SceneManager::LoadScene(scene().buildIndex());
}
