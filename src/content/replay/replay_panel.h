#pragma once
// The replay buttons of the end panels (save the run, watch it) and the main menu's list of replays.
#include <glm/vec2.hpp>

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

/// SAVE REPLAY and WATCH side by side under `under` (the panel or one of its cards), centred on `at` from its
/// bottom edge; the panel carries what they call.
void AddReplayButtons(rl::Scene& s, rl::GameObject& panel, rl::Transform& under, glm::vec2 at);
/// The main menu's REPLAYS button (on `parent`, at `at` from its top-left) and the list it opens.
void AddReplaysMenu(rl::Scene& s, rl::GameObject& parent, glm::vec2 at);
/// The settings card's ghost switch, at `at` from the card's top edge.
void AddGhostSetting(rl::Scene& s, rl::GameObject& card, glm::vec2 at);
