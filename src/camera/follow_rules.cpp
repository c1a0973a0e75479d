// Zoom and follow rules shared by the race cameras.
#include "camera/follow_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "race/oyunici.h"
#include "vehicle/adam_oldu.h"

namespace follow {

namespace {
// A null race counts as alive, so the zoom rules then take their speed branch, where PlayerSpeed
// gives 0.
bool Dead(oyunici* race) { return race && race_fields::olme(*race); }
} // namespace

// The width in view grows with tan(half angle) times aspect, so keeping it constant means scaling
// the tangent, not the angle. For 30 degrees in a square window, tan 15 = 0.268 times 1.778 is
// 0.476, which gives about 50.9 degrees.
float FovForAspect(float fovAt16x9, float aspect) {
  constexpr float kDesigned = 16.0f / 9.0f;
  // Negated so that a NaN aspect also returns the angle unchanged.
  if (!(aspect > 0) || aspect >= kDesigned) return fovAt16x9;
  const float half = std::tan(glm::radians(fovAt16x9) * 0.5f) * kDesigned / aspect;
  return std::min(kWidestFov, glm::degrees(2 * std::atan(half)));
}

float FovForScreen(float fovAt16x9) {
  // The casts make this a float division: a height of zero yields infinity or NaN, and
  // FovForAspect passes the angle through for both.
  return FovForAspect(fovAt16x9, static_cast<float>(rl::Screen::width()) / static_cast<float>(rl::Screen::height()));
}

float PlayerSpeed(oyunici* race) {
  const rl::GameObject* player = race ? race_fields::player(*race) : nullptr;
  const rl::Rigidbody* body = player ? player->GetComponent<rl::Rigidbody>() : nullptr;
  return body ? glm::length(body->velocity()) : 0.0f;
}

// At speed 20 the goal is 70 degrees on 16:9, and a 60 Hz frame closes about 1/60 of the gap. With
// a deadSpeed of 35 the dead branch closes 35/60, about 0.58, per frame.
void PerspectiveFov(rl::Camera* cam, oyunici* race, float deadSpeed) {
  if (!cam) return;
  if (Dead(race))
    cam->fieldOfView = rl::Lerp(cam->fieldOfView, FovForScreen(30), deadSpeed * rl::Time::deltaTime());
  else
    cam->fieldOfView =
        rl::Lerp(cam->fieldOfView, FovForScreen(2 * PlayerSpeed(race) + 30), rl::Time::smoothDeltaTime());
}

// The living rate is a third of the perspective one, so this view widens more gently.
void FlatFov(rl::Camera* cam, oyunici* race, float deadSpeed) {
  if (!cam) return;
  if (Dead(race))
    cam->fieldOfView = rl::Lerp(cam->fieldOfView, FovForScreen(15), deadSpeed * rl::Time::deltaTime());
  else
    cam->fieldOfView =
        rl::Lerp(cam->fieldOfView, FovForScreen(PlayerSpeed(race) + 15), rl::Time::smoothDeltaTime() / 3);
}

void Follow(rl::Transform& self, const rl::Transform& f, glm::vec3 offset, float rate) {
  const glm::vec3 at = f.position();
  const glm::vec3 here = self.position();
  self.SetPosition({at.x + offset.x, rl::Lerp(here.y, at.y + offset.y, rate), at.z + offset.z});
}

// An angle stored as 350 falls through 315 and so on down to 0, not up through 360.
void LevelOut(rl::Transform& self, float rate) {
  const glm::vec3 e = self.eulerAngles();
  self.SetEulerAngles({rl::Lerp(e.x, 0, rate), rl::Lerp(e.y, 0, rate), rl::Lerp(e.z, 0, rate)});
}

const rl::Transform& RagdollFocus(const rl::GameObject& ragdoll) {
  const rl::Transform& t = ragdoll.transform();
  return t.childCount() > 7 ? *t.GetChild(7) : t;
}

// Both outputs are written on every call, and a missing link anywhere in the chain sets them to
// null.
void FindDriverModels(oyunici* race, rl::GameObject*& ragdoll, rl::GameObject*& third) {
  const rl::GameObject* holder = race ? race_fields::arac_karakteri(*race) : nullptr;
  const adam_oldu* driver = holder ? holder->GetComponent<adam_oldu>() : nullptr;
  ragdoll = driver ? driver->adam2 : nullptr;
  third = driver ? driver->adam3 : nullptr;
}

void StartCamera(rl::Component& self, float whatCamera, rl::Camera*& cam, rl::GameObject*& canvas,
                 rl::Ref<rl::GameObject>& ragdoll, rl::Ref<rl::GameObject>& third) {
  if (whatCamera == 0) {
    if (auto* c = self.GetComponent<rl::Camera>()) c->SetEnabled(false);
  }
  if (!cam) cam = self.GetComponent<rl::Camera>();
  // The lookup replaces any canvas bound earlier and must come before RaceManagerOn, which needs
  // it to reach the driver models.
  canvas = self.scene().Find(names::Canvas);
  rl::GameObject* r = nullptr;
  rl::GameObject* t = nullptr;
  FindDriverModels(RaceManagerOn(canvas), r, t);
  ragdoll = r;
  third = t;
}

Followed FollowDriverOrTarget(rl::Transform& self, const rl::Ref<rl::GameObject>& ragdoll,
                              const rl::Ref<rl::GameObject>& third, const rl::Ref<rl::Transform>& target,
                              glm::vec3 offset, float dampTime, bool ragdollFocus) {
  const float dt = rl::Time::deltaTime();
  // Tested before the rag-doll, so it wins when both are active; the position is then left alone
  // and dampTime plays no part.
  if (third && third->activeInHierarchy()) {
    LevelOut(self, dt);
    return Followed::LevelledOut;
  }
  if (ragdoll && ragdoll->activeInHierarchy()) {
    Follow(self, ragdollFocus ? RagdollFocus(*ragdoll) : ragdoll->transform(), offset, dampTime * dt);
    return Followed::Ragdoll;
  }
  if (!target) return Followed::Nothing;
  Follow(self, *target, offset, dampTime * dt);
  return Followed::Target;
}

} // namespace follow
