#pragma once
// Small helpers the piece builders share for drawing with shapes.
#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace pieces {

/// A child object at local `at` carrying one shape renderer of `color`, drawn at `order` among equal depths.
inline rl::ShapeRenderer& AddShape(rl::Scene& s, rl::Transform& parent, const std::string& name, glm::vec3 at,
                                   rl::Color color, int order) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& r = o.AddComponent<rl::ShapeRenderer>();
  r.color = color;
  r.sortingOrder = order;
  return r;
}

inline rl::Color Mix(rl::Color a, rl::Color b, float t) { return a + (b - a) * t; }
inline rl::Color Shade(rl::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// A small repeatable random source for laying out content (not the game's random source: a stage
/// looks the same on every run).
class Layout {
public:
  explicit Layout(uint32_t seed) : s_(seed * 2654435761u + 1013904223u) {}
  /// uniform in [lo, hi]
  float Range(float lo, float hi) {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return lo + (hi - lo) * static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
  }

private:
  uint32_t s_;
};

/// A stable seed from a name.
inline uint32_t SeedOf(const std::string& name, uint32_t salt = 0) {
  uint32_t h = 2166136261u ^ salt;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

} // namespace pieces
