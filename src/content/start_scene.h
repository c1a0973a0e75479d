#pragma once
namespace rl {
class Scene;
}
/// The start scene: pick a mode, a vehicle and a stage, or play the tutorial.
void BuildStartScene(rl::Scene& scene);
