// Coins, gems and obstacle templates: structure, bodies and looks.
#include "content/pieces/pickup_art.h"

#include <cmath>
#include <numbers>

#include "content/hazards/hazards.h"
#include "content/pieces/shape_kit.h"
#include "platform/physics.h"
#include "world/hazards/body_cracked.h"
#include "world/pickups/coin.h"
#include "world/pickups/particle_ekle.h"
#include "world/world_names.h"

namespace pieces {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct CoinLook {
  int value;
  float diameter;
  rl::Color rim, face;
};
// Bigger and richer with the value, so a player can tell a 500 from a 5 at speed.
constexpr CoinLook kCoinLooks[] = {
    {5, 0.55f, {0.62f, 0.38f, 0.16f, 1}, {0.85f, 0.56f, 0.28f, 1}},
    {10, 0.60f, {0.58f, 0.60f, 0.66f, 1}, {0.86f, 0.88f, 0.92f, 1}},
    {25, 0.68f, {0.80f, 0.58f, 0.05f, 1}, {1.00f, 0.82f, 0.20f, 1}},
    {50, 0.76f, {0.80f, 0.52f, 0.02f, 1}, {1.00f, 0.74f, 0.12f, 1}},
    {100, 0.84f, {0.08f, 0.50f, 0.30f, 1}, {0.25f, 0.85f, 0.50f, 1}},
    {200, 0.92f, {0.12f, 0.28f, 0.70f, 1}, {0.35f, 0.60f, 1.00f, 1}},
    {500, 1.05f, {0.55f, 0.05f, 0.12f, 1}, {0.95f, 0.22f, 0.30f, 1}},
};

// A value not in the table gets the look of a 5, though the coin built from it still carries its
// own value.
const CoinLook& LookFor(int value) {
  for (const CoinLook& l : kCoinLooks) {
    if (l.value == value) return l;
  }
  return kCoinLooks[0];
}

// The corners of a regular polygon, counterclockwise from `phase` in radians; the first one is not
// repeated at the end.
std::vector<glm::vec2> Ring(float radius, int n, float phase = 0) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float a = phase + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return pts;
}

// The part that boxes and billets share. It adds no collider, so each caller must supply one that
// fits its shape, and may override the settings made here, as the billet does with the angular
// drag.
rl::GameObject& Obstacle(rl::Scene& s, rl::Transform& holder, const ObstacleDef& def) {
  rl::GameObject& o = s.CreateObject(def.kind, &holder);
  o.SetLayer(world_names::kObstacleLayer);
  auto& body = o.AddComponent<rl::Rigidbody>();
  body.SetMass(def.mass);
  body.SetAngularDrag(0.3f);
  body.SetMaxAngularVelocity(30);
  return o;
}

} // namespace

rl::GameObject& BuildCoin(rl::Scene& s, rl::Transform& parent, int value, glm::vec3 at) {
  rl::GameObject& o = s.CreateObject("Coin" + std::to_string(value), &parent);
  o.transform().SetLocalPosition(at);
  auto& body = o.AddComponent<rl::Rigidbody>();
  // Kinematic and without gravity, so the coin hangs where it was put, including at the top of an
  // arc.
  body.SetKinematic(true);
  body.SetUseGravity(false);
  const CoinLook& look = LookFor(value);
  auto& trigger = o.AddComponent<rl::CircleCollider>();
  // Reaches 20% past the drawn rim, but never less than 0.45. A 5 would get 0.33 and is raised to
  // 0.45, while a 500 gets 0.63.
  trigger.radius = std::max(0.45f, look.diameter * 0.6f);
  trigger.SetTrigger(true);
  o.AddComponent<coin>().whatCoin = value;
  auto& rim = o.AddComponent<rl::ShapeRenderer>();
  rim.SetCircle(look.diameter);
  rim.color = look.rim;
  rim.sortingOrder = 20;
  rim.segments = 16;
  // Covers 78% of the diameter, which leaves the darker rim showing as a ring. The sorting orders
  // 20, 21 and 22 stack rim, face and shine.
  AddShape(s, o.transform(), "Face", {0, 0, -0.01f}, look.face, 21).SetCircle(look.diameter * 0.78f);
  auto& shine = AddShape(s, o.transform(), "Shine", {-look.diameter * 0.14f, look.diameter * 0.14f, -0.02f},
                         Mix(look.face, rl::kWhite, 0.6f), 22);
  shine.SetCircle(look.diameter * 0.22f);
  shine.segments = 10;
  return o;
}

rl::GameObject& BuildGem(rl::Scene& s, rl::Transform& parent, glm::vec3 at) {
  rl::GameObject& o = s.CreateObject("Gem", &parent);
  o.transform().SetLocalPosition(at);
  auto& trigger = o.AddComponent<rl::CircleCollider>();
  // Encloses the whole stone, whose farthest corner is its tip, 0.45 below the centre.
  trigger.radius = 0.5f;
  trigger.SetTrigger(true);
  o.AddComponent<particle_ekle>();
  auto& stone = o.AddComponent<rl::ShapeRenderer>();
  stone.SetPolygon({{0, -0.45f}, {0.4f, 0.05f}, {0.25f, 0.3f}, {-0.25f, 0.3f}, {-0.4f, 0.05f}});
  stone.color = {0.30f, 0.80f, 1.00f, 1};
  stone.colorBottom = {0.10f, 0.45f, 0.85f, 1};
  stone.sortingOrder = 20;
  AddShape(s, o.transform(), "Facet", {0, 0, -0.01f}, {0.75f, 0.95f, 1, 1}, 21)
      .SetPolygon({{-0.2f, 0.05f}, {0.2f, 0.05f}, {0.12f, 0.26f}, {-0.12f, 0.26f}});
  return o;
}

// The kind picks the look: "bale" and "block" have their own, and any other kind is drawn as a
// crate. Every decoration is a fraction of the edge length, so the drawing scales with the
// collider.
rl::GameObject& BuildBoxTemplate(rl::Scene& s, rl::Transform& holder, const ObstacleDef& def) {
  rl::GameObject& o = Obstacle(s, holder, def);
  const float e = def.size;
  auto& box = o.AddComponent<rl::BoxCollider>();
  box.size = {e, e};
  box.SetMaterial(std::make_shared<rl::PhysicsMaterial>(1.2f));
  auto& look = o.AddComponent<rl::ShapeRenderer>();
  look.SetRoundedBox({e, e}, def.kind == "bale" ? e * 0.25f : e * 0.06f);
  look.color = def.color;
  look.sortingOrder = 10;
  if (def.kind == "bale") {
    // Two passes, -1 and 1, put one band on either side of the middle.
    for (int i = -1; i <= 1; i += 2) {
      AddShape(s, o.transform(), "Band", {e * 0.22f * static_cast<float>(i), 0, -0.01f}, def.trim, 11)
          .SetRoundedBox({e * 0.07f, e * 0.96f}, 0.02f);
    }
  } else if (def.kind == "block") {
    // Each stripe is 0.16 of the edge high and centred 0.18 from the middle, which leaves a gap of
    // 0.2 between the two.
    AddShape(s, o.transform(), "Stripe", {0, e * 0.18f, -0.01f}, def.trim, 11).SetRoundedBox({e * 0.96f, e * 0.16f}, 0);
    AddShape(s, o.transform(), "Stripe", {0, -e * 0.18f, -0.01f}, def.trim, 11)
        .SetRoundedBox({e * 0.96f, e * 0.16f}, 0);
  } else {
    // A crate: a frame and a cross brace.
    AddShape(s, o.transform(), "Inner", {0, 0, -0.01f}, Mix(def.color, rl::kWhite, 0.12f), 11)
        .SetRoundedBox({e * 0.74f, e * 0.74f}, 0.02f);
    auto& brace = AddShape(s, o.transform(), "Brace", {0, 0, -0.02f}, def.trim, 12);
    const float h = e * 0.37f, w = e * 0.06f;
    // One diagonal strip from the lower left to the upper right corner of the inner panel, whose
    // half width is also 0.37 of the edge. For an edge of 1 the corners are (-0.37, -0.31),
    // (-0.31, -0.37), (0.37, 0.31) and (0.31, 0.37).
    brace.SetPolygon({{-h, -h + w}, {-h + w, -h}, {h, h - w}, {h - w, h}});
  }
  // A vehicle bursts it into planks of its own colour; the box is its one intact part, so it breaks once.
  auto& cracked = o.AddComponent<BodyCracked>();
  cracked._WhatObject = "BoxObject";
  // The planks are made once, together with the template, and handed over by address, so they have
  // to stay alive as long as the box can break.
  cracked.SpawnBody = {&BuildBoxPieces(s, holder, e, def.color)};
  cracked.crackedBody = {&o};
  return o;
}

// Builds a round obstacle whose kind decides the end face: a pipe returns early with a hollow
// look, and everything else gets wood and rings, with a snow cap for "snowlog".
rl::GameObject& BuildBilletTemplate(rl::Scene& s, rl::Transform& holder, const ObstacleDef& def) {
  rl::GameObject& o = Obstacle(s, holder, def);
  const float d = def.size;
  // Held where it lies until the player comes near, then free: it rolls down towards a climbing vehicle,
  // reluctantly, so that it is driven over rather than pushed along.
  auto* body = o.GetComponent<rl::Rigidbody>();
  // Replaces the 0.3 set by Obstacle.
  body->SetAngularDrag(4);
  body->SetKinematic(true);
  o.AddComponent<BodyCracked>()._WhatObject = "BilletObject";
  auto& round = o.AddComponent<rl::CircleCollider>();
  round.radius = d / 2;
  round.SetMaterial(std::make_shared<rl::PhysicsMaterial>(1.2f));
  auto& bark = o.AddComponent<rl::ShapeRenderer>();
  bark.SetCircle(d);
  bark.color = def.trim;
  bark.sortingOrder = 10;
  if (def.kind == "pipe") {
    AddShape(s, o.transform(), "Wall", {0, 0, -0.01f}, def.color, 11).SetCircle(d * 0.88f);
    AddShape(s, o.transform(), "Bore", {0, 0, -0.02f}, Shade(def.trim, 0.4f), 12).SetCircle(d * 0.58f);
    return o;
  }
  AddShape(s, o.transform(), "Wood", {0, 0, -0.01f}, def.color, 11).SetCircle(d * 0.84f);
  auto& rings = AddShape(s, o.transform(), "Rings", {0, 0, -0.02f}, Shade(def.color, 0.8f), 12);
  std::vector<glm::vec2> spiral;
  for (int i = 0; i <= 40; ++i) {
    // 40 steps of 0.55 radians make 22 radians, about three and a half turns. The radius grows
    // evenly to 0.36 of the diameter, which stays inside the wood's 0.42.
    const float a = static_cast<float>(i) * 0.55f;
    const float r = d * 0.36f * static_cast<float>(i) / 40;
    spiral.push_back({r * std::cos(a), r * std::sin(a)});
  }
  rings.SetPolyline(std::move(spiral), d * 0.03f);
  if (def.kind == "snowlog") {
    // The cap reaches about 0.55 of the diameter above the centre, slightly past the bark at 0.5.
    // It is drawing alone: the collider stays a plain circle.
    AddShape(s, o.transform(), "Snow", {0, d * 0.36f, -0.03f}, {0.97f, 0.98f, 1, 1}, 13).SetPolygon(Ring(d * 0.2f, 10));
  }
  return o;
}

} // namespace pieces
