// Hazards: the volumes and breakable objects, structure and looks; their behaviour is saseVur's and
// BodyCracked's.
#include "content/hazards/hazards.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/sound_kit.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "world/hazards/body_cracked.h"

namespace {

constexpr float kDepth = -0.2f; // in front of the terrain's face
// The base drawing order. Parts are placed relative to it, from one below for the wreck's tyres to
// six above for the water's surface line.
constexpr int kOrder = 30;
const rl::Color kWood{0.55f, 0.36f, 0.18f, 1};
const rl::Color kWoodDark{0.36f, 0.22f, 0.1f, 1};
// Broken pieces tumble on the ground and bump the vehicles, but never count as ground that kills a driver.
constexpr int kDebris = layers::kDefault;

// Places an object at the hazards' depth, measured from its parent. A child of another hazard
// object would get that depth twice, so such callers set z back to 0.
rl::GameObject& Object(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 at, int layer) {
  rl::GameObject& o = s.CreateObject(name, parent);
  o.SetLayer(layer);
  o.transform().SetLocalPosition({at.x, at.y, kDepth});
  return o;
}

// Adds looks only, without a collider. The shape sits in its parent's plane and takes over the
// parent's layer.
rl::ShapeRenderer& Box(rl::Scene& s, rl::Transform& parent, const char* name, glm::vec2 at, glm::vec2 size, rl::Color c,
                       int order, float degrees = 0) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.SetLayer(parent.gameObject().layer());
  o.transform().SetLocalPosition({at.x, at.y, 0});
  if (degrees != 0) o.transform().SetLocalEulerAngles({0, 0, degrees});
  auto& r = o.AddComponent<rl::ShapeRenderer>();
  // The corner radius follows the shorter side, so thin strips and large crates are both only
  // slightly rounded.
  r.SetRoundedBox(size, std::min(size.x, size.y) * 0.15f);
  r.color = c;
  r.sortingOrder = order;
  return r;
}

// A trigger reports what overlaps it without pushing it away, so vehicles pass through.
rl::BoxCollider& Volume(rl::GameObject& o, glm::vec2 size) {
  auto& v = o.AddComponent<rl::BoxCollider>();
  v.SetSize(size);
  v.SetTrigger(true);
  return v;
}

// Sets only the kind of object. The intact part and the pieces to spawn are filled in by BuildBox
// and BuildWreck; the log and the bridge leave them alone.
BodyCracked& Breakable(rl::GameObject& o, const char* what) {
  auto& b = o.AddComponent<BodyCracked>();
  b._WhatObject = what;
  return b;
}

// Each plank is a body of its own with a collider, so the pieces move independently. The look is a
// child without a turn of its own and follows the body.
rl::GameObject& Plank(rl::Scene& s, rl::Transform& parent, const char* name, glm::vec2 at, glm::vec2 size,
                      float degrees, rl::Color color) {
  rl::GameObject& p = Object(s, &parent, name, at, kDebris);
  p.transform().SetLocalPosition({at.x, at.y, 0});
  p.transform().SetLocalEulerAngles({0, 0, degrees});
  auto& body = p.AddComponent<rl::Rigidbody>();
  body.SetMass(3);
  p.AddComponent<rl::BoxCollider>().SetSize(size);
  Box(s, p.transform(), "look", {0, 0}, size, color, kOrder);
  return p;
}

/// A trigger box from `bottom` to `top` over [left, left + width], tagged for the vehicle's ground contact.
rl::GameObject& TaggedVolume(rl::Scene& scene, rl::Transform& parent, const char* name, const std::string& tag,
                             float left, float width, float bottom, float top) {
  // Expects `top` above `bottom`; otherwise the height would be zero or negative.
  const float h = top - bottom;
  // Objects are placed by their centre, so the edges are converted: left 10, width 4, bottom 1 and
  // top 3 give a centre at (12, 2) and a box of 4 by 2.
  rl::GameObject& v = Object(scene, &parent, name, {left + width / 2, bottom + h / 2}, layers::kDefault);
  v.SetTag(tag);
  Volume(v, {width, h});
  return v;
}

} // namespace

void BuildHazardSounds(rl::Scene& scene, rl::Transform* parent) {
  rl::GameObject& water = kit::SoundObject(scene, parent, names::WaterSound, "engine", 0.35f, true);
  auto* source = water.GetComponent<rl::AudioSource>();
  source->pitch = 0.45f; // a low rumble of churned water
  source->playOnAwake = true;
  // Switched off although it is set to play on awake, so the water stays silent until other code
  // enables the source.
  source->SetEnabled(false);
  kit::SoundObject(scene, parent, names::WoodSound, "click", 0.8f);
  kit::SoundObject(scene, parent, names::BoxCrackedSound, "crash", 0.9f);
}

// Only the tagged trigger, without anything to see; BuildWater adds the looks.
rl::GameObject& BuildWaterVolume(rl::Scene& scene, rl::Transform& parent, float left, float width, float bottom,
                                 float surface) {
  return TaggedVolume(scene, parent, "water", std::string(tags::water), left, width, bottom, surface);
}

rl::GameObject& BuildIceVolume(rl::Scene& scene, rl::Transform& parent, float left, float width, float bottom,
                               float top) {
  return TaggedVolume(scene, parent, "ice", std::string(tags::ice), left, width, bottom, top);
}

// Lays the looks over the trigger as its children, so their positions are measured from the middle
// of the water and not from its bottom.
rl::GameObject& BuildWater(rl::Scene& scene, rl::Transform& parent, float left, float width, float bottom,
                           float surface) {
  const float h = surface - bottom;
  rl::GameObject& w = BuildWaterVolume(scene, parent, left, width, bottom, surface);
  // Drawn above the other hazards and partly transparent, so whatever is under water still shows
  // through.
  auto& body = Box(scene, w.transform(), "body", {0, 0}, {width, h}, {0.15f, 0.42f, 0.7f, 0.55f}, kOrder + 5);
  body.colorBottom = {0.05f, 0.2f, 0.4f, 0.75f};
  // Undoes the rounding from Box, which would leave gaps where the water meets its banks.
  body.cornerRadius = 0;
  // Half of its 0.1 height is taken off, so the strip's upper edge lies exactly on the water's
  // surface.
  Box(scene, w.transform(), "surface", {0, h / 2 - 0.05f}, {width, 0.1f}, {0.75f, 0.9f, 1.0f, 0.8f}, kOrder + 6);
  return w;
}

rl::GameObject& BuildIcePatch(rl::Scene& scene, rl::Transform& parent, float left, float width, float ground) {
  // The trigger reaches kIceHeight above the ground, much as the water volume reaches up to its
  // surface.
  rl::GameObject& ice = BuildIceVolume(scene, parent, left, width, ground, ground + kIceHeight);
  constexpr float kHeight = kIceHeight;
  // Runs from 0.02 below the ground to 0.1 above it, so no gap shows under the ice.
  Box(scene, ice.transform(), "sheen", {0, -kHeight / 2 + 0.04f}, {width, 0.12f}, {0.8f, 0.93f, 1.0f, 0.9f}, kOrder);
  // A thin line inside the sheen, from 5 to 35 percent of the width right of the middle, drawn one
  // step higher.
  Box(scene, ice.transform(), "glint", {width * 0.2f, -kHeight / 2 + 0.07f}, {width * 0.3f, 0.03f}, {1, 1, 1, 0.9f},
      kOrder + 1);
  return ice;
}

// Makes the broken version of a crate in advance. The result starts inactive and is meant to be
// passed to BuildBox, with the same `size` if the planks are to match the crate.
rl::GameObject& BuildBoxPieces(rl::Scene& scene, rl::Transform& parent, float size, rl::Color color) {
  rl::GameObject& t = Object(scene, &parent, "box_pieces", {0, 0}, kDebris);
  const float q = size / 2;
  // The four planks sit in the middle of the crate's quarters, two lying and two upright. For size
  // 1 their centres are 0.25 from the middle each way.
  Plank(scene, t.transform(), "plank1", {-q / 2, q / 2}, {q, size * 0.18f}, 20, color);
  Plank(scene, t.transform(), "plank2", {q / 2, q / 2}, {q, size * 0.18f}, -35, color);
  Plank(scene, t.transform(), "plank3", {-q / 2, -q / 2}, {size * 0.18f, q}, 10, color);
  Plank(scene, t.transform(), "plank4", {q / 2, -q / 2}, {size * 0.18f, q}, 60, color);
  auto& burst = t.AddComponent<rl::ParticleSystem>();
  burst.playOnAwake = false;
  burst.loop = false;
  // With a rate of 0 all splinters come from this one burst. Its 24 stay below the limit of 30
  // particles.
  burst.burstOnPlay = 24;
  burst.emissionRate = 0;
  burst.duration = 0.3f;
  burst.startSize = 0.12f;
  burst.endSize = 0.02f;
  burst.startSpeed = 4;
  burst.startLifetime = 0.8f;
  burst.spreadDegrees = 80;
  burst.gravityModifier = 1;
  burst.maxParticles = 30;
  burst.startColor = color;
  // Switched off last, so the pieces neither show nor collide while the crate is whole.
  t.SetActive(false);
  return t;
}

// `at` is the point on the ground; the centre is raised by half the size, so a crate of size 1 at
// height 2 has its middle at 2.5.
rl::GameObject& BuildBox(rl::Scene& scene, rl::Transform& parent, glm::vec2 at, float size, rl::GameObject& pieces) {
  rl::GameObject& box = Object(scene, &parent, "box", {at.x, at.y + size / 2}, layers::kSolid);
  auto& body = box.AddComponent<rl::Rigidbody>();
  body.SetMass(25);
  box.AddComponent<rl::BoxCollider>().SetSize({size, size});
  rl::ShapeRenderer& look = Box(scene, box.transform(), "crate", {0, 0}, {size, size}, kWood, kOrder);
  // The braces hang on the crate's look and not on the box, so hiding the look hides them too. At
  // 1.25 times the size they stay inside the corners, since the diagonal is about 1.41 times the
  // side.
  Box(scene, look.transform(), "brace1", {0, 0}, {size * 1.25f, size * 0.12f}, kWoodDark, kOrder + 1, 45);
  Box(scene, look.transform(), "brace2", {0, 0}, {size * 1.25f, size * 0.12f}, kWoodDark, kOrder + 1, -45);
  BodyCracked& b = Breakable(box, "BoxObject");
  // Holds a pointer to the caller's pieces, so those have to exist before the box is built.
  b.SpawnBody = {&pieces};
  b.crackedBody = {&look.gameObject()}; // exactly one intact part: the box breaks once
  return box;
}

rl::GameObject& BuildLog(rl::Scene& scene, rl::Transform& parent, glm::vec2 at, float radius) {
  rl::GameObject& log = Object(scene, &parent, "log", {at.x, at.y + radius}, layers::kSolid);
  auto& body = log.AddComponent<rl::Rigidbody>();
  // The mass grows with the area of the log's face: 120 at a radius of 0.4, and four times as
  // much, 480, at 0.8.
  body.SetMass(120 * radius * radius / 0.16f);
  // While kinematic the log is not moved by gravity or by pushes, so it stays where it was put
  // until other code changes this.
  body.SetKinematic(true);
  body.SetAngularDrag(0.2f);
  log.AddComponent<rl::CircleCollider>().SetRadius(radius);
  // All that can be seen hangs on this one child, so it can be hidden or moved without touching
  // the collider.
  rl::GameObject& face = scene.CreateObject("face", &log.transform());
  face.SetLayer(log.layer());
  auto& bark = face.AddComponent<rl::ShapeRenderer>();
  bark.SetCircle(radius * 2);
  bark.color = kWoodDark;
  bark.sortingOrder = kOrder;
  for (int ring = 1; ring <= 3; ++ring) {
    rl::GameObject& r = scene.CreateObject("ring" + std::to_string(ring), &face.transform());
    r.SetLayer(log.layer());
    auto& c = r.AddComponent<rl::ShapeRenderer>();
    // The rings measure 78, 56 and 34 percent of the log's diameter. The smaller ones have a
    // higher drawing order, or the larger would cover them.
    c.SetCircle(radius * 2 * (1 - 0.22f * static_cast<float>(ring)));
    c.color = ring % 2 ? kWood : rl::Color{0.68f, 0.5f, 0.3f, 1};
    c.sortingOrder = kOrder + ring;
  }
  // Runs from the centre outwards on one side only. Plain circles look the same at any angle, so
  // this line is what shows the log rolling.
  Box(scene, face.transform(), "crack", {radius * 0.3f, 0}, {radius * 0.6f, radius * 0.06f}, kWoodDark, kOrder + 5);
  Breakable(log, "BilletObject");
  return log;
}

// Spans the line between two points in the parent's space. The bridge object sits at the middle
// and is turned along the line, so everything below is laid out as if it were level.
rl::GameObject& BuildWoodBridge(rl::Scene& scene, rl::Transform& parent, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = std::hypot(d.x, d.y);
  const float degrees = std::atan2(d.y, d.x) * 57.29578f;
  rl::GameObject& bridge = Object(scene, &parent, "bridge", (from + to) * 0.5f, layers::kTerrain);
  bridge.SetTag(tags::zorvant);
  bridge.transform().SetLocalEulerAngles({0, 0, degrees});
  constexpr float kThick = 0.3f;
  auto& deck = bridge.AddComponent<rl::BoxCollider>();
  deck.SetSize({length, kThick});
  // Moved down by half its thickness, so the top of the deck, where wheels run, lies exactly on
  // the line from `from` to `to`.
  deck.SetOffset({0, -kThick / 2});
  // Planks are about 0.6 long and stretched to fit: a length of 5 gives 8 planks of 0.625. At
  // least one is kept, so the division below is never by zero.
  const int planks = std::max(1, static_cast<int>(length / 0.6f));
  const float step = length / static_cast<float>(planks);
  for (int i = 0; i < planks; ++i) {
    const float x = -length / 2 + step * (static_cast<float>(i) + 0.5f);
    // Only 92 percent of each step is drawn, which leaves narrow gaps between planks. The single
    // deck collider has none, so wheels roll smoothly.
    Box(scene, bridge.transform(), "plank", {x, -kThick / 2}, {step * 0.92f, kThick}, i % 2 ? kWood : kWoodDark,
        kOrder);
  }
  Box(scene, bridge.transform(), "rail", {0, 0.8f}, {length, 0.08f}, kWoodDark, kOrder + 1);
  // A post stands at every third joint, counted from the left end. With 8 planks they are at
  // joints 0, 3 and 6, so the right end gets one only when the count divides by three.
  for (int i = 0; i <= planks; i += 3) {
    Box(scene, bridge.transform(), "post", {-length / 2 + step * static_cast<float>(i), 0.4f}, {0.1f, 0.8f}, kWoodDark,
        kOrder + 1);
  }
  Breakable(bridge, "WoodObject");
  return bridge;
}

// The wreck's counterpart to BuildBoxPieces: loose bodies around a common origin, kept inactive
// until they are needed.
rl::GameObject& BuildWreckPieces(rl::Scene& scene, rl::Transform& parent) {
  rl::GameObject& t = Object(scene, &parent, "wreck_pieces", {0, 0}, kDebris);
  const rl::Color rust{0.5f, 0.28f, 0.18f, 1};
  const rl::Color metal{0.42f, 0.44f, 0.46f, 1};
  struct Bit {
    const char* name;
    glm::vec2 at, size;
    float degrees;
    rl::Color c;
  };
  const Bit bits[] = {{"door", {-0.4f, 0.7f}, {0.9f, 0.7f}, 15, rust},
                      {"hood", {1.0f, 0.8f}, {1.0f, 0.2f}, -20, rust},
                      {"panel", {-1.2f, 0.5f}, {0.8f, 0.5f}, 40, metal},
                      {"frame", {0.2f, 0.3f}, {2.6f, 0.25f}, 0, metal}};
  for (const Bit& b : bits) {
    rl::GameObject& p = Object(scene, &t.transform(), b.name, b.at, kDebris);
    // Object has set the hazards' depth again; the parent already has it, so z goes back to 0.
    p.transform().SetLocalPosition({b.at.x, b.at.y, 0});
    p.transform().SetLocalEulerAngles({0, 0, b.degrees});
    p.AddComponent<rl::Rigidbody>().SetMass(30);
    p.AddComponent<rl::BoxCollider>().SetSize(b.size);
    Box(scene, p.transform(), "look", {0, 0}, b.size, b.c, kOrder);
  }
  for (float x : {-1.0f, 1.0f}) {
    // The centre is one radius above the origin, so the wheels stand on the pieces' base line.
    rl::GameObject& w = Object(scene, &t.transform(), "wheel", {x, 0.35f}, kDebris);
    w.transform().SetLocalPosition({x, 0.35f, 0});
    w.AddComponent<rl::Rigidbody>().SetMass(20);
    w.AddComponent<rl::CircleCollider>().SetRadius(0.35f);
    auto& tyre = w.AddComponent<rl::ShapeRenderer>();
    tyre.SetCircle(0.7f);
    tyre.color = {0.12f, 0.12f, 0.13f, 1};
    tyre.sortingOrder = kOrder + 1;
  }
  t.SetActive(false);
  return t;
}

rl::GameObject& BuildWreck(rl::Scene& scene, rl::Transform& parent, glm::vec2 at, rl::GameObject& pieces) {
  // Unlike the box and the log, `at` is not raised: the outline itself begins 0.05 above the
  // origin.
  rl::GameObject& wreck = Object(scene, &parent, "wreck", at, layers::kSolid);
  auto& body = wreck.AddComponent<rl::Rigidbody>();
  body.SetMass(500);
  // Keeps the weight low in a hull about 0.7 high, so the wreck resists tipping until it is pushed
  // hard.
  body.SetCenterOfMass({0, 0.3f, 0});
  // Crushed flat, bonnet first: a vehicle climbs over it as over a bump (a standing car would wall the
  // track off), or shoves it over onto its roof.
  const std::vector<glm::vec2> outline = {{-2.0f, 0.05f}, {1.8f, 0.05f},  {1.8f, 0.35f},  {1.2f, 0.55f},
                                          {0.6f, 0.72f},  {-0.4f, 0.72f}, {-1.1f, 0.52f}, {-2.0f, 0.15f}};
  wreck.AddComponent<rl::PolygonCollider>().SetPoints(outline);
  rl::GameObject& shell = scene.CreateObject("shell", &wreck.transform());
  shell.SetLayer(wreck.layer());
  for (float x : {-1.3f, 1.2f}) {
    // Drawn one step behind the hull and reaching 0.02 below it, so only the squashed lower edge
    // of the tyre shows.
    Box(scene, shell.transform(), "flat_tyre", {x, 0.16f}, {0.62f, 0.26f}, {0.12f, 0.12f, 0.13f, 1}, kOrder - 1);
  }
  auto& hull = shell.AddComponent<rl::ShapeRenderer>();
  // The same points as the collider, so what is seen is what a vehicle hits. Change both together.
  hull.SetPolygon(outline);
  hull.color = {0.5f, 0.28f, 0.18f, 1};
  hull.colorBottom = {0.32f, 0.18f, 0.12f, 1};
  hull.sortingOrder = kOrder;
  Box(scene, shell.transform(), "window", {0.1f, 0.58f}, {0.8f, 0.14f}, {0.2f, 0.22f, 0.25f, 1}, kOrder + 1, -3);
  Box(scene, shell.transform(), "dent", {-1.2f, 0.42f}, {0.5f, 0.05f}, {0.32f, 0.18f, 0.12f, 1}, kOrder + 1, 22);
  // The roof: a sensor just above the top, so the wreck breaks when it rolls over or falls onto ground.
  rl::GameObject& roof = scene.CreateObject("roof", &wreck.transform());
  roof.SetLayer(wreck.layer());
  // The sensor spans 0.725 to 0.875 in height, just clear of the flat top at 0.72, and its width
  // of 1 matches that flat part from -0.4 to 0.6.
  roof.transform().SetLocalPosition({0.1f, 0.8f, 0});
  Volume(roof, {1.0f, 0.15f});
  BodyCracked& b = Breakable(wreck, "CarObject");
  b.SpawnBody = {&pieces};
  // Names the whole wreck as the intact part, where the box names only its look, so the collider
  // and the roof sensor belong to it as well.
  b.crackedBody = {&wreck};
  return wreck;
}
