#include "world/pickups/particle_ekle.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "world/pickups/pickup_rules.h"
#include "world/race_link.h"
#include "world/world_names.h"

namespace {

/// The gem count shown on `label`; text that is not a decimal integer counts as 0.
int ReadCount(const rl::Text& label) {
  const std::string& s = label.text();
  int n = 0;
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (err == std::errc() && end == s.data() + s.size()) return n;
  rl::LogOnce("gem-label", "particle_ekle: the gem label reads '" + s + "', not a whole number; counting from 0.");
  return 0;
}

} // namespace

void particle_ekle::OnEnable() {
  Canvas = scene().Find(world_names::kCanvas);
  girdi = true;
}

void particle_ekle::LateUpdate() {
  const glm::vec3 p = transform().position();
  if (rest_.Holds(p)) return; // the same ray would find the same ground
  const auto hit = rl::Physics::Of(scene()).Raycast(p, {0, -1, 0});
  if (!hit || !hit->gameObject || hit->gameObject->layer() != world_names::kTerrainLayer) {
    rest_.Forget();
    return;
  }
  const float y = hit->point.y + pickups::kGemLift;
  // Only a real change is written: every write moves the gem's trigger in the physics world.
  if (std::abs(y - p.y) > 1e-4f) transform().SetPosition({p.x, y, p.z});
  rest_.Remember(transform().position(), *hit->gameObject);
}

void particle_ekle::OnTriggerEnter(rl::Collider& other) {
  if (!pickups::GemAccepts(other.gameObject().layer()) || !girdi) return;
  girdi = false;
  const rl::GameObject* panel = race_link::GemPanel(Canvas);
  if (panel && panel->transform().childCount() > 1) {
    if (auto* label = panel->transform().GetChild(1)->gameObject().GetComponent<rl::Text>()) {
      const int n = ReadCount(*label);
      label->SetText(std::to_string(n == INT_MAX ? n : n + 1));
    }
  }
  race_link::PlayCoinSound(Canvas);
  gameObject().SetActive(false);
}

void particle_ekle::Bind(rl::Binder<particle_ekle>& b) {
  b.field("Canvas", &particle_ekle::Canvas).field("girdi", &particle_ekle::girdi);
}
