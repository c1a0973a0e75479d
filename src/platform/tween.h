#pragma once
// Tweens on transforms: uniform scale, local rotation and position shake, each over a duration.
// A new tween on the same property of the same transform replaces the running one.
#include "platform/game_object.h"

namespace rl {

enum class TweenProperty : uint8_t { Scale, LocalRotation, PositionShake };

class Tween {
public:
  /// scales uniformly to `target` over `duration` seconds
  static void DOScale(Transform& t, float target, float duration);
  /// rotates to local Euler angles (degrees) over `duration` seconds
  static void DOLocalRotate(Transform& t, const glm::vec3& degrees, float duration);
  /// shakes the local position around where it starts and ends there
  static void DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);
  static void Kill(Transform& t);
  [[nodiscard]] static bool IsTweening(const Transform& t, TweenProperty p);
};

/// Plays a named clip on its object: "pulse", "pop", "slide_in", "fade".
class Animation final : public Component {
  RL_COMPONENT(Animation)
  std::string clip = "pop";
  bool playOnEnable = false;
  float duration = 0.5f;
  void Play();
  void Play(std::string_view clipName);
  [[nodiscard]] bool isPlaying() const { return playing_; }
  void OnEnable();
  void Update();
  static void Bind(Binder<Animation>& b);

private:
  bool playing_ = false;
  float t_ = 0;
  glm::vec3 baseScale_{1.0f};
  glm::vec3 basePosition_{0.0f};
};

} // namespace rl
