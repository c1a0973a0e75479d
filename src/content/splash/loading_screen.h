#pragma once
// The loading screen's content: a bar whose fill is `full` (0 to 100 wide, scaled to the bar) and the
// percentage label `teext`, with the `loading` component on the screen's object.
#include <string>

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

/// Builds the screen below `parent` (a canvas), inactive until shown; its `loading` acts when it is.
rl::GameObject& BuildLoadingScreen(rl::Scene& s, rl::Transform* parent, const std::string& name = "LoadingScreen");
