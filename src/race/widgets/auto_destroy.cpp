/*
 * At Start, asks the scene to remove its own object after the lifetime, if the object's name marks
 * it as a copy.
 */
#include "race/widgets/auto_destroy.h"

#include <string>
#include <string_view>

#include "platform/scene.h"

namespace {
bool EndsWith(const std::string& s, std::string_view tail) {
  // The size test comes first: for a shorter name the subtraction would wrap and compare would
  // throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

void AutoDestroy::Start() {
  if (EndsWith(gameObject().name(), "(Clone)")) scene().Destroy(gameObject(), lifetime);
}
void AutoDestroy::Bind(rl::Binder<AutoDestroy>& b) { b.field("lifetime", &AutoDestroy::lifetime); }
