// The drive model: pedals to torques, fuel, engine/tyre/exhaust effects, the computer driver and its
// stuck check.
#include "vehicle/truckk_yeni.h"

#include <algorithm>
#include <cmath>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "race/oyunici.h"
#include "vehicle/air_time.h"
#include "vehicle/nitro_push.h"

namespace {

using rl::ForceMode;
using rl::Lerp;
using safe::SourceOf;

rl::Rigidbody* BodyOf(const rl::Transform* t) {
  // A part without a body of its own rides on the nearest body above it (the hull).
  return t ? t->gameObject().GetComponentInParent<rl::Rigidbody>() : nullptr;
}

// Closes a share of the remaining gap per call, so the sound eases towards its target instead of
// jumping. A missing source is skipped, which lets callers pass SourceOf results unchecked.
void MoveVolume(rl::AudioSource* s, float target, float rate) {
  if (s) s->volume = Lerp(s->volume, target, rate);
}
void MovePitch(rl::AudioSource* s, float target, float rate) {
  if (s) s->pitch = Lerp(s->pitch, target, rate);
}

void Torque(rl::Rigidbody* b, float z, ForceMode mode) {
  if (b) b->AddTorque({0, 0, z}, mode);
}

void SetChildActive(rl::GameObject* parent, int index, bool active) {
  if (!parent || index >= parent->transform().childCount()) return;
  parent->transform().GetChild(index)->gameObject().SetActive(active);
}

constexpr rl::Color SmokeColor(float alpha) { return {1, 8, 1, alpha}; }

} // namespace

oyunici* truckk_yeni::race() const { return RaceManagerOn(canvas); }

// The smoke sits on the first child of the exhaust's second child. Each level is checked, and the
// result is null when the exhaust is built differently, so callers must test it.
rl::ParticleSystem* truckk_yeni::smoke() const {
  if (!exhaust || exhaust->transform().childCount() < 2) return nullptr;
  const rl::Transform* normal = exhaust->transform().GetChild(1);
  if (normal->childCount() < 1) return nullptr;
  return normal->GetChild(0)->gameObject().GetComponent<rl::ParticleSystem>();
}

// Returns null for an index past the list, an empty entry or a wheel without a body. Torque
// accepts null, so the drive loops need no checks of their own.
rl::Rigidbody* truckk_yeni::wheelBody(size_t i) const {
  return i < Wheels.size() && Wheels[i] ? Wheels[i]->gameObject().GetComponent<rl::Rigidbody>() : nullptr;
}

// Two-wheel drive leaves out the last two entries, so the order of Wheels decides which ones pull:
// four wheels give 2, and a list of two or fewer gives 0.
int truckk_yeni::drivenWheels(bool allWheels) const {
  const int n = static_cast<int>(Wheels.size());
  return allWheels ? n : std::max(0, n - 2);
}

// Rim speed is spin times radius, so a cap of 40 radians per second on a 0.4 metre tyre gives 16
// metres per second. The 0 returned without a tyre makes nitro::Acceleration give no push.
float truckk_yeni::TopSpeed() const {
  const rl::Transform* wheel = Wheels.empty() ? nullptr : Wheels.front();
  const auto* tyre = wheel ? wheel->gameObject().GetComponent<rl::CircleCollider>() : nullptr;
  return tyre ? MaxAngularVel * tyre->radius : 0.0f;
}

// Every body of the vehicle held to kMaxSpeed, so that nothing (nitro, a long fall) carries it through a wall.
void truckk_yeni::HoldSpeed() {
  const auto hold = [](rl::Rigidbody* b) {
    if (!b) return;
    const glm::vec3 v = b->velocity();
    const float speed = glm::length(v);
    // Scaling the whole vector keeps the direction of travel. The comparison also keeps a body at
    // rest away from the division.
    if (speed > kMaxSpeed) b->SetVelocity(v * (kMaxSpeed / speed));
  };
  hold(GetComponent<rl::Rigidbody>());
  for (size_t i = 0; i < Wheels.size(); ++i) hold(wheelBody(i));
}

void truckk_yeni::SetWheelSpinCap(float cap) {
  for (size_t i = 0; i < Wheels.size(); ++i) {
    if (rl::Rigidbody* b = wheelBody(i)) b->SetMaxAngularVelocity(cap);
  }
}

void truckk_yeni::ReclaimCopiedParts() {
  // A copied vehicle gets its single references re-pointed by the engine, but not the lists: point them
  // at the copy's own wheels and joints, found by their path below the template's root (the nearest
  // parent with a vehicle on it; templates usually sit under a holder object).
  rl::Transform& root = transform();
  auto reclaim = [&](rl::Transform* t) -> rl::Transform* {
    // An empty entry, or a part already under this vehicle, needs no re-pointing, so running this
    // on a vehicle that was never copied changes nothing.
    if (!t || t->IsChildOf(root)) return t;
    std::string path = t->gameObject().name();
    const rl::Transform* p = t->parent();
    // Builds the path from the part upwards: a wheel "w1" under "axle" under the template's root
    // becomes "axle/w1". The root's own name is left out because Find starts from this vehicle's
    // root.
    for (; p && !p->gameObject().GetComponent<truckk_yeni>(); p = p->parent()) {
      path = p->gameObject().name() + "/" + path;
    }
    // With no vehicle above the part there is no template to match, so the old reference is kept,
    // as it is when the path isn't found here.
    if (!p) return t;
    rl::Transform* mine = root.Find(path);
    return mine ? mine : t;
  };
  for (rl::Transform*& w : Wheels) w = reclaim(w);
  for (rl::WheelJoint*& j : suspansion) {
    if (!j) continue;
    rl::Transform* mine = reclaim(&j->transform());
    if (mine != &j->transform()) {
      if (auto* own = mine->gameObject().GetComponent<rl::WheelJoint>()) j = own;
    }
  }
}

void truckk_yeni::Start() {
  // Comes first so that everything after it works on this vehicle's own wheels and not on the
  // template's.
  ReclaimCopiedParts();
  botnitrotimer2 = 0;
  timer = 4;
  // The delay is drawn once per vehicle, so computer cars don't all fire their nitro at the same
  // moment.
  botNitrotimer = static_cast<float>(rl::Random::Range(5, 35));
  finishFren = false;
  SetChildActive(exhaust, 0, false);
  SetChildActive(exhaust, 1, true);
  canvas = scene().Find(names::Canvas);
  benzin_spawn = scene().FindWithTag(tags::benzin);
  Benzin = 100;
  if (physicMaterial) physicMaterial->SetDynamicFriction(dynamicFrictionValue);
}

void truckk_yeni::FixedUpdate() {
  // Runs before this step's torques and pushes are added, so it limits the speed the previous step
  // left behind.
  HoldSpeed();
  if (!gameObject().CompareTag(tags::yapay)) {
    PlayerDrive();
    oyunici* oy = race();
    const float scale = oy && race_fields::_4WDClick(*oy) ? 1.25f : 1.0f;
    for (rl::Transform* w : Wheels) {
      if (w) rl::Tween::DOScale(*w, scale, 1.5f);
    }
    // Once bekk has declared the tank empty, the tiny cap all but locks the wheels. Computer cars
    // take the other branch and keep the full cap.
    SetWheelSpinCap(finishFren ? 0.2f : MaxAngularVel);
    return;
  }
  oyunici* oy = race();
  const rl::GameObject* panel = oy ? race_fields::gamePlayPanel(*oy) : nullptr;
  // Latches: hiding the panel again, for example behind another screen, doesn't stop a computer
  // car that has started.
  if (panel && panel->activeInHierarchy()) yapay_basladi = true;
  ComputerDrive();
  SetWheelSpinCap(MaxAngularVel);
}

void truckk_yeni::PlayerDrive() {
  const float dt = rl::Time::deltaTime();
  const float smooth = rl::Time::smoothDeltaTime();
  const float maxDt = rl::Time::maximumDeltaTime();
  rl::Rigidbody* rootBody = GetComponent<rl::Rigidbody>();
  rl::Rigidbody* hull = BodyOf(MainMesh);
  const float vx = rootBody ? rootBody->velocity().x : 0.0f;
  const rl::Rigidbody* refWheel = wheelBody(1);
  const float w = refWheel ? refWheel->angularVelocity().z : 0.0f;
  const bool onGround = !air_time::carAir;
  rl::ParticleSystem* fx = smoke();
  rl::AudioSource* engine = SourceOf(MovementSound);
  rl::AudioSource* squeal = SourceOf(brakeSound);

  // Exhaust smoke shows near standstill and shrinks away above 2.5 metres per second in either
  // direction.
  if (fx) fx->startSize = Lerp(fx->startSize, (vx < -2.5f || vx > 2.5f) ? 0.0f : 0.25f, 5 * dt);

  if (oyunici* oy = race(); oy && race_fields::isgas(*oy) && !race_fields::olme(*oy) && !race_fields::finished(*oy)) {
    // Burned per call, not per second, so the physics rate affects consumption. With benzin_hizi
    // 2, a pressed pedal takes 0.02 a step and idling 0.01, so a full tank lasts 5000 steps under
    // power. The max keeps the tank from going below 0, which the empty test in FuelWatch relies
    // on.
    Benzin = std::max(0.0f, Benzin - ((gas || fren) ? benzin_hizi / 100 : benzin_hizi * 0.5f / 100));
  }

  if (gas) {
    if (fx) fx->startColor = SmokeColor(vx < 3.5f ? 0.5f : 0.3f);
  } else {
    if (!fren) MoveVolume(squeal, 0, maxDt);
    if (fx) fx->startColor = SmokeColor(0.4f);
  }

  if (gas) {
    // Remembers that the engine revved high, so that releasing the gas plays the blow-off sound
    // once.
    if (engine && engine->pitch > 1.35f) turboblow = true;
    if (vx < 1.8f && onGround)
      MoveVolume(squeal, 0.3f, smooth);
    else
      MoveVolume(squeal, 0, maxDt);

    // This torque tips the hull back as the wheels drive forward. With kuvvet 600, four-wheel
    // drive gets 400, while a slow two-wheel drive vehicle on low-friction tyres gets 950.
    float k = kuvvet;
    if (dort_ceker)
      k = kuvvet * 2 / 3;
    else if (vx < 2.5f && dynamicFrictionValue < 1)
      k = kuvvet + 350;
    Torque(hull, k * dt, ForceMode::Acceleration);

    // Forward spin is negative about z, hence the negative divisor: -50 radians per second heads
    // for pitch 2. Reversing below divides by a positive number for the same reason.
    MovePitch(engine, w / -25, smooth);
    MoveVolume(engine, onGround ? 1.3f : 1.0f, smooth);

    const int driven = drivenWheels(dort_ceker);
    for (int i = 0; i < driven; ++i) Torque(wheelBody(i), -RPM * 32 * dt, ForceMode::Acceleration);
  } else {
    if (turboblow) {
      turboblow = false;
      if (rl::AudioSource* blow = SourceOf(turboBlowOffSound)) blow->Play();
    }
    MovePitch(engine, 1, maxDt * 0.25f);
    MoveVolume(engine, 0.5f, smooth);
  }

  if (fren) {
    // Gas and brake can act in the same step, since this block follows the gas block. Their hull
    // torques then cancel, apart from the extra 350 of a slow start.
    Torque(hull, (dort_ceker ? -kuvvet * 2 / 3 : -kuvvet) * dt, ForceMode::Acceleration);
    if (breaklight) breaklight->SetActive(true);
    if (fx) fx->startColor = SmokeColor(vx < -2.5f ? 0.5f : 0.3f);

    const rl::Transform* chassis = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    const rl::Rigidbody* chassisBody = BodyOf(chassis);
    // One pedal serves two purposes: while the chassis still rolls forward faster than 1 metre per
    // second it brakes all the wheels, and below that it reverses with the driven ones. The early
    // return keeps the reverse torque out of a braking step.
    if (chassisBody && chassisBody->velocity().x > 1) {
      for (size_t i = 0; i < Wheels.size(); ++i) {
        Torque(wheelBody(i), 15500.0f * 32 * smooth, ForceMode::Force);
        if (onGround)
          MoveVolume(squeal, 0.3f, smooth);
        else
          MoveVolume(squeal, 0, maxDt);
      }
      return;
    }
    MovePitch(engine, w / 20, smooth);
    MoveVolume(engine, 1.3f, smooth);
    const int driven = drivenWheels(dort_ceker);
    for (int i = 0; i < driven; ++i) Torque(wheelBody(i), 77500.0f * 32 * dt, ForceMode::Force);
    if (vx > -1.8f && onGround)
      MoveVolume(squeal, 0.3f, smooth);
    else
      MoveVolume(squeal, 0, maxDt);
    return;
  }

  // Reached only with the brake released, because both brake paths return before this point.
  if (breaklight) breaklight->SetActive(false);
  MoveVolume(squeal, 0, maxDt);
}

void truckk_yeni::ComputerDrive() {
  const float dt = rl::Time::deltaTime();
  rl::Rigidbody* rootBody = GetComponent<rl::Rigidbody>();
  rl::Rigidbody* hull = BodyOf(MainMesh);
  const float vx = rootBody ? rootBody->velocity().x : 0.0f;
  const float z = MainMesh ? MainMesh->eulerAngles().z : 0.0f;
  rl::ParticleSystem* fx = smoke();

  if (fx) fx->startSize = Lerp(fx->startSize, (vx < -2.5f || vx > 2.5f) ? 0.0f : 0.25f, 5 * dt);

  // The base torque is combined with one of three others. With kuvvet 600, normal driving cancels
  // to 0, a car with z between 140 and 200, or above 60 at speed, gets 1350, and a reversing one
  // gets 1270.
  Torque(hull, kuvvet * dt, ForceMode::Acceleration);
  if ((z > 60 && vx > 9) || (z > 140 && z < 200))
    Torque(hull, (kuvvet + 150) * dt, ForceMode::Acceleration);
  else if (gazla)
    Torque(hull, -kuvvet * dt, ForceMode::Acceleration);
  else
    Torque(hull, (kuvvet + 70) * dt, ForceMode::Acceleration);

  // Before the start only the hull torques act, so the car waits on the line without driving its
  // wheels.
  if (!yapay_basladi) return;

  if (gazla) {
    const int driven = drivenWheels(false);
    for (int i = 0; i < driven; ++i) Torque(wheelBody(i), -RPM * 32 * dt, ForceMode::Acceleration);
    if (fx) fx->startSize = Lerp(fx->startSize, 0, 5 * dt);
    if (exhaust) {
      botnitrotimer2 += dt;
      // The nitro begins after botNitrotimer seconds of driving and lasts until timer falls from 4
      // to below 0: a delay of 12 pushes from about second 12 to second 16. The timer then stays
      // negative, so no second push follows until a spell of reversing resets both clocks.
      if (botNitrotimer < botnitrotimer2 && timer >= 0 && timer <= 4) {
        timer -= dt;
        SetChildActive(exhaust, 0, true);
        SetChildActive(exhaust, 1, false);
        // The same push as the player's nitro (the computer's lasts longer).
        if (hull && MainMesh) {
          // The push follows the hull's own right axis, so a car in mid-flight is pushed where its
          // nose points. Only the speed along that axis counts towards the fade.
          const glm::vec3 forward = MainMesh->right();
          hull->AddForce(forward * nitro::Acceleration(glm::dot(hull->velocity(), forward), TopSpeed()),
                         ForceMode::Acceleration);
        }
      } else {
        SetChildActive(exhaust, 0, false);
        SetChildActive(exhaust, 1, true);
      }
    }
    return;
  }

  botnitrotimer2 = 0;
  timer = 4;
  // Backing out of a jam uses all the wheels, with the torque sign opposite to driving.
  for (size_t i = 0; i < Wheels.size(); ++i) Torque(wheelBody(i), RPM * 32 * dt, ForceMode::Force);
}

void truckk_yeni::Update() {
  // A one-shot request: whoever sets gameStart gets a single start sound, because the flag is
  // cleared before playing.
  if (!gameStart) return;
  gameStart = false;
  if (rl::AudioSource* s = SourceOf(StartSound)) {
    s->Play();
    s->volume = Lerp(s->volume, 0, 50 * rl::Time::deltaTime());
  }
}

void truckk_yeni::LateUpdate() {
  StuckCheck();
  if (!gameObject().CompareTag(tags::yapay)) FuelWatch();
}

void truckk_yeni::StuckCheck() {
  if (!yapay_basladi || !MainMesh) return;
  const int64_t frame = rl::Time::frameCount();
  // Sampling and testing run on different frame counts, so the distance covers a varying span: the
  // test on frame 134 compares with the sample from frame 100.
  if (frame % 50 == 0) Temp_pos = MainMesh->position();
  if (frame % 134 != 0) return;
  const float x = MainMesh->position().x;
  // From a sample at x 50, reaching 50.02 counts as driving, and 50.005 as stuck, which switches
  // to reverse. Having backed up to 49.9 also selects driving, so a reversing car goes forward
  // again after the next test.
  if (x > Temp_pos.x + 0.01f)
    gazla = true;
  else if (Temp_pos.x - 0.01f <= x - 0.01f)
    gazla = false;
  else
    gazla = true; // rolled back since the sample: still counts as moving
}

void truckk_yeni::FuelWatch() {
  // Fuel picked up while bekk is still waiting brings the race screen back.
  if (beks && Benzin > 0 && canvas) {
    if (auto* ui = canvas->GetComponent<rl::Canvas>()) ui->SetEnabled(true);
  }
  // Together with the flag below, this allows one dropped can per dip: the tank must rise above 20
  // again before another can appear.
  if (Benzin > 20) onceben = true;
  if (Benzin <= 20 && onceben && prefs::GetInt(prefs::keys::BonusMap) != 0 && Benzin > 0) {
    onceben = false;
    const rl::Transform* chassis = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
    const int ahead = rl::Random::Range(25, 60);
    if (benzin_spawn) {
      // The can appears 25 to 59 units ahead and 180 above the chassis, so it falls into the
      // vehicle's path.
      const glm::vec3 at = chassis->position() + glm::vec3(static_cast<float>(ahead), 180, 0);
      scene().Instantiate(*benzin_spawn, at, glm::identity<glm::quat>());
    }
  }
  if (Benzin <= 0) StartCoroutine(bekk(2));
}

rl::Task truckk_yeni::bekk(float i) {
  beks = true;
  // Waits in real time, so a changed time scale doesn't stretch the two seconds.
  co_await rl::WaitForSecondsRealtime(i);
  beks = false;
  // Tested again after the wait, so a vehicle that rolls onto a can in time carries on. Otherwise
  // finishFren makes FixedUpdate hold the wheels, and the race manager is told that the tank ran
  // dry.
  if (Benzin <= 0) {
    finishFren = true;
    if (oyunici* oy = race()) race_fields::benzindip(*oy) = true;
  }
}

void truckk_yeni::Bind(rl::Binder<truckk_yeni>& b) {
  // RPM is bound with a getter and no setter, so it can be read by name but not changed that way.
  b.field("MainMesh", &truckk_yeni::MainMesh)
      .field("exhaust", &truckk_yeni::exhaust)
      .field("breaklight", &truckk_yeni::breaklight)
      .field("StartSound", &truckk_yeni::StartSound)
      .field("MovementSound", &truckk_yeni::MovementSound)
      .field("brakeSound", &truckk_yeni::brakeSound)
      .field("turboBlowOffSound", &truckk_yeni::turboBlowOffSound)
      .field("benzin_ses", &truckk_yeni::benzin_ses)
      .field("coin_ses", &truckk_yeni::coin_ses)
      .field("MaxAngularVel", &truckk_yeni::MaxAngularVel)
      .field("kuvvet", &truckk_yeni::kuvvet)
      .field("dynamicFrictionValue", &truckk_yeni::dynamicFrictionValue)
      .field("benzin_hizi", &truckk_yeni::benzin_hizi)
      .field("dort_ceker", &truckk_yeni::dort_ceker)
      .field("Benzin", &truckk_yeni::Benzin)
      .field("gas", &truckk_yeni::gas)
      .field("fren", &truckk_yeni::fren)
      .field("carID", &truckk_yeni::carID)
      .field("botNitrotimer", &truckk_yeni::botNitrotimer)
      .field("botnitrotimer2", &truckk_yeni::botnitrotimer2)
      .field("timer", &truckk_yeni::timer)
      .field("gazla", &truckk_yeni::gazla)
      .field("yapay_basladi", &truckk_yeni::yapay_basladi)
      .field("Temp_pos", &truckk_yeni::Temp_pos)
      .field("gameStart", &truckk_yeni::gameStart)
      .field("turboblow", &truckk_yeni::turboblow)
      .field("onceben", &truckk_yeni::onceben)
      .field("beks", &truckk_yeni::beks)
      .field("canvas", &truckk_yeni::canvas, rl::Null::Allowed)
      .field("benzin_spawn", &truckk_yeni::benzin_spawn, rl::Null::Allowed)
      .classField("finishFren", &truckk_yeni::finishFren)
      .property<float>(
          "RPM", [](const truckk_yeni&) { return RPM; }, nullptr)
      .handler("bekk", &truckk_yeni::bekk);
}
