// What the garage shows: every physics step the turntables, backdrops, arrows and gliding platforms;
// every frame the idle sounds and buy prompts; after every frame the coin label and the ownership display.
#include <algorithm>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "menu/bar.h"
#include "menu/karakter_ozellik.h"
#include "menu/mainmenu.h"
#include "menu/menu_rules.h"
#include "menu/ozellik.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace keys = prefs::keys;

namespace {

// An index outside the list, such as -1 or size(), gives nullptr, so callers test the returned
// pointer instead of the index.
template <class T>
T* At(const std::vector<T*>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

// The animation is looked for on the body's first child, not on the body itself. Callers must
// expect null, as a model without one is allowed.
rl::Animation* IdleMotion(rl::GameObject* body) {
  rl::GameObject* model = safe::ChildObject(body, 0);
  return model ? model->GetComponent<rl::Animation>() : nullptr;
}

// Covers a share of the remaining distance per call, so the platform slows down as it arrives.
// With speed 5 and a step of 0.02 s the rate is 0.1: a gap of 10 shrinks to 9, then to 8.1.
void GlideToward(rl::GameObject* platform, rl::GameObject* waypoint, float speed) {
  if (!platform || !waypoint) return;
  const glm::vec3 from = platform->transform().position();
  // A rate above 1 would carry the platform past the waypoint; at 1 it lands exactly on it.
  const float rate = std::clamp(rl::Time::deltaTime() * speed, 0.0f, 1.0f);
  platform->transform().SetPosition(from + (waypoint->transform().position() - from) * rate);
}

// The rule needs the present state of both arrows as input, so with one button missing the other
// is left as it is.
void ApplyArrows(rl::GameObject* left, rl::GameObject* right, int index, int last) {
  if (!left || !right) return;
  const menu_rules::Arrows now = menu_rules::ArrowsAt(index, last, {left->activeSelf(), right->activeSelf()});
  left->SetActive(now.left);
  right->SetActive(now.right);
}

/// Enables the idle sound of entry `on` of `list` and disables the others; `on` -1 disables all.
void SoundOnly(rl::GameObject* list, int on) {
  if (!list) return;
  for (int i = 0; i < list->transform().childCount(); ++i) {
    // Switches the sound source and not the entry, so a silenced car or character stays visible.
    if (rl::AudioSource* a = safe::SourceOf(safe::ChildObject(list, i))) a->SetEnabled(i == on);
  }
}

} // namespace

void Mainmenu::FixedUpdate() {
  TurntableAndBackdrops();
  ArrowsAndPlatforms();
  MissionLocks();
  DeveloperKeys();
}

void Mainmenu::TurntableAndBackdrops() {
  const bool dragging = rl::Input::GetMouseButton(0) && (safe::IsActive(Arabalar) || safe::IsActive(karakter));
  if (!bar::loadingRun && dragging) {
    // The drag adds up across steps and both angles come from the total, so a new drag continues
    // where the last one ended. A total of -3 turns the car to -30 degrees and the character to
    // -45.
    turn.x -= rl::Input::GetAxis("Mouse X");
    if (rl::GameObject* car = At(carBody, sayi)) car->transform().SetLocalEulerAngles({0, turn.x * 10, 0});
    if (rl::GameObject* who = At(characterBody, sayi_kar)) who->transform().SetLocalEulerAngles({0, turn.x * 15, 0});
  } else if (rl::Animation* idle = IdleMotion(At(carBody, sayi))) {
    idle->Play();
  }
  // carBody sets the length of the loop; At covers a shorter backdrop list by giving null for the
  // indices it lacks.
  for (int i = 0; i < static_cast<int>(carBody.size()); ++i) {
    rl::GameObject* backdrop = safe::ChildObject(At(CarBackroundVideo, i), 0);
    rl::Canvas* canvas = backdrop ? backdrop->GetComponent<rl::Canvas>() : nullptr;
    if (i != sayi) {
      if (rl::Animation* idle = IdleMotion(carBody[static_cast<size_t>(i)])) idle->Stop();
    }
    if (canvas) canvas->SetEnabled(i == sayi);
  }
}

void Mainmenu::ArrowsAndPlatforms() {
  // The last indices, 10 for cars and 6 for characters, are written here and do not follow the
  // lists, so a change in the number of entries must be made here too.
  ApplyArrows(carLeftButton, carRightButton, sayi, 10);
  ApplyArrows(characterLeftButton, characterRightButton, sayi_kar, 6);
  ShowOnlyChild(carImage, sayi);
  GlideToward(arabaZemin, At(carWaypoints, sayi), carPositionSpeed);
  if (characterImage) {
    // Pictures past the number of characters keep their state: with 7 characters and 9 pictures,
    // children 7 and 8 are not touched. ShowOnlyChild, used for the cars, would hide them.
    const int n = std::min(characterCount(), characterImage->transform().childCount());
    for (int i = 0; i < n; ++i) safe::SetActive(safe::ChildObject(characterImage, i), i == sayi_kar);
  }
  GlideToward(characterZemin, At(characterWaypoints, sayi_kar), carPositionSpeed);
}

void Mainmenu::LateUpdate() {
  // Read from the store each time, so code that changes the balance need not refresh this label.
  safe::SetText(_totalCoin, rl::FormatN0(prefs::GetInt(keys::Money)));
  VehicleOwnership();
  CharacterOwnership();
}

void Mainmenu::VehicleOwnership() {
  rl::GameObject* entry = safe::ChildObject(Arabalar, sayi);
  // While the browsed car is hidden, the buttons, prices and Arac_deger all keep their last
  // values.
  if (!safe::IsActive(entry)) return;
  Arac_deger = entry->transform().siblingIndex();
  const bool owned = prefs::GetInt(prefs::Indexed(keys::Araba_Deger, sayi)) == 1;
  if (owned) {
    ShowUpgrades();
  } else {
    const Ozellik* data = VehicleData(sayi);
    // Each label gets the same price, that of the browsed car; a car without data shows 0.
    for (rl::Text* t : CarPriceText) safe::SetText(t, rl::FormatN0(data ? data->GenelPara : 0));
  }
  // One flag drives the upgrade rows and both buttons, so buying and selecting are not offered
  // together.
  for (rl::GameObject* row : {Upg1, Upg2, Upg3, Upg4}) safe::SetActive(row, owned);
  safe::SetActive(carBuyButton, !owned);
  safe::SetActive(carSelectButton, owned);
}

void Mainmenu::CharacterOwnership() {
  if (!karakter) return;
  bool anyActive = false;
  // One visible character, whichever it is, is enough to go on; the vehicle check above asks for
  // the browsed entry itself.
  for (rl::Transform* c : karakter->transform().children()) anyActive = anyActive || c->gameObject().activeSelf();
  if (!anyActive) return;
  const bool owned = prefs::GetInt(prefs::Indexed(keys::Karakterdeger, sayi_kar)) == 1;
  if (!owned) {
    const karakter_ozellik* data = CharacterData(sayi_kar);
    for (rl::Text* t : CharacterPriceText) safe::SetText(t, rl::FormatN0(data ? data->fiyat : 0));
  }
  safe::SetActive(characterBuyButton, !owned);
  safe::SetActive(CharacterSelectButton, owned);
}

// The two lists read the setting differently. For cars a value other than "True" or "False"
// changes nothing, while for characters whatever is not "True" silences them all. Cars are also
// skipped behind the loading screen, so the car sound PlayButton turned off stays off.
void Mainmenu::GarageSounds() {
  const std::string garage = prefs::GetString(keys::ExternalSoundStatus);
  if (safe::IsActive(Arabalar) && !safe::IsActive(loading_screen)) {
    if (garage == "True")
      SoundOnly(Arabalar, sayi);
    else if (garage == "False")
      SoundOnly(Arabalar, -1);
  }
  if (safe::IsActive(karakter)) SoundOnly(karakter, garage == "True" ? sayi_kar : -1);
}

void Mainmenu::BuyPrompts() {
  // Relies on the panel's layout: its first child is the card, whose child 0 carries the name
  // label and child 1 the text label.
  const auto fill = [](rl::GameObject* panel, const std::string& name, const std::string& text) {
    rl::GameObject* card = safe::ChildObject(panel, 0);
    if (rl::GameObject* l = safe::ChildObject(card, 0)) safe::SetText(l->GetComponent<rl::Text>(), name);
    if (rl::GameObject* l = safe::ChildObject(card, 1)) safe::SetText(l->GetComponent<rl::Text>(), text);
  };
  if (safe::IsActive(_carBuyPanel)) {
    const Ozellik* data = VehicleData(sayi);
    fill(_carBuyPanel, data ? data->isim : "", data ? data->detay : "");
  }
  // Unlike the car prompt, this one is filled even while its panel is hidden, so its text is ready
  // when it opens.
  const karakter_ozellik* who = CharacterData(sayi_kar);
  fill(_characterBuyPanel, who ? who->isim : "", who ? who->detay : "");
}

void Mainmenu::DeveloperKeys() {
  // Never while a text field (the name entry) takes the keyboard.
  if (!DevKeysOn() || safe::IsActive(kayit_panel)) return;
  // Adds the gap between the target and the balance: with 1200 coins, W adds -1150 to reach 50.
  // The LL suffix makes the subtraction 64-bit, so a large negative balance cannot overflow it.
  if (rl::Input::GetKey(rl::Key::Q)) prefs::AddMoney(555555555LL - prefs::GetInt(keys::Money));
  if (rl::Input::GetKey(rl::Key::W)) prefs::AddMoney(50LL - prefs::GetInt(keys::Money));
  if (rl::Input::GetKey(rl::Key::E)) prefs::AddMoney(50);
}
