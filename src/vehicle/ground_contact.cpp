/*
 * Places the wheel's dust emitter and tunes its particles on each late update, while the collision
 * callbacks handle the contact sound and pass the contacts on. Start settles the two values that
 * LateUpdate depends on, the emitter and Player. The shared carAir flag then decides between
 * ground dust and a fade-out.
 */
#include "vehicle/ground_contact.h"

#include <algorithm>
#include <string>

#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "vehicle/air_time.h"

namespace {

constexpr float kDustDrop = 0.15f; // the dust rises from just below the axle
constexpr float kSpinScale = 1.7f;

// The clamp keeps a long frame from overshooting: a rate of 1 or more lands exactly on the target.
float Toward(float x, float target, float rate) { return x + (target - x) * std::clamp(rate, 0.0f, 1.0f); }

} // namespace

void IsGround::Start() {
  canvas = scene().Find(names::Canvas);
  if (!tozlar) {
    // Names count from 1, so sibling index 0 takes "toz1". An index above 3 leaves an unwired
    // wheel without dust.
    const int i = transform().siblingIndex();
    if (i >= 0 && i < 4) tozlar = scene().Find("toz" + std::to_string(i + 1));
  }
  if (auto* s = GetComponent<rl::AudioSource>()) s->SetEnabled(true);
  sahne_no = scene().buildIndex();
  Player = BelongsToPlayer(gameObject());
}

rl::ParticleSystem* IsGround::dust() const { return tozlar ? tozlar->GetComponent<rl::ParticleSystem>() : nullptr; }

void IsGround::OnCollisionEnter(const rl::Collision& c) {
  // Forwarded before the Player test, so a computer car's air_time hears of its wheels as well.
  if (vehicleAir) vehicleAir->OnCollisionEnter(c);
  if (!Player) return;
  if (auto* s = GetComponent<rl::AudioSource>()) {
    s->Play();
    s->volume = 1;
  }
}

void IsGround::OnCollisionExit(const rl::Collision& c) {
  if (vehicleAir) vehicleAir->OnCollisionExit(c);
  if (!Player) return;
  if (auto* s = GetComponent<rl::AudioSource>(); s && s->isPlaying()) s->volume = 0;
  if (rl::ParticleSystem* ps = dust()) {
    // LateUpdate writes the lifetime again on its next run, but the start speed stays 0 until the
    // fast branch of GroundDust sets it.
    ps->startSpeed = 0;
    ps->emissionRate = 0;
    ps->startLifetime = 0;
  }
}

void IsGround::LateUpdate() {
  if (!Player || !tozlar) return;
  tozlar->transform().SetPosition(transform().position() - glm::vec3(0, kDustDrop, 0));
  auto* body = GetComponent<rl::Rigidbody>();
  donus = body ? glm::length(body->angularVelocity()) / kSpinScale : 0;
  rl::ParticleSystem* ps = dust();
  // The time scale test also hides the dust during a pause or strong slow motion.
  if (!air_time::carAir && rl::Time::timeScale() > 0.5f) {
    tozlar->SetActive(true);
    if (ps) GroundDust(*ps, body ? body->velocity().x : 0);
    return;
  }
  tozlar->SetActive(false);
  if (!ps) return;
  ps->startSize = Toward(ps->startSize, 0, rl::Time::smoothDeltaTime());
  ps->emissionRate = Toward(ps->emissionRate, 0, rl::Time::smoothDeltaTime());
  ps->startLifetime = startLifeTime;
}

void IsGround::GroundDust(rl::ParticleSystem& ps, float vx) {
  // The signed x speed is compared, so fast reversing stays with the spin-based dust below.
  if (vx >= kFastDust) {
    ps.startSpeed = 1.5f;
    ps.emissionRate = 40;
    ps.startLifetime = 2;
    return;
  }
  const float rate = 10 * rl::Time::deltaTime();
  ps.maxParticles = maxParticles;
  // An angular speed of 17 gives donus 10, so by default the size heads for 10 * 2 * 0.041 = 0.82
  // and the emission for 10 * 300 * 0.003 = 9.
  ps.startSize = Toward(ps.startSize, donus * startSize * 0.041f, rate);
  ps.emissionRate = Toward(ps.emissionRate, donus * emissionRate * 0.003f, rate);
  ps.startLifetime = startLifeTime;
  const rl::Color* byStage[5] = {&level1, &level2, &level3, &level4, &level5};
  if (sahne_no >= 1 && sahne_no <= 5) ps.startColor = *byStage[sahne_no - 1];
}

void IsGround::Bind(rl::Binder<IsGround>& b) {
  b.field("Player", &IsGround::Player)
      .field("canvas", &IsGround::canvas, rl::Null::Allowed)
      .field("tozlar", &IsGround::tozlar, rl::Null::Allowed)
      .field("vehicleAir", &IsGround::vehicleAir, rl::Null::Allowed)
      .field("donus", &IsGround::donus)
      .field("startSize", &IsGround::startSize)
      .field("emissionRate", &IsGround::emissionRate)
      .field("startLifeTime", &IsGround::startLifeTime)
      .field("maxParticles", &IsGround::maxParticles)
      .field("sahne_no", &IsGround::sahne_no);
}
