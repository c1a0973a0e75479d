// What the manager's files share: the player's vehicle and body, the stopped and running physics of a
// run, the interface switch and the wheel reset.
#include "foundation/scene_helpers.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"

truckk_yeni* oyunici::playerVehicle() const { return player ? player->GetComponent<truckk_yeni>() : nullptr; }

rl::Rigidbody* oyunici::playerBody() const {
  if (!player) return nullptr;
  if (auto* rb = player->GetComponent<rl::Rigidbody>()) return rb;
  return Chassis ? Chassis->GetComponent<rl::Rigidbody>() : nullptr;
}

rl::GameObject* oyunici::tutorialOverlay() const { return safe::ChildObject(&gameObject(), 3); }

void oyunici::SetStoppedPhysics() {
  if (rl::Rigidbody* rb = playerBody()) {
    if (runningMass_ <= 0) runningMass_ = rb->mass();
    rb->SetDrag(3);
    rb->SetMass(10000);
  }
  if (darbe_deneme) darbe_deneme->SetDynamicFriction(30);
}

void oyunici::SetRunningPhysics() {
  if (darbe_deneme) darbe_deneme->SetDynamicFriction(0);
  if (rl::Rigidbody* rb = playerBody()) {
    rb->SetDrag(0);
    if (runningMass_ > 0) rb->SetMass(runningMass_);
  }
}

void oyunici::SetCanvasEnabled(bool enabled) {
  if (auto* c = GetComponent<rl::Canvas>()) c->SetEnabled(enabled);
}

// Wheels back at rest on their axles: no spin, no drift, their scene pose.
void oyunici::ResetWheels(truckk_yeni& v) {
  for (size_t i = 0; i < v.Wheels.size(); ++i) {
    rl::Transform* w = v.Wheels[i];
    if (!w) continue;
    if (auto* rb = w->gameObject().GetComponent<rl::Rigidbody>()) {
      rb->SetAngularVelocity(glm::vec3(0.0f));
      rb->SetVelocity(glm::vec3(0.0f));
    }
    if (i < temp_rot_wheel.size()) w->SetLocalRotation(temp_rot_wheel[i]);
    if (i < temp_pos_wheel.size()) w->SetLocalPosition(temp_pos_wheel[i]);
  }
}
