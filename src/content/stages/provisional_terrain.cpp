// A long hilly test track: one chain collider for the ground, walls at both ends, drawn ground chunks,
// roadside dressing and parallax hills, mountains and sky behind.
#include "content/stages/provisional_terrain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

#include "content/stages/stage_theme.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

using glm::vec2;
using rl::Color;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStart = -20;  // left wall
constexpr float kFlatEnd = 30; // end of the start flat
constexpr float kStep = 1;     // metres between ground samples

Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

/// Ground heights at kStep spacing from kStart, with the slope held to the limit.
struct Profile {
  float endX = 0;
  std::vector<float> h;
  float At(float x) const {
    const float u = std::clamp((x - kStart) / kStep, 0.0f, static_cast<float>(h.size() - 1));
    const size_t i = std::min(static_cast<size_t>(u), h.size() - 2);
    const float f = u - static_cast<float>(i);
    return h[i] + (h[i + 1] - h[i]) * f;
  }
};

float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Profile MakeProfile(const TerrainOptions& o) {
  Profile p;
  const float length = std::max(200.0f, o.length);
  p.endX = kFlatEnd + length;
  const float maxTan = std::tan(std::clamp(o.maxSlopeDegrees, 1.0f, 60.0f) * kPi / 180);
  std::mt19937 rng(o.seed);
  std::uniform_real_distribution<float> phase(0, 2 * kPi);
  // Wavelengths from long rolling hills to short bumps; the weights share the slope budget.
  const float waves[5] = {310, 140, 70, 36, 19};
  const float weights[5] = {0.30f, 0.36f, 0.30f, 0.16f, 0.06f};
  float ph[5];
  for (float& f : ph) f = phase(rng);
  const float hillsEnd = p.endX - 60; // level run-out before the far wall
  const size_t n = static_cast<size_t>((p.endX - kStart) / kStep) + 1;
  p.h.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const float x = kStart + kStep * static_cast<float>(i);
    const float u = x - kFlatEnd;
    // Gentle at first, full difficulty after about 1.2 km; fades in after the flat and out at the end.
    const float env =
        Smooth(0, 160, u) * (0.55f + 0.45f * Smooth(150, 1200, u)) * (1 - Smooth(hillsEnd - 150, hillsEnd, x));
    float h = 0;
    for (int k = 0; k < 5; ++k) {
      const float kk = 2 * kPi / waves[k];
      const float a = weights[k] * maxTan / kk;
      h += a * (std::sin(kk * u + ph[k]) - std::sin(ph[k]));
    }
    // A slow climb so the track goes somewhere.
    const float climb = 0.02f * std::max(0.0f, u) * Smooth(0, 400, u);
    p.h[i] = x <= kFlatEnd ? 0.0f : env * h + climb;
  }
  // Hold every step to the slope limit, from the start onwards.
  for (size_t i = 1; i < n; ++i) {
    const float d = p.h[i] - p.h[i - 1];
    const float lim = maxTan * kStep;
    if (d > lim)
      p.h[i] = p.h[i - 1] + lim;
    else if (d < -lim)
      p.h[i] = p.h[i - 1] - lim;
  }
  // Level the run-out to the final wall.
  const size_t flatFrom = static_cast<size_t>((hillsEnd - kStart) / kStep);
  for (size_t i = flatFrom; i < n; ++i) p.h[i] = p.h[flatFrom];
  return p;
}

const Profile& ProfileFor(const TerrainOptions& o) {
  static std::mutex m;
  static std::map<std::tuple<float, float, uint32_t>, std::unique_ptr<Profile>> cache;
  std::lock_guard lock(m);
  auto& slot = cache[{o.length, o.maxSlopeDegrees, o.seed}];
  if (!slot) slot = std::make_unique<Profile>(MakeProfile(o));
  return *slot;
}

rl::ShapeRenderer& Shape(rl::Scene& s, rl::Transform& parent, const char* name, glm::vec3 at, int layer = 0) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.SetLayer(layer);
  o.transform().SetLocalPosition(at);
  return o.AddComponent<rl::ShapeRenderer>();
}

/// A far ridge line: hills of height `amp` around `base`, drawn in `chunk`-metre pieces at depth z.
void Ridge(rl::Scene& s, rl::Transform& parent, float x0, float x1, float z, float base, float amp, float wave,
           uint32_t seed, Color top, Color bottom, int order) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> ph(0, 2 * kPi);
  const float p1 = ph(rng), p2 = ph(rng), p3 = ph(rng);
  const float chunk = std::max(120.0f, wave * 2);
  const float dx = wave / 12;
  for (float cx = x0; cx < x1; cx += chunk) {
    std::vector<vec2> pts;
    const float ex = std::min(x1, cx + chunk);
    for (float x = cx; x <= ex + 0.01f; x += dx) {
      const float y = base + amp * (0.55f * std::sin(x / wave * 2 * kPi + p1) + 0.3f * std::sin(x / wave * 4.7f + p2) +
                                    0.15f * std::sin(x / wave * 11.3f + p3));
      pts.push_back({x - cx, y});
    }
    const float bottom_y = base - amp * 2 - z * 0.6f - 40;
    pts.push_back({ex - cx, bottom_y});
    pts.push_back({0, bottom_y});
    auto& r = Shape(s, parent, "ridge", {cx, 0, z});
    r.SetPolygon(std::move(pts));
    r.color = top;
    r.colorBottom = bottom;
    r.sortingOrder = order;
  }
}

void Tree(rl::Scene& s, rl::Transform& parent, vec2 at, float z, float size, const StageTheme& pal, int stage,
          std::mt19937& rng) {
  rl::GameObject& t = s.CreateObject("tree", &parent);
  t.transform().SetLocalPosition({at.x, at.y, z});
  auto add = [&](rl::ShapeRenderer& r, Color c, int order) {
    r.color = c;
    r.sortingOrder = order;
  };
  std::uniform_real_distribution<float> jitter(0.85f, 1.15f);
  const float k = size * jitter(rng);
  if (stage == 2) { // cactus
    auto& trunk = Shape(s, t.transform(), "cactus", {0, 1.2f * k, 0});
    trunk.SetRoundedBox({0.45f * k, 2.6f * k}, 0.22f * k);
    add(trunk, pal.accent, 1);
    auto& arm = Shape(s, t.transform(), "arm", {0.45f * k, 1.5f * k, 0});
    arm.SetRoundedBox({0.3f * k, 1.1f * k}, 0.15f * k);
    add(arm, pal.accent, 1);
    return;
  }
  if (stage == 5) { // street lamp and a building block behind
    auto& pole = Shape(s, t.transform(), "pole", {0, 1.8f, 0});
    pole.SetRoundedBox({0.14f, 3.6f}, 0.05f);
    add(pole, {0.2f, 0.2f, 0.22f, 1}, 1);
    auto& lamp = Shape(s, t.transform(), "lamp", {0.3f, 3.6f, 0});
    lamp.SetRoundedBox({0.7f, 0.16f}, 0.06f);
    add(lamp, {0.95f, 0.9f, 0.6f, 1}, 2);
    return;
  }
  auto& trunk = Shape(s, t.transform(), "trunk", {0, 0.9f * k, 0});
  trunk.SetRoundedBox({0.3f * k, 1.9f * k}, 0.08f);
  add(trunk, {0.40f, 0.27f, 0.16f, 1}, 1);
  if (stage == 4) { // snowy pine
    for (int i = 0; i < 3; ++i) {
      const float y = (1.4f + 0.9f * i) * k, w = (1.5f - 0.35f * i) * k;
      auto& tier = Shape(s, t.transform(), "pine", {0, y, 0});
      tier.SetPolygon({{-w, 0}, {w, 0}, {0, 1.4f * k}});
      add(tier, pal.accent, 2 + i);
      auto& snow = Shape(s, t.transform(), "snow", {0, y + 0.8f * k, 0});
      snow.SetPolygon({{-w * 0.45f, 0}, {w * 0.45f, 0}, {0, 0.6f * k}});
      add(snow, {0.97f, 0.98f, 1.0f, 1}, 5 + i);
    }
    return;
  }
  const Color leaf = Mix(pal.accent, pal.top, 0.25f);
  const float offs[3][3] = {{0, 2.4f, 1.6f}, {-0.6f, 2.0f, 1.1f}, {0.65f, 2.1f, 1.15f}};
  for (const auto& o : offs) {
    auto& c = Shape(s, t.transform(), "leaves", {o[0] * k, o[1] * k, 0});
    c.SetCircle(o[2] * 2 * k);
    add(c, o[0] == 0 ? leaf : pal.accent, o[0] == 0 ? 3 : 2);
  }
}

} // namespace

float ProvisionalTerrainHeight(const TerrainOptions& options, float x) { return ProfileFor(options).At(x); }

rl::GameObject& BuildProvisionalTerrain(rl::Scene& scene, const TerrainOptions& options) {
  const Profile& prof = ProfileFor(options);
  const StageTheme pal = StageThemeOf(options.stage);
  rl::GameObject& level = scene.CreateObject("level");
  level.SetTag(tags::level);

  // Ground: one chain, so wheels never catch on a seam; the walls are part of it and backed by boxes.
  auto ground = std::make_shared<rl::PhysicsMaterial>(1.0f);
  std::vector<vec2> chain;
  chain.push_back({kStart, prof.h.front() + 60});
  for (size_t i = 0; i < prof.h.size(); ++i) chain.push_back({kStart + kStep * static_cast<float>(i), prof.h[i]});
  chain.push_back({prof.endX, prof.h.back() + 60});
  {
    rl::GameObject& g = scene.CreateObject("ground", &level.transform());
    g.SetTag(tags::zorvant);
    g.SetLayer(layers::kTerrain);
    auto& c = g.AddComponent<rl::ChainCollider>();
    c.SetMaterial(ground);
    c.SetPoints(chain);
  }
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? kStart - 1.5f : prof.endX + 1.5f;
    const float y = side == 0 ? prof.h.front() : prof.h.back();
    rl::GameObject& w = scene.CreateObject(side == 0 ? "wall_start" : "wall_end", &level.transform());
    w.SetTag(tags::zorvant);
    w.SetLayer(layers::kTerrain);
    w.transform().SetLocalPosition({x, y + 25, 0});
    auto& box = w.AddComponent<rl::BoxCollider>();
    box.SetSize({3, 80});
    box.SetMaterial(ground);
    auto& r = w.AddComponent<rl::ShapeRenderer>();
    r.SetRoundedBox({3, 80}, 0.3f);
    r.color = pal.deep;
    r.sortingOrder = -40;
  }

  // Drawn ground in chunks: a filled face with a surface strip on top.
  rl::GameObject& art = scene.CreateObject("ground_art", &level.transform());
  constexpr size_t kChunk = 40;
  float lowest = 0;
  for (float h : prof.h) lowest = std::min(lowest, h);
  for (size_t i0 = 0; i0 + 1 < prof.h.size(); i0 += kChunk) {
    const size_t i1 = std::min(prof.h.size() - 1, i0 + kChunk);
    const float x0 = kStart + kStep * static_cast<float>(i0);
    float localLow = prof.h[i0];
    // Drawn outline: straight runs merged, since collinear points leave hairline cracks when filled.
    std::vector<vec2> top;
    for (size_t i = i0; i <= i1; ++i) {
      const vec2 p{kStep * static_cast<float>(i - i0), prof.h[i]};
      localLow = std::min(localLow, prof.h[i]);
      if (top.size() >= 2 && i < i1) {
        const vec2 a = top[top.size() - 2], b = top.back();
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::abs(cross) < 0.004f && p.x - a.x < 8) {
          top.back() = p;
          continue;
        }
      }
      top.push_back(p);
    }
    const float bottom = std::min(localLow, lowest) - 60;
    std::vector<vec2> face = top;
    face.push_back({top.back().x, bottom});
    face.push_back({0, bottom});
    auto& f = Shape(scene, art.transform(), "face", {x0, 0, 0});
    f.SetPolygon(std::move(face));
    f.color = pal.dirt;
    f.colorBottom = pal.deep;
    f.sortingOrder = -50;
    // The surface band is one filled shape: stroked segments would show seams at every sample.
    std::vector<vec2> strip = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it) strip.push_back({it->x, it->y - 0.65f});
    auto& s = Shape(scene, art.transform(), "surface", {x0, 0, 0});
    s.SetPolygon(std::move(strip));
    s.color = pal.top;
    s.sortingOrder = -48;
    std::vector<vec2> edge;
    for (const vec2& p : top) edge.push_back({p.x, p.y - 0.68f});
    auto& e = Shape(scene, art.transform(), "edge", {x0, 0, 0});
    e.SetPolyline(std::move(edge), 0.12f);
    e.color = pal.topEdge;
    e.sortingOrder = -49;
  }
  // Start and finish posts so the ends read as places.
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? kFlatEnd - 2 : prof.endX - 12;
    auto& post = Shape(scene, art.transform(), side == 0 ? "start_post" : "end_post", {x, prof.At(x) + 2.5f, 1.5f});
    post.SetRoundedBox({0.25f, 5}, 0.08f);
    post.color = {0.95f, 0.95f, 0.95f, 1};
    auto& flag = Shape(scene, art.transform(), "flag", {x + 0.9f, prof.At(x) + 4.4f, 1.5f});
    flag.SetRoundedBox({1.6f, 1.0f}, 0.1f);
    flag.color = side == 0 ? Color{0.2f, 0.75f, 0.3f, 1} : Color{0.9f, 0.15f, 0.15f, 1};
  }

  // Roadside dressing just behind the driving plane, and a second row further back.
  std::mt19937 rng(options.seed * 7919u + 17u);
  std::uniform_real_distribution<float> gap(14, 34), depth(2.5f, 5.0f), far(9, 16);
  for (float x = kFlatEnd + 6; x < prof.endX - 10; x += gap(rng)) {
    Tree(scene, art.transform(), {x, prof.At(x) - 0.3f}, depth(rng), 1.0f, pal, options.stage, rng);
  }
  for (float x = kStart; x < prof.endX; x += gap(rng) * 0.8f) {
    Tree(scene, art.transform(), {x, prof.At(x) + 1.5f}, far(rng), 1.3f, pal, options.stage, rng);
  }

  // Parallax: hills, far hills, mountains, clouds and sky. Farther layers are paler (haze).
  rl::GameObject& back = scene.CreateObject("background", &level.transform());
  const float bx0 = kStart - 500, bx1 = prof.endX + 500;
  const Color haze = pal.skyBottom;
  Ridge(scene, back.transform(), bx0, bx1, 30, 2, 9, 90, options.seed + 1, pal.hillNear,
        Mix(pal.hillNear, pal.deep, 0.4f), -60);
  Ridge(scene, back.transform(), bx0 - 300, bx1 + 300, 75, 8, 20, 210, options.seed + 2, Mix(pal.hillFar, haze, 0.2f),
        Mix(pal.hillNear, haze, 0.3f), -70);
  Ridge(scene, back.transform(), bx0 - 800, bx1 + 800, 150, 22, 55, 520, options.seed + 3,
        Mix(pal.mountain, haze, 0.35f), Mix(pal.mountain, haze, 0.7f), -80);
  std::uniform_real_distribution<float> cloudGap(60, 160), cloudY(45, 110), cloudZ(90, 150);
  for (float x = bx0; x < bx1; x += cloudGap(rng)) {
    rl::GameObject& c = scene.CreateObject("cloud", &back.transform());
    c.transform().SetLocalPosition({x, cloudY(rng), cloudZ(rng)});
    const float w = 18 + 10 * std::sin(x);
    const float parts[3][3] = {{0, 0, 1}, {-0.3f, -0.1f, 0.7f}, {0.32f, -0.12f, 0.75f}};
    for (const auto& p : parts) {
      auto& r = Shape(scene, c.transform(), "puff", {p[0] * w, p[1] * w, 0});
      r.SetCircle(w * 0.6f * p[2]);
      r.color = {1, 1, 1, 0.85f};
      r.sortingOrder = -85;
    }
  }
  // The sky wall is wide enough for the whole track seen from the follow camera.
  auto& sky = Shape(scene, back.transform(), "sky", {(bx0 + bx1) / 2, 150, 178});
  sky.SetRoundedBox({(bx1 - bx0) + 1200, 700}, 0);
  sky.color = pal.skyTop;
  sky.colorBottom = pal.skyBottom;
  sky.sortingOrder = -100;
  auto& sun = Shape(scene, back.transform(), "sun", {120, 70, 170});
  sun.SetCircle(18);
  sun.color = options.stage == 4 ? Color{1, 1, 1, 0.9f} : Color{1.0f, 0.96f, 0.75f, 1};
  sun.sortingOrder = -95;
  return level;
}
