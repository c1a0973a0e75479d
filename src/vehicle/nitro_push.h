#pragma once
// Nitro's push, the same for the player's nitro and the computer driver's: an acceleration along the
// vehicle, whatever its mass, given per physics step, that fades out as the vehicle nears a set share above
// its own top speed. So a nitro is a strong boost on any vehicle at any frame rate and never a launch.

namespace nitro {

/// Full push, metres per second squared.
inline constexpr float kAcceleration = 45.0f;
/// The push fades from the vehicle's top speed to nothing at this many times it.
inline constexpr float kTopSpeedFactor = 1.8f;

/// The push at `speed` (m/s along the vehicle) for a vehicle whose wheels top out at `topSpeed` (m/s).
constexpr float Acceleration(float speed, float topSpeed) {
  if (!(topSpeed > 0)) return 0;
  const float fadeEnd = topSpeed * kTopSpeedFactor;
  if (speed <= topSpeed) return kAcceleration;
  if (!(speed < fadeEnd)) return 0;
  return kAcceleration * (fadeEnd - speed) / (fadeEnd - topSpeed);
}

/// Takes one physics step of `step` seconds off the push time still to give (`left`) and returns the share
/// of the step that gets the push: whole steps, then the part of the last one, so one nitro gives the same
/// push at any frame rate.
constexpr float TakeStep(float& left, float step) {
  if (!(left > 0) || !(step > 0)) {
    left = 0;
    return 0;
  }
  const float share = left < step ? left / step : 1.0f;
  left = left > step ? left - step : 0.0f;
  return share;
}

} // namespace nitro
