// Pickups along the race track: the fuel can (a template the vehicles copy, and the cans on the track)
// and the sparkle copied where a coin is taken.
#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "world/cleanup/DestroyScript.h"
#include "world/pickups/benzin.h"

namespace race_build {

namespace {
constexpr float kCanReach = 7; // metres above the can its trigger reaches
} // namespace

/// The fuel can copied by vehicles running low. It stays active so vehicles can find it by tag, parked far
/// below the world where its ground ray finds nothing.
rl::GameObject& BuildFuelCan(rl::Scene& s, const std::string& name, const glm::vec3& at) {
  rl::GameObject& can = s.CreateObject(name);
  can.SetTag(tags::benzin);
  can.SetLayer(layers::kPickup);
  can.transform().SetPosition(at);
  auto& rb = can.AddComponent<rl::Rigidbody>();
  rb.SetKinematic(true);
  rb.SetUseGravity(false);
  // The trigger reaches well above the can: a can that comes to rest just past a jump's lip is still
  // taken by a vehicle flying over it, rather than ending the run on an empty tank.
  auto& column = can.AddComponent<rl::PolygonCollider>();
  column.SetPoints({{-0.55f, -0.65f}, {0.55f, -0.65f}, {0.55f, kCanReach}, {-0.55f, kCanReach}});
  column.SetTrigger(true);
  can.AddComponent<benzin>();
  auto& body = can.AddComponent<rl::ShapeRenderer>();
  body.SetRoundedBox({0.8f, 1.0f}, 0.12f);
  body.color = {0.86f, 0.14f, 0.10f, 1};
  body.colorBottom = {0.62f, 0.08f, 0.06f, 1};
  rl::GameObject& cap = s.CreateObject("Cap", &can.transform());
  cap.transform().SetLocalPosition({0.22f, 0.56f, -0.01f});
  auto& capShape = cap.AddComponent<rl::ShapeRenderer>();
  capShape.SetRoundedBox({0.22f, 0.16f}, 0.05f);
  capShape.color = {0.95f, 0.8f, 0.2f, 1};
  rl::GameObject& handle = s.CreateObject("Handle", &can.transform());
  handle.transform().SetLocalPosition({-0.12f, 0.56f, -0.01f});
  auto& handleShape = handle.AddComponent<rl::ShapeRenderer>();
  handleShape.SetRoundedBox({0.34f, 0.1f}, 0.04f);
  handleShape.color = {0.5f, 0.06f, 0.05f, 1};
  rl::GameObject& mark = s.CreateObject("Mark", &can.transform());
  mark.transform().SetLocalPosition({0, -0.02f, -0.01f});
  auto& markShape = mark.AddComponent<rl::ShapeRenderer>();
  markShape.kind = rl::ShapeKind::Text;
  markShape.text = "F";
  markShape.textSize = 0.5f;
  markShape.color = {1, 0.92f, 0.75f, 1};
  return can;
}

void BuildPickups(rl::Scene& s, const RaceBuild&) {
  oyunici& race = ScreenOf(s).race;
  // Fuel cans come from the vehicles running low; the tutorial's one can is part of its course.
  // Coin pickup effect: a sparkle copied where a coin is taken. The template waits under an inactive
  // holder, so only its copies run: each one's star shrinks away and DestroyScript then removes the copy.
  rl::GameObject& templates = s.CreateObject("EffectTemplates");
  templates.SetActive(false);
  rl::GameObject& sparkle = s.CreateObject("CoinSpawnEffect", &templates.transform());
  sparkle.transform().SetPosition({-10000, -5000, 0});
  auto& ps = sparkle.AddComponent<rl::ParticleSystem>();
  ps.startSize = 0.25f;
  ps.startSpeed = 3;
  ps.startColor = {1, 0.85f, 0.2f, 1};
  ps.startLifetime = 0.5f;
  ps.emissionRate = 0;
  ps.burstOnPlay = 14;
  ps.spreadDegrees = 180;
  ps.loop = false;
  sparkle.AddComponent<DestroyScript>().coin = "coin";
  rl::GameObject& star = s.CreateObject("Star", &sparkle.transform());
  star.transform().SetLocalPosition({0, 0, -0.05f});
  auto& starShape = star.AddComponent<rl::ShapeRenderer>();
  starShape.SetCircle(0.45f);
  starShape.color = {1, 0.93f, 0.45f, 0.9f};
  kit::AddAnimation(star, "shrink", 0.6f, true);
  race.coinSpawnObject = &sparkle;
}

} // namespace race_build
