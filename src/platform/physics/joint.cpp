// Joint base: when a joint is made and dropped.
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {

Joint::~Joint() { Release(); }

void Joint::Release() {
  if (joint_ && world_ && !world_->world().IsLocked()) world_->world().DestroyJoint(static_cast<b2Joint*>(joint_));
  joint_ = nullptr;
  world_ = nullptr;
}

void Joint::Start() {
  started_ = true;
  Create();
}

void Joint::OnEnable() {
  if (started_) Create();
}

void Joint::OnDisable() { Release(); }
void Joint::OnDestroy() { Release(); }

} // namespace rl
