#pragma once
// The race HUD's progress bars and the single-mode distance label with its milestone banner.
namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

namespace race_progress_ui {

struct ProgressBars {
  rl::GameObject* vs = nullptr;     // vs_yaris_mesafeleri: markers 0 (opponent) and 1 (player); inactive
  rl::GameObject* battle = nullptr; // bat_yaris_mesafeleri: markers 0 to 2 (opponents) and 3 (player); inactive
};

/// Both bars under `hud`, 800 units long, top centre. The race manager shows the one of its mode. The
/// battle bar finds the finish once, when it first becomes active: build the race track before the race
/// manager first shows it.
ProgressBars BuildProgressBars(rl::Scene& s, rl::Transform& hud, rl::GameObject& canvas);

struct DistanceDisplay {
  rl::GameObject* label = nullptr;  // mesafe_uzun on its text label
  rl::GameObject* banner = nullptr; // the milestone banner's two labels, each with a "pop" animation
};
/// The distance label at top centre with the milestone banner under it.
DistanceDisplay BuildDistanceDisplay(rl::Scene& s, rl::Transform& hud, rl::GameObject& canvas);

} // namespace race_progress_ui
