#include "world/hazards/body_cracked.h"

#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici.h"

namespace {
constexpr char kBillet[] = "BilletObject";
constexpr char kCar[] = "CarObject";
constexpr char kWood[] = "WoodObject";
constexpr char kBox[] = "BoxObject";

bool GroundLayer(int layer) {
  return layer == layers::kTerrain || layer == layers::kCreepSolid || layer == layers::kSolid;
}
void PlaySound(rl::GameObject* o) {
  if (auto* s = safe::SourceOf(o)) s->Play();
}
} // namespace

void BodyCracked::Start() {
  _boxCrackedSound = scene().Find(names::BoxCrackedSound);
  _woodSound = scene().Find(names::WoodSound);
  canvas = scene().Find(names::Canvas);
}

void BodyCracked::Update() {
  if (_WhatObject != kBillet) return;
  oyunici* race = RaceManagerOn(canvas);
  rl::GameObject* player = race ? race_fields::player(*race) : nullptr;
  if (!player) return;
  _billetToCarDistance = glm::length(transform().position() - player->transform().position());
  if (_billetToCarDistance < kBilletReach) {
    if (auto* body = GetComponent<rl::Rigidbody>()) body->SetKinematic(false);
  }
}

void BodyCracked::SpawnPieces(bool playBurst) {
  const glm::vec3 at = transform().position();
  const glm::quat rot = transform().rotation();
  // Beside the broken object, so they go with whatever clears it: a box's pieces with its terrain piece
  // when that piece is laid again further on, instead of falling for ever where the ground has gone.
  rl::Transform* holder = transform().parent();
  for (rl::GameObject* piece : SpawnBody) {
    if (!piece) continue;
    rl::GameObject& copy = scene().Instantiate(*piece, at, rot, holder);
    copy.SetActive(true);
    // The burst plays on the copy: the template itself stays hidden.
    if (!playBurst) continue;
    for (auto* ps : copy.GetComponentsInChildren<rl::ParticleSystem>()) ps->Play();
  }
}

void BodyCracked::OnTriggerEnter(rl::Collider& other) {
  if (_WhatObject != kCar || broken_ || !GroundLayer(other.gameObject().layer())) return;
  broken_ = true;
  SpawnPieces(false);
  for (rl::GameObject* part : crackedBody) {
    if (part) scene().Destroy(*part);
  }
}

void BodyCracked::OnCollisionEnter(const rl::Collision& c) {
  if (!c.gameObject) return;
  const int layer = c.gameObject->layer();
  if (_WhatObject == kWood && layer == layers::kDriver) {
    PlaySound(_woodSound);
  } else if (_WhatObject == kBox && layer == layers::kVehicle && !broken_) {
    // Breaks once for each intact part it lists: a box without parts stands.
    for (size_t i = 0; i < crackedBody.size(); ++i) {
      PlaySound(_boxCrackedSound);
      SpawnPieces(true);
      scene().Destroy(gameObject());
      broken_ = true;
    }
  }
}

void BodyCracked::Bind(rl::Binder<BodyCracked>& b) {
  b.field("_WhatObject", &BodyCracked::_WhatObject)
      .field("_woodSound", &BodyCracked::_woodSound, rl::Null::Allowed)
      .field("_boxCrackedSound", &BodyCracked::_boxCrackedSound, rl::Null::Allowed)
      .field("_billetToCarDistance", &BodyCracked::_billetToCarDistance)
      .field("SpawnBody", &BodyCracked::SpawnBody)
      .field("crackedBody", &BodyCracked::crackedBody)
      .field("canvas", &BodyCracked::canvas, rl::Null::Allowed);
}
