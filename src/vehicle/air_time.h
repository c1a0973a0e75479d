#pragma once
// Air time of the player's vehicle: the shared airborne flag the drive model and the dust read, the flight
// clock, the jump count, and the three air-time rewards with their badges.
#include "platform/class_field.h"
#include "platform/game_object.h"

namespace rl {
class Text;
struct Collision;
} // namespace rl

class air_time final : public rl::Component {
  RL_COMPONENT(air_time)
  /// true while the player's vehicle is off the ground
  static inline rl::ClassField<bool> carAir{false};

  bool Player = false;              // this component belongs to the player's vehicle
  rl::GameObject* canvas = nullptr; // the race manager
  rl::Text* airtime = nullptr;      // the air-time label, found lazily by its tag
  float time = 0;                   // seconds airborne in the current flight
  int degisken = 0;                 // reward tier of the current flight, 0 to 3
  int temp_degisken = 0;            // last tier the reward step handled
  bool veko = false, veko2 = false, veko3 = false;
  bool once = true;          // landing handling armed
  rl::CoroutineHandle bitir; // the running or last started `bekle`
  rl::GameObject* x1 = nullptr;
  rl::GameObject* x2 = nullptr;
  rl::GameObject* x3 = nullptr;
  rl::GameObject* airtimex = nullptr;
  rl::GameObject* bigair = nullptr;
  rl::GameObject* TransitionSound = nullptr;

  /// Ray length and the heights above ground that mean "in the air" (flag) and "flying" (clock), metres.
  static constexpr float kRayLength = 10;
  static constexpr float kAirborne = 0.5f;
  static constexpr float kFlying = 0.9f;

  void Awake();
  void Start();
  void LateUpdate();
  /// Terrain contacts of the vehicle: the hull's directly, the wheels' forwarded by their IsGround.
  void OnCollisionEnter(const rl::Collision& c);
  void OnCollisionExit(const rl::Collision& c);
  rl::Task bekle();
  static void Bind(rl::Binder<air_time>& b);

private:
  void Measure(float distance);
  void Rewards();
  void PayTier();
  bool bekleStarted_ = false;
};

/// The ownership rule shared by air_time and IsGround: the first child of the object's grandparent is
/// tagged "Player".
[[nodiscard]] bool BelongsToPlayer(const rl::GameObject& o);
/// Distance straight down from `from` to the nearest ground (anything but the vehicles' own layers), or a
/// negative value when nothing lies within `length`.
[[nodiscard]] float GroundDistance(rl::Scene& scene, const glm::vec3& from, float length);
