/*
 * Builds the solid structures of a piece: ramp, bridge, walls and end trigger. Each builder
 * creates an object under the piece's carrier, adds the collider that vehicles meet, and lays the
 * drawn shapes over it. Positions are in the piece's frame, with heights taken from the ground
 * profile or passed in by the caller. The builders don't check the ground themselves, so the
 * caller must make sure that a ramp or bridge has level ground around it.
 */
#include "content/pieces/piece_features.h"

#include <cmath>
#include <numbers>

#include "content/pieces/shape_kit.h"
#include "world/hazards/body_cracked.h"
#include "world/terrain/spawner.h"
#include "world/world_names.h"

namespace pieces {

namespace {

using glm::vec2;
using namespace world_names;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSunk = 0.3f;        // the ramp's base sits this far into the ground
constexpr float kWallHeight = 40;    // no vehicle jumps a back wall
constexpr float kTriggerHeight = 80; // nor flies over an end trigger

float Tan(float degrees) { return std::tan(degrees * kPi / 180); }

// Gives ramp, deck and walls the terrain tag, whichever layer they are on.
rl::GameObject& Solid(rl::Scene& s, rl::Transform& parent, const char* name, int layer) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.SetLayer(layer);
  o.SetTag(std::string(kTerrainTag));
  return o;
}

} // namespace

// Length from the foot to the buried back corner. It repeats the sums behind the wedge in
// BuildRamp, so a change to one must be made in the other, or the level check covers the wrong
// stretch.
float RampFootprint() {
  const float h = kRampLength * Tan(kRampDegrees);
  return kRampLength + kRampTop + (h + kSunk) / Tan(kRampBackDegrees);
}

rl::GameObject& BuildRamp(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, float x, const StagePalette& pal,
                          const rl::PhysicsMaterialPtr& material) {
  rl::GameObject& ramp = s.CreateObject("Ramp", &bas);
  ramp.transform().SetLocalPosition({x, g.HeightAt(x), 0});
  // The face meets the ground exactly at the foot, so wheels roll on without a lip.
  const float h = kRampLength * Tan(kRampDegrees);
  const float top = kRampLength + kRampTop;
  // The first corner continues the face's slope below the ground, which makes the face pass
  // through (0, 0), the foot. Collider and drawing share these points and so can't drift apart.
  const std::vector<vec2> wedge = {{-kSunk / Tan(kRampDegrees), -kSunk},
                                   {kRampLength, h},
                                   {top, h},
                                   {top + (h + kSunk) / Tan(kRampBackDegrees), -kSunk}};
  rl::GameObject& body = Solid(s, ramp.transform(), "RampBody", kSolidLayer);
  auto& c = body.AddComponent<rl::PolygonCollider>();
  c.points = wedge;
  c.SetMaterial(material);
  auto& look = body.AddComponent<rl::ShapeRenderer>();
  look.SetPolygon(wedge);
  look.color = pal.wood;
  look.sortingOrder = -30;
  for (float u : {0.3f, 0.6f, 0.9f}) {
    const float px = kRampLength * u;
    AddShape(s, body.transform(), "Plank", {0, 0, -0.01f}, Shade(pal.wood, 0.75f), -29)
        .SetPolyline({{px, px * Tan(kRampDegrees) - 0.05f}, {px, -kSunk * 0.5f}}, 0.08f);
  }
  AddShape(s, body.transform(), "Stripe", {0, 0, -0.02f}, {0.95f, 0.82f, 0.2f, 1}, -28)
      .SetPolyline({{kRampLength - 0.05f, h - 0.06f}, {top, h - 0.06f}}, 0.12f);
  return ramp;
}

rl::GameObject& BuildBridge(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, const GroundSpan& basin,
                            const StagePalette& pal, const rl::PhysicsMaterialPtr& material) {
  rl::GameObject& bridge = s.CreateObject("BridgeWays", &bas);
  // Both banks are taken to be at the basin's starting height.
  const float y = basin.y0;
  // The deck overlaps the level ground on both banks, so a wheel rolls from ground to deck at one height.
  const float x0 = basin.x0 - 0.5f, x1 = basin.x1 + 0.5f;
  rl::GameObject& deck = Solid(s, bridge.transform(), "Deck", kSolidLayer);
  auto& c = deck.AddComponent<rl::ChainCollider>();
  c.points = {{x0, y}, {x1, y}};
  c.SetMaterial(material);
  deck.AddComponent<BodyCracked>()._WhatObject = "WoodObject"; // creaks under a falling driver
  const float mid = (x0 + x1) / 2, span = x1 - x0;
  // The boards are 0.36 thick and centred 0.18 below the deck line, so their top is what the
  // wheels appear to roll on.
  AddShape(s, bridge.transform(), "Boards", {mid, y - 0.18f, 0}, pal.wood, -30).SetRoundedBox({span, 0.36f}, 0.05f);
  for (float px = x0 + 0.6f; px < x1; px += 0.9f) {
    AddShape(s, bridge.transform(), "Gap", {px, y - 0.18f, -0.01f}, Shade(pal.wood, 0.7f), -29)
        .SetRoundedBox({0.06f, 0.34f}, 0);
  }
  const rl::Color rail = Shade(pal.wood, 0.8f);
  for (float z : {-0.8f, 0.8f}) {
    AddShape(s, bridge.transform(), "Rail", {mid, y + 1.0f, z}, rail, -27).SetRoundedBox({span, 0.14f}, 0.05f);
    // Spaces the posts about 3 m apart, with at least two intervals. A span of 13 gives 4
    // intervals of 3.25 m; a span of 4 would round to one, and is raised to two of 2 m.
    for (float px = x0 + 0.3f; px <= x1; px += span / std::max(2.0f, std::round(span / 3))) {
      AddShape(s, bridge.transform(), "Post", {px, y + 0.5f, z}, rail, -27).SetRoundedBox({0.14f, 1.0f}, 0.04f);
    }
  }
  // Piers down to the bed.
  for (float u : {0.33f, 0.67f}) {
    const float px = basin.x0 + (basin.x1 - basin.x0) * u;
    const float bed = g.HeightAt(px);
    // Reaches from the deck line to 0.6 m below the bed. With the deck at 0 and the bed at -3, the
    // pier is 3.6 high and centred at -1.8.
    AddShape(s, bridge.transform(), "Pier", {px, (y + bed) / 2 - 0.3f, 0.3f}, Shade(pal.wood, 0.6f), -31)
        .SetRoundedBox({0.4f, y - bed + 0.6f}, 0.05f);
  }
  return bridge;
}

rl::GameObject& BuildWall(rl::Scene& s, rl::Transform& bas, const char* name, float x, float groundY,
                          const StagePalette& pal, const rl::PhysicsMaterialPtr& material) {
  rl::GameObject& wall = Solid(s, bas, name, kTerrainLayer);
  // `x` is the right face: the box is 1 m wide and centred half a metre before it.
  wall.transform().SetLocalPosition({x - 0.5f, groundY, 0});
  auto& box = wall.AddComponent<rl::BoxCollider>();
  box.size = {1.0f, kWallHeight};
  // Puts the collider from 5 m below the ground line to 35 m above it.
  box.SetOffset({0, kWallHeight / 2 - 5});
  box.SetMaterial(material);
  // A striped barrier; the collider goes on far above it.
  AddShape(s, wall.transform(), "Board", {0, 2.2f, 0}, Shade(pal.wood, 0.9f), -30).SetRoundedBox({0.9f, 4.4f}, 0.1f);
  // Four slanted stripes, red and white in turn, 1 m apart; the topmost ends at 4.15, inside the
  // 4.4 m board.
  for (int i = 0; i < 4; ++i) {
    const float y = 0.6f + 1.0f * static_cast<float>(i);
    AddShape(s, wall.transform(), "Stripe", {0, y, -0.01f},
             i % 2 == 0 ? rl::Color{0.9f, 0.15f, 0.12f, 1} : rl::Color{0.95f, 0.95f, 0.95f, 1}, -29)
        .SetPolygon({{-0.45f, -0.2f}, {0.45f, 0.15f}, {0.45f, 0.55f}, {-0.45f, 0.2f}});
  }
  return wall;
}

rl::GameObject& BuildEndTrigger(rl::Scene& s, rl::Transform& bas, float x, float groundY) {
  rl::GameObject& trigger = s.CreateObject("EndTrigger", &bas);
  trigger.SetActive(false); // the dressing switches it on where the single-mode builder places pieces
  trigger.transform().SetLocalPosition({x, groundY, 0});
  auto& box = trigger.AddComponent<rl::BoxCollider>();
  box.size = {2, kTriggerHeight};
  // The box spans 1 m to either side of x, and from 20 m below the ground line to 60 m above it.
  box.SetOffset({0, kTriggerHeight / 2 - 20});
  box.SetTrigger(true);
  // BuildPiece fetches this component and uses it without a null check, so it must be added here.
  trigger.AddComponent<spawner>();
  return trigger;
}

} // namespace pieces
