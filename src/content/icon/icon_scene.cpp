/*
 * Draws a vehicle climbing a hill out of flat shapes that all lie at z = 0, so sortingOrder alone
 * decides what covers what. Two height functions describe the ground: Ground turns them into
 * polygons trimmed to the tile, and Vehicle stands its wheels on the nearer one, so reshaping
 * NearHill moves and tilts the vehicle too. Shapes creates the drawn objects and hands back each
 * renderer for further settings. The pixel size picks between a detailed picture and a bolder one
 * with fewer parts.
 */
#include "content/icon/icon_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace icon {
namespace {

using glm::vec2;
using rl::Color;
constexpr float kPi = std::numbers::pi_v<float>;

// The tile: a rounded square a little inside the icon's edge.
constexpr float kTile = 0.94f;
constexpr float kCorner = 0.36f;
constexpr float kCameraDistance = 10;

const Color kSkyTop{0.16f, 0.45f, 0.88f, 1};
const Color kSkyBottom{0.62f, 0.84f, 1.0f, 1};
const Color kSun{1.0f, 0.84f, 0.25f, 1};
const Color kFarHill{0.50f, 0.74f, 0.38f, 1};
const Color kHillTop{0.28f, 0.62f, 0.22f, 1};
const Color kHillBottom{0.15f, 0.40f, 0.13f, 1};
const Color kBody{0.92f, 0.24f, 0.12f, 1};
const Color kBodyShade{0.62f, 0.12f, 0.07f, 1};
const Color kGlass{0.80f, 0.93f, 1.0f, 1};
const Color kTyre{0.08f, 0.08f, 0.10f, 1};
const Color kHub{0.80f, 0.80f, 0.84f, 1};
const Color kLamp{1.0f, 0.95f, 0.65f, 1};

/// The tile's lower edge at x (its bottom corners are arcs).
float TileBottom(float x) {
  // Up to 0.58 from the centre dx is 0 and the edge is flat at -0.94. Beyond that it follows the
  // corner arc: x = 0.76 gives dx = 0.18 and about -0.89, and x = 0.94 ends at -0.58. The max
  // under the root keeps rounding at the outermost x from producing a negative number.
  const float inner = kTile - kCorner;
  const float dx = std::max(std::abs(x) - inner, 0.0f);
  return -inner - std::sqrt(std::max(kCorner * kCorner - dx * dx, 0.0f));
}

/// The hill the vehicle climbs: rising from the left, cresting right of centre.
float NearHill(float x) { return -0.62f + 0.46f / (1 + std::exp(-3.2f * (x - 0.05f))) + 0.05f * std::sin(4 * x); }
// Lowest at x = -0.3, where it stands at -0.17 against about -0.55 for the near hill, so it shows
// above it.
float FarHill(float x) { return -0.05f - 0.12f * std::cos(2.3f * (x + 0.3f)); }

/// Ground under `surface`, cut to the tile: the surface from left to right, then the tile's bottom back.
std::vector<vec2> Ground(float (*surface)(float)) {
  // 49 samples along the surface and 49 back along the bottom make one outline of 98 points. The
  // way back must run right to left, or the outline would cross itself.
  std::vector<vec2> p;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const float x = -kTile + 2 * kTile * static_cast<float>(i) / kSteps;
    // A surface that dips below the tile's edge is held on it, so no ground sticks out past the
    // rounded corners.
    p.push_back({x, std::max(surface(x), TileBottom(x))});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float x = -kTile + 2 * kTile * static_cast<float>(i) / kSteps;
    p.push_back({x, TileBottom(x)});
  }
  return p;
}

class Shapes {
public:
  explicit Shapes(rl::Scene& s) : s_(s) {}
  rl::ShapeRenderer& Make(const char* name, vec2 at, int order, rl::Transform* parent = nullptr, float degrees = 0) {
    rl::GameObject& o = s_.CreateObject(name, parent);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    if (degrees != 0) o.transform().SetLocalEulerAngles({0, 0, degrees});
    auto& r = o.AddComponent<rl::ShapeRenderer>();
    r.sortingOrder = order;
    return r;
  }
  rl::ShapeRenderer& Poly(const char* name, std::vector<vec2> pts, Color c, int order,
                          rl::Transform* parent = nullptr) {
    // The object stays at its parent's origin, so the points are in the parent's frame.
    auto& r = Make(name, {0, 0}, order, parent);
    r.SetPolygon(std::move(pts));
    r.color = c;
    return r;
  }
  rl::ShapeRenderer& Circle(const char* name, vec2 at, float diameter, Color c, int order,
                            rl::Transform* parent = nullptr) {
    auto& r = Make(name, at, order, parent);
    r.SetCircle(diameter);
    r.segments = 40;
    r.color = c;
    return r;
  }
  rl::ShapeRenderer& Box(const char* name, vec2 at, vec2 size, float corner, Color c, int order,
                         rl::Transform* parent = nullptr) {
    auto& r = Make(name, at, order, parent);
    r.SetRoundedBox(size, corner);
    r.color = c;
    return r;
  }

private:
  rl::Scene& s_;
};

void Camera(rl::Scene& s) {
  rl::GameObject& o = s.CreateObject("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetLocalPosition({0, 0, -kCameraDistance});
  auto& c = o.AddComponent<rl::Camera>();
  // Half the visible extent over the distance is the tangent of half the angle: atan(1 / 10)
  // doubled is about 11.4 degrees. Deriving it here keeps the framing when the distance changes.
  c.fieldOfView = 2 * std::atan(kHalfExtent / kCameraDistance) * 180 / kPi;
  c.backgroundColor = {0, 0, 0, 1};
}

void Landscape(Shapes& p, bool detailed) {
  auto& sky = p.Box("Sky", {0, 0}, {2 * kTile, 2 * kTile}, kCorner, kSkyTop, 0);
  sky.colorBottom = kSkyBottom;
  sky.segments = 48;
  p.Circle("Sun", {0.46f, 0.50f}, detailed ? 0.34f : 0.40f, kSun, 1);
  if (detailed) {
    p.Circle("Cloud", {-0.48f, 0.52f}, 0.22f, {1, 1, 1, 0.9f}, 2);
    p.Circle("Cloud", {-0.33f, 0.56f}, 0.28f, {1, 1, 1, 0.9f}, 2);
    p.Box("Cloud", {-0.40f, 0.47f}, {0.42f, 0.12f}, 0.06f, {1, 1, 1, 0.9f}, 2);
  }
  p.Poly("FarHill", Ground(FarHill), kFarHill, 3);
  auto& hill = p.Poly("Hill", Ground(NearHill), kHillTop, 4);
  hill.colorBottom = kHillBottom;
}

/// Where a wheel of this radius rests on the near hill at x: lifted along the surface normal.
vec2 WheelOn(float x, float radius) {
  constexpr float h = 0.01f;
  // The slope is measured from 0.01 on either side of x. As x grows along the tangent, turning it
  // a quarter turn to (-y, x) gives the normal that points up out of the hill.
  const vec2 tangent = glm::normalize(vec2{2 * h, NearHill(x + h) - NearHill(x - h)});
  return vec2{x, NearHill(x)} + radius * vec2{-tangent.y, tangent.x};
}

/// `scale` > 1 enlarges the vehicle for small icons, where it must carry the picture alone.
void Vehicle(rl::Scene& s, Shapes& p, bool detailed, float scale) {
  const float wheel = 0.19f * scale; // radius
  // At scale 1 the wheels meet the hill at x = -0.5 and 0.18; at 1.1 the centre moves right to
  // -0.12, giving about -0.49 and 0.25, so the growth goes mostly to the right.
  const float centre = -0.16f + 0.4f * (scale - 1);
  const vec2 rear = WheelOn(centre - 0.34f * scale, wheel), front = WheelOn(centre + 0.34f * scale, wheel);
  const vec2 mid = (rear + front) * 0.5f;
  const float degrees = std::atan2(front.y - rear.y, front.x - rear.x) * 180 / kPi;
  // Half the wheelbase in the body's own units. The body is scaled as a whole, so dividing by
  // scale here makes its points at -half and half land on the wheel centres.
  const float half = glm::length(front - rear) * 0.5f / scale;

  rl::GameObject& body = s.CreateObject("Vehicle");
  body.transform().SetLocalPosition({mid.x, mid.y, 0});
  body.transform().SetLocalEulerAngles({0, 0, degrees});
  body.transform().SetLocalScale({scale, scale, 1});
  rl::Transform* t = &body.transform();
  // A dark rim under the body keeps its outline against the hill at any size.
  p.Poly("Rim",
         {{-half - 0.27f, 0.02f},
          {half + 0.29f, 0.02f},
          {half + 0.29f, 0.27f},
          {0.16f, 0.31f},
          {0.02f, 0.58f},
          {-half - 0.09f, 0.58f},
          {-half - 0.27f, 0.33f}},
         kBodyShade, 10, t);
  // Bottom, roof and both ends sit 0.04 inside the rim's; reshape both outlines together to keep
  // the border even.
  p.Poly("Body",
         {{-half - 0.23f, 0.06f},
          {half + 0.25f, 0.06f},
          {half + 0.25f, 0.24f},
          {0.13f, 0.27f},
          {0.0f, 0.54f},
          {-half - 0.06f, 0.54f},
          {-half - 0.23f, 0.30f}},
         kBody, 11, t);
  if (detailed) {
    p.Poly("Window", {{-half + 0.02f, 0.29f}, {0.06f, 0.29f}, {-0.05f, 0.48f}, {-half + 0.02f, 0.48f}}, kGlass, 12, t);
    p.Box("Lamp", {half + 0.21f, 0.18f}, {0.06f, 0.07f}, 0.02f, kLamp, 13, t);
    p.Box("Stripe", {-0.1f, 0.16f}, {2 * half + 0.2f, 0.04f}, 0.02f, kBodyShade, 13, t);
  }
  // The wheels are not children of the body: their centres are already in the tile's frame, so
  // their sizes carry the scale themselves.
  for (const vec2 w : {rear, front}) {
    p.Circle("Tyre", w, 2 * wheel + 0.02f, kTyre, 20);
    p.Circle("Hub", w, (detailed ? 0.15f : 0.11f) * scale, kHub, 21);
  }
}

} // namespace

void BuildIconScene(rl::Scene& scene, int pixels) {
  // A 16 pixel icon loses the clouds, window, lamp and stripe and gets a larger sun and a vehicle
  // 1.1 times the size.
  const bool detailed = pixels >= 32;
  Camera(scene);
  Shapes p(scene);
  Landscape(p, detailed);
  Vehicle(scene, p, detailed, detailed ? 1.0f : 1.1f);
}

} // namespace icon
