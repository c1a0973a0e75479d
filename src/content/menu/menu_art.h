#pragma once
// The pictures the menu draws for itself on its cards and buttons, each filling the rectangle it is
// given: the stages' landscapes, a padlock, the modes' cars, the missions' signs and the drivers' faces.
#include "platform/color.h"

namespace rl {
class Scene;
class Transform;
} // namespace rl

namespace menu_art {

/// Stage 1 to 5 (village, desert, hills, snow, city): sky, far and near hills, ground and the stage's sign
/// (houses, cacti, trees, snowy peaks, towers).
void Stage(rl::Scene& s, rl::Transform* area, int stage);
void Padlock(rl::Scene& s, rl::Transform* area, rl::Color color);
/// `count` small cars side by side on a road.
void Cars(rl::Scene& s, rl::Transform* area, int count);
/// A flag over a winding road: the missions.
void Flag(rl::Scene& s, rl::Transform* area);
/// The sign of a mission type: 1 a coin, 2 two cars, 3 a road with a clock, 5 a gem.
void MissionSign(rl::Scene& s, rl::Transform* area, int tur);
/// One of the registration panel's portraits, 0 to 5.
void Portrait(rl::Scene& s, rl::Transform* area, int i);
inline constexpr int kPortraits = 6;

} // namespace menu_art
