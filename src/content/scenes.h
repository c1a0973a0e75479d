#pragma once
namespace rl {
class Engine;
}
/// Registers every scene of the game (and the widget demo) with the engine.
void RegisterAllScenes(rl::Engine& engine);
