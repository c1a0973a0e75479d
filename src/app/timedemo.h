#pragma once
#include <memory>
#include <string>

namespace rl {
class Engine;
class Display;
} // namespace rl
namespace rl::app {
/// The display the timedemo measures with: a visible window where there is a desktop (the offscreen
/// driver where there is none), with the renderer a player's window gets and no vsync.
std::unique_ptr<Display> OpenTimedemoDisplay(std::string& error);
/// Plays a fixed run, presenting every frame as the game loop does, and prints the presented frames per
/// second, the cost of physics, logic and rendering, and the shares of world, particles and interface.
int RunTimedemo(Engine& engine, Display* display);
} // namespace rl::app
