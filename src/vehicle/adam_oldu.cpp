#include "vehicle/adam_oldu.h"

#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici.h"

namespace {

void Collect(rl::Transform& t, std::vector<rl::Transform*>& out) {
  for (rl::Transform* c : t.children()) {
    out.push_back(c);
    Collect(*c, out);
  }
}

} // namespace

void adam_oldu::Start() {
  canvas = scene().Find(names::Canvas);
  dead = false;
  if (!gameObject().CompareTag(tags::karakter_Arac)) {
    // A computer car's driver: one of the looks under the first child, never the last one.
    if (rl::Transform* looks = transform().childCount() > 0 ? transform().GetChild(0) : nullptr) {
      const int pick = rl::Random::Range(0, looks->childCount() - 1);
      if (rl::Transform* t = pick < looks->childCount() ? looks->GetChild(pick) : nullptr)
        t->gameObject().SetActive(true);
    }
  }
  RecordSeat();
}

void adam_oldu::RecordSeat() {
  seat_.clear();
  if (!adam2) return;
  std::vector<rl::Transform*> parts;
  Collect(adam2->transform(), parts);
  for (rl::Transform* t : parts) seat_.push_back({t, t->localPosition(), t->localRotation()});
}

void adam_oldu::Update() {
  if (dead) {
    Release();
    dead = false;
  }
  oyunici* race = RaceManagerOn(canvas);
  const bool driverDead = race && race_fields::olme(*race);
  if (!driverDead && adam2 && !adam2->transform().parent()) TakeBack();
}

void adam_oldu::Release() {
  if (partileeeee) {
    if (auto* ps = partileeeee->GetComponent<rl::ParticleSystem>()) ps->Play();
  }
  if (adam_son) adam_son->SetActive(false);
  if (!adam2) return;
  // The driver flies on with the vehicle's speed, then falls and tumbles on its own.
  const rl::Rigidbody* vehicle = gameObject().GetComponentInParent<rl::Rigidbody>();
  const glm::vec3 v = vehicle ? vehicle->velocity() : glm::vec3(0.0f);
  adam2->transform().SetParent(nullptr, true);
  // Drawn in front of the vehicle it fell from: a driver thrown out under an upturned cab stays in view.
  adam2->transform().SetPosition(adam2->transform().position() - glm::vec3(0, 0, kLooseDepth));
  adam2->SetActive(true);
  for (rl::Rigidbody* part : adam2->GetComponentsInChildren<rl::Rigidbody>()) part->SetVelocity(v);
}

void adam_oldu::TakeBack() {
  adam2->transform().SetParent(&transform(), true);
  if (adam_son) {
    adam2->transform().SetPositionAndRotation(adam_son->transform().position(), adam_son->transform().rotation());
  }
  // Every limb back into its seated pose; then "root" onto the seated model's follow point.
  for (const Pose& p : seat_) {
    p.t->SetLocalPosition(p.position);
    p.t->SetLocalRotation(p.rotation);
  }
  for (rl::Rigidbody* part : adam2->GetComponentsInChildren<rl::Rigidbody>(true)) {
    part->SetVelocity(glm::vec3(0.0f));
    part->SetAngularVelocity(glm::vec3(0.0f));
  }
  rl::Transform* root = adam2->transform().Find("root");
  rl::Transform* seatedRoot = adam_son ? adam_son->transform().Find("root") : nullptr;
  if (root && seatedRoot) root->SetPositionAndRotation(seatedRoot->position(), seatedRoot->rotation());
}

void adam_oldu::Bind(rl::Binder<adam_oldu>& b) {
  b.field("canvas", &adam_oldu::canvas, rl::Null::Allowed)
      .field("adam_son", &adam_oldu::adam_son)
      .field("adam2", &adam_oldu::adam2)
      .field("adam3", &adam_oldu::adam3)
      .field("partileeeee", &adam_oldu::partileeeee, rl::Null::Allowed)
      .field("dead", &adam_oldu::dead);
}
