// Driving controls (pedals, keyboard, game controller), the three power-ups and the in-race shop.
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "vehicle/truckk_yeni.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

constexpr float kNitroSeconds = 1.7f;
constexpr float kMagnetSeconds = 30.0f;
constexpr float k4WDSeconds = 15.0f;
constexpr float kNitroPush = 25000.0f;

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

struct Shop {
  int* number;
  int* purchased;
  std::string_view countKey;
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
  if (!isgas || finished) return;
  using rl::Input;
  using rl::Key;
  if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::S)) FrenDown();
  if (Input::GetKeyUp(Key::Left) || Input::GetKeyUp(Key::S)) FrenUp();
  if (Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::W)) GasDown();
  if (Input::GetKeyUp(Key::Right) || Input::GetKeyUp(Key::W)) GasUp();
}

void oyunici::ControllerInput() {
  using rl::Input;
  using rl::PadAxis;
  using rl::PadButton;
  // Escape and the controller's start button pause and resume a running race.
  const bool pausePressed =
      rl::Input::GetKeyDown(rl::Key::Escape) || (Input::controllerConnected() && Input::GetPadButtonDown(PadButton::Start));
  if (pausePressed && isgas && !finished && !olme) {
    if (pause_panel && pause_panel->activeSelf()) Pause_back();
    else if (gamePlayPanel && gamePlayPanel->activeSelf()) Pause();
  }
  if (!Input::controllerConnected()) return;
  // Triggers are pedals, with a little hysteresis so a resting finger does not flicker them.
  const float gasAxis = Input::GetPadAxis(PadAxis::RightTrigger);
  const float brakeAxis = Input::GetPadAxis(PadAxis::LeftTrigger);
  const bool gasNow = padGas_ ? gasAxis > 0.3f : gasAxis > 0.5f;
  const bool brakeNow = padBrake_ ? brakeAxis > 0.3f : brakeAxis > 0.5f;
  if (isgas && !finished) {
    if (gasNow && !padGas_) GasDown();
    if (!gasNow && padGas_) GasUp();
    if (brakeNow && !padBrake_) FrenDown();
    if (!brakeNow && padBrake_) FrenUp();
    if (Input::GetPadButtonDown(PadButton::A)) NosButton();
    if (Input::GetPadButtonDown(PadButton::X)) MagnetButton();
    if (Input::GetPadButtonDown(PadButton::Y)) _4wdButton();
  }
  padGas_ = gasNow;
  padBrake_ = brakeNow;
}

// ---- power-ups ----

void oyunici::NosButton() {
  const int count = prefs::GetInt(keys::TotalNitro);
  if (count > 0) {
    nitroTimer = kNitroSeconds;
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
  if (rl::Input::GetKey(rl::Key::Y)) prefs::AddMoney(55555LL - prefs::GetInt(keys::Money));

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
      if (rl::Rigidbody* rb = playerBody()) rb->AddForce(player->transform().right() * kNitroPush);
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

// ---- shop ----

void oyunici::SpecialPowerRaiseButton(std::string whatPower) {
  const auto raise = [](int& number, std::string_view key) {
    if (number <= 9 && static_cast<long long>(number) + prefs::GetInt(key) <= 9) ++number;
  };
  if (whatPower == "Nitro") raise(nitroNumber, keys::TotalNitro);
  else if (whatPower == "Magnet") raise(magnetNumber, keys::TotalMagnet);
  else if (whatPower == "_4WD") raise(_4WDNumber, keys::Total4WD);
}

void oyunici::SpecialPowerReduceButton(std::string whatPower) {
  int* number = whatPower == "Nitro" ? &nitroNumber
                : whatPower == "Magnet" ? &magnetNumber
                : whatPower == "_4WD" ? &_4WDNumber
                                      : nullptr;
  if (number && *number > 1) --*number;
}

void oyunici::SpecialPowerBuyButton(std::string whatPower) {
  Shop shop{};
  if (whatPower == "Nitro") shop = {&nitroNumber, &nitroPurshased, keys::TotalNitro};
  else if (whatPower == "Magnet") shop = {&magnetNumber, &magnetPurshased, keys::TotalMagnet};
  else if (whatPower == "_4WD") shop = {&_4WDNumber, &_4WDPurshased, keys::Total4WD};
  else return;
  const int money = prefs::GetInt(keys::Money);
  const int owned = prefs::GetInt(shop.countKey);
  if (money < *shop.purchased || owned > 9) {
    *shop.number = 1;
    SetActive(_powerBuyWarningPanel, true);
    return;
  }
  if (GameSoundOn() && _buySound) _buySound->Play();
  prefs::AddMoney(-static_cast<long long>(*shop.purchased));
  prefs::AddInt(shop.countKey, *shop.number);
  *shop.number = 1;
}
