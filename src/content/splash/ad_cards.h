#pragma once
// The desktop advertisements drawn by the game's interface: a banner strip at the top and the
// interstitial, rewarded and app-open cards, under their own canvas above every other interface.
namespace rl {
class GameObject;
class Scene;
} // namespace rl
class DesktopAds;

/// Builds the cards below `holder` and wires them into `ads`.
void BuildAdCards(rl::Scene& s, rl::GameObject& holder, DesktopAds& ads);
