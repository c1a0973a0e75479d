/*
 * Places a coin and pays it out: Update holds it at the start point's depth and lets the magnet
 * pull it, while a repeating ray sets its height above terrain. A touch pays once, guarded by
 * girdi, and hides the coin; enabling it again re-arms it. Race state is reached through the
 * canvas looked up in OnEnable.
 */
#include "world/pickups/coin.h"

#include "platform/mathf.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "world/pickups/pickup_rules.h"
#include "world/race_link.h"
#include "world/world_names.h"

namespace {

void PlayAnimation(const rl::Transform* t) {
  if (!t) return;
  if (auto* a = t->gameObject().GetComponent<rl::Animation>()) a->Play();
}

} // namespace

void coin::Start() { InvokeRepeating("CoinRaycast", 2, 3); }

void coin::OnEnable() {
  Canvas = scene().Find(world_names::kCanvas);
  girdi = true;
}

void coin::Update() {
  glm::vec3 p = transform().position();
  if (const rl::GameObject* start = race_link::StartPoint(Canvas)) {
    const float z = start->transform().position().z;
    // Written only on a difference, so a coin already at that depth isn't moved every frame.
    if (p.z != z) {
      p.z = z;
      transform().SetPosition(p);
    }
  }
  const rl::GameObject* player = race_link::Player(Canvas);
  if (!player) return;
  goldToCarDistance = glm::distance(p, player->transform().position());
  if (goldToCarDistance < pickups::kMagnetRange && race_link::MagnetOn(Canvas)) Magnet(*player);
}

void coin::Magnet(const rl::GameObject& player) {
  const auto* body = player.GetComponent<rl::Rigidbody>();
  // The share of the gap closed this frame grows with the vehicle's x velocity: 20 m/s over 0.02 s
  // gives 0.4, and from 50 m/s the coin lands on the target at once.
  const float t = rl::Clamp01(rl::Time::deltaTime() * (body ? body->velocity().x : 0.0f));
  if (t <= 0) return; // standing still or rolling back pulls nothing
  const rl::Transform& v = player.transform();
  const glm::vec3 target = v.childCount() > 0 ? v.GetChild(0)->position() : v.position();
  const glm::vec3 p = transform().position();
  transform().SetPosition(p + (target - p) * t);
}

void coin::CoinRaycast() {
  const glm::vec3 p = transform().position();
  const auto hit = rl::Physics::Of(scene()).Raycast(p, {0, -1, 0});
  // With no hit, or something other than terrain first below, the coin keeps its height until a
  // later cast.
  if (!hit || !hit->gameObject || hit->gameObject->layer() != world_names::kTerrainLayer) return;
  transform().SetPosition({p.x, hit->point.y + pickups::kCoinLift, p.z});
  if (auto* body = GetComponent<rl::Rigidbody>()) body->SetFreezeRotation(true);
}

void coin::OnTriggerEnter(rl::Collider& other) {
  if (!pickups::CoinAccepts(other.gameObject().layer()) || !girdi) return;
  // Cleared before paying, so a second vehicle part touching the coin can't collect it again.
  girdi = false;
  // A value that doesn't count adds nothing, yet the coin still plays its effects and disappears.
  if (pickups::CountsAsCoin(whatCoin)) race_link::AddCoins(Canvas, whatCoin);
  if (const rl::Text* label = race_link::CoinLabel(Canvas)) PlayAnimation(label->transform().parent());
  if (rl::GameObject* effect = race_link::CoinEffect(Canvas)) {
    scene().Instantiate(*effect, transform().position(), glm::identity<glm::quat>());
    if (effect->transform().childCount() > 0) PlayAnimation(effect->transform().GetChild(0));
  }
  gameObject().SetActive(false);
  race_link::PlayCoinSound(Canvas);
}

void coin::Bind(rl::Binder<coin>& b) {
  b.field("Canvas", &coin::Canvas)
      .field("whatCoin", &coin::whatCoin)
      .field("goldToCarDistance", &coin::goldToCarDistance)
      .field("girdi", &coin::girdi)
      .handler("CoinRaycast", &coin::CoinRaycast);
}
