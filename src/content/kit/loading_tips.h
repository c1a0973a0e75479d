#pragma once
// Driving tips on a loading screen: one card per tip, all hidden, and `loading_rastgele` on the screen,
// which shows one drawn at random each time the screen comes up.
namespace rl {
class GameObject;
class Scene;
} // namespace rl

namespace kit {
/// Adds the tip cards ("Tips/Tip0" ...) and the picker to `screen`.
void AddLoadingTips(rl::Scene& s, rl::GameObject& screen);
} // namespace kit
