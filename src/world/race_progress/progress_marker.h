#pragma once
// What the two progress bars share: moving one marker after one car.
namespace rl {
class GameObject;
class Transform;
} // namespace rl

namespace race_progress {

/// Moves marker child `index` of `bar` to where `car` (its first child's x) stands between the start and
/// `finishLine` (the first child of the object tagged "Finish"); a marker that has reached the end of the
/// bar stays there.
void MoveMarker(rl::Transform& bar, int index, const rl::GameObject* car, const rl::GameObject* finishLine);

} // namespace race_progress
