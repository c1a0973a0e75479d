#pragma once
namespace rl {
class Engine;
class Display;
} // namespace rl
namespace rl::app {
/// Plays a fixed run headless and prints frames per second and the cost of physics, logic and rendering.
int RunTimedemo(Engine& engine, Display* display);
} // namespace rl::app
