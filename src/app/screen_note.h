#pragma once
// A short note across the bottom of the screen, drawn with the interface of whatever scene is showing.
#include <string>

namespace rl {
class GameObject;
class Scene;
} // namespace rl

namespace rl::app {

/// A canvas above the game's own with one line of text on a dark band; it takes no pointer input.
/// The caller removes it (Scene::Destroy) when it has been shown long enough.
GameObject& ShowNote(Scene& scene, const std::string& text);

} // namespace rl::app
