/*
 * Runs a small start screen where the player steps through modes and vehicles and then loads a
 * stage. The choices live in prefs: each step writes its new value there and calls Refresh, which
 * reads the vehicle and the balance back into the labels. The mode is also held in a member, set
 * from prefs in Awake before the first Refresh.
 */
#include "content/menu/start_menu.h"

#include <array>

#include "content/data/loader.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace {
constexpr std::array<const char*, 3> kModeNames = {"SINGLE RUN", "VS ONE CAR", "BATTLE OF FOUR"};
constexpr int kModeValues[3] = {0, 1, 2};

} // namespace

void StartMenu::Awake() {
  const int stored = prefs::GetInt(prefs::keys::Oyun_modu);
  // Any stored value other than 1 or 2 becomes 0, so mode can index kModeNames.
  mode = stored == 1 ? 1 : stored == 2 ? 2 : 0;
  Refresh();
}

void StartMenu::Refresh() {
  const auto& defs = PlayerVehicleDefs();
  int v = prefs::GetInt(prefs::keys::Varsayilan);
  // An index outside the list is shown as vehicle 0, but the stored value is left alone.
  if (v < 0 || v >= static_cast<int>(defs.size())) v = 0;
  if (modeText) modeText->SetText(kModeNames[static_cast<size_t>(mode)]);
  if (vehicleText) vehicleText->SetText(defs.empty() ? "-" : defs[static_cast<size_t>(v)].name);
  if (balanceText) balanceText->SetText(rl::FormatN0(prefs::GetInt(prefs::keys::Money)) + " COINS");
}

void StartMenu::Update() {
  if (rl::Input::GetKeyDown(rl::Key::Escape)) Quit();
}

void StartMenu::NextMode() {
  mode = (mode + 1) % 3;
  prefs::SetInt(prefs::keys::Oyun_modu, kModeValues[mode]);
  Refresh();
}

void StartMenu::NextVehicle() {
  const int n = static_cast<int>(PlayerVehicleDefs().size());
  if (n == 0) return;
  const int v = prefs::GetInt(prefs::keys::Varsayilan);
  // A bad index counts as 0 before the step: with 5 vehicles, 4 wraps to 0 and 9 gives 1.
  prefs::SetInt(prefs::keys::Varsayilan, ((v < 0 || v >= n ? 0 : v) + 1) % n);
  Refresh();
}

void StartMenu::PreviousVehicle() {
  const int n = static_cast<int>(PlayerVehicleDefs().size());
  if (n == 0) return;
  const int v = prefs::GetInt(prefs::keys::Varsayilan);
  // Adding n - 1 steps back without going negative: with 5 vehicles, 0 gives 4.
  prefs::SetInt(prefs::keys::Varsayilan, ((v < 0 || v >= n ? 0 : v) + n - 1) % n);
  Refresh();
}

void StartMenu::PlayStage(int stage) {
  if (stage < 1 || stage > 5) return;
  // Awake corrects a bad stored mode only in the member, so it is written again here.
  prefs::SetInt(prefs::keys::Oyun_modu, kModeValues[mode]);
  prefs::SetInt(prefs::keys::SaveMap, stage);
  // Until the tutorial's end screen lands, choosing a stage here counts the tutorial as seen.
  prefs::SetInt(prefs::keys::BonusMap, 1);
  rl::SceneManager::LoadScene(stage);
}

void StartMenu::PlayTutorial() { rl::SceneManager::LoadScene(6); }

void StartMenu::Quit() { rl::Engine::Get().Quit(); }

void StartMenu::Bind(rl::Binder<StartMenu>& b) {
  b.field("mode", &StartMenu::mode)
      .field("modeText", &StartMenu::modeText)
      .field("vehicleText", &StartMenu::vehicleText)
      .handler("NextMode", &StartMenu::NextMode)
      .handler("NextVehicle", &StartMenu::NextVehicle)
      .handler("PreviousVehicle", &StartMenu::PreviousVehicle)
      .handler("PlayStage", &StartMenu::PlayStage)
      .handler("PlayTutorial", &StartMenu::PlayTutorial);
}
