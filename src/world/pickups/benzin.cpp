#include "world/pickups/benzin.h"

#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/oyunici.h"
#include "vehicle/truckk_yeni.h"

namespace {

constexpr float kRayLength = 1000;
constexpr float kLift = 0.5f;
bool IsVehicleLayer(int layer) {
  return layer == layers::kVehicle || layer == layers::kDriver || layer == layers::kVehiclePart;
}

} // namespace

void benzin::Start() {
  Canvas = scene().Find(names::Canvas);
  gameOver = false;
}

void benzin::LateUpdate() {
  const glm::vec3 p = transform().position();
  if (rest_.Holds(p)) return; // the same ray would find the same ground
  const auto hit = rl::Physics::Of(scene()).Raycast(p, glm::vec3(0, -1, 0), kRayLength);
  const int layer = hit && hit->gameObject ? hit->gameObject->layer() : layers::kDefault;
  if (layer == layers::kDefault || IsVehicleLayer(layer)) {
    rest_.Forget();
    return;
  }
  // A can above this surface creeps forward until it is off it. Only a real change is written: every
  // write moves the can's trigger in the physics world.
  const glm::vec3 rest{layer == layers::kCreepSolid ? p.x + 2 : p.x, hit->point.y + kLift, p.z};
  if (glm::any(glm::greaterThan(glm::abs(rest - p), glm::vec3(1e-4f)))) transform().SetPosition(rest);
  if (layer != layers::kCreepSolid) rest_.Remember(transform().position(), *hit->gameObject);
}

void benzin::OnTriggerEnter(rl::Collider& other) {
  rl::GameObject& part = other.gameObject();
  if (!IsVehicleLayer(part.layer()) || gameOver) return;
  const rl::Transform* parent = part.transform().parent();
  const bool playerPart = part.CompareTag(tags::Player) || (parent && parent->gameObject().CompareTag(tags::Player));
  if (!playerPart) return;

  oyunici* race = RaceManagerOn(Canvas);
  truckk_yeni* v = part.GetComponentInParent<truckk_yeni>();
  rl::GameObject* player = race ? race_fields::player(*race) : nullptr;
  if (!v && player) v = player->GetComponent<truckk_yeni>();
  if (v) {
    v->Benzin = 100;
    if (v->benzin_ses) {
      if (auto* s = v->benzin_ses->GetComponent<rl::AudioSource>()) s->Play();
    }
  }
  gameObject().SetActive(false);
  gameOver = true;

  // Tutorial: the can of the brake-and-fuel step hands over to the four-wheel-drive step.
  rl::GameObject* gas = race ? race_fields::gas_ust(*race) : nullptr;
  if (race && race_fields::tutorialcounter(*race) == 3 && gas && !gas->activeSelf()) {
    if (v && v->physicMaterial) v->physicMaterial->SetDynamicFriction(v->dynamicFrictionValue / 35);
    gas->SetActive(true);
    ++race_fields::tutorialcounter(*race);
  }
}

void benzin::Bind(rl::Binder<benzin>& b) {
  b.field("Canvas", &benzin::Canvas, rl::Null::Allowed).classField("gameOver", &benzin::gameOver);
}
