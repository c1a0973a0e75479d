#pragma once
#include <memory>
#include <string>

namespace rl {
class Engine;
class Display;
} // namespace rl
namespace rl::app {
/// The display the timedemo measures with: the renderer a player's window gets.
std::unique_ptr<Display> OpenTimedemoDisplay(std::string& error);
/// Plays a fixed run headless and prints frames per second and the cost of physics, logic and rendering.
int RunTimedemo(Engine& engine, Display* display);
} // namespace rl::app
