/*
 * Creates the building blocks of the race UI: each helper makes a new object under the given
 * parent, gives it a rectangle and adds the components it needs. Panel, Label and Button start
 * from Rect, and Panel and Button take their background from AddImage. What comes back is a
 * reference to the new object or component, so the caller can go on adjusting it.
 */
#include "content/race_ui.h"

#include "platform/scene.h"

namespace race_ui {

rl::GameObject& Rect(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                     glm::vec2 size, glm::vec2 pivot) {
  rl::GameObject& o = s.CreateObject(name, parent);
  o.AddComponent<rl::RectTransform>().Set(anchor, pos, size, pivot);
  return o;
}

rl::GameObject& Fill(rl::Scene& s, rl::Transform* parent, const std::string& name) {
  rl::GameObject& o = s.CreateObject(name, parent);
  auto& r = o.AddComponent<rl::RectTransform>();
  // Anchors on opposite corners with no extra size make the rectangle cover its parent and follow
  // it when it is resized.
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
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

rl::Text& Label(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                glm::vec2 anchor, glm::vec2 pos, glm::vec2 box, rl::TextAlign align, rl::Color color) {
  rl::GameObject& o = Rect(s, parent, name, anchor, pos, box);
  auto& t = o.AddComponent<rl::Text>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.bold = true;
  t.alignment = align;
  t.color = color;
  return t;
}

rl::GameObject& Button(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, rl::GameObject& target,
                       const std::string& handler, rl::MessageArg arg, rl::Color color, int fontSize) {
  rl::GameObject& o = Rect(s, parent, name, anchor, pos, size);
  // The radius follows the shorter side, so a 200 by 50 button gets corners of 15. The image has
  // to take raycasts here, since it is the button's surface.
  AddImage(o, color, std::min(size.x, size.y) * 0.3f, true).outlineColor = {1, 1, 1, 0.25f};
  o.GetComponent<rl::Image>()->outlineWidth = 2;
  auto& b = o.AddComponent<rl::Button>();
  // A plain pointer that owns nothing: the target has to stay alive as long as the button can call
  // it.
  b.target = &target;
  b.handler = handler;
  b.argument = std::move(arg);
  // The label's box is as large as the button, which centres the text on it. Empty text adds no
  // child at all.
  if (!text.empty()) Label(s, &o.transform(), "Label", text, fontSize, {0.5f, 0.5f}, {0, 0}, size);
  return o;
}

} // namespace race_ui
