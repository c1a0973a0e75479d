// Vehicle artwork: every body is a few polygons and lines in the vehicle's plane, layered by sorting
// order (body 10, driver 15, doors and tub 20, frames 21, glass 22, details 24).
#include "content/vehicles/vehicle_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace {

using glm::vec2;
using rl::Color;
constexpr float kPi = std::numbers::pi_v<float>;

enum Order : int {
  kBackDetail = 5,
  kBody = 10,
  kInterior = 11,
  kDriver = 15,
  kDoor = 20,
  kFrame = 21,
  kGlass = 22,
  kDetail = 24
};

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
const Color kGlassColor{0.62f, 0.82f, 0.95f, 0.38f};
const Color kInteriorColor{0.10f, 0.11f, 0.13f, 1};
const Color kChrome{0.82f, 0.84f, 0.88f, 1};
const Color kRubber{0.09f, 0.09f, 0.10f, 1};
const Color kLamp{1.0f, 0.95f, 0.70f, 1};
const Color kTail{0.55f, 0.05f, 0.05f, 1};

class Painter {
public:
  Painter(rl::Scene& s, rl::Transform& parent) : s_(s), parent_(parent) {}

  rl::ShapeRenderer& Poly(const char* name, std::vector<vec2> pts, Color c, int order) {
    auto& r = Make(name, {0, 0});
    r.SetPolygon(std::move(pts));
    r.color = c;
    r.sortingOrder = order;
    return r;
  }
  rl::ShapeRenderer& Gradient(const char* name, std::vector<vec2> pts, Color top, Color bottom, int order) {
    auto& r = Poly(name, std::move(pts), top, order);
    r.colorBottom = bottom;
    return r;
  }
  rl::ShapeRenderer& Line(const char* name, std::vector<vec2> pts, float width, Color c, int order) {
    auto& r = Make(name, {0, 0});
    r.SetPolyline(std::move(pts), width);
    r.color = c;
    r.sortingOrder = order;
    return r;
  }
  rl::ShapeRenderer& Circle(const char* name, vec2 at, float diameter, Color c, int order) {
    auto& r = Make(name, at);
    r.SetCircle(diameter);
    r.color = c;
    r.sortingOrder = order;
    return r;
  }
  rl::ShapeRenderer& Box(const char* name, vec2 at, vec2 size, float corner, Color c, int order, float degrees = 0) {
    auto& r = Make(name, at);
    r.SetRoundedBox(size, corner);
    r.color = c;
    r.sortingOrder = order;
    if (degrees != 0) r.transform().SetLocalEulerAngles({0, 0, degrees});
    return r;
  }

private:
  rl::ShapeRenderer& Make(const char* name, vec2 at) {
    rl::GameObject& o = s_.CreateObject(name, &parent_);
    o.SetLayer(parent_.gameObject().layer());
    o.transform().SetLocalPosition({at.x, at.y, 0});
    return o.AddComponent<rl::ShapeRenderer>();
  }
  rl::Scene& s_;
  rl::Transform& parent_;
};

struct Arch {
  float x, radius;
};

/// Body side from x0 to x1 with its bottom edge at yb, cut by wheel arches centred on the axles
/// (y = 0), closed by `topFrontToRear` (points from the front bumper back to the rear).
std::vector<vec2> SideWithArches(float x0, float x1, float yb, std::vector<Arch> arches,
                                 const std::vector<vec2>& topFrontToRear) {
  std::sort(arches.begin(), arches.end(), [](const Arch& a, const Arch& b) { return a.x < b.x; });
  std::vector<vec2> p;
  p.push_back({x0, yb});
  for (const Arch& a : arches) {
    if (a.radius <= yb) continue;
    const float start = std::asin(std::clamp(yb / a.radius, -1.0f, 1.0f));
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = (kPi - start) + (2 * start - kPi) * static_cast<float>(i) / kSteps;
      p.push_back({a.x + a.radius * std::cos(t), a.radius * std::sin(t)});
    }
  }
  p.push_back({x1, yb});
  p.insert(p.end(), topFrontToRear.begin(), topFrontToRear.end());
  return p;
}

std::vector<vec2> Arc(vec2 c, float r, float fromDeg, float toDeg, int steps) {
  std::vector<vec2> p;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kPi / 180;
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

struct Frame {
  float hw, rr, fr; // half wheel base, rear and front wheel radius
  float rx() const { return -hw; }
  float fx() const { return hw; }
};

void Headlight(Painter& p, vec2 at, float d = 0.16f) {
  p.Circle("headlight_glow", at, d * 1.8f, WithAlpha(kLamp, 0.25f), kDetail);
  p.Circle("headlight", at, d, kLamp, kDetail + 1);
}

// ---- the body families ----

BodyLayout Jeep(Painter& p, const VehicleDef& d, const Frame& f) {
  const float x0 = f.rx() - f.rr - 0.35f, x1 = f.fx() + f.fr + 0.45f;
  const auto side =
      SideWithArches(x0, x1, 0.15f, {{f.rx(), f.rr + 0.1f}, {f.fx(), f.fr + 0.1f}},
                     {{x1, 0.95f}, {x1 - 0.1f, 1.07f}, {0.45f, 1.12f}, {-0.1f, 1.0f}, {x0 + 0.1f, 1.0f}, {x0, 0.92f}});
  p.Circle("spare", {x0 - 0.05f, 0.78f}, 0.72f, kRubber, kBackDetail);
  p.Circle("spare_rim", {x0 - 0.05f, 0.78f}, 0.38f, Shade(d.trimColor, 1.6f), kBackDetail + 1);
  p.Line("rollbar", {{-0.95f, 1.0f}, {-0.9f, 1.78f}, {-0.45f, 1.82f}, {-0.38f, 1.0f}}, 0.08f, d.trimColor, kFrame);
  p.Line("windshield", {{0.5f, 1.1f}, {0.28f, 1.72f}}, 0.07f, d.trimColor, kFrame);
  p.Poly("windshield_glass", {{0.52f, 1.12f}, {0.32f, 1.7f}, {0.22f, 1.68f}, {0.42f, 1.1f}}, kGlassColor, kGlass);
  p.Poly("tub", side, d.bodyColor, kDoor);
  p.Line("trim", {{x0 + 0.1f, 0.98f}, {-0.1f, 0.98f}, {0.45f, 1.1f}, {x1 - 0.1f, 1.05f}}, 0.06f,
         Shade(d.bodyColor, 0.7f), kDetail);
  p.Box("door_cut", {-0.1f, 0.62f}, {0.9f, 0.06f}, 0.03f, Shade(d.bodyColor, 0.72f), kDetail);
  p.Box("star", {0.05f, 0.72f}, {0.22f, 0.22f}, 0.11f, d.accentColor, kDetail);
  p.Box("bumper", {x1 + 0.02f, 0.35f}, {0.18f, 0.22f}, 0.05f, d.trimColor, kDetail);
  p.Box("rear_bumper", {x0 - 0.02f, 0.3f}, {0.16f, 0.2f}, 0.05f, d.trimColor, kDetail);
  for (int i = 0; i < 4; ++i)
    p.Box("grille", {x1 - 0.04f, 0.55f + 0.1f * i}, {0.06f, 0.05f}, 0.02f, d.trimColor, kDetail);
  Headlight(p, {x1 - 0.06f, 0.92f});
  BodyLayout l;
  l.hull = {{x0, 0.2f}, {x1, 0.2f}, {x1, 1.05f}, {0.45f, 1.12f}, {x0, 1.0f}};
  l.seat = {-0.55f, 0.55f};
  l.exhaust = {x0 + 0.05f, 0.22f};
  l.tailLight = {x0 + 0.06f, 0.85f};
  l.strutTop = 0.85f;
  return l;
}

BodyLayout Pickup(Painter& p, const VehicleDef& d, const Frame& f, float lift = 0, bool monster = false) {
  const float y = lift;
  const float x0 = f.rx() - f.rr - 0.5f, x1 = f.fx() + f.fr + 0.5f;
  const float cabBack = -0.75f, cabFront = 0.5f, roof = y + 1.9f;
  p.Poly("cab",
         {{cabBack, y + 1.0f},
          {cabFront + 0.1f, y + 1.0f},
          {cabFront, y + 1.2f},
          {0.15f, roof},
          {cabBack + 0.05f, roof},
          {cabBack, roof - 0.08f}},
         d.bodyColor, kBody);
  p.Poly(
      "cab_inside",
      {{cabBack + 0.12f, y + 1.2f}, {cabFront - 0.08f, y + 1.2f}, {0.12f, roof - 0.1f}, {cabBack + 0.12f, roof - 0.1f}},
      kInteriorColor, kInterior);
  const auto side = SideWithArches(x0, x1, y + 0.2f, {{f.rx(), f.rr + 0.12f + y}, {f.fx(), f.fr + 0.12f + y}},
                                   {{x1, y + 0.9f},
                                    {x1 - 0.15f, y + 1.1f},
                                    {cabFront + 0.1f, y + 1.2f},
                                    {cabBack, y + 1.2f},
                                    {cabBack, y + 1.12f},
                                    {x0 + 0.05f, y + 1.12f},
                                    {x0, y + 1.05f}});
  p.Poly("body", side, d.bodyColor, kDoor);
  if (!monster)
    p.Box("hay", {(x0 + cabBack) / 2, y + 1.3f}, {0.75f, 0.36f}, 0.08f, Color{0.92f, 0.78f, 0.35f, 1}, kBody - 1);
  p.Poly("glass",
         {{cabBack + 0.12f, y + 1.22f},
          {cabFront - 0.1f, y + 1.22f},
          {0.13f, roof - 0.1f},
          {cabBack + 0.12f, roof - 0.1f}},
         kGlassColor, kGlass);
  p.Line("pillar",
         {{cabBack + 0.08f, y + 1.2f},
          {cabBack + 0.08f, roof - 0.05f},
          {0.14f, roof - 0.05f},
          {cabFront - 0.03f, y + 1.2f}},
         0.08f, Shade(d.bodyColor, 0.85f), kFrame);
  p.Line("b_pillar", {{-0.18f, y + 1.2f}, {-0.18f, roof - 0.06f}}, 0.07f, Shade(d.bodyColor, 0.85f), kFrame);
  p.Line("beltline", {{x0 + 0.05f, y + 0.8f}, {x1 - 0.1f, y + 0.8f}}, 0.07f, d.accentColor, kDetail);
  p.Box("handle", {0.1f, y + 1.02f}, {0.18f, 0.05f}, 0.02f, Shade(d.bodyColor, 0.6f), kDetail);
  p.Box("bumper", {x1 + 0.02f, y + 0.38f}, {0.16f, 0.22f}, 0.05f, monster ? kChrome : d.trimColor, kDetail);
  p.Box("rear_bumper", {x0 - 0.02f, y + 0.35f}, {0.16f, 0.2f}, 0.05f, monster ? kChrome : d.trimColor, kDetail);
  Headlight(p, {x1 - 0.06f, y + 0.92f});
  if (monster) {
    p.Line("roof_lights", {{cabBack + 0.1f, roof + 0.06f}, {0.1f, roof + 0.06f}}, 0.06f, d.trimColor, kDetail);
    for (int i = 0; i < 4; ++i)
      p.Circle("roof_lamp", {cabBack + 0.15f + 0.22f * i, roof + 0.14f}, 0.13f, kLamp, kDetail);
    p.Poly("flame",
           {{x0 + 0.1f, y + 0.45f},
            {x0 + 1.6f, y + 0.45f},
            {x0 + 2.2f, y + 0.58f},
            {x0 + 1.7f, y + 0.62f},
            {x0 + 1.9f, y + 0.72f},
            {x0 + 1.2f, y + 0.66f},
            {x0 + 0.1f, y + 0.7f}},
           d.accentColor, kDetail);
  }
  BodyLayout l;
  l.hull = {{x0, y + 0.25f}, {x1, y + 0.25f},         {x1, y + 1.1f},      {cabFront + 0.1f, y + 1.2f},
            {0.15f, roof},   {cabBack + 0.05f, roof}, {cabBack, y + 1.2f}, {x0, y + 1.1f}};
  l.seat = {-0.38f, y + 0.62f};
  l.exhaust = {x0 + 0.1f, y + 0.25f};
  l.tailLight = {x0 + 0.05f, y + 0.95f};
  l.strutTop = y + 0.9f;
  return l;
}

BodyLayout Buggy(Painter& p, const VehicleDef& d, const Frame& f, bool trophy) {
  const float x0 = f.rx() - 0.35f - (trophy ? 0.35f : 0), x1 = f.fx() + f.fr + 0.25f;
  const float top = trophy ? 1.85f : 1.75f;
  // tube frame: behind the driver, then the cage in front of him
  p.Poly("engine", {{x0, 0.35f}, {-0.45f, 0.35f}, {-0.45f, 0.95f}, {x0 + 0.1f, 0.85f}}, Shade(d.trimColor, 1.3f),
         kBody);
  p.Circle("air_filter", {x0 + 0.35f, 0.98f}, 0.22f, kChrome, kBody + 1);
  if (trophy) {
    p.Circle("spare", {x0 - 0.1f, 1.0f}, 0.8f, kRubber, kBackDetail);
    p.Circle("spare_rim", {x0 - 0.1f, 1.0f}, 0.4f, kChrome, kBackDetail + 1);
  }
  p.Poly("tub",
         {{-0.55f, 0.3f},
          {x1 - 0.2f, 0.35f},
          {x1, 0.6f},
          {x1 - 0.15f, 0.75f},
          {0.3f, 0.8f},
          {-0.1f, 0.7f},
          {-0.55f, 0.7f}},
         d.bodyColor, kDoor);
  p.Poly("nose_stripe", {{0.3f, 0.62f}, {x1 - 0.12f, 0.58f}, {x1 - 0.1f, 0.66f}, {0.3f, 0.72f}}, d.accentColor,
         kDetail);
  p.Line("cage", {{-0.75f, 0.45f}, {-0.7f, top}, {0.05f, top}, {0.85f, 0.78f}}, 0.08f, d.trimColor, kFrame);
  p.Line("cage_rear", {{-0.7f, top}, {x0 + 0.15f, 0.85f}}, 0.08f, d.trimColor, kFrame);
  p.Line("cage_side", {{-0.72f, 1.15f}, {0.45f, 1.15f}}, 0.06f, d.trimColor, kFrame);
  p.Line("cage_x", {{-0.7f, 0.5f}, {0.2f, 1.15f}}, 0.05f, d.trimColor, kFrame);
  p.Line("front_arm", {{0.5f, 0.4f}, {f.fx(), 0.05f}}, 0.07f, d.trimColor, kBackDetail);
  p.Line("rear_arm", {{-0.4f, 0.4f}, {f.rx(), 0.05f}}, 0.07f, d.trimColor, kBackDetail);
  if (trophy) {
    p.Line("light_bar", {{-0.6f, top + 0.08f}, {0.05f, top + 0.08f}}, 0.06f, d.trimColor, kDetail);
    for (int i = 0; i < 3; ++i) p.Circle("lamp", {-0.5f + 0.22f * i, top + 0.18f}, 0.16f, kLamp, kDetail);
  }
  Headlight(p, {x1 - 0.1f, 0.7f}, 0.12f);
  BodyLayout l;
  l.hull = {{x0, 0.35f}, {x1, 0.4f}, {x1, 0.7f}, {0.05f, top}, {-0.7f, top}, {x0, 0.9f}};
  l.seat = {-0.3f, 0.5f};
  l.exhaust = {x0 + 0.05f, 0.6f};
  l.tailLight = {x0 + 0.05f, 0.75f};
  l.strutTop = 0.95f;
  return l;
}

BodyLayout Tractor(Painter& p, const VehicleDef& d, const Frame& f) {
  const float x1 = f.fx() + f.fr + 0.3f;
  const float x0 = f.rx() - 0.45f;
  p.Poly("chassis", {{x0, 0.1f}, {x1, 0.15f}, {x1, 0.45f}, {x0, 0.55f}}, Shade(d.trimColor, 0.35f), kBody);
  p.Poly("hood", {{0.0f, 0.45f}, {x1, 0.45f}, {x1, 1.05f}, {x1 - 0.1f, 1.15f}, {0.0f, 1.2f}}, d.bodyColor, kDoor);
  for (int i = 0; i < 5; ++i)
    p.Box("vent", {0.5f + 0.25f * i, 0.85f}, {0.06f, 0.3f}, 0.02f, Shade(d.bodyColor, 0.65f), kDetail);
  p.Box("grille", {x1 - 0.04f, 0.78f}, {0.08f, 0.5f}, 0.03f, Shade(d.trimColor, 0.5f), kDetail);
  Headlight(p, {x1 - 0.08f, 1.05f}, 0.14f);
  // cab over the big rear wheel: a frame with glass
  const float cb = f.rx() - 0.35f, cf = 0.05f, roof = 2.35f;
  p.Poly("cab_inside", {{cb, 1.1f}, {cf, 1.1f}, {cf, roof}, {cb, roof}}, WithAlpha(kInteriorColor, 0.35f), kInterior);
  p.Poly("fender", Arc({f.rx(), 0}, f.rr + 0.12f, 0, 180, 16), d.trimColor, kDoor);
  p.Poly("fender_in", Arc({f.rx(), 0}, f.rr + 0.02f, 0, 180, 16), Shade(d.trimColor, 0.4f), kDoor);
  p.Poly("glass", {{cb + 0.06f, 1.1f}, {cf - 0.05f, 1.1f}, {cf - 0.05f, roof - 0.08f}, {cb + 0.06f, roof - 0.08f}},
         kGlassColor, kGlass);
  p.Line("cab_frame", {{cb, 0.9f}, {cb, roof}, {cf, roof}, {cf, 0.9f}}, 0.08f, d.bodyColor, kFrame);
  p.Box("roof", {(cb + cf) / 2, roof + 0.05f}, {cf - cb + 0.25f, 0.14f}, 0.05f, d.bodyColor, kFrame);
  p.Box("stack", {0.35f, 1.45f}, {0.09f, 0.55f}, 0.03f, Shade(d.trimColor, 0.3f), kBody);
  p.Box("weight", {x1 + 0.05f, 0.3f}, {0.2f, 0.3f}, 0.04f, Shade(d.trimColor, 0.4f), kDetail);
  BodyLayout l;
  l.hull = {{x0, 0.2f}, {x1, 0.2f}, {x1, 1.1f}, {0.0f, 1.2f}, {cf, roof}, {cb, roof}, {x0, 0.6f}};
  l.seat = {f.rx() + 0.15f, 1.25f};
  l.exhaust = {0.35f, 1.75f};
  l.exhaustAngle = 10;
  l.tailLight = {cb + 0.02f, 1.0f};
  l.strutTop = 0.5f;
  return l;
}

BodyLayout Rally(Painter& p, const VehicleDef& d, const Frame& f) {
  const float x0 = f.rx() - f.rr - 0.4f, x1 = f.fx() + f.fr + 0.45f;
  const float roof = 1.5f;
  p.Poly("cab", {{-1.0f, 0.9f}, {0.9f, 0.9f}, {0.2f, roof}, {-0.85f, roof}, {x0 + 0.15f, 1.05f}}, d.bodyColor, kBody);
  p.Poly("cab_inside", {{-0.85f, 1.0f}, {0.7f, 1.0f}, {0.15f, roof - 0.08f}, {-0.78f, roof - 0.08f}}, kInteriorColor,
         kInterior);
  const auto side =
      SideWithArches(x0, x1, 0.2f, {{f.rx(), f.rr + 0.08f}, {f.fx(), f.fr + 0.08f}},
                     {{x1, 0.6f}, {x1 - 0.2f, 0.85f}, {0.9f, 0.98f}, {-1.0f, 1.0f}, {x0 + 0.1f, 1.0f}, {x0, 0.85f}});
  p.Poly("body", side, d.bodyColor, kDoor);
  p.Poly("glass", {{-0.8f, 1.0f}, {0.72f, 1.0f}, {0.16f, roof - 0.1f}, {-0.74f, roof - 0.1f}}, kGlassColor, kGlass);
  p.Line("pillar", {{-0.1f, 1.0f}, {-0.12f, roof - 0.05f}}, 0.07f, d.bodyColor, kFrame);
  p.Poly("stripe", {{x0 + 0.1f, 0.55f}, {x1 - 0.25f, 0.5f}, {x1 - 0.3f, 0.62f}, {x0 + 0.1f, 0.67f}}, d.accentColor,
         kDetail);
  p.Circle("roundel", {-0.15f, 0.72f}, 0.42f, Color{0.97f, 0.97f, 0.97f, 1}, kDetail);
  p.Circle("roundel_dot", {-0.15f, 0.72f}, 0.22f, d.trimColor, kDetail + 1);
  p.Line("spoiler", {{x0 + 0.15f, 1.05f}, {x0 + 0.05f, 1.25f}, {x0 + 0.6f, 1.27f}}, 0.09f, d.trimColor, kFrame);
  p.Line("mudflap", {{f.rx() + f.rr + 0.15f, 0.25f}, {f.rx() + f.rr + 0.15f, -0.15f}}, 0.07f, kRubber, kDetail);
  for (int i = 0; i < 2; ++i) p.Circle("spot", {x1 - 0.25f - 0.25f * i, 0.72f}, 0.2f, kLamp, kDetail + 1);
  BodyLayout l;
  l.hull = {{x0, 0.25f}, {x1, 0.25f}, {x1, 0.65f}, {0.9f, 0.98f}, {0.2f, roof}, {-0.85f, roof}, {x0, 0.95f}};
  l.seat = {-0.45f, 0.5f};
  l.exhaust = {x0 + 0.05f, 0.25f};
  l.tailLight = {x0 + 0.05f, 0.85f};
  l.strutTop = 0.8f;
  return l;
}

BodyLayout Van(Painter& p, const VehicleDef& d, const Frame& f) {
  const float x0 = f.rx() - f.rr - 0.45f, x1 = f.fx() + f.fr + 0.55f;
  const float roof = 2.2f, belt = 1.15f, wb = 0.2f, wf = 1.05f;
  p.Poly("shell",
         {{x0, 0.4f}, {x1, 0.4f}, {x1, 1.0f}, {x1 - 0.3f, belt}, {0.75f, roof}, {x0 + 0.1f, roof}, {x0, roof - 0.1f}},
         d.bodyColor, kBody);
  p.Poly("cab_inside", {{wb, belt}, {wf, belt}, {0.7f, roof - 0.15f}, {wb, roof - 0.15f}}, kInteriorColor, kInterior);
  const auto lower = SideWithArches(x0, x1, 0.3f, {{f.rx(), f.rr + 0.12f}, {f.fx(), f.fr + 0.12f}},
                                    {{x1, 1.0f}, {x1 - 0.3f, belt}, {x0, belt}});
  p.Poly("body", lower, d.bodyColor, kDoor);
  p.Poly("rear_upper", {{x0, belt - 0.02f}, {wb, belt - 0.02f}, {wb, roof}, {x0 + 0.1f, roof}, {x0, roof - 0.1f}},
         d.bodyColor, kDoor);
  p.Poly("roof_strip", {{wb - 0.02f, roof - 0.16f}, {0.72f, roof - 0.16f}, {0.76f, roof}, {wb - 0.02f, roof}},
         d.bodyColor, kFrame);
  p.Line("a_pillar", {{wf, belt}, {0.72f, roof - 0.1f}}, 0.08f, d.bodyColor, kFrame);
  p.Poly("glass", {{wb, belt}, {wf, belt}, {0.7f, roof - 0.15f}, {wb, roof - 0.15f}}, kGlassColor, kGlass);
  for (int i = 0; i < 2; ++i) {
    const float wx = x0 + 0.35f + 0.85f * i;
    p.Box("side_window", {wx + 0.3f, 1.6f}, {0.65f, 0.45f}, 0.08f, Shade(kGlassColor, 0.8f), kDetail);
  }
  p.Poly("stripe", {{x0, 0.8f}, {x1 - 0.05f, 0.8f}, {x1 - 0.05f, 0.95f}, {x0, 0.95f}}, d.accentColor, kDetail);
  p.Line("rack", {{x0 + 0.2f, roof + 0.12f}, {0.6f, roof + 0.12f}}, 0.06f, d.trimColor, kDetail);
  p.Box("roof_box", {x0 + 0.9f, roof + 0.28f}, {1.2f, 0.26f}, 0.1f, Shade(d.trimColor, 1.4f), kDetail);
  p.Box("bumper", {x1 + 0.02f, 0.45f}, {0.16f, 0.24f}, 0.05f, d.trimColor, kDetail);
  p.Box("rear_bumper", {x0 - 0.02f, 0.45f}, {0.16f, 0.24f}, 0.05f, d.trimColor, kDetail);
  Headlight(p, {x1 - 0.08f, 0.95f});
  BodyLayout l;
  l.hull = {{x0, 0.35f}, {x1, 0.35f}, {x1, 1.1f}, {wf, 1.2f}, {0.75f, roof}, {x0, roof}};
  l.seat = {0.4f, 0.8f};
  l.exhaust = {x0 + 0.05f, 0.3f};
  l.tailLight = {x0 + 0.05f, 1.1f};
  l.strutTop = 0.95f;
  return l;
}

BodyLayout Truck(Painter& p, const VehicleDef& d, const Frame& f) {
  const float x0 = f.rx() - f.rr - 0.5f, x1 = f.fx() + f.fr + 0.3f;
  const float roof = 2.3f, belt = 1.3f, cabBack = f.fx() - 0.75f;
  p.Poly("chassis_rail", {{x0, 0.3f}, {x1, 0.3f}, {x1, 0.6f}, {x0, 0.6f}}, Shade(d.trimColor, 0.8f), kBody);
  p.Poly("cab_shell", {{cabBack, 0.4f}, {x1, 0.4f}, {x1, belt}, {x1 - 0.05f, roof}, {cabBack, roof}}, d.bodyColor,
         kBody);
  p.Poly("cab_inside",
         {{cabBack + 0.12f, belt}, {x1 - 0.12f, belt}, {x1 - 0.2f, roof - 0.15f}, {cabBack + 0.12f, roof - 0.15f}},
         kInteriorColor, kInterior);
  p.Poly("door", SideWithArches(cabBack, x1, 0.35f, {{f.fx(), f.fr + 0.12f}}, {{x1, belt}, {cabBack, belt}}),
         d.bodyColor, kDoor);
  p.Line("cab_frame",
         {{cabBack + 0.06f, belt}, {cabBack + 0.06f, roof - 0.06f}, {x1 - 0.1f, roof - 0.06f}, {x1 - 0.06f, belt}},
         0.12f, d.bodyColor, kFrame);
  p.Poly("glass",
         {{cabBack + 0.12f, belt}, {x1 - 0.12f, belt}, {x1 - 0.2f, roof - 0.15f}, {cabBack + 0.12f, roof - 0.15f}},
         kGlassColor, kGlass);
  const float bx1 = cabBack - 0.1f;
  p.Poly("box", SideWithArches(x0, bx1, 0.65f, {{f.rx(), f.rr + 0.12f}}, {{bx1, 2.1f}, {x0, 2.1f}}), d.accentColor,
         kDoor);
  p.Box("box_rib", {(x0 + bx1) / 2, 1.5f}, {bx1 - x0 - 0.1f, 0.08f}, 0.03f, Shade(d.accentColor, 1.6f), kDetail);
  p.Box("logo", {(x0 + bx1) / 2, 1.78f}, {0.9f, 0.3f}, 0.12f, d.bodyColor, kDetail);
  p.Box("bumper", {x1 + 0.03f, 0.5f}, {0.16f, 0.3f}, 0.05f, kChrome, kDetail);
  p.Box("step", {cabBack + 0.35f, 0.45f}, {0.4f, 0.08f}, 0.02f, d.trimColor, kDetail);
  Headlight(p, {x1 - 0.06f, 0.95f});
  p.Circle("beacon", {cabBack + 0.35f, roof + 0.1f}, 0.18f, Color{1.0f, 0.6f, 0.05f, 1}, kDetail);
  BodyLayout l;
  l.hull = {{x0, 0.35f}, {x1, 0.35f}, {x1, 1.3f}, {x1 - 0.05f, roof}, {cabBack, roof}, {x0, 2.1f}};
  l.seat = {cabBack + 0.4f, 1.0f};
  l.exhaust = {cabBack - 0.02f, roof - 0.1f};
  l.exhaustAngle = 5;
  l.tailLight = {x0 + 0.05f, 0.8f};
  l.strutTop = 0.75f;
  return l;
}

BodyLayout Racer(Painter& p, const VehicleDef& d, const Frame& f) {
  const float x0 = f.rx() - f.rr - 0.45f, x1 = f.fx() + f.fr + 0.7f;
  p.Poly("canopy_inside", {{-0.9f, 0.85f}, {0.6f, 0.85f}, {-0.1f, 1.32f}, {-0.75f, 1.3f}}, kInteriorColor, kInterior);
  const auto side =
      SideWithArches(x0, x1, 0.18f, {{f.rx(), f.rr + 0.06f}, {f.fx(), f.fr + 0.06f}},
                     {{x1, 0.35f}, {x1 - 0.25f, 0.55f}, {0.6f, 0.85f}, {-0.9f, 0.85f}, {x0 + 0.2f, 0.95f}, {x0, 0.9f}});
  p.Poly("body", side, d.bodyColor, kDoor);
  p.Poly("canopy", {{-0.9f, 0.85f}, {0.6f, 0.85f}, {-0.1f, 1.32f}, {-0.75f, 1.3f}},
         WithAlpha(Shade(kGlassColor, 0.7f), 0.5f), kGlass);
  p.Poly("stripe", {{x0 + 0.1f, 0.5f}, {x1 - 0.2f, 0.38f}, {x1 - 0.25f, 0.46f}, {x0 + 0.1f, 0.62f}}, d.accentColor,
         kDetail);
  p.Line("wing_post", {{x0 + 0.35f, 0.9f}, {x0 + 0.25f, 1.45f}}, 0.08f, d.trimColor, kFrame);
  p.Poly("wing", {{x0 - 0.15f, 1.45f}, {x0 + 0.7f, 1.5f}, {x0 + 0.72f, 1.6f}, {x0 - 0.2f, 1.62f}}, d.accentColor,
         kFrame);
  p.Poly("splitter", {{x1 - 0.3f, 0.2f}, {x1 + 0.1f, 0.2f}, {x1 + 0.1f, 0.26f}, {x1 - 0.3f, 0.28f}}, d.trimColor,
         kDetail);
  p.Box("intake", {x0 + 0.7f, 0.75f}, {0.45f, 0.1f}, 0.04f, d.trimColor, kDetail);
  Headlight(p, {x1 - 0.2f, 0.45f}, 0.12f);
  BodyLayout l;
  l.hull = {{x0, 0.22f}, {x1, 0.22f}, {x1, 0.4f}, {0.6f, 0.85f}, {-0.1f, 1.32f}, {-0.75f, 1.3f}, {x0, 0.95f}};
  l.seat = {-0.55f, 0.38f};
  l.exhaust = {x0 + 0.05f, 0.45f};
  l.tailLight = {x0 + 0.05f, 0.75f};
  l.strutTop = 0.7f;
  return l;
}

} // namespace

BodyLayout DrawVehicleBody(rl::Scene& scene, rl::Transform& mainMesh, const VehicleDef& d) {
  Painter p(scene, mainMesh);
  const Frame f{d.wheelBase / 2, d.wheelRadius, d.frontRadius()};
  const std::string& s = d.style;
  if (s == "pickup") return Pickup(p, d, f);
  if (s == "monster") return Pickup(p, d, f, 0.45f, true);
  if (s == "titan") {
    BodyLayout l = Pickup(p, d, f, 0.5f, true);
    p.Poly("chrome_stack", {{-0.95f, 2.4f}, {-0.85f, 2.4f}, {-0.85f, 3.0f}, {-0.95f, 3.0f}}, kChrome, kDetail);
    return l;
  }
  if (s == "buggy") return Buggy(p, d, f, false);
  if (s == "trophy") return Buggy(p, d, f, true);
  if (s == "tractor") return Tractor(p, d, f);
  if (s == "rally") return Rally(p, d, f);
  if (s == "van") return Van(p, d, f);
  if (s == "truck") return Truck(p, d, f);
  if (s == "racer") return Racer(p, d, f);
  return Jeep(p, d, f);
}

void DrawWheel(rl::Scene& scene, rl::Transform& wheel, float r, const VehicleDef& d, bool far) {
  rl::GameObject& art = scene.CreateObject("art", &wheel);
  art.SetLayer(wheel.gameObject().layer());
  Painter p(scene, art.transform());
  const float k = far ? 0.55f : 1.0f;
  const int base = far ? -30 : 30;
  p.Circle("tyre", {0, 0}, 2 * r, Shade(kRubber, k), base);
  const int blocks = std::max(10, static_cast<int>(std::round(2 * kPi * r / 0.17f)));
  for (int i = 0; i < blocks; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / blocks;
    p.Box("tread", {(r - 0.01f) * std::cos(a), (r - 0.01f) * std::sin(a)}, {0.07f, 0.1f}, 0.02f,
          Shade(Color{0.17f, 0.17f, 0.18f, 1}, k), base + 1, a * 180 / kPi);
  }
  p.Circle("sidewall", {0, 0}, 1.62f * r, Shade(Color{0.19f, 0.19f, 0.21f, 1}, k), base + 2);
  const Color rim = d.style == "tractor"                           ? d.trimColor
                    : (d.style == "titan" || d.style == "monster") ? kChrome
                                                                   : Shade(d.trimColor, 1.9f);
  p.Circle("rim", {0, 0}, 1.2f * r, Shade(rim, k), base + 3);
  p.Circle("rim_inner", {0, 0}, 0.95f * r, Shade(rim, 0.7f * k), base + 4);
  constexpr int kSpokes = 5;
  for (int i = 0; i < kSpokes; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / kSpokes;
    p.Box("spoke", {0.27f * r * std::cos(a), 0.27f * r * std::sin(a)}, {0.55f * r, 0.1f * r + 0.03f}, 0.02f,
          Shade(rim, 1.15f * k), base + 5, a * 180 / kPi);
  }
  p.Circle("hub", {0, 0}, 0.3f * r, Shade(d.accentColor, k), base + 6);
  p.Circle("valve", {0.5f * r, 0}, 0.06f, Shade(kChrome, k), base + 6);
}

rl::GameObject& DrawDriver(rl::Scene& scene, rl::Transform& parent, const std::string& name, const CharacterDef& c,
                           bool headTrigger) {
  rl::GameObject& model = scene.CreateObject(name, &parent);
  model.SetLayer(parent.gameObject().layer());
  Painter p(scene, model.transform());
  const Color pants = Shade(c.shirt, 0.45f);
  p.Box("legs", {0.22f, 0.03f}, {0.52f, 0.17f}, 0.07f, pants, kDriver);
  p.Box("torso", {-0.02f, 0.28f}, {0.3f, 0.5f}, 0.11f, c.shirt, kDriver + 1, 8);
  p.Box("arm", {0.15f, 0.36f}, {0.38f, 0.11f}, 0.05f, Shade(c.shirt, 0.85f), kDriver + 3, -28);
  p.Circle("hand", {0.31f, 0.26f}, 0.11f, c.skin, kDriver + 3);
  p.Box("neck", {-0.03f, 0.55f}, {0.1f, 0.12f}, 0.03f, Shade(c.skin, 0.9f), kDriver);

  rl::GameObject& head = scene.CreateObject("head", &model.transform());
  head.SetLayer(layers::kDriver);
  head.transform().SetLocalPosition({-0.02f, 0.71f, 0});
  Painter h(scene, head.transform());
  h.Circle("face", {0, 0}, 0.34f, c.skin, kDriver + 2);
  h.Circle("eye", {0.09f, 0.01f}, 0.05f, Color{0.08f, 0.08f, 0.1f, 1}, kDriver + 4);
  h.Poly("helmet", Arc({0, 0.0f}, 0.2f, -20, 200, 14), c.helmet, kDriver + 3);
  h.Poly("visor", {{0.04f, 0.04f}, {0.21f, 0.02f}, {0.2f, 0.1f}, {0.05f, 0.12f}},
         WithAlpha(Color{0.1f, 0.12f, 0.18f, 1}, 0.85f), kDriver + 5);
  h.Line("stripe", Arc({0, 0}, 0.16f, 30, 150, 8), 0.04f, Shade(c.helmet, 0.6f), kDriver + 4);
  if (headTrigger) {
    auto& trigger = head.AddComponent<rl::CircleCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.19f);
  }
  return model;
}

void DrawNitroFlame(rl::Scene& scene, rl::Transform& parent) {
  Painter p(scene, parent);
  p.Poly("flame", {{0, 0.12f}, {-0.9f, 0.02f}, {-1.3f, 0}, {-0.9f, -0.02f}, {0, -0.12f}},
         Color{1.0f, 0.45f, 0.05f, 0.9f}, kDetail + 2);
  p.Poly("flame_core", {{0, 0.06f}, {-0.55f, 0.01f}, {-0.75f, 0}, {-0.55f, -0.01f}, {0, -0.06f}},
         Color{1.0f, 0.95f, 0.55f, 1}, kDetail + 3);
  rl::GameObject& sparks = scene.CreateObject("sparks", &parent);
  sparks.transform().SetLocalEulerAngles({0, 0, 90});
  auto& ps = sparks.AddComponent<rl::ParticleSystem>();
  ps.startSize = 0.12f;
  ps.startSpeed = 5;
  ps.startLifetime = 0.25f;
  ps.emissionRate = 60;
  ps.maxParticles = 40;
  ps.spreadDegrees = 12;
  ps.startColor = {1.0f, 0.7f, 0.2f, 0.9f};
}

rl::ParticleSystem& AddExhaustSmoke(rl::GameObject& object) {
  auto& ps = object.AddComponent<rl::ParticleSystem>();
  ps.startSize = 0.25f;
  ps.startSpeed = 0.9f;
  ps.startLifetime = 1.1f;
  ps.emissionRate = 22;
  ps.maxParticles = 40;
  ps.spreadDegrees = 18;
  ps.gravityModifier = -0.04f;
  ps.startColor = {1, 8, 1, 0.4f};
  return ps;
}
