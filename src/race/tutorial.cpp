// The guided tutorial run's per-frame hooks.
//
// MINIMAL until the tutorial work lands: the overlay fades out at the start, and once "GO" has come and
// gone the pedals are shown so the tutorial track plays as a plain run (no hints, no slow motion).
#include "foundation/prefs.h"
#include "platform/mathf.h"
#include "platform/time.h"
#include "race/oyunici_class.h"

namespace {
bool TutorialRun() { return prefs::GetInt(prefs::keys::BonusMap) == 0; }
} // namespace

void oyunici::TutorialOverlayFade() {
  if (!TutorialRun() || tutorialcounter != 0) return;
  rl::GameObject* overlay = tutorialOverlay();
  if (!overlay) return;
  if (auto* g = overlay->GetComponent<rl::CanvasGroup>()) {
    g->alpha = rl::Clamp01(g->alpha - 0.7f * rl::Time::deltaTime());
  }
}

void oyunici::TutorialStep() {
  if (!TutorialRun() || !isgas || finished || olme) return;
  const bool goBannerUp =
      gameTimerGo && gameTimerGo->activeSelf() && !(playButtonPanel && playButtonPanel->activeSelf());
  if (goBannerUp) return;
  if (gas_ust && !gas_ust->activeSelf()) gas_ust->SetActive(true);
  if (fren_ust && !fren_ust->activeSelf()) fren_ust->SetActive(true);
}
