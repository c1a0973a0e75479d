// The missions panel: buying access to it, choosing a mission and writing its row of the mission table,
// the missions' locks by progress, and the way back when no mission is left to play.
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/lock_rules.h"
#include "menu/mainmenu.h"
#include "menu/mission_rules.h"
#include "menu/mission_swipe_menu.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace keys = prefs::keys;
using namespace menu_rules;

void Mainmenu::missions_open() { prefs::SetInt(keys::Oyun_modu, kMission); }

void Mainmenu::missions_back() { safe::SetActive(missionsPanel, false); }

void Mainmenu::missionPanelBuy() {
  if (buysound) buysound->Play();
  if (!CanBuyMissionsPanel(prefs::GetInt(keys::Money), prefs::GetInt(keys::Mission_Buy))) return;
  prefs::AddMoney(-static_cast<long long>(kMissionsPanelPrice));
  safe::SetActive(missionsPanelButtoLocket, false);
  prefs::SetInt(keys::Mission_Buy, 1);
}

void Mainmenu::mission_deg(int i) { missioon = i; }

void Mainmenu::mission_xselect(int scenex) {
  prefs::SetInt(keys::SaveMap, scenex);
  prefs::SetInt(keys::Oyun_modu, kMission);
  prefs::SetInt(keys::Mission, missioon);
  const std::vector<rl::StoreWrite> row = MissionWrites(prefs::GetInt(keys::Mission));
  for (const rl::StoreWrite& w : row) prefs::SetInt(w.key, std::get<int>(w.value));
}

void Mainmenu::mission_son(int scenex) {
  prefs::SetInt(keys::SaveMap, scenex);
  if (prefs::GetInt(keys::Oyun_modu) == kMission && !MissionPlayable()) {
    ShowMissionsDone();
    return;
  }
  rl::SceneManager::LoadScene(scenex);
}

bool Mainmenu::MissionPlayable() const {
  return IsMission(prefs::GetInt(keys::Mission)) && PlayableMissionType(prefs::GetInt(keys::Tur));
}

// A mission past the table (all eighteen done) or one whose type the race cannot play would start a race
// with another mission's leftovers: the panel comes back on its last card, which shows it completed.
void Mainmenu::ShowMissionsDone() {
  rl::Log("Mainmenu: mission " + std::to_string(prefs::GetInt(keys::Mission)) + " (type " +
          std::to_string(prefs::GetInt(keys::Tur)) + ") cannot be played; showing the missions panel.");
  safe::SetActive(loading_screen, false);
  safe::SetActive(missionsPanel, true);
  if (missionsPanel) {
    if (auto* row = missionsPanel->GetComponentInChildren<MissionSwipeMenu>()) row->MissionDegis();
  }
}

void Mainmenu::MissionLocks() {
  const int completed = prefs::GetInt(keys::Completed_mission);
  for (size_t i = 0; i < MissionsButtonLocket.size(); ++i) {
    safe::SetActive(MissionsButtonLocket[i], completed < static_cast<int>(i));
  }
  for (size_t i = 0; i < missionDoneMarks.size(); ++i)
    safe::SetActive(missionDoneMarks[i], completed > static_cast<int>(i));
}
