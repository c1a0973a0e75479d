/*
 * Times how long the player's vehicle is off the ground and pays rising rewards for it. Each
 * LateUpdate() casts a ray down; Measure() advances the clock `time` or handles the landing and
 * sets the tier `degisken`, and Rewards() pays when that differs from `temp_degisken`. The flags
 * `veko`, `veko2` and `veko3` hold each tier to one payment until a collision with a `zorvant`
 * object sets them again. After a landing the coroutine bekle() clears label and clock, unless a
 * new flight stops it first.
 */
#include "vehicle/air_time.h"

#include <charconv>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "race/oyunici.h"
#include "vehicle/rumble.h"

namespace {

constexpr float kBadgeTime = 0.15f;
constexpr float kBadgeScale = 0.4f;
// A jump counts when the flight clock passes through this window; a frame that steps over it counts none.
constexpr float kJumpFrom = 0.25f, kJumpTo = 0.27f;
// Seconds the flight clock must exceed to reach each tier.
constexpr float kTier1 = 0.6f, kTier2 = 1.2f, kTier3 = 2.0f;

// The vehicles' own parts never count as ground under them.
constexpr uint32_t kGroundMask =
    ~(layers::Mask(layers::kVehicle) | layers::Mask(layers::kDriver) | layers::Mask(layers::kVehiclePart));

/// The clock as the label shows it: the shortest plain decimal form.
std::string FlightText(float t) {
  char buf[32];
  // to_chars writes no terminating null, so the string is cut at the returned end pointer.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, t);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Callers hide a badge by passing scale 0: it shrinks away but its object stays active.
void Badge(rl::GameObject* o, float degrees, float scale) {
  if (!o) return;
  rl::Tween::DOLocalRotate(o->transform(), {0, 0, degrees}, kBadgeTime);
  rl::Tween::DOScale(o->transform(), scale, kBadgeTime);
}

void EnableImage(rl::GameObject* o) {
  if (auto* img = o ? o->GetComponent<rl::Image>() : nullptr) img->SetEnabled(true);
}

} // namespace

// Tests the tag of the grandparent's first child, not of `o` or its ancestors, so that child must
// stay first in the hierarchy. With fewer than two levels above `o` the answer is false.
bool BelongsToPlayer(const rl::GameObject& o) {
  const rl::Transform* parent = o.transform().parent();
  const rl::Transform* grand = parent ? parent->parent() : nullptr;
  if (!grand || grand->childCount() == 0) return false;
  return grand->children().front()->gameObject().CompareTag(tags::Player);
}

// Returns -1 when nothing lies within `length`; test for d >= 0 before comparing, since 0 is a
// valid distance.
float GroundDistance(rl::Scene& scene, const glm::vec3& from, float length) {
  const auto hit = rl::Physics::Of(scene).Raycast(from, {0, -1, 0}, length, kGroundMask);
  return hit ? hit->distance : -1.0f;
}

void air_time::Awake() {
  x1 = scene().FindWithTag(tags::x1);
  x2 = scene().FindWithTag(tags::x2);
  x3 = scene().FindWithTag(tags::x3);
  airtimex = scene().FindWithTag(tags::airtimex);
  bigair = scene().FindWithTag(tags::bigair);
}

void air_time::Start() {
  TransitionSound = scene().Find(names::TransitionSound);
  for (rl::GameObject* badge : {x1, x2, x3, airtimex, bigair}) EnableImage(badge);
  veko = true;
  canvas = scene().Find(names::Canvas);
  Player = BelongsToPlayer(gameObject());
  if (oyunici* race = RaceManagerOn(canvas)) race_fields::airTimeCounter(*race) = 0;
}

void air_time::OnCollisionEnter(const rl::Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(tags::zorvant)) return;
  carAir = false;
  veko = veko2 = veko3 = true;
}

void air_time::OnCollisionExit(const rl::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag(tags::zorvant)) carAir = true;
}

void air_time::LateUpdate() {
  if (!Player) return;
  const float d = GroundDistance(scene(), transform().position(), kRayLength);
  // With no ground in reach, `carAir` keeps its last value and the clock neither advances nor
  // ends.
  if (d >= 0) carAir = d > kAirborne;
  // Until the label is found, Measure() is not called, so the clock stands still and no new tier
  // is set.
  if (!airtime) {
    if (rl::GameObject* label = scene().FindWithTag(tags::air_time)) airtime = label->GetComponent<rl::Text>();
  } else if (d >= 0) {
    Measure(d);
  }
  Rewards();
}

void air_time::Measure(float d) {
  if (d > kFlying) {
    // Off the ground again: a bekle() still waiting would zero the clock in mid-flight. Stopped in
    // time, it leaves the clock to run on, so a landing at 0.8 s followed by a bounce 0.3 s later
    // resumes from 0.8 s. Setting `once` lets the next landing be handled.
    if (bekleStarted_) {
      StopCoroutine(bitir);
      once = true;
    }
    // Needed to see the crossing: a step from 0.24 to 0.26 counts, the following one from 0.26 to
    // 0.268 does not.
    const float before = time;
    time += rl::Time::deltaTime();
    // One jump per flight: only the first frame inside the window counts, so fast frame rates (several
    // frames inside it) do not count a jump twice.
    if (time > kJumpFrom && time < kJumpTo && before <= kJumpFrom) {
      if (oyunici* race = RaceManagerOn(canvas)) race_fields::airTimeCounter(*race) += 1;
    }
    // The rising order matters: at 1.5 s the first two tests pass and the later one wins, giving
    // tier 2.
    if (time > kTier1) degisken = 1;
    if (time > kTier2) degisken = 2;
    if (time > kTier3) degisken = 3;
    return;
  }
  // The landing is handled once; further frames on the ground leave here.
  if (!once) return;
  // Landed: the label shows this flight's time until `bekle` clears it.
  if (time > kTier1) vehicle_rumble::Strong(); // a hard landing after a rewarded flight
  // Rewards() then sees a change to 0 and records it without paying, so tier 1 of the next flight
  // is a change again.
  degisken = 0;
  bitir = StartCoroutine(bekle());
  bekleStarted_ = true;
  once = false;
  safe::SetText(airtime, FlightText(time));
}

void air_time::Rewards() {
  if (degisken == temp_degisken) return;
  oyunici* race = RaceManagerOn(canvas);
  // Leaving here keeps `temp_degisken` as it was, so the tier can still be paid if the obstacle
  // goes while the two differ.
  if (!race || race_fields::olme(*race) || race_fields::benzindip(*race)) return;
  if (prefs::GetInt(prefs::keys::BonusMap) == 0) return; // no air-time coins in the tutorial
  temp_degisken = degisken;
  PayTier();
}

void air_time::PayTier() {
  // Not tested for null because Rewards() has just done so; call this only from there.
  oyunici& race = *RaceManagerOn(canvas);
  // Payments add up: a flight seen in all three tiers with every flag set brings 25 + 50 + 75 =
  // 150.
  switch (degisken) {
    case 1:
      if (!veko) return;
      race_fields::award(race) += 25;
      safe::SetActive(x2, false);
      safe::SetActive(x1, true);
      if (auto* s = safe::SourceOf(TransitionSound)) s->Play();
      Badge(airtimex, static_cast<float>(rl::Random::Range(-35, 35)), kBadgeScale);
      veko = false;
      break;
    case 2:
      if (!veko2) return;
      race_fields::award(race) += 50;
      safe::SetActive(x2, true);
      safe::SetActive(x1, false);
      veko2 = false;
      break;
    case 3:
      if (!veko3) return;
      race_fields::award(race) += 75;
      if (auto* s = safe::SourceOf(TransitionSound)) s->Play();
      Badge(bigair, static_cast<float>(rl::Random::Range(-35, 35)), kBadgeScale);
      // `bigair` takes the place of the smaller badge, which turns and shrinks away.
      Badge(airtimex, -150, 0);
      veko3 = false;
      break;
    default:
      break;
  }
}

rl::Task air_time::bekle() {
  co_await rl::WaitForSeconds(0.5f);
  safe::SetText(airtime, "");
  // Only here does the flight end for good; the next lift-off counts from 0.
  time = 0;
  Badge(airtimex, -150, 0);
  Badge(bigair, 150, 0);
}

// Objects looked up by tag or name may be absent from a scene, so their fields are bound as
// allowing null.
void air_time::Bind(rl::Binder<air_time>& b) {
  b.classField("carAir", &air_time::carAir)
      .field("Player", &air_time::Player)
      .field("canvas", &air_time::canvas, rl::Null::Allowed)
      .field("airtime", &air_time::airtime, rl::Null::Allowed)
      .field("time", &air_time::time)
      .field("degisken", &air_time::degisken)
      .field("temp_degisken", &air_time::temp_degisken)
      .field("veko", &air_time::veko)
      .field("veko2", &air_time::veko2)
      .field("veko3", &air_time::veko3)
      .field("once", &air_time::once)
      .field("x1", &air_time::x1, rl::Null::Allowed)
      .field("x2", &air_time::x2, rl::Null::Allowed)
      .field("x3", &air_time::x3, rl::Null::Allowed)
      .field("airtimex", &air_time::airtimex, rl::Null::Allowed)
      .field("bigair", &air_time::bigair, rl::Null::Allowed)
      .field("TransitionSound", &air_time::TransitionSound, rl::Null::Allowed)
      .handler("bekle", &air_time::bekle);
}
