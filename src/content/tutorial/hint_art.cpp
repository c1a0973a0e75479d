/*
 * Draws the hint pictures as small groups of UI objects under a parent the caller passes in. The
 * outline functions only compute points in a unit square with y up, and Shape attaches such points
 * to an object whose rectangle they fill. The other pictures are stacks of kit panels and labels,
 * laid back to front, so the order of creation matters. Nothing is kept between calls: each
 * builder returns one object, which the caller may go on to adjust.
 */
#include "content/tutorial/hint_art.h"

#include <cmath>

#include "content/kit/ui_kit.h"
#include "platform/scene.h"
#include "platform/ui_shape.h"

namespace hint_art {

using namespace kit;

namespace {

constexpr float kPi = 3.14159265f;

// Rotates about the square's centre (0.5, 0.5), not its corner, so a turned outline stays in
// place. With y up, positive degrees turn anticlockwise: at 90 the point (0.95, 0.5) goes to (0.5,
// 0.95).
std::vector<glm::vec2> Turned(std::vector<glm::vec2> points, float degrees) {
  const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  for (glm::vec2& p : points) {
    const glm::vec2 d = p - glm::vec2(0.5f);
    p = glm::vec2(0.5f) + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  }
  return points;
}

// The object must already carry an Image, since the result is dereferenced unchecked; here it is
// given only what Panel returns.
rl::Image& ImageOn(rl::GameObject& o) { return *o.GetComponent<rl::Image>(); }

} // namespace

std::vector<glm::vec2> Arrow(float degrees) {
  // The farthest corners lie about 0.47 from the centre, under half the side, so the arrow stays
  // inside the unit square at any angle.
  return Turned(
      {{0.05f, 0.38f}, {0.55f, 0.38f}, {0.55f, 0.12f}, {0.95f, 0.5f}, {0.55f, 0.88f}, {0.55f, 0.62f}, {0.05f, 0.62f}},
      degrees);
}

std::vector<glm::vec2> TurnArrow() {
  // From the right side round the bottom to the left and up, the head at the top left pointing right.
  std::vector<glm::vec2> outer, inner;
  const float r0 = 0.46f, r1 = 0.34f;
  for (int i = 0; i <= 20; ++i) {
    const float a = (-10.0f + 210.0f * static_cast<float>(i) / 20) * kPi / 180; // from 10 degrees below the right
    // Negating the angle makes the sweep run clockwise with y up: the first point lies at 10
    // degrees, the last at -200, which is the upper left.
    outer.push_back({0.5f + r0 * std::cos(-a), 0.5f + r0 * std::sin(-a)});
    inner.push_back({0.5f + r1 * std::cos(-a), 0.5f + r1 * std::sin(-a)});
  }
  // The outline runs along the outside, round the head, and back along the inside.
  std::vector<glm::vec2> p(outer.rbegin(), outer.rend());
  // The head sits on the sweep's first end, midway between the two radii at about (0.89, 0.57).
  // Its tip is 0.2 higher, so it points up on the right side, which reads as anticlockwise.
  const glm::vec2 end = (outer.front() + inner.front()) * 0.5f;
  p.push_back({end.x + 0.12f, end.y + 0.02f});
  p.push_back({end.x, end.y + 0.2f});
  p.push_back({end.x - 0.12f, end.y + 0.02f});
  // Inner points go in unreversed, from the head back to the tail; reversing them would make the
  // outline cross itself.
  p.insert(p.end(), inner.begin(), inner.end());
  return p;
}

rl::GameObject& Shape(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size, rl::Color color, std::vector<glm::vec2> points) {
  rl::GameObject& o = Rect(s, parent, name, anchor, pos, size);
  auto& shape = o.AddComponent<rl::UiShape>();
  shape.points = std::move(points);
  shape.color = color;
  return o;
}

rl::GameObject& Pedal(rl::Scene& s, rl::Transform* parent, glm::vec2 pos, rl::Color color, const char* caption) {
  const glm::vec2 size{96, 128};
  rl::GameObject& pedal = Panel(s, parent, "Pedal", {0.5f, 0.5f}, pos, size, color, 18);
  ImageOn(pedal).outlineColor = {1, 1, 1, 0.8f};
  ImageOn(pedal).outlineWidth = 3;
  for (int i = 0; i < 3; ++i) {
    // The bars sit at y 24, 4 and -16 from the centre, leaving the foot of the pedal to the
    // caption.
    Panel(s, &pedal.transform(), "Grip", {0.5f, 0.5f}, {0, 24.0f - i * 20.0f}, {60, 8}, {0, 0, 0, 0.25f}, 4);
  }
  Label(s, &pedal.transform(), "Caption", caption, 20, {0.5f, 0}, {0, 18}, {96, 26});
  return pedal;
}

rl::GameObject& RoundFace(rl::Scene& s, rl::Transform* parent, glm::vec2 pos, float diameter, rl::Color color,
                          const char* caption) {
  // A corner radius of half the side turns the square panel into a disc.
  rl::GameObject& face = Panel(s, parent, "Button", {0.5f, 0.5f}, pos, {diameter, diameter}, color, diameter / 2);
  ImageOn(face).outlineColor = {1, 1, 1, 0.8f};
  ImageOn(face).outlineWidth = 3;
  Label(s, &face.transform(), "Caption", caption, static_cast<int>(diameter / 5), {0.5f, 0.5f}, {0, 0}, {diameter, 40});
  return face;
}

rl::GameObject& FuelCan(rl::Scene& s, rl::Transform* parent, glm::vec2 pos) {
  rl::GameObject& can = Panel(s, parent, "FuelCanPicture", {0.5f, 0.5f}, pos, {64, 80}, {0.86f, 0.14f, 0.10f, 1}, 10);
  // Cap and handle are centred just above the can's top edge and reach 1 unit below it, so no gap
  // shows.
  Panel(s, &can.transform(), "Cap", {0.5f, 1}, {14, 6}, {18, 14}, {0.95f, 0.8f, 0.2f, 1}, 3);
  Panel(s, &can.transform(), "Handle", {0.5f, 1}, {-12, 4}, {26, 10}, {0.5f, 0.06f, 0.05f, 1}, 4);
  Label(s, &can.transform(), "Mark", "F", 34, {0.5f, 0.5f}, {0, -4}, {60, 44}, rl::TextAlign::Center,
        {1, 0.92f, 0.75f, 1});
  return can;
}

rl::GameObject& Magnet(rl::Scene& s, rl::Transform* parent, glm::vec2 pos) {
  // A horseshoe: the outer arc down to two legs, their tips silver.
  std::vector<glm::vec2> horseshoe;
  for (int i = 0; i <= 12; ++i) {
    const float a = kPi * static_cast<float>(i) / 12;
    horseshoe.push_back({0.5f + 0.45f * std::cos(a), 0.55f - 0.45f * std::sin(a)});
  }
  horseshoe.push_back({0.05f, 0.95f});
  horseshoe.push_back({0.3f, 0.95f});
  // Runs the inner arc backwards, left to right, so the outline continues from the left leg to the
  // right one without crossing.
  for (int i = 12; i >= 0; --i) {
    const float a = kPi * static_cast<float>(i) / 12;
    horseshoe.push_back({0.5f + 0.2f * std::cos(a), 0.55f - 0.2f * std::sin(a)});
  }
  horseshoe.push_back({0.7f, 0.95f});
  horseshoe.push_back({0.95f, 0.95f});
  rl::GameObject& magnet = Shape(s, parent, "Magnet", {0.5f, 0.5f}, pos, {84, 84}, {0.9f, 0.2f, 0.25f, 1}, horseshoe);
  // Each leg spans a quarter of the 84-unit width, 21 units, and its middle lies 0.325 from the
  // centre: 0.325 * 84 = 27.3. Changing the size or the leg points means reworking these numbers.
  for (float x : {-27.3f, 27.3f})
    Panel(s, &magnet.transform(), "Tip", {0.5f, 1}, {x, -7}, {21, 14}, {0.85f, 0.88f, 0.92f, 1}, 2);
  return magnet;
}

rl::GameObject& FlipDial(rl::Scene& s, rl::Transform* parent, glm::vec2 pos, float diameter) {
  const glm::vec2 size{diameter, diameter};
  const glm::vec2 at{0.5f, 0.5f};
  // The dial's parts are siblings, not children of the returned fill, so moving or hiding the fill
  // leaves the rest where it is.
  Panel(s, parent, "DialRim", at, pos, size + glm::vec2(8, 8), {1, 1, 1, 0.85f}, diameter / 2 + 4);
  Panel(s, parent, "DialTrack", at, pos, size, {0.18f, 0.2f, 0.26f, 1}, diameter / 2);
  Panel(s, parent, "DialStart", at, pos + glm::vec2(0, diameter / 2 - 8), {6, 16}, {1, 1, 1, 0.9f}, 2);
  rl::GameObject& fill = Panel(s, parent, "TurnFill", at, pos, size, kGold, diameter / 2);
  rl::Image& f = ImageOn(fill);
  f.fillMethod = rl::FillMethod::Radial360;
  f.fillClockwise = false; // the way the vehicle turns
  // Starts empty; the turn shows only once the caller raises this on the returned object.
  f.fillAmount = 0;
  // The fill is a whole disc, and the hub laid over it leaves a ring 0.16 of the diameter wide:
  // 22.4 units for a dial of 140.
  const float hub = diameter * 0.68f;
  Panel(s, parent, "DialHub", at, pos, {hub, hub}, {0.10f, 0.13f, 0.19f, 1}, hub / 2);
  // A small side view of a vehicle, nose to the right.
  rl::GameObject& car = Rect(s, parent, "DialVehicle", at, pos + glm::vec2(0, 2), {hub * 0.7f, hub * 0.45f});
  Panel(s, &car.transform(), "Body", at, {0, 4}, {hub * 0.66f, hub * 0.18f}, kGreen, 6);
  Panel(s, &car.transform(), "Cab", at, {-hub * 0.06f, hub * 0.14f}, {hub * 0.26f, hub * 0.14f}, kGreen, 6);
  for (float x : {-0.2f, 0.2f}) {
    Panel(s, &car.transform(), "Wheel", at, {hub * x, -hub * 0.08f}, {hub * 0.16f, hub * 0.16f}, kInk, hub * 0.08f);
  }
  // Comes last to lie over both ring and hub, and is faint enough for the fill to show through.
  Shape(s, parent, "DialArrow", at, pos, size * 0.9f, {1, 1, 1, 0.35f}, TurnArrow());
  return fill;
}

} // namespace hint_art
