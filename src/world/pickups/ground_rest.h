#pragma once
// Where a pickup last came to rest on the ground, so its ground ray can be skipped while nothing that
// decides the ray has moved: neither the pickup nor the object its ray found. A piece placed anew moves
// its pickups with it, and a dropped can's ground carried away moves that ground, so either case casts.
// Code moves reach the physics world at its next step, so a rest counts only once a ray cast after a
// later step has found the same: until then the pickup keeps casting.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace pickups {

class GroundRest {
public:
  /// True while the pickup stands where it came to rest and its ground has neither moved nor gone.
  [[nodiscard]] bool Holds(const glm::vec3& at) const { return settled_ && Same(at, ground_.get()); }
  /// After a cast that found `ground` and left the pickup at `at`.
  void Remember(const glm::vec3& at, rl::GameObject& ground) {
    const double step = rl::Time::fixedTime();
    if (Same(at, &ground)) {
      settled_ = settled_ || step > seenAt_;
      return;
    }
    at_ = at;
    ground_.reset(&ground);
    groundAt_ = ground.transform().position();
    groundTurn_ = ground.transform().rotation();
    seenAt_ = step;
    settled_ = false;
  }
  void Forget() {
    ground_.reset();
    settled_ = false;
  }

private:
  [[nodiscard]] bool Same(const glm::vec3& at, const rl::GameObject* g) const {
    return g && g == ground_.get() && g->activeInHierarchy() && at == at_ && g->transform().position() == groundAt_ &&
           g->transform().rotation() == groundTurn_;
  }
  glm::vec3 at_{0.0f};
  rl::Ref<rl::GameObject> ground_;
  glm::vec3 groundAt_{0.0f};
  glm::quat groundTurn_{1, 0, 0, 0};
  double seenAt_ = 0; // the physics step time when this rest was first seen
  bool settled_ = false;
};

} // namespace pickups
