// The settings panel's switches and quality toggle, the registration panel, and the coin actions.
#include <array>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/mainmenu.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace keys = prefs::keys;

namespace {

// The order is a contract: entry i belongs to child i of the switches object, so moving a key or a
// child alone would tie a switch to another setting.
constexpr std::array<std::string_view, 4> kSwitchKeys = {keys::ExternalSoundStatus, keys::GameSoundStatus,
                                                         keys::BackroundSoundStatus, keys::Vibrate};

// Toggles the components and not the object, because SwitchFaces nests the off face under the on
// face, and deactivating the parent would hide both.
void SetFace(rl::GameObject* face, bool on) {
  if (!face) return;
  if (auto* image = face->GetComponent<rl::Image>()) image->SetEnabled(on);
  if (auto* button = face->GetComponent<rl::Button>()) button->SetEnabled(on);
  if (auto* word = face->GetComponent<rl::Text>()) word->SetEnabled(on); // a face may carry its word
}

void PlayAnimation(rl::GameObject* o) {
  if (rl::Animation* a = o ? o->GetComponent<rl::Animation>() : nullptr) a->Play();
}

} // namespace

void Mainmenu::SwitchFaces() {
  rl::GameObject* switches = safe::ChildObject(_settingsPanel, 0);
  for (int i = 0; i < static_cast<int>(kSwitchKeys.size()); ++i) {
    // Just the exact text "False" swaps the faces; with anything else they stay as the scene has
    // them.
    if (prefs::GetString(kSwitchKeys[static_cast<size_t>(i)]) != "False") continue;
    rl::GameObject* on = safe::ChildObject(switches, i);
    SetFace(on, false);
    SetFace(safe::ChildObject(on, 0), true);
  }
}

void Mainmenu::SettingsButton(std::string WhatButton) {
  // The two words play animations on different objects: opening uses the panel's first child,
  // closing the panel itself. Other words do nothing.
  if (WhatButton == "Open")
    PlayAnimation(safe::ChildObject(_settingsPanel, 0));
  else if (WhatButton == "Exit")
    PlayAnimation(_settingsPanel);
}

void Mainmenu::SoundOn(std::string whatSound) { prefs::SetString(whatSound, "True"); }
void Mainmenu::SoundOff(std::string whatSound) { prefs::SetString(whatSound, "False"); }

void Mainmenu::QualitySettingsButton() {
  // The label holds the state here, not the store: "High" turns to "Low", while any other text, or
  // a missing label, turns to "High".
  const bool high = !(_qualityText && _qualityText->text() == "High");
  const std::string now = high ? "High" : "Low";
  safe::SetText(_qualityText, now);
  prefs::SetString(keys::GameQuality, now);
  for (rl::GameObject* o : _qualityObject) safe::SetActive(o, high);
}

void Mainmenu::click() {
  if (prefs::GetString(keys::GameSoundStatus) != "True") return;
  if (rl::AudioSource* a = safe::SourceOf(clickk)) a->Play();
}

void Mainmenu::kayit() {
  prefs::SetString(keys::OyuncuAdi, oyuncu_adi ? oyuncu_adi->text() : "");
  safe::SetActive(kayit_panel, false);
  // Start opens the registration panel until this reads 1.
  prefs::SetInt(keys::Kayit, 1);
}

// The choice stays in memory until foto_kayit stores it.
void Mainmenu::foto_sec(int i) { temp_foto = i; }

void Mainmenu::foto_kayit() {
  prefs::SetInt(keys::Foto, temp_foto);
  safe::SetActive(kayit_panel, false);
  prefs::SetInt(keys::Kayit, 1);
}

// Widened before the minus sign, since the lowest int has no positive counterpart in int.
void Mainmenu::CoinReset() { prefs::AddMoney(-static_cast<long long>(prefs::GetInt(keys::Money))); }
void Mainmenu::paraaaa() { prefs::AddMoney(555555555LL - prefs::GetInt(keys::Money)); }

void Mainmenu::parasifirlaaaa() {
  prefs::DeleteAll();
  // Reloading the current scene runs Awake and Start again on the emptied store; otherwise the
  // open menu would go on showing values read before the wipe.
  rl::SceneManager::LoadScene(scene().name());
}
