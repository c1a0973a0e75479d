#pragma once
// Shared pieces of the race follow cameras: the zoom rules, the smoothed follow and the roll back to level.
#include "platform/game_object.h"

class oyunici;
namespace rl {
class Camera;
}

namespace follow {

/// The zoom rules give the vertical field of view of a 16:9 screen. A narrower window (near-square,
/// portrait) widens the vertical angle so that it still sees as far ahead and behind as 16:9 does, up to
/// `kWidestFov`; a wider one keeps the angle and sees more to the sides. Degrees.
inline constexpr float kWidestFov = 150;
[[nodiscard]] float FovForAspect(float fovAt16x9, float aspect);
/// FovForAspect for the window as it is now.
[[nodiscard]] float FovForScreen(float fovAt16x9);

/// Length of the player's root body velocity; 0 without a race or a player.
[[nodiscard]] float PlayerSpeed(oyunici* race);
/// Perspective zoom: 30 degrees standing, 2 per unit of speed wider; closes to 30 at `deadSpeed` when dead.
/// (At 16:9; see FovForScreen.)
void PerspectiveFov(rl::Camera* cam, oyunici* race, float deadSpeed);
/// 2D-camera zoom: 15 standing, 1 per unit of speed wider; closes to 15 when dead.
void FlatFov(rl::Camera* cam, oyunici* race, float deadSpeed);
/// x and z follow `f` exactly (plus offsets); y moves toward it at `rate`.
void Follow(rl::Transform& self, const rl::Transform& f, glm::vec3 offset, float rate);
/// Each Euler angle, as stored (0 to 360), moves toward 0 at `rate`.
void LevelOut(rl::Transform& self, float rate);
/// The rag-doll's follow point: its eighth child, or the rag-doll itself when it has fewer children.
[[nodiscard]] const rl::Transform& RagdollFocus(const rl::GameObject& ragdoll);
/// The driver holder's rag-doll and third model, found through the race manager.
void FindDriverModels(oyunici* race, rl::GameObject*& ragdoll, rl::GameObject*& third);

/// What the follow cameras share on first activation: a 2D camera (whatCamera 0) starts switched off, the
/// driven camera defaults to the one on this object, and the race and the driver models are found.
void StartCamera(rl::Component& self, float whatCamera, rl::Camera*& cam, rl::GameObject*& canvas,
                 rl::Ref<rl::GameObject>& ragdoll, rl::Ref<rl::GameObject>& third);

enum class Followed : uint8_t { LevelledOut, Ragdoll, Target, Nothing };
/// First matching case: the third model shows (roll back to level), the rag-doll is loose (follow it, or
/// its focus child when `ragdollFocus`), else the target.
Followed FollowDriverOrTarget(rl::Transform& self, const rl::Ref<rl::GameObject>& ragdoll,
                              const rl::Ref<rl::GameObject>& third, const rl::Ref<rl::Transform>& target,
                              glm::vec3 offset, float dampTime, bool ragdollFocus);

} // namespace follow
