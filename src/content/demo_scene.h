#pragma once
// A showcase of the presentation layer (not game content): every shape kind, fog, a particle system and
// every interface widget. Registered as "demo", build index 100.
namespace rl {
class Scene;
}

void BuildDemoScene(rl::Scene& scene);
