#pragma once
// The tutorial's own track: one short hand-made course whose stretches teach one thing each (gas, nitro,
// back flip, brake and fuel, four-wheel drive, magnet), with a stop trigger where each hint begins, walls
// at both ends and a long level run-out. Drawn in the village's look.
#include <vector>

#include <glm/vec3.hpp>

#include "content/pieces/stage_def.h"

namespace rl {
class GameObject;
class Scene;
} // namespace rl

namespace tutorial_course {

/// Where the course's hints begin and its pickups lie, metres of world x.
struct Marks {
  float nitro = 0, flip = 0, brake = 0, fourWd = 0, magnet = 0, end = 0; // the stop triggers
  float fuelCan = 0;
  float coinFieldFrom = 0, coinFieldTo = 0;
};

struct CourseDef {
  std::vector<FeatureDef> ground; // from the start wall, left to right
  float startWallX = -20;         // world x of the start wall's face (the ground's local 0)
  Marks marks;
  int look = 1; // the stage whose palette, ground, backdrop and props it borrows
};

/// The course as Ridgeline ships it.
[[nodiscard]] const CourseDef& Course();

/// What the race scene wires from the built course.
struct BuiltCourse {
  glm::vec3 start{0.0f}; // a ground point where the player's vehicle starts
  float startX = 0, endX = 0, floorY = 0;
  rl::GameObject* coinAndFuelTank = nullptr; // `_tutorialCoinAndFuelTank`, hidden until step 3's brake
  rl::GameObject* fourWdColliders = nullptr; // `_4wdColliders`, hidden until step 3
  std::vector<rl::GameObject*> cloudLayers;
  rl::Color fogColor{1, 1, 1, 1};
};

/// Builds the course into `scene`: ground, look, walls, coins, the fuel can and the stop triggers.
BuiltCourse BuildCourse(rl::Scene& scene, const CourseDef& def);

} // namespace tutorial_course
