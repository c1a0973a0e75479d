#pragma once
// IsGround: one per wheel. Throws dust while the player's vehicle drives on the ground, plays the wheel's
// contact sound, and hands the wheel's terrain contacts to the vehicle's air_time.
#include "platform/color.h"
#include "platform/game_object.h"

namespace rl {
class ParticleSystem;
struct Collision;
} // namespace rl
class air_time;

class IsGround final : public rl::Component {
  RL_COMPONENT(IsGround)
  bool Player = false;
  rl::GameObject* canvas = nullptr;
  rl::GameObject* tozlar = nullptr; // the wheel's dust emitter: "toz1" to "toz4" by wheel index unless wired
  air_time* vehicleAir = nullptr;   // the vehicle's air_time, told about this wheel's terrain contacts
  float donus = 0;                  // wheel spin measure
  float startSize = 2;
  float emissionRate = 300;
  float startLifeTime = 0.5f;
  int maxParticles = 10000;
  rl::Color level1{1, 1, 1, 1};
  rl::Color level2{88 / 255.0f, 54 / 255.0f, 12 / 255.0f, 1};
  rl::Color level3{159 / 255.0f, 154 / 255.0f, 137 / 255.0f, 1};
  rl::Color level4{159 / 255.0f, 154 / 255.0f, 137 / 255.0f, 1};
  rl::Color level5{159 / 255.0f, 154 / 255.0f, 137 / 255.0f, 1};
  int sahne_no = 0; // build index of the scene

  /// x speed of the wheel from which the dust switches to its fast-driving settings, metres per second
  static constexpr float kFastDust = 5.5f;

  void Start();
  void LateUpdate();
  void OnCollisionEnter(const rl::Collision& c);
  void OnCollisionExit(const rl::Collision& c);
  static void Bind(rl::Binder<IsGround>& b);

private:
  [[nodiscard]] rl::ParticleSystem* dust() const;
  void GroundDust(rl::ParticleSystem& ps, float vx);
};
