#include "content/vehicles/stunt_parts.h"

#include <string>

#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/air_time.h"
#include "vehicle/ground_contact.h"
#include "vehicle/olme.h"
#include "vehicle/sase_vur.h"
#include "vehicle/truckk_yeni.h"

namespace {

// The probe sits this far above the bottom of the rear tyre, so a vehicle standing on its wheels reads
// below air_time's 0.5 m and one whose wheels hang clear of the ground reads above 0.9 m.
constexpr float kProbeHeight = 0.3f;

// Wheel dust by stage: village earth, desert sand, hill dirt, snow spray, city grit; see-through.
constexpr rl::Color kDust[5] = {{0.72f, 0.6f, 0.42f, 0.5f},
                                {0.88f, 0.76f, 0.54f, 0.5f},
                                {0.6f, 0.52f, 0.4f, 0.5f},
                                {0.95f, 0.97f, 1.0f, 0.6f},
                                {0.62f, 0.62f, 0.6f, 0.45f}};

rl::GameObject& Child(rl::Scene& s, rl::Transform& parent, const std::string& name, glm::vec3 at, int layer) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.SetLayer(layer);
  o.transform().SetLocalPosition(at);
  return o;
}

rl::ParticleSystem& Particles(rl::GameObject& o, rl::Color c, float size, float speed, float life, int max) {
  auto& ps = o.AddComponent<rl::ParticleSystem>();
  ps.startColor = c;
  ps.startSize = size;
  ps.startSpeed = speed;
  ps.startLifetime = life;
  ps.maxParticles = max;
  return ps;
}

float RearRadius(const truckk_yeni& v) {
  if (v.Wheels.empty()) return 0.5f;
  auto* c = v.Wheels.front()->gameObject().GetComponent<rl::CircleCollider>();
  return c ? c->radius : 0.5f;
}

void Dust(rl::Scene& s, rl::GameObject& root, truckk_yeni& v, air_time& air) {
  for (size_t i = 0; i < v.Wheels.size() && i < 4; ++i) {
    rl::GameObject& wheel = v.Wheels[i]->gameObject();
    rl::GameObject& toz = Child(s, root.transform(), "toz" + std::to_string(i + 1), {}, layers::kVehicle);
    auto& ps = Particles(toz, kDust[0], 0.3f, 0.6f, 0.5f, 200);
    ps.spreadDegrees = 50;
    ps.gravityModifier = -0.05f;
    ps.endSize = 0.9f;
    toz.SetActive(false);
    auto& g = wheel.AddComponent<IsGround>();
    g.tozlar = &toz;
    g.vehicleAir = &air;
    // Puffs a spinning wheel grows to about half a metre, in the colour of each stage's ground.
    g.startSize = 0.8f;
    g.level1 = kDust[0];
    g.level2 = kDust[1];
    g.level3 = kDust[2];
    g.level4 = kDust[3];
    g.level5 = kDust[4];
  }
}

void Driver(rl::Scene& s, adam_oldu& holder) {
  rl::GameObject& burst = Child(s, holder.transform(), "partileeeee", {0, 1, 0}, layers::kDriver);
  auto& ps = Particles(burst, {1, 0.85f, 0.3f, 1}, 0.2f, 5, 0.6f, 40);
  ps.playOnAwake = false;
  ps.loop = false;
  ps.emissionRate = 0;
  ps.burstOnPlay = 30;
  ps.spreadDegrees = 180;
  ps.endSize = 0;
  holder.partileeeee = &burst;
  if (!holder.adam_son) return;
  for (rl::Collider* c : holder.adam_son->GetComponentsInChildren<rl::Collider>(true)) {
    if (!c->isTrigger() || c->gameObject().name() != "head") continue;
    auto& head = c->gameObject().AddComponent<olme>();
    head.karakter_kod = &holder.gameObject();
    head._neckCracedSound = {rl::GetClip("crash")};
    c->gameObject().AddComponent<rl::AudioSource>().SetEnabled(false);
  }
}

} // namespace

void AttachStuntParts(rl::Scene& scene, rl::GameObject& root) {
  auto* v = root.GetComponent<truckk_yeni>();
  rl::Transform* chassisT = root.transform().childCount() > 0 ? root.transform().GetChild(0) : nullptr;
  // Once per vehicle: a second set would double every reward and sound.
  if (!v || !chassisT || root.GetComponentInChildren<air_time>(true)) return;
  rl::GameObject& chassis = chassisT->gameObject();

  const float r = RearRadius(*v);
  auto& air = Child(scene, *chassisT, "air_time", {0, kProbeHeight - r, 0}, layers::kVehicle).AddComponent<air_time>();
  Dust(scene, root, *v, air);

  auto& hull = chassis.AddComponent<saseVur>();
  hull.clip = {rl::GetClip("crash")};
  chassis.AddComponent<rl::AudioSource>().volume = 0.7f;
  // In front of the water and the near wheels, thrown up and back over the surface.
  rl::GameObject& splash = Child(scene, *chassisT, "splash", {0, -r * 0.5f, -0.7f}, layers::kVehicle);
  splash.transform().SetLocalEulerAngles({0, 0, 20});
  auto& drops = Particles(splash, {0.85f, 0.95f, 1, 0.9f}, 0.32f, 5.5f, 0.8f, 120);
  drops.emissionRate = 110;
  drops.spreadDegrees = 35;
  drops.gravityModifier = 0.8f;
  drops.endSize = 0.12f;
  splash.SetActive(false);
  hull._waterParticle = &splash;

  if (auto* holder = root.GetComponentInChildren<adam_oldu>(true)) Driver(scene, *holder);
}
