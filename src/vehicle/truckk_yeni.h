#pragma once
// The vehicle: turns the gas and brake flags into torques, burns fuel, drives engine, tyre and exhaust
// effects; computer cars drive themselves and back out when stuck.
#include <vector>

#include "platform/audio.h"
#include "platform/class_field.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace rl {
class GameObject;
}
class oyunici;

class truckk_yeni final : public rl::Component {
  RL_COMPONENT(truckk_yeni)
  // Template parts.
  rl::Transform* MainMesh = nullptr;
  std::vector<rl::Transform*> Wheels; // drive order; the last two are undriven in two-wheel drive
  std::vector<rl::WheelJoint*> suspansion;
  rl::GameObject* exhaust = nullptr; // child 0 nitro flame, child 1 normal exhaust (smoke below it)
  rl::GameObject* breaklight = nullptr;
  rl::PhysicsMaterialPtr physicMaterial; // the tyres
  rl::Transform* StartSound = nullptr;
  rl::Transform* MovementSound = nullptr;
  rl::GameObject* brakeSound = nullptr;
  rl::GameObject* turboBlowOffSound = nullptr;
  rl::GameObject* benzin_ses = nullptr;
  rl::GameObject* coin_ses = nullptr;

  // Tuning, set from the template and by the race set-up.
  float MaxAngularVel = 40; // wheel spin cap, radians per second
  float kuvvet = 80;        // body pitch torque
  float dynamicFrictionValue = 1.5f;
  float benzin_hizi = 2.5f; // fuel burned per physics step, hundredths of a tank
  bool dort_ceker = false;  // four-wheel drive
  float Benzin = 100;       // fuel; 100 is full, burning stops at 0
  bool gas = false;
  bool fren = false;
  int carID = 0;

  // Computer driver.
  float botNitrotimer = 0;
  float botnitrotimer2 = 0;
  float timer = 4;
  bool gazla = true;
  bool yapay_basladi = false;
  glm::vec3 Temp_pos{0.0f};

  bool gameStart = true;
  bool turboblow = false;
  bool onceben = true;
  bool beks = false;
  rl::GameObject* canvas = nullptr;
  rl::GameObject* benzin_spawn = nullptr;

  static inline rl::ClassField<bool> finishFren{false}; // hold the player's brakes
  static constexpr float RPM = 1550;                    // wheel drive torque unit
  /// No vehicle goes faster than this, metres per second: the walls at the ends of a track hold up to it.
  static constexpr float kMaxSpeed = 50;

  /// Metres per second the wheel spin cap lets the vehicle roll at: MaxAngularVel on the first wheel.
  [[nodiscard]] float TopSpeed() const;

  void Start();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  rl::Task bekk(float i);
  static void Bind(rl::Binder<truckk_yeni>& b);

private:
  void PlayerDrive();
  void ComputerDrive();
  void FuelWatch();
  void StuckCheck();
  void SetWheelSpinCap(float cap);
  void HoldSpeed();
  void ReclaimCopiedParts();
  [[nodiscard]] oyunici* race() const;
  [[nodiscard]] rl::ParticleSystem* smoke() const;
  [[nodiscard]] rl::Rigidbody* wheelBody(size_t i) const;
  [[nodiscard]] int drivenWheels(bool allWheels) const;
};
