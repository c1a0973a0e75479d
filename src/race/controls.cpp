// Driving controls (pedals, keyboard, game controller), the three power-ups and the in-race shop.
#include <algorithm>
#include <string>

#include "foundation/dev_mode.h"
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "race/widgets/panel_closer.h"
#include "vehicle/nitro_push.h"
#include "vehicle/truckk_yeni.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

using race::k4WDSeconds;
using race::kMagnetSeconds;
using race::kNitroSeconds;

rl::Image* ImageOf(rl::GameObject* o) { return o ? o->GetComponent<rl::Image>() : nullptr; }
void SetButtonEnabled(rl::GameObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->GetComponent<rl::Button>()) b->SetEnabled(on);
}
void SetFill(rl::GameObject* o, float f) {
  if (rl::Image* img = ImageOf(o)) img->fillAmount = f;
}
void SetAlpha(rl::GameObject* o, float a) {
  if (rl::Image* img = ImageOf(o)) img->SetAlpha(a);
}

/// Released look on the pedal's first child, pressed look on that child's first child.
void PedalLook(rl::GameObject* pedal, bool held) {
  rl::GameObject* released = ChildObject(pedal, 0);
  if (rl::Image* img = ImageOf(released)) img->SetEnabled(!held);
  if (rl::Image* img = ImageOf(ChildObject(released, 0))) img->SetEnabled(held);
}

bool GameSoundOn() { return prefs::GetString(keys::GameSoundStatus) == "True"; }

/// A power-up button the player could press now: shown, not running (disabled) and holding a charge
/// (the alpha rule). The controller obeys the same.
bool PowerButtonAvailable(rl::GameObject* o) {
  if (!IsActive(o)) return false;
  const auto* b = o->GetComponent<rl::Button>();
  const rl::Image* img = ImageOf(o);
  return b && b->IsInteractable() && img && img->color.a > 0;
}

/// Held state of a pedal from a key or a trigger: a change is passed on as a press or a release, so a
/// control already held when the pedal becomes available counts as pressed.
void FollowPedal(bool& state, bool want, oyunici& race, void (oyunici::*down)(), void (oyunici::*up)()) {
  if (want == state) return;
  state = want;
  (race.*(want ? down : up))();
}

struct Shop {
  int* number;
  int* purchased;
  std::string_view countKey;
  std::string_view caption; // as the shop names the kind
};

} // namespace

// ---- pedals ----

void oyunici::GasDown() {
  if (finished || olme) return;
  if (truckk_yeni* v = playerVehicle()) v->gas = true;
  gassdown = true;
}

void oyunici::GasUp() {
  if (finished || olme) return;
  if (truckk_yeni* v = playerVehicle()) v->gas = false;
}

void oyunici::FrenDown() {
  if (finished || olme) return;
  if (truckk_yeni* v = playerVehicle()) v->fren = true;
}

void oyunici::FrenUp() {
  if (finished || olme) return;
  if (truckk_yeni* v = playerVehicle()) v->fren = false;
}

void oyunici::UpdatePedalLook() {
  truckk_yeni* v = playerVehicle();
  PedalLook(gas_ust, v && v->gas);
  PedalLook(fren_ust, v && v->fren);
}

void oyunici::KeyboardPedals() {
  using rl::Input;
  using rl::Key;
  // The keys work exactly while their on-screen pedal could be pressed: not before GO, not after the
  // finish, not while paused or with the controls hidden.
  const bool live = isgas && !finished;
  const bool gasKey = Input::GetKey(Key::Right) || Input::GetKey(Key::W);
  const bool brakeKey = Input::GetKey(Key::Left) || Input::GetKey(Key::S);
  FollowPedal(keyBrake_, live && IsActive(fren_ust) && brakeKey, *this, &oyunici::FrenDown, &oyunici::FrenUp);
  FollowPedal(keyGas_, live && IsActive(gas_ust) && gasKey, *this, &oyunici::GasDown, &oyunici::GasUp);
}

/// Escape (or the controller's start button) closes the topmost open dialog; true when there was one.
bool oyunici::CloseTopDialog() {
  PanelCloser* top = nullptr;
  for (PanelCloser* d : gameObject().GetComponentsInChildren<PanelCloser>()) top = d; // last drawn is on top
  if (!top) return false;
  top->Close();
  return true;
}

void oyunici::OnApplicationFocus(int focused) {
  if (focused || !isgas || finished || olme) return;
  if (IsActive(gamePlayPanel) && !IsActive(pause_panel)) Pause();
}

void oyunici::ControllerInput() {
  using rl::Input;
  using rl::PadAxis;
  using rl::PadButton;
  const bool pad = Input::controllerConnected();
  // Escape and the controller's start button close a dialog first; otherwise they pause and resume a
  // running race.
  const bool pausePressed = Input::GetKeyDown(rl::Key::Escape) || (pad && Input::GetPadButtonDown(PadButton::Start));
  if (pausePressed && !CloseTopDialog() && isgas && !finished && !olme) {
    if (IsActive(pause_panel))
      Pause_back();
    else if (IsActive(gamePlayPanel))
      Pause();
  }
  // Triggers are pedals, with a little hysteresis so a resting finger does not flicker them.
  const float gasAxis = pad ? Input::GetPadAxis(PadAxis::RightTrigger) : 0.0f;
  const float brakeAxis = pad ? Input::GetPadAxis(PadAxis::LeftTrigger) : 0.0f;
  const bool gasNow = gasAxis > (padGas_ ? 0.3f : 0.5f);
  const bool brakeNow = brakeAxis > (padBrake_ ? 0.3f : 0.5f);
  const bool live = isgas && !finished;
  FollowPedal(padBrake_, live && IsActive(fren_ust) && brakeNow, *this, &oyunici::FrenDown, &oyunici::FrenUp);
  FollowPedal(padGas_, live && IsActive(gas_ust) && gasNow, *this, &oyunici::GasDown, &oyunici::GasUp);
  if (!pad || !live) return;
  if (Input::GetPadButtonDown(PadButton::A) && PowerButtonAvailable(NitroButton)) NosButton();
  if (Input::GetPadButtonDown(PadButton::X) && PowerButtonAvailable(magnetButton)) MagnetButton();
  if (Input::GetPadButtonDown(PadButton::Y) && PowerButtonAvailable(_4WDButton)) _4wdButton();
}

// ---- power-ups ----

void oyunici::NosButton() {
  const int count = prefs::GetInt(keys::TotalNitro);
  if (count > 0) {
    nitroTimer = kNitroSeconds;
    nitroPushLeft_ = kNitroSeconds;
    NitroClick = true;
    prefs::SetInt(keys::TotalNitro, count - 1);
  } else {
    rl::Log("eeeeeeee");
  }
}

void oyunici::MagnetButton() {
  const int count = prefs::GetInt(keys::TotalMagnet);
  if (count <= 0) return;
  magnettimer = kMagnetSeconds;
  MagnetClick = true;
  prefs::SetInt(keys::TotalMagnet, count - 1);
}

void oyunici::_4wdButton() {
  const int count = prefs::GetInt(keys::Total4WD);
  if (count <= 0) return;
  _4WDtimer = k4WDSeconds;
  _4WDClick = true;
  prefs::SetInt(keys::Total4WD, count - 1);
}

void oyunici::SwitchSound(rl::AudioSource* source, bool on) {
  if (!source || !GameSoundOn()) return;
  source->SetEnabled(on);
  // A source switched back on starts again: power-up sounds loop while the power-up runs.
  if (on && !source->isPlaying()) source->Play();
}

void oyunici::UpdateCountersAndShop() {
  // Developer key: a full wallet for trying the shop.
  if (dev_mode::Enabled() && rl::Input::GetKey(rl::Key::Y)) prefs::AddMoney(55555LL - prefs::GetInt(keys::Money));

  const int money = prefs::GetInt(keys::Money);
  const int nitro = prefs::GetInt(keys::TotalNitro);
  const int magnet = prefs::GetInt(keys::TotalMagnet);
  const int fourWd = prefs::GetInt(keys::Total4WD);
  SetText(_totalCoinText, std::to_string(money));
  for (rl::Text* t : totalNitroText) SetText(t, std::to_string(nitro));
  for (rl::Text* t : totalMagnetText) SetText(t, std::to_string(magnet));
  for (rl::Text* t : total_4WDText) SetText(t, std::to_string(fourWd));

  SetAlpha(NitroButton, (nitro != 0 || NitroClick) ? 1.0f : 0.0f);
  SetAlpha(magnetButton, (magnet != 0 || MagnetClick) ? 1.0f : 0.0f);
  SetAlpha(_4WDButton, (fourWd >= 1 || _4WDClick) ? 1.0f : 0.0f);

  nitroPurshased = prefs::ClampInt(static_cast<long long>(nitroNumber) * nitroPrice);
  magnetPurshased = prefs::ClampInt(static_cast<long long>(magnetNumber) * MagnetPrice);
  _4WDPurshased = prefs::ClampInt(static_cast<long long>(_4WDNumber) * _4WdPrice);
  SetText(NitroNumberText, std::to_string(nitroNumber));
  SetText(magnetNumberText, std::to_string(magnetNumber));
  SetText(_4WDNumberText, std::to_string(_4WDNumber));
  SetText(nitroPriceText, rl::FormatN0(nitroPurshased));
  SetText(magnetPriceText, rl::FormatN0(magnetPurshased));
  SetText(_4WDPriceText, rl::FormatN0(_4WDPurshased));
}

void oyunici::UpdatePowerUps() {
  const float dt = rl::Time::deltaTime();
  truckk_yeni* v = playerVehicle();

  if (MagnetClick) {
    if (magnettimer > 0) {
      SwitchSound(MagnetSound, true);
      SetButtonEnabled(magnetButton, false);
      magnettimer -= dt;
      SetFill(magnetButton, magnettimer / kMagnetSeconds);
    }
    if (!(magnettimer > 0)) {
      SwitchSound(MagnetSound, false);
      MagnetClick = false;
      SetButtonEnabled(magnetButton, true);
      SetFill(magnetButton, 1);
    }
  }

  if (_4WDClick) {
    if (_4WDtimer > 0) {
      SwitchSound(_4WDSound, true);
      if (v) v->dort_ceker = true;
      SetButtonEnabled(_4WDButton, false);
      _4WDtimer -= dt;
      SetFill(_4WDButton, _4WDtimer / k4WDSeconds);
    }
    if (!(_4WDtimer > 0)) {
      SwitchSound(_4WDSound, false);
      if (v) v->dort_ceker = false;
      _4WDClick = false;
      SetButtonEnabled(_4WDButton, true);
      SetFill(_4WDButton, 1);
    }
  }

  if (NitroClick) {
    rl::GameObject* flame = v ? ChildObject(v->exhaust, 0) : nullptr;
    rl::GameObject* smoke = v ? ChildObject(v->exhaust, 1) : nullptr;
    if (nitroTimer > 0) {
      SetActive(NitroVolume, true);
      SetActive(flame, true);
      SetActive(smoke, false);
      SwitchSound(NitroSound, true);
      SetButtonEnabled(NitroButton, false);
      nitroTimer -= dt;
      SetFill(NitroButton, nitroTimer / kNitroSeconds);
    }
    if (!(nitroTimer > 0)) {
      SetActive(NitroVolume, false);
      SetActive(flame, false);
      SetActive(smoke, true);
      SwitchSound(NitroSound, false);
      NitroClick = false;
      SetButtonEnabled(NitroButton, true);
      SetFill(NitroButton, 1);
    }
  }
}

// Nitro's push, in the physics steps its time covers (counted apart from the frame-timed flame and
// button, which may end a step early or late).
void oyunici::NitroPush() {
  const float share = nitro::TakeStep(nitroPushLeft_, rl::Time::fixedDeltaTime());
  rl::Rigidbody* rb = playerBody();
  truckk_yeni* v = playerVehicle();
  if (share <= 0 || !rb || !v) return;
  const glm::vec3 forward = player->transform().right();
  const float push = nitro::Acceleration(glm::dot(rb->velocity(), forward), v->TopSpeed());
  rb->AddForce(forward * (push * share), rl::ForceMode::Acceleration);
}

// ---- shop ----

void oyunici::SpecialPowerRaiseButton(std::string whatPower) {
  const auto raise = [](int& number, std::string_view key) {
    if (number <= 9 && static_cast<long long>(number) + prefs::GetInt(key) <= 9) ++number;
  };
  if (whatPower == "Nitro")
    raise(nitroNumber, keys::TotalNitro);
  else if (whatPower == "Magnet")
    raise(magnetNumber, keys::TotalMagnet);
  else if (whatPower == "_4WD")
    raise(_4WDNumber, keys::Total4WD);
}

void oyunici::SpecialPowerReduceButton(std::string whatPower) {
  int* number = whatPower == "Nitro"    ? &nitroNumber
                : whatPower == "Magnet" ? &magnetNumber
                : whatPower == "_4WD"   ? &_4WDNumber
                                        : nullptr;
  if (number && *number > 1) --*number;
}

void oyunici::SpecialPowerBuyButton(std::string whatPower) {
  Shop shop{};
  if (whatPower == "Nitro")
    shop = {&nitroNumber, &nitroPurshased, keys::TotalNitro, "NITRO"};
  else if (whatPower == "Magnet")
    shop = {&magnetNumber, &magnetPurshased, keys::TotalMagnet, "MAGNET"};
  else if (whatPower == "_4WD")
    shop = {&_4WDNumber, &_4WDPurshased, keys::Total4WD, "4x4"};
  else
    return;
  const int money = prefs::GetInt(keys::Money);
  const int owned = prefs::GetInt(shop.countKey);
  if (money < *shop.purchased || owned > 9) {
    *shop.number = 1;
    SetText(buyWarningText,
            owned > 9 ? race::HeldLimitText(shop.caption, owned) : race::ShortOfCoinsText(*shop.purchased, money));
    SetActive(_powerBuyWarningPanel, true);
    return;
  }
  if (GameSoundOn() && _buySound) _buySound->Play();
  prefs::AddMoney(-static_cast<long long>(*shop.purchased));
  prefs::AddInt(shop.countKey, *shop.number);
  *shop.number = 1;
}
