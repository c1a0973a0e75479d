// The guided tutorial run: the overlay fade, the idle watchdog, the launch help after "GO", the seven steps
// with their hints, slow motion and buttons, the skip button and the hand-over to the main menu.
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "platform/mathf.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "race/widgets/pedal_button.h"
#include "vehicle/truckk_yeni.h"

using namespace safe;

namespace {

constexpr float kSlowMotion = 0.1f;
constexpr float kHintRead = 0.8f;         // a hint's alpha past this counts as shown
constexpr float kWatchdogSeconds = 1;     // of scaled time below half speed: about 10 s of real time
constexpr float kFlipTurnPerSecond = 120; // degrees of real time: one degree a frame at 120 frames a second
constexpr float kFlipFillDegrees = 345;
// The tank never runs dry in the tutorial: a new player reading a hint or finding the way must not end
// the run. It holds just above the low-fuel line, so the warning does not nag either.
constexpr float kTutorialFuelFloor = 21;
// The push of the launch help, metres per second squared over its second, given frame by frame. (A force
// of 20000 on our hulls of 550 to 2200 kg threw the vehicle to 100 km/h before the first hint.)
constexpr float kLaunchPush = 5;
constexpr float kLaunchNoseDown = -80;

bool TutorialRun() { return prefs::GetInt(prefs::keys::BonusMap) == 0; }

rl::CanvasGroup* GroupOf(rl::GameObject* o) { return o ? o->GetComponent<rl::CanvasGroup>() : nullptr; }
float AlphaOf(rl::GameObject* o) {
  const rl::CanvasGroup* g = GroupOf(o);
  return g ? g->alpha : 0.0f;
}
/// Raises (or lowers, for a negative rate) a canvas group's alpha by rate x frame time.
void Fade(rl::GameObject* o, float rate, float frameTime = rl::Time::deltaTime()) {
  if (rl::CanvasGroup* g = GroupOf(o)) g->alpha = rl::Clamp01(g->alpha + rate * frameTime);
}
// Hints fade by real time: one that comes up in slow motion is as quick to read as any other.
void FadeIn(rl::GameObject* hint, float rate = 2) { Fade(hint, rate, rl::Time::unscaledDeltaTime()); }
void FadeOut(rl::GameObject* hint) { Fade(hint, -1, rl::Time::unscaledDeltaTime()); }

void SlowMotion() { rl::Time::SetTimeScale(kSlowMotion); }
void NormalTime() { rl::Time::SetTimeScale(1); }

} // namespace

void oyunici::TutorialOverlayFade() {
  if (!TutorialRun() || tutorialcounter != 0) return;
  Fade(tutorialOverlay(), -0.7f);
}

void oyunici::TutorialStep() {
  if (!TutorialRun()) return;
  if (!_ımages) {
    // A stage driven before the tutorial is finished has no hints: once "GO" has gone it is a plain run.
    if (isgas && !finished && !olme && !(IsActive(gameTimerGo) && !IsActive(playButtonPanel))) {
      SetActive(gas_ust, true);
      SetActive(fren_ust, true);
    }
    return;
  }
  // A pause holds the tutorial as it holds the run.
  if (leaving_ || IsActive(pause_panel)) return;
  if (truckk_yeni* v = playerVehicle(); v && v->Benzin < kTutorialFuelFloor) v->Benzin = kTutorialFuelFloor;
  TutorialWatchdog();
  if (leaving_) return;
  const bool controls = !tutorialcollidertouch && tutorialcounter != 0 && tutorialcounter != 3;
  SetActive(ChildObject(gamePlayPanel, 0), controls);
  SetActive(ChildObject(gamePlayPanel, 1), controls);
  if (!isgas || olme || finished) return;
  if (IsActive(gameTimerGo) && !IsActive(playButtonPanel)) {
    TutorialLaunchHelp();
    return;
  }
  // In order, so a step that passes hands over to the next within the frame.
  if (tutorialcounter == 0) TutorialGas();
  if (tutorialcounter == 1) TutorialNitro();
  if (tutorialcounter == 2) TutorialBackFlip();
  if (tutorialcounter == 3) TutorialBrake();
  if (tutorialcounter == 4) Tutorial4WD();
  if (tutorialcounter == 5) TutorialMagnet();
  if (tutorialcounter == 6) TutorialEnd();
}

// A hint ignored in slow motion reloads the scene. The back flip's gas is the hint's answer while held,
// so holding it never counts as ignoring.
void oyunici::TutorialWatchdog() {
  if (rl::Time::timeScale() >= 0.5f) {
    _tutorialTimer = 0;
    return;
  }
  const truckk_yeni* v = playerVehicle();
  const bool answering = tutorialcounter == 2 && tutorialcollidertouch && v && v->gas;
  if (!answering) _tutorialTimer += rl::Time::deltaTime();
  if (_tutorialTimer < kWatchdogSeconds) return;
  _tutorialTimer = 0;
  Restart(); // normal time, the loading cover, then the scene again
}

// The second after "GO": the vehicle gets going with its nose held down.
void oyunici::TutorialLaunchHelp() {
  truckk_yeni* v = playerVehicle();
  rl::Rigidbody* body = playerBody();
  if (!v || !body) return;
  const float dt = rl::Time::deltaTime();
  body->AddTorque(transform().forward() * (dt * kLaunchNoseDown), rl::ForceMode::Acceleration);
  body->AddForce(player->transform().right() * (kLaunchPush * dt / rl::Time::fixedDeltaTime()),
                 rl::ForceMode::Acceleration);
  if (rl::AudioSource* engine = SourceOf(v->MovementSound)) {
    const float rate = rl::Clamp01(rl::Time::smoothDeltaTime());
    const rl::Rigidbody* wheel =
        v->Wheels.size() > 1 && v->Wheels[1] ? v->Wheels[1]->gameObject().GetComponent<rl::Rigidbody>() : nullptr;
    if (wheel) engine->pitch = rl::Lerp(engine->pitch, wheel->angularVelocity().z / -13, rate);
    engine->volume = rl::Lerp(engine->volume, 1, rate);
  }
}

void oyunici::TutorialGas() {
  SetActive(fren_ust, false);
  SetActive(gas_ust, true);
  rl::GameObject* hint = ChildObject(_ımages, 0);
  if (truckk_yeni* v = playerVehicle(); v && v->gas) {
    SetActive(gameTimerGo, false);
    tutorialcounter = 1;
    NormalTime();
    return;
  }
  FadeIn(hint);
  if (AlphaOf(hint) > kHintRead) SlowMotion();
}

void oyunici::TutorialNitro() {
  FadeOut(ChildObject(_ımages, 0));
  if (!tutorialcollidertouch) return;
  SetActive(gas_ust, false);
  rl::GameObject* hint = ChildObject(_ımages, 1);
  FadeIn(hint);
  if (AlphaOf(hint) > kHintRead) {
    SetActive(_tutorialNitroButton, true);
    SlowMotion();
  }
  if (!NitroClick) return;
  SetActive(_tutorialNitroButton, false);
  tutorialcounter = 2;
  NormalTime();
  tutorialcollidertouch = false;
  SetActive(gas_ust, true);
}

void oyunici::TutorialBackFlip() {
  FadeOut(ChildObject(_ımages, 1));
  truckk_yeni* v = playerVehicle();
  if (!v) return;
  if (rl::Rigidbody* hull = v->MainMesh ? v->MainMesh->gameObject().GetComponentInParent<rl::Rigidbody>() : nullptr) {
    hull->AddTorque(transform().forward() * (rl::Time::deltaTime() * (v->kuvvet - 20)), rl::ForceMode::Acceleration);
  }
  if (!tutorialcollidertouch) return;
  // The trigger let go of the pedals; a player who kept holding the gas through it is still holding it.
  if (!v->gas && GasControlHeld()) GasDown();
  rl::GameObject* hint = ChildObject(_ımages, 2);
  SetActive(hint, true);
  FadeIn(hint);
  if (AlphaOf(hint) > kHintRead) SlowMotion();
  if (v->gas) {
    // Turned by real time, so the flip takes as long at any frame rate.
    TutorialTurnVehicle(kFlipTurnPerSecond * rl::Time::unscaledDeltaTime());
    const float z = player->transform().eulerAngles().z;
    if (rl::GameObject* fill = ChildObject(ChildObject(hint, 0), 3)) {
      if (auto* img = fill->GetComponent<rl::Image>()) img->fillAmount = rl::Clamp01(std::abs(z) / kFlipFillDegrees);
    }
  }
  const float z = player->transform().eulerAngles().z;
  if (z > 177 && z < 182) flip = true;
  if (z > 350 && flip) {
    tutorialcounter = 3;
    NormalTime();
    tutorialcollidertouch = false;
    flip = false;
    // Let go of the gas, as the triggers do: held on, it would lean the vehicle on back past upright.
    v->gas = false;
  }
}

bool oyunici::GasControlHeld() const {
  const auto* pedal = gas_ust ? gas_ust->GetComponent<PedalButton>() : nullptr;
  return keyGas_ || padGas_ || (pedal && pedal->held());
}

// Turns the whole vehicle, wheels with it, about its centre of mass. The turn stands in for the hull's own
// spin, and the wheels move with the hull, so nothing is left spinning or tugging at the joints afterwards.
void oyunici::TutorialTurnVehicle(float degrees) {
  if (!player || degrees == 0) return;
  rl::Transform& root = player->transform();
  rl::Rigidbody* body = playerBody();
  const glm::vec3 pivot = body ? body->worldCenterOfMass() : root.position();
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
  root.SetPosition(pivot + turn * (root.position() - pivot));
  root.SetRotation(turn * root.rotation());
  if (body) body->SetAngularVelocity(glm::vec3(0.0f));
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.0f);
  // Parts with bodies of their own follow only when touched.
  std::vector<rl::Transform*> parts(root.children().begin(), root.children().end());
  while (!parts.empty()) {
    rl::Transform* t = parts.back();
    parts.pop_back();
    t->SetLocalPosition(t->localPosition());
    t->SetLocalRotation(t->localRotation());
    if (auto* part = t->gameObject().GetComponent<rl::Rigidbody>(); part && part != body) part->SetVelocity(velocity);
    for (rl::Transform* c : t->children()) parts.push_back(c);
  }
}

void oyunici::TutorialBrake() {
  FadeOut(ChildObject(_ımages, 2));
  if (!tutorialcollidertouch) return;
  SetActive(fren_ust, true);
  FadeIn(ChildObject(_ımages, 3), 4);
  if (truckk_yeni* v = playerVehicle(); v && v->fren) {
    SetActive(_tutorialCoinAndFuelTank, true);
    NormalTime();
    tutorialcollidertouch = false;
    return;
  }
  // The fuel can of this step hands over to the next (the can's own rule, world/pickups/benzin.cpp).
  SetActive(gasTankWarning, true);
  SlowMotion();
  SetActive(gas_ust, false);
  SetActive(_4wdColliders, true);
}

void oyunici::Tutorial4WD() {
  FadeOut(ChildObject(_ımages, 3));
  if (!tutorialcollidertouch) return;
  rl::GameObject* hint = ChildObject(_ımages, 4);
  FadeIn(hint, 4);
  if (AlphaOf(hint) > kHintRead) {
    SetActive(_tutorial4WDButton, true);
    SlowMotion();
    SetActive(gas_ust, false);
    SetActive(fren_ust, false);
  }
  if (!_4WDClick) return;
  SetActive(gas_ust, true);
  SetActive(_tutorial4WDButton, false);
  tutorialcounter = 5;
  NormalTime();
  tutorialcollidertouch = false;
  if (truckk_yeni* v = playerVehicle(); v && v->physicMaterial)
    v->physicMaterial->SetDynamicFriction(v->dynamicFrictionValue);
}

void oyunici::TutorialMagnet() {
  FadeOut(ChildObject(_ımages, 4));
  if (!tutorialcollidertouch) return;
  rl::GameObject* hint = ChildObject(_ımages, 5);
  FadeIn(hint, 4);
  if (AlphaOf(hint) > kHintRead) {
    SetActive(_tutorialMagnetbutton, true);
    SlowMotion();
    SetActive(gas_ust, false);
  }
  if (!MagnetClick) return;
  SetActive(gas_ust, true);
  SetActive(_tutorialMagnetbutton, false);
  tutorialcounter = 6;
  NormalTime();
  tutorialcollidertouch = false;
}

void oyunici::TutorialEnd() {
  SetActive(gas_ust, true);
  FadeOut(ChildObject(_ımages, 5));
  if (!tutorialcollidertouch) return;
  if (truckk_yeni* v = playerVehicle()) {
    if (rl::AudioSource* engine = SourceOf(v->MovementSound)) {
      engine->volume = rl::Lerp(engine->volume, 0, rl::Time::smoothDeltaTime());
    }
  }
  Fade(tutorialOverlay(), 0.7f);
  StartTutorialEnd();
}

void oyunici::SkipButton() {
  SetActive(loading_screen, true);
  NormalTime();
  Fade(tutorialOverlay(), 0.7f);
  StartTutorialEnd();
}

// Once only: the end and a skip (or two taps on it) must not credit the run twice.
void oyunici::StartTutorialEnd() {
  if (tutorialEnding_) return;
  tutorialEnding_ = true;
  StartCoroutine(TutorialMainMenu());
}

rl::Task oyunici::TutorialMainMenu() {
  co_await rl::WaitForSecondsRealtime(2);
  TouchToContunieButton(1);
}

void oyunici::TutorialPowerButton(std::string whatPower) {
  if (whatPower == "Nitro") {
    nitroTimer = race::kNitroSeconds;
    nitroPushLeft_ = race::kNitroSeconds;
    NitroClick = true;
  } else if (whatPower == "Magnet") {
    magnettimer = race::kMagnetSeconds;
    MagnetClick = true;
  } else if (whatPower == "_4WD") {
    _4WDtimer = race::k4WDSeconds;
    _4WDClick = true;
  }
}
