/*
 * Takes over the drawn point's position but not its rotation; an empty list or null entry leaves
 * the object in place.
 */
#include "world/cleanup/rastgele.h"

#include "platform/random.h"

void rastgele::OnEnable() {
  if (point.empty()) return;
  const rl::GameObject* at = point[static_cast<size_t>(rl::Random::Range(0, static_cast<int>(point.size())))];
  if (at) transform().SetPosition(at->transform().position());
}

void rastgele::Bind(rl::Binder<rastgele>& b) { b.field("point", &rastgele::point); }
