#pragma once
// What a race scene sets beyond its objects: the layer matrix and the fog. Every such setting of a race
// scene is made here and nowhere else.
namespace rl {
class Scene;
}

/// The race world's layer rules: vehicles pass through each other (racing lanes, not bumper cars), and a
/// vehicle's own parts and its driver never collide with one another.
void ApplyRaceLayerRules(rl::Scene& scene);
/// The layer rules and the fog of a race scene.
void ApplyRaceWorldSettings(rl::Scene& scene);
