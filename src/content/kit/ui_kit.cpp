/*
 * Builds interface objects in layers: Rect makes the placed object, AddImage and AddText give it a
 * look, and Panel, Label and Button combine them. The functions return the new object or
 * component, so callers can adjust it or hang children on it.
 */
#include "content/kit/ui_kit.h"

#include <algorithm>

#include "platform/scene.h"

namespace kit {

rl::GameObject& Rect(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                     glm::vec2 size, glm::vec2 pivot) {
  rl::GameObject& o = s.CreateObject(name, parent);
  o.AddComponent<rl::RectTransform>().Set(anchor, pos, size, pivot);
  return o;
}

rl::GameObject& Fill(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 inset) {
  rl::GameObject& o = s.CreateObject(name, parent);
  auto& r = o.AddComponent<rl::RectTransform>();
  // With the anchors on opposite corners of the parent, sizeDelta is a difference from the
  // parent's size: an inset of -20 gives a rectangle 20 units narrower and lower.
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = inset;
  return o;
}

rl::Image& AddImage(rl::GameObject& o, rl::Color color, float radius, bool raycast) {
  auto& img = o.AddComponent<rl::Image>();
  img.color = color;
  img.cornerRadius = radius;
  img.raycastTarget = raycast;
  return img;
}

rl::GameObject& Panel(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size, rl::Color color, float radius) {
  rl::GameObject& o = Rect(s, parent, name, anchor, pos, size);
  AddImage(o, color, radius);
  return o;
}

rl::Text& AddText(rl::GameObject& o, const std::string& text, int fontSize, rl::TextAlign align, rl::Color color,
                  bool bold) {
  auto& t = o.AddComponent<rl::Text>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.bold = bold;
  t.alignment = align;
  t.color = color;
  t.fitWidth = true; // a long text or a narrow window never spills it out of its box
  return t;
}

rl::Text& Label(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                glm::vec2 anchor, glm::vec2 pos, glm::vec2 box, rl::TextAlign align, rl::Color color) {
  return AddText(Rect(s, parent, name, anchor, pos, box), text, fontSize, align, color);
}

rl::GameObject& Button(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, rl::GameObject& target,
                       const std::string& handler, rl::MessageArg arg, rl::Color color, int fontSize) {
  rl::GameObject& o = Rect(s, parent, name, anchor, pos, size);
  // The corner radius follows the shorter side, so a 200 x 64 button gets 19.2. The image is a
  // raycast target, unlike a Panel's, because the button needs something that catches the press.
  AddImage(o, color, std::min(size.x, size.y) * 0.3f, true).outlineColor = {1, 1, 1, 0.25f};
  o.GetComponent<rl::Image>()->outlineWidth = 2;
  auto& b = o.AddComponent<rl::Button>();
  // The button holds the target's address and finds the handler by its name as text, so renaming a
  // handler means changing the strings passed here too.
  b.target = &target;
  b.handler = handler;
  b.argument = std::move(arg);
  // An empty text creates no label child, which leaves the face free for an icon.
  if (!text.empty()) Label(s, &o.transform(), "Label", text, fontSize, {0.5f, 0.5f}, {0, 0}, size);
  return o;
}

rl::Animation& AddAnimation(rl::GameObject& o, const char* clip, float duration, bool onEnable) {
  auto& a = o.AddComponent<rl::Animation>();
  a.clip = clip;
  a.duration = duration;
  a.playOnEnable = onEnable;
  return a;
}

} // namespace kit
