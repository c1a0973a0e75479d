/*
 * Composes each picture from flat, single-coloured polygons stacked over one rectangle. Small
 * helpers return outlines in a unit square with y pointing up, `Shape` turns an outline into a
 * child that fills the area, and the public functions call these from back to front. Later
 * siblings cover earlier ones, so the order of the calls is part of the picture. Coordinates are
 * fractions of the area, so width and height stretch separately. Nothing is remembered between
 * calls: drawing into the same area again adds a second set of shapes over the first.
 */
#include "content/menu/menu_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/ui_kit.h"
#include "content/stages/stage_theme.h"
#include "platform/scene.h"
#include "platform/ui_shape.h"

namespace menu_art {

namespace {

using Points = std::vector<glm::vec2>;
constexpr float kPi = 3.14159265f;

/// A shape over the whole of `area`, drawn in its unit square.
void Shape(rl::Scene& s, rl::Transform* area, const char* name, Points pts, rl::Color color) {
  // Every call makes a new child, and names may repeat under one area, as with the four "Sky"
  // bands.
  rl::GameObject& o = kit::Fill(s, area, name);
  auto& shape = o.AddComponent<rl::UiShape>();
  shape.points = std::move(pts);
  shape.color = color;
}

Points Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The outline is an ellipse with separate radii because a unit in x and a unit in y may differ in
// length on screen. The first point is not repeated at the end: 20 steps give 20 points, 18
// degrees apart.
Points Circle(glm::vec2 c, float rx, float ry, int steps = 20) {
  Points p;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
    p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return p;
}

/// Rolling ground from the left edge to the right over a flat bottom at `bottom`.
Points Ridge(float bottom, float base, float amp, float waves, float phase, int steps = 24) {
  // The flat bottom runs left to right and the surface then comes back from x = 1 to x = 0, so the
  // outline never crosses itself as long as `bottom` stays below `base - amp`.
  Points p{{0, bottom}, {1, bottom}};
  for (int i = steps; i >= 0; --i) {
    const float x = static_cast<float>(i) / static_cast<float>(steps);
    p.push_back({x, base + amp * std::sin(x * waves * 2 * kPi + phase)});
  }
  return p;
}

/// Jagged peaks: `tops` (x, y) points between valleys at `valley`.
Points Peaks(float bottom, float valley, std::initializer_list<glm::vec2> tops) {
  Points p{{0, bottom}, {1, bottom}, {1, valley}};
  // The tops are given left to right but walked backwards, since the outline has already reached
  // the right edge. Each peak drops to the valley 0.06 to its left: a top at x = 0.45 has its foot
  // at 0.39. Tops must therefore be in rising order of x and more than 0.06 apart.
  std::vector<glm::vec2> t(tops);
  for (auto it = t.rbegin(); it != t.rend(); ++it) {
    p.push_back(*it);
    p.push_back({it->x - 0.06f, valley});
  }
  p.push_back({0, valley});
  return p;
}

// `t` is not clamped; 0 gives `a` and 1 gives `b`.
rl::Color Mix(rl::Color a, rl::Color b, float t) { return a + (b - a) * t; }

void Sky(rl::Scene& s, rl::Transform* area, const StageTheme& th) {
  for (int band = 0; band < 4; ++band) {
    // The bands start at 0.25, 0.4375, 0.625 and 0.8125, and the last ends exactly at 1. The
    // lowest is stretched down to 0 so that no gap shows below it, and `band / 3` runs from the
    // bottom colour to the top one.
    const float y0 = 0.25f + 0.1875f * static_cast<float>(band);
    Shape(s, area, "Sky", Box(0, band == 0 ? 0 : y0, 1, y0 + 0.1875f), Mix(th.skyBottom, th.skyTop, band / 3.0f));
  }
}

void House(rl::Scene& s, rl::Transform* area, float x, float y, float w, rl::Color wall, rl::Color roof) {
  Shape(s, area, "Wall", Box(x, y, x + w, y + w * 0.9f), wall);
  Shape(s, area, "Roof", {{x - w * 0.15f, y + w * 0.9f}, {x + w * 1.15f, y + w * 0.9f}, {x + w * 0.5f, y + w * 1.5f}},
        roof);
  Shape(s, area, "Door", Box(x + w * 0.38f, y, x + w * 0.62f, y + w * 0.45f), {0.35f, 0.22f, 0.14f, 1});
}

// `x` is the middle of the trunk. The crown reaches from 0.24h to exactly h above `y`, so it
// overlaps the trunk, which ends at 0.45h, and covers the join.
void Tree(rl::Scene& s, rl::Transform* area, float x, float y, float h, rl::Color leaves) {
  Shape(s, area, "Trunk", Box(x - h * 0.05f, y, x + h * 0.05f, y + h * 0.45f), {0.42f, 0.28f, 0.16f, 1});
  Shape(s, area, "Leaves", Circle({x, y + h * 0.62f}, h * 0.22f, h * 0.38f, 16), leaves);
}

// Only the heights scale with `h`; the trunk and arm widths are fixed. The arm begins at the
// trunk's centre line and shares its colour, so no seam shows.
void Cactus(rl::Scene& s, rl::Transform* area, float x, float y, float h, rl::Color c) {
  Shape(s, area, "Cactus", Box(x - 0.018f, y, x + 0.018f, y + h), c);
  Shape(s, area, "Arm",
        {{x, y + h * 0.45f},
         {x - 0.06f, y + h * 0.45f},
         {x - 0.06f, y + h * 0.8f},
         {x - 0.035f, y + h * 0.8f},
         {x - 0.035f, y + h * 0.55f},
         {x, y + h * 0.55f}},
        c);
}

// `w` is a fraction of the area's width, and half of it is used as a fraction of the area's
// height. The wheels reach 0.06h below `y`, so a car needs a little room under its position.
void Car(rl::Scene& s, rl::Transform* area, float x, float y, float w, rl::Color body) {
  const float h = w * 0.5f;
  Shape(s, area, "Body",
        {{x, y + h * 0.25f},
         {x + w, y + h * 0.25f},
         {x + w, y + h * 0.6f},
         {x + w * 0.72f, y + h * 0.65f},
         {x + w * 0.6f, y + h},
         {x + w * 0.22f, y + h},
         {x + w * 0.12f, y + h * 0.62f},
         {x, y + h * 0.58f}},
        body);
  Shape(s, area, "Window",
        {{x + w * 0.25f, y + h * 0.66f},
         {x + w * 0.55f, y + h * 0.66f},
         {x + w * 0.5f, y + h * 0.9f},
         {x + w * 0.28f, y + h * 0.9f}},
        {0.75f, 0.9f, 1, 1});
  for (const float wx : {0.22f, 0.78f}) {
    Shape(s, area, "Wheel", Circle({x + w * wx, y + h * 0.22f}, w * 0.14f, h * 0.28f, 14), {0.12f, 0.12f, 0.14f, 1});
  }
}

} // namespace

// Layers go from sky and sun through the far shape, near hill, ground and dirt to the stage's own
// objects. The first switch picks the far shape, the second the objects in front. Stage 5 has its
// towers in the first and nothing in the second, and a number outside the cases gets plain far
// hills and no objects.
void Stage(rl::Scene& s, rl::Transform* area, int stage) {
  const StageTheme th = StageThemeOf(stage);
  Sky(s, area, th);
  Shape(s, area, "Sun", Circle({0.8f, 0.8f}, 0.07f, 0.11f), {1.0f, 0.93f, 0.6f, 1});
  switch (stage) {
    case 4: // snow: white-capped peaks
      Shape(s, area, "Far", Peaks(0.2f, 0.45f, {{0.2f, 0.9f}, {0.45f, 0.75f}, {0.7f, 0.95f}, {0.95f, 0.7f}}),
            th.mountain);
      Shape(s, area, "Caps", Peaks(0.78f, 0.78f, {{0.2f, 0.9f}, {0.7f, 0.95f}}), {1, 1, 1, 1});
      break;
    case 5: // city: towers against the evening
      for (int i = 0; i < 8; ++i) {
        const float x = 0.03f + 0.12f * static_cast<float>(i);
        // The sine stands in for randomness: tops vary between 0.5 and 0.85, yet the skyline is
        // the same each time. Tower 0 ends at 0.5 and tower 1 at about 0.85.
        const float top = 0.5f + 0.35f * std::fabs(std::sin(static_cast<float>(i) * 1.7f));
        Shape(s, area, "Tower", Box(x, 0.25f, x + 0.09f, top), Mix(th.mountain, th.hillNear, (i % 3) / 2.0f));
        Shape(s, area, "Lights", Box(x + 0.02f, top - 0.12f, x + 0.07f, top - 0.05f), {1.0f, 0.9f, 0.55f, 1});
      }
      break;
    default:
      // The stage number shifts the phase, so stages that share this shape do not share the same
      // skyline.
      Shape(s, area, "Far", Ridge(0.2f, 0.55f, 0.08f, 1.3f, 0.5f + static_cast<float>(stage)), th.hillFar);
      break;
  }
  Shape(s, area, "Near", Ridge(0, 0.38f, stage == 2 ? 0.06f : 0.05f, stage == 2 ? 2.2f : 1.6f, 1.3f * stage),
        th.hillNear);
  Shape(s, area, "Ground", Ridge(0, 0.2f, 0.025f, 3, 0.7f * stage), th.top);
  // The ground's surface never falls below 0.175, so a strip of the top colour always remains
  // above the dirt, which ends at 0.12.
  Shape(s, area, "Dirt", Box(0, 0, 1, 0.12f), th.dirt);
  switch (stage) {
    case 1:
      House(s, area, 0.16f, 0.24f, 0.12f, {0.95f, 0.88f, 0.75f, 1}, {0.75f, 0.25f, 0.18f, 1});
      House(s, area, 0.36f, 0.26f, 0.09f, {0.9f, 0.8f, 0.65f, 1}, {0.55f, 0.3f, 0.2f, 1});
      Tree(s, area, 0.72f, 0.22f, 0.3f, th.accent);
      break;
    case 2:
      Cactus(s, area, 0.25f, 0.22f, 0.22f, th.accent);
      Cactus(s, area, 0.68f, 0.24f, 0.16f, th.accent);
      break;
    case 3:
      for (const float x : {0.15f, 0.3f, 0.62f, 0.85f})
        Tree(s, area, x, 0.22f, 0.26f + 0.05f * std::sin(x * 9), th.accent);
      break;
    case 4:
      for (const float x : {0.2f, 0.75f}) {
        Shape(s, area, "Pine", {{x - 0.06f, 0.22f}, {x + 0.06f, 0.22f}, {x, 0.5f}}, th.accent);
      }
      break;
    default:
      break;
  }
}

void Padlock(rl::Scene& s, rl::Transform* area, rl::Color color) {
  // The shackle is one closed band: the outer arc runs right to left over the top and the inner
  // arc returns left to right, 0.1 further in. Both loops include their end points, giving 13
  // points each. The ends stop at 0.55, beneath the body's top at 0.58, so the body drawn next
  // covers them.
  Points shackle;
  for (int i = 0; i <= 12; ++i) {
    const float a = kPi * static_cast<float>(i) / 12.0f;
    shackle.push_back({0.5f + 0.26f * std::cos(a), 0.55f + 0.34f * std::sin(a)});
  }
  for (int i = 12; i >= 0; --i) {
    const float a = kPi * static_cast<float>(i) / 12.0f;
    shackle.push_back({0.5f + 0.16f * std::cos(a), 0.55f + 0.24f * std::sin(a)});
  }
  Shape(s, area, "Shackle", shackle, color);
  Shape(s, area, "Body", Box(0.15f, 0.0f, 0.85f, 0.58f), color);
  Shape(s, area, "Keyhole", Circle({0.5f, 0.33f}, 0.07f, 0.09f, 12), {0.1f, 0.1f, 0.12f, 1});
}

// `count` may be at most 4, the number of body colours; 0 draws the road alone.
void Cars(rl::Scene& s, rl::Transform* area, int count) {
  Shape(s, area, "Road", Box(0, 0.05f, 1, 0.2f), {0.25f, 0.25f, 0.3f, 1});
  const rl::Color bodies[4] = {
      {0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.4f, 0.8f, 0.4f, 1}};
  const float w = count == 1 ? 0.6f : count == 2 ? 0.42f : 0.23f;
  for (int i = 0; i < count; ++i) {
    // A single car is centred and handled apart, since the spacing divides by `count - 1`.
    // Otherwise the row spans 0.04 to 0.96: two cars start at 0.04 and 0.54, four at 0.04, 0.27,
    // 0.5 and 0.73.
    const float x = count == 1 ? 0.2f : 0.04f + (0.92f - w) * static_cast<float>(i) / static_cast<float>(count - 1);
    Car(s, area, x, 0.12f + 0.04f * static_cast<float>(i % 2), w, bodies[i]);
  }
}

void Flag(rl::Scene& s, rl::Transform* area) {
  Shape(s, area, "Road", {{0.1f, 0}, {0.45f, 0}, {0.62f, 0.35f}, {0.52f, 0.5f}, {0.44f, 0.5f}, {0.5f, 0.35f}},
        {0.25f, 0.25f, 0.3f, 1});
  Shape(s, area, "Pole", Box(0.62f, 0.3f, 0.65f, 0.95f), {0.85f, 0.85f, 0.9f, 1});
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const rl::Color c = (row + col) % 2 ? rl::Color{0.1f, 0.1f, 0.12f, 1} : rl::Color{1, 1, 1, 1};
      // The cloth starts at the pole's right edge, 0.65, and its three rows end at 0.94, just
      // under the pole's top at 0.95.
      const float x = 0.65f + 0.07f * static_cast<float>(col), y = 0.7f + 0.08f * static_cast<float>(row);
      Shape(s, area, "Check", Box(x, y, x + 0.07f, y + 0.08f), c);
    }
  }
}

// A type without a case, such as 4, draws nothing and leaves the area as it was.
void MissionSign(rl::Scene& s, rl::Transform* area, int tur) {
  switch (tur) {
    case 1:
      Shape(s, area, "Coin", Circle({0.5f, 0.5f}, 0.42f, 0.42f), kit::kGold);
      Shape(s, area, "Face", Circle({0.5f, 0.5f}, 0.3f, 0.3f), {0.95f, 0.65f, 0.1f, 1});
      break;
    case 2:
      Cars(s, area, 2);
      break;
    case 3:
      Shape(s, area, "Road", {{0.05f, 0}, {0.45f, 0}, {0.6f, 0.6f}, {0.5f, 0.6f}}, {0.25f, 0.25f, 0.3f, 1});
      Shape(s, area, "Clock", Circle({0.72f, 0.62f}, 0.25f, 0.3f), {1, 1, 1, 1});
      Shape(s, area, "Hand", {{0.71f, 0.62f}, {0.73f, 0.62f}, {0.73f, 0.84f}, {0.71f, 0.84f}}, {0.1f, 0.1f, 0.12f, 1});
      Shape(s, area, "Hand", {{0.71f, 0.6f}, {0.86f, 0.6f}, {0.86f, 0.64f}, {0.71f, 0.64f}}, {0.1f, 0.1f, 0.12f, 1});
      break;
    case 5:
      Shape(s, area, "Gem", {{0.5f, 0.05f}, {0.92f, 0.6f}, {0.75f, 0.85f}, {0.25f, 0.85f}, {0.08f, 0.6f}},
            {0.35f, 0.85f, 0.95f, 1});
      Shape(s, area, "Shine", {{0.5f, 0.05f}, {0.62f, 0.6f}, {0.38f, 0.6f}}, {0.75f, 0.97f, 1, 1});
      break;
    default:
      break;
  }
}

void Portrait(rl::Scene& s, rl::Transform* area, int i) {
  const rl::Color skins[kPortraits] = {{0.96f, 0.8f, 0.66f, 1},  {0.78f, 0.57f, 0.4f, 1}, {0.55f, 0.37f, 0.25f, 1},
                                       {0.98f, 0.86f, 0.74f, 1}, {0.7f, 0.5f, 0.36f, 1},  {0.88f, 0.7f, 0.55f, 1}};
  const rl::Color hair[kPortraits] = {{0.3f, 0.18f, 0.1f, 1},  {0.1f, 0.08f, 0.08f, 1}, {0.15f, 0.1f, 0.08f, 1},
                                      {0.9f, 0.75f, 0.35f, 1}, {0.6f, 0.25f, 0.12f, 1}, {0.55f, 0.55f, 0.6f, 1}};
  const rl::Color shirts[kPortraits] = {{0.2f, 0.45f, 0.9f, 1}, {0.85f, 0.3f, 0.25f, 1}, {0.3f, 0.7f, 0.4f, 1},
                                        {0.8f, 0.5f, 0.9f, 1},  {0.95f, 0.7f, 0.2f, 1},  {0.3f, 0.3f, 0.35f, 1}};
  // Any index wraps into the table, negative ones included: 7 gives 1, and -1 gives 5. The three
  // colour tables are read with the same index, so raising `kPortraits` calls for a new row in
  // each.
  const size_t k = static_cast<size_t>(((i % kPortraits) + kPortraits) % kPortraits);
  Shape(s, area, "Backdrop", Circle({0.5f, 0.5f}, 0.5f, 0.5f, 28), {1, 1, 1, 0.12f});
  Shape(s, area, "Shoulders",
        {{0.12f, 0.02f}, {0.88f, 0.02f}, {0.8f, 0.25f}, {0.62f, 0.33f}, {0.38f, 0.33f}, {0.2f, 0.25f}}, shirts[k]);
  Shape(s, area, "Neck", Box(0.43f, 0.26f, 0.57f, 0.4f), skins[k]);
  const bool longHair = k % 2 == 1;
  // Odd portraits get long hair. It goes in before the head, which covers its middle and leaves a
  // narrow strip at each side.
  if (longHair) Shape(s, area, "HairBack", Box(0.27f, 0.3f, 0.73f, 0.72f), hair[k]);
  Shape(s, area, "Head", Circle({0.5f, 0.56f}, 0.2f, 0.23f), skins[k]);
  Shape(s, area, "Hair",
        {{0.29f, 0.6f},
         {0.33f, 0.76f},
         {0.45f, 0.83f},
         {0.6f, 0.82f},
         {0.7f, 0.72f},
         {0.71f, 0.6f},
         {0.62f, 0.7f},
         {0.4f, 0.7f}},
        hair[k]);
  for (const float x : {0.43f, 0.57f})
    Shape(s, area, "Eye", Circle({x, 0.56f}, 0.022f, 0.026f, 10), {0.1f, 0.1f, 0.12f, 1});
  Shape(s, area, "Smile", {{0.44f, 0.46f}, {0.56f, 0.46f}, {0.53f, 0.43f}, {0.47f, 0.43f}}, {0.6f, 0.25f, 0.25f, 1});
  // The cap belongs to the last portrait only and comes last so that it lies over the hair.
  if (k == 5)
    Shape(s, area, "Cap", {{0.27f, 0.66f}, {0.8f, 0.66f}, {0.72f, 0.72f}, {0.66f, 0.84f}, {0.34f, 0.84f}},
          {0.85f, 0.2f, 0.2f, 1});
}

} // namespace menu_art
