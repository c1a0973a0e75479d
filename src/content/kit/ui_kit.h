#pragma once
// The interface kit of every scene builder: rectangles, panels, labels, buttons and animations, laid out
// on the 1280 x 720 canvas, and the colours they share.
#include <string>

#include "platform/tween.h"
#include "platform/ui.h"

namespace rl {
class Scene;
}

namespace kit {

inline constexpr rl::Color kInk{1, 1, 1, 1};
inline constexpr rl::Color kTextShadow{0, 0, 0, 0.35f}; // under white read-outs over the sky
inline constexpr rl::Color kShade{0.05f, 0.07f, 0.10f, 0.62f};
inline constexpr rl::Color kCard{0.10f, 0.13f, 0.19f, 0.94f};
inline constexpr rl::Color kGreen{0.20f, 0.68f, 0.32f, 1};
inline constexpr rl::Color kRed{0.86f, 0.24f, 0.20f, 1};
inline constexpr rl::Color kBlue{0.18f, 0.45f, 0.85f, 1};
inline constexpr rl::Color kGold{1.0f, 0.80f, 0.18f, 1};
inline constexpr rl::Color kGrey{0.32f, 0.35f, 0.42f, 1};

/// An object with a rectangle (anchor point, position from it, size, pivot).
rl::GameObject& Rect(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                     glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
/// A rectangle stretched over its whole parent, `inset` added to its size (negative: smaller).
rl::GameObject& Fill(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 inset = {0, 0});
rl::Image& AddImage(rl::GameObject& o, rl::Color color, float radius = 0, bool raycast = false);
rl::Text& AddText(rl::GameObject& o, const std::string& text, int fontSize, rl::TextAlign align = rl::TextAlign::Center,
                  rl::Color color = kInk, bool bold = true);
rl::GameObject& Panel(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size, rl::Color color, float radius = 16);
rl::Text& Label(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                glm::vec2 anchor, glm::vec2 pos, glm::vec2 box, rl::TextAlign align = rl::TextAlign::Center,
                rl::Color color = kInk);
/// A rounded button that calls `handler` (with `arg`) on the components of `target`.
rl::GameObject& Button(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, rl::GameObject& target,
                       const std::string& handler, rl::MessageArg arg = {}, rl::Color color = kBlue, int fontSize = 26);
/// Plays the named clip ("pulse", "pop", "fade" ...) on the object, over `duration` seconds.
rl::Animation& AddAnimation(rl::GameObject& o, const char* clip, float duration, bool onEnable = false);

} // namespace kit
