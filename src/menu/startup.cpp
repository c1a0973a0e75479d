// Creation (the tutorial redirect), first activation (first-run defaults and the first panel) and the
// per-frame housekeeping of the menu.
#include <algorithm>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/karakter_ozellik.h"
#include "menu/mainmenu.h"
#include "menu/menu_rules.h"
#include "menu/ozellik.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace keys = prefs::keys;

namespace {
// The race's class-wide flag "the menu reopens its tuning panel", read through the registry by name: the
// race's public header does not carry it. The race type registers when a race scene is first built, and
// the flag is only ever set by one, so an unregistered type reads as false. A class-wide field's getter
// ignores the component it is handed.
bool TunePanelOpen(const rl::Component& any) {
  const rl::TypeInfo* race = rl::TypeInfo::FindByName("oyunici");
  const rl::FieldInfo* f = race ? race->FindField("tunePanelOpen") : nullptr;
  if (!f) return false;
  const rl::FieldValue v = f->get(any);
  const bool* on = std::get_if<bool>(&v);
  return on && *on;
}
} // namespace

void Mainmenu::Awake() {
  rl::Time::SetTargetFrameRate(60);
  if (prefs::GetInt(keys::BonusMap) != 0) return;
  rl::SceneManager::LoadScene(6);
  prefs::Current()->SetBatch(menu_rules::kTutorialRedirect);
  // The first activation is meant to follow in this frame and write the first-run defaults before the
  // tutorial starts, but the engine swaps scenes at the frame boundary before a new scene's first
  // activations run. Written here, the tutorial finds the store as it should.
  WriteFirstRunDefaults();
}

void Mainmenu::WriteFirstRunDefaults() {
  if (prefs::GetInt(keys::first) == 0) prefs::Current()->SetBatch(menu_rules::kFirstRunDefaults);
}

void Mainmenu::Start() {
  rl::Screen::sleepTimeout = -1;
  SwitchFaces();
  safe::SetActive(missionsPanelButtoLocket, prefs::GetInt(keys::Mission_Buy) != 1);
  nitroNumber = 1;
  FirstPanel();
  if (loadingg) {
    safe::SetActive(loading_once, true);
    loadingg = false;
  }
  if (prefs::GetInt(keys::Kayit) != 1) safe::SetActive(kayit_panel, true);
  rl::Time::SetTimeScale(1);
  rl::Time::SetTargetFrameRate(300);
  WriteFirstRunDefaults();
  ReselectOwnedVehicle();
  ShowSelectedInGarage();
  kilit_kontrol();
}

void Mainmenu::FirstPanel() {
  if (prefs::GetInt(keys::inmission) == 1) {
    prefs::SetInt(keys::inmission, 0);
    safe::SetActive(arabaZemin, false);
    _SinglePlayer2();
    safe::SetActive(VehiclesPanel, false);
    safe::SetActive(missionsPanel, true);
  } else if (TunePanelOpen(*this)) {
    safe::SetActive(_backround, true);
    safe::SetActive(tunePanel, true);
    safe::SetActive(arabaZemin, false);
    safe::SetActive(missionsPanel, false);
    safe::SetActive(VehiclesPanel, false);
  } else {
    safe::SetActive(VehiclesPanel, true);
    safe::SetActive(arabaZemin, true);
    safe::SetActive(missionsPanel, false);
  }
}

// A repeated tutorial selects vehicle 10 for its run; once the tutorial is done, a selection the player
// does not own goes back to the first vehicle they do own.
void Mainmenu::ReselectOwnedVehicle() {
  if (prefs::GetInt(keys::BonusMap) == 0) return;
  const int selected = prefs::GetInt(keys::Varsayilan);
  if (prefs::GetInt(prefs::Indexed(keys::Araba_Deger, selected)) == 1) return;
  for (int v = 0; v < vehicleCount(); ++v) {
    if (prefs::GetInt(prefs::Indexed(keys::Araba_Deger, v)) == 1) {
      prefs::SetInt(keys::Varsayilan, v);
      return;
    }
  }
  prefs::SetInt(keys::Varsayilan, 0);
}

void Mainmenu::ShowSelectedInGarage() {
  const int v = StoredVehicle();
  ShowOnlyChild(carImage, v);
  const int c = StoredCharacter();
  if (characterImage) {
    const int n = std::min(characterCount(), characterImage->transform().childCount());
    for (int i = 0; i < n; ++i) safe::SetActive(safe::ChildObject(characterImage, i), false);
  }
  safe::SetActive(safe::ChildObject(characterImage, c), true);
  safe::SetActive(safe::ChildObject(karakter, c), true);
  sayi = v;
  sayi_kar = c;
  ShowVehicleTexts();
  ShowCharacterTexts();
}

void Mainmenu::Update() {
  if (safe::IsActive(kayit_panel)) {
    safe::SetActive(_logo, true);
    safe::SetActive(loading_once, false);
  } else {
    safe::SetActive(_logo, false); // the logo belongs to the registration panel
  }
  if (safe::IsActive(VehiclesPanel) || safe::IsActive(karakter_panel)) safe::SetActive(_backround, false);
  if (safe::IsActive(loading_screen)) {
    if (rl::AudioSource* music = safe::SourceOf(BackroundSound)) {
      music->volume += (0 - music->volume) * std::clamp(rl::Time::maximumDeltaTime(), 0.0f, 1.0f);
    }
  }
  if (!safe::IsActive(loading_once) && !safe::IsActive(kayit_panel)) {
    const std::string music = prefs::GetString(keys::BackroundSoundStatus);
    if (rl::AudioSource* source = safe::SourceOf(BackroundSound)) {
      if (music == "True")
        source->SetEnabled(true);
      else if (music == "False")
        source->SetEnabled(false);
    }
    safe::SetActive(mainMenuPanel, true);
    GarageSounds();
  }
  BuyPrompts();
  PowerUpDisplay();
  StageLabels();
}

void Mainmenu::PowerUpDisplay() {
  nitroPurshased = prefs::ClampInt(static_cast<long long>(nitroNumber) * nitroPrice);
  safe::SetText(nitroNumberText, std::to_string(nitroNumber));
  safe::SetText(nitroPriceText, std::to_string(nitroPurshased));
  safe::SetText(totalNitroText, rl::FormatN0(prefs::GetInt(keys::TotalNitro)));
}
