#pragma once
// saseVur, on a vehicle's chassis: impact sounds when the player's hull hits the terrain, and the water and
// ice volumes (splash, low tyre grip, floating in water).
#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

class saseVur final : public rl::Component {
  RL_COMPONENT(saseVur)
  std::vector<rl::AudioClipPtr> clip;       // impact sounds
  rl::GameObject* _waterParticle = nullptr; // splash effect
  rl::GameObject* _waterSound = nullptr;    // the object named "WaterSound"

  /// Chassis speed above which the splash shows, metres per second; drag while floating.
  static constexpr float kSplashSpeed = 2.7f;
  static constexpr float kWaterDrag = 0.5f;
  /// Tyre grip in water and on ice, as a share of the vehicle's own.
  static constexpr float kSlipperyShare = 1.0f / 3;

  void Start();
  void OnCollisionEnter(const rl::Collision& c);
  void OnTriggerStay(rl::Collider& other);
  void OnTriggerExit(rl::Collider& other);
  static void Bind(rl::Binder<saseVur>& b);

private:
  void Splash();
  void SetWaterSound(bool on);
  void SetTyreGrip(float share);
  [[nodiscard]] rl::Rigidbody* body() const;
};
