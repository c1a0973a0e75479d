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
  static void DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true);
  /// Stops every tween on t where it stands (a shake goes back to where it started).
  static void Kill(Transform& t);
  [[nodiscard]] static bool IsTweening(const Transform& t, TweenProperty p);
};

/// Plays a named clip on its object: "pulse" (a gentle beat of the scale, repeating until stopped),
/// "pop" (grows from nothing with an overshoot), "slide_in" (from slideOffset to where it stands) and
/// "fade" (alpha from 0 up, on the object's CanvasGroup, else its Image, else its Text) and "shrink" (the
/// scale down to exactly 0, where it stays: the end of an effect).
/// Playing the clip that is already playing carries on, as calling it every frame expects.
class Animation final : public Component {
  RL_COMPONENT(Animation)
  std::string clip = "pop";
  bool playOnEnable = false;
  float duration = 0.5f;              // seconds of scaled time; one beat for "pulse"
  glm::vec3 slideOffset{-1280, 0, 0}; // where "slide_in" starts, relative to the resting position
  void Play();
  void Play(std::string_view clipName);
  /// Ends the clip and puts the object back as it was before it started ("shrink" ends at nothing).
  void Stop();
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] const std::string& playingClip() const { return playing_ ? current_ : clip; }
  void OnEnable();
  void OnDisable();
  void Update();
  static void Bind(Binder<Animation>& b);

private:
  void Apply(float u);
  float* AlphaTarget();
  bool playing_ = false;
  float t_ = 0;
  std::string current_;
  glm::vec3 baseScale_{1.0f};
  glm::vec3 basePosition_{0.0f};
  float baseAlpha_ = 1;
};

} // namespace rl
