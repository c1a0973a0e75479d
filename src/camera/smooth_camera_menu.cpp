/*
 * Moves the menu camera a fraction of the remaining way toward a chosen waypoint each frame, then
 * turns it to face spawnPos. The waypoint depends on whether mouse button 0 is down, and an active
 * stage panel skips both steps.
 */
#include "camera/smooth_camera_menu.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace {
// Gives null for an index outside the list, so an empty list or a bad cameraPositionIdicator is
// harmless to callers.
rl::GameObject* At(const std::vector<rl::GameObject*>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}
} // namespace

void SmoothCameraMenu::Start() {
  if (rl::GameObject* rest = At(cameraWaypoints, 0)) transform().SetPosition(rest->transform().position());
}

void SmoothCameraMenu::Update() {
  if (_stagePanel && _stagePanel->activeInHierarchy()) return;
  const bool held = rl::Input::GetMouseButton(0);
  rl::GameObject* target = At(cameraWaypoints, held ? cameraPositionIdicator : 0);
  if (!target) target = At(cameraWaypoints, 0);
  const float extra = held ? 0.07f : 0.3f;
  if (target) {
    const glm::vec3 from = transform().position();
    // The clamp stops a long frame from overshooting. At lerpSpeed 1 and 60 Hz, the rate is
    // 1.07/60 held and 1.3/60 released.
    const float rate = std::clamp(rl::Time::smoothDeltaTime() * (lerpSpeed + extra), 0.0f, 1.0f);
    transform().SetPosition(from + (target->transform().position() - from) * rate);
  }
  if (!spawnPos) return;
  // Read after the move, so the aim matches the new position.
  const glm::vec3 look = spawnPos->transform().position() - transform().position();
  // Normalizing a near-zero vector would give NaN.
  if (glm::length(look) < 1e-5f) return;
  // The camera looks along its +z axis, y up.
  transform().SetRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
}

void SmoothCameraMenu::Bind(rl::Binder<SmoothCameraMenu>& b) {
  b.field("cameraWaypoints", &SmoothCameraMenu::cameraWaypoints)
      .field("cameraPositionIdicator", &SmoothCameraMenu::cameraPositionIdicator)
      .field("lerpSpeed", &SmoothCameraMenu::lerpSpeed)
      .field("spawnPos", &SmoothCameraMenu::spawnPos)
      .field("_stagePanel", &SmoothCameraMenu::_stagePanel);
}
