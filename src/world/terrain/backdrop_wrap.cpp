/*
 * Settles on a target once, then on every late update takes x and y from it and keeps the layer's
 * own z.
 */
#include "world/terrain/backdrop_wrap.h"

#include <cmath>

#include "platform/scene.h"
#include "world/world_names.h"

void BackdropWrap::Start() {
  if (target) return;
  target = scene().Find(world_names::kMainCamera);
  if (!target) target = scene().Find(world_names::kCarFollowCollider);
}

void BackdropWrap::LateUpdate() {
  if (!target) return;
  const glm::vec3 t = target->transform().position();
  if (!std::isfinite(t.x) || !std::isfinite(t.y)) return;
  // Nearest whole period: with period 40 and target x 130, 3.25 rounds to 3 and the layer goes to
  // 120, so it stays within half a period of the target.
  const float x = period > 0 ? period * std::round(t.x / period) : t.x;
  const glm::vec3 p = transform().position();
  if (p.x != x || p.y != t.y) transform().SetPosition({x, t.y, p.z});
}

void BackdropWrap::Bind(rl::Binder<BackdropWrap>& b) {
  b.field("target", &BackdropWrap::target).field("period", &BackdropWrap::period);
}
