#pragma once
// Pop-up content: the loading pop-up template, and a pop-up with its PopupManager (a close button, and a
// button that switches to `goScene` behind the loading pop-up).
#include <string>

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl
class PopupManager;

/// The "LOADING..." pop-up that DestroyGoScene spawns; built inactive, as a template.
rl::GameObject& BuildLoadingPopup(rl::Scene& s, rl::Transform* parent);
/// A pop-up titled `title`; `rewarded` pop-ups take part in the one-at-a-time rule.
PopupManager& BuildPopup(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& title,
                         bool rewarded, rl::GameObject& loadingTemplate, const std::string& goScene);
