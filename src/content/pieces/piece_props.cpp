// Trees and roadside props drawn from shapes. Each stands with its foot a little below the verge's top,
// so the verge in front hides the join whatever the camera's height.
#include "content/pieces/piece_props.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/pieces/ground_art.h"
#include "content/pieces/shape_kit.h"
#include "world/terrain/stand_upright.h"

namespace pieces {

namespace {

using glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
// Shapes meant to be seen must rise more than this above their origin, which is why several props
// add kSink to a height.
constexpr float kSink = 0.8f; // feet below the verge's top

// Points run counter-clockwise from {rx, 0} in n equal steps around the local origin. The start is
// not repeated: with n = 14 the last point lies 13/14 of a turn round.
std::vector<vec2> Ellipse(float rx, float ry, int n = 14) {
  std::vector<vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({rx * std::cos(a), ry * std::sin(a)});
  }
  return pts;
}

// The box is centred at half its height, so its bottom sits on the tree's origin. Smaller z is
// nearer the camera, so 0.02 puts the trunk behind the leaves.
void Trunk(rl::Scene& s, rl::Transform& t, float height, float width, rl::Color c) {
  AddShape(s, t, "Trunk", {0, height / 2, 0.02f}, c, 0).SetRoundedBox({width, height}, width * 0.3f);
}

// Stacks three triangles up the trunk. At k = 1 they start at 1.3, 2.3 and 3.3 and are 1.6 tall,
// so neighbours overlap by 0.6 and the tip is at 4.9. Half widths shrink from 1.6 to 0.8, and
// higher tiers are lighter and nearer.
void Pine(rl::Scene& s, rl::Transform& t, const TreeSetDef& d, float k, bool snow) {
  Trunk(s, t, 2.2f * k, 0.35f * k, d.trunk);
  for (int i = 0; i < 3; ++i) {
    const float y = (1.3f + 1.0f * static_cast<float>(i)) * k, w = (1.6f - 0.4f * static_cast<float>(i)) * k;
    AddShape(s, t, "Tier", {0, y, -0.01f * static_cast<float>(i)}, Shade(d.leaf, 1 + 0.06f * static_cast<float>(i)), 1)
        .SetPolygon({{-w, 0}, {w, 0}, {0, 1.6f * k}});
    if (snow) {
      // The cap starts 0.9k up the tier and is 0.7k tall, so both tips meet at 1.6k. The tier's
      // half width at that height is 0.4375w, so 0.42w stays just inside its edges.
      AddShape(s, t, "Snow", {0, y + 0.9f * k, -0.05f - 0.01f * static_cast<float>(i)}, {0.97f, 0.98f, 1, 1}, 2)
          .SetPolygon({{-w * 0.42f, 0}, {w * 0.42f, 0}, {0, 0.7f * k}});
    }
  }
}

// Chooses the drawing by kind; a kind that matches no branch becomes the round-leaved tree at the
// bottom. Only orchard fruit draws from rnd here, so changing a set to or from orchard also moves
// the trees that follow in it.
void Tree(rl::Scene& s, rl::Transform& t, const TreeSetDef& d, float k, Layout& rnd) {
  const std::string& kind = d.kind;
  if (kind == "pine" || kind == "snowpine") return Pine(s, t, d, k, kind == "snowpine");
  if (kind == "poplar") {
    Trunk(s, t, 1.6f * k, 0.3f * k, d.trunk);
    AddShape(s, t, "Crown", {0, 3.6f * k, -0.01f}, d.leaf, 1).SetPolygon(Ellipse(0.9f * k, 2.6f * k));
    return;
  }
  if (kind == "birch") {
    Trunk(s, t, 3.2f * k, 0.26f * k, {0.92f, 0.92f, 0.88f, 1});
    for (int i = 0; i < 3; ++i) {
      AddShape(s, t, "Mark", {0.02f, (0.6f + 0.8f * static_cast<float>(i)) * k, -0.005f}, {0.2f, 0.2f, 0.2f, 1}, 1)
          .SetRoundedBox({0.14f * k, 0.06f * k}, 0);
    }
    AddShape(s, t, "Crown", {0, 3.5f * k, -0.01f}, d.leaf, 2).SetPolygon(Ellipse(1.2f * k, 1.4f * k));
    return;
  }
  if (kind == "bare") {
    Trunk(s, t, 2.6f * k, 0.3f * k, d.trunk);
    // The middle branch runs from 1.6k up to 2.9k; the side ones start at 1.9k and end at 2.7k,
    // 1.0k out.
    for (int i = -1; i <= 1; ++i) {
      const float side = static_cast<float>(i);
      AddShape(s, t, "Branch", {0, 0, -0.01f}, d.trunk, 1)
          .SetPolyline({{0, (1.6f + 0.3f * std::abs(side)) * k}, {side * 1.0f * k, (2.9f - 0.2f * std::abs(side)) * k}},
                       0.12f * k);
    }
    return;
  }
  if (kind == "bush") {
    for (int i = -1; i <= 1; ++i) {
      AddShape(s, t, "Leaves", {0.6f * k * static_cast<float>(i), 0.7f * k, -0.01f * std::abs(static_cast<float>(i))},
               Shade(d.leaf, i == 0 ? 1.1f : 1.0f), 1)
          .SetCircle((i == 0 ? 1.6f : 1.2f) * k);
    }
    return;
  }
  // oak and orchard: a trunk under round leaves; orchard trees are small and carry fruit.
  const bool orchard = kind == "orchard";
  const float g = orchard ? 0.7f : 1.0f;
  Trunk(s, t, 2.0f * k * g, 0.34f * k, d.trunk);
  // Rows hold x, y and radius, the radius doubled for SetCircle. The row with x = 0 is the main
  // ball, drawn lighter and in front of the other two.
  const float offs[3][3] = {{0, 2.6f, 1.7f}, {-0.7f, 2.1f, 1.2f}, {0.75f, 2.2f, 1.25f}};
  for (const auto& o : offs) {
    AddShape(s, t, "Leaves", {o[0] * k * g, o[1] * k * g, o[0] == 0 ? -0.02f : -0.01f},
             o[0] == 0 ? Shade(d.leaf, 1.12f) : d.leaf, 1)
        .SetCircle(o[2] * 2 * k * g);
  }
  if (!orchard) return;
  for (int i = 0; i < 5; ++i) {
    auto& fruit = AddShape(s, t, "Fruit", {rnd.Range(-1.2f, 1.2f) * k * g, rnd.Range(1.6f, 3.0f) * k * g, -0.04f},
                           {0.90f, 0.20f, 0.15f, 1}, 3);
    fruit.SetCircle(0.22f * k);
    fruit.segments = 8;
  }
}

void Building(rl::Scene& s, rl::Transform& t, const PropDef& d, float k, Layout& rnd) {
  const float w = rnd.Range(6, 11) * k, h = rnd.Range(9, 22) * k;
  AddShape(s, t, "Block", {0, h / 2, 0}, Shade(d.color, rnd.Range(0.85f, 1.1f)), 0).SetRoundedBox({w, h}, 0);
  // Rows stop 1.5k short of the roof. At k = 1 a block 10 tall gets rows at 2.5, 5.1 and 7.7; the
  // next, at 10.3, is past the limit of 8.5.
  for (float y = 2.5f * k; y < h - 1.5f * k; y += 2.6f * k) {
    AddShape(s, t, "Windows", {0, y, -0.01f}, d.trim, 1).SetRoundedBox({w * 0.84f, 1.1f * k}, 0.1f);
  }
}

// Draws one prop around its foot at the local origin. An unknown kind draws nothing, but
// BuildProps has already created its object. Draws from rnd differ by kind (one for a cactus,
// three for a building), so they affect where later props of the same entry land.
void Prop(rl::Scene& s, rl::Transform& t, const PropDef& d, float k, Layout& rnd) {
  const std::string& kind = d.kind;
  if (kind == "fence") {
    // Posts stand at x = 0, 1.8 and 3.6 whatever the scale. Each spans 0 to 1.2k + kSink, so 1.2k
    // of it shows above the verge's top.
    for (int i = 0; i < 3; ++i) {
      AddShape(s, t, "Post", {1.8f * static_cast<float>(i), 0.6f * k + kSink / 2, 0}, d.trim, 0)
          .SetRoundedBox({0.16f, 1.2f * k + kSink}, 0.04f);
    }
    for (float y : {0.55f, 1.0f}) {
      AddShape(s, t, "Rail", {1.8f, y * k + kSink * 0.2f, -0.01f}, d.color, 1).SetRoundedBox({3.9f, 0.14f}, 0.04f);
    }
  } else if (kind == "haystack") {
    AddShape(s, t, "Hay", {0, 0, 0}, d.color, 0).SetPolygon(Ellipse(1.6f * k, 2.0f * k, 16));
  } else if (kind == "cottage") {
    AddShape(s, t, "Wall", {0, 1.6f * k, 0}, d.color, 0).SetRoundedBox({4.4f * k, 3.2f * k + kSink}, 0.05f);
    AddShape(s, t, "Roof", {0, 3.0f * k, -0.01f}, d.trim, 1).SetPolygon({{-2.8f * k, 0}, {2.8f * k, 0}, {0, 2.1f * k}});
    AddShape(s, t, "Door", {-0.9f * k, 1.4f * k, -0.01f}, Shade(d.trim, 0.7f), 1)
        .SetRoundedBox({0.9f * k, 1.7f * k}, 0.05f);
    AddShape(s, t, "Window", {1.0f * k, 2.0f * k, -0.01f}, {0.95f, 0.85f, 0.45f, 1}, 1)
        .SetRoundedBox({1.0f * k, 0.8f * k}, 0.05f);
  } else if (kind == "cactus") {
    AddShape(s, t, "Stem", {0, 1.5f * k, 0}, d.color, 0).SetRoundedBox({0.5f * k, 3.4f * k}, 0.25f * k);
    const float side = rnd.Range(0, 1) < 0.5f ? -1.0f : 1.0f;
    AddShape(s, t, "Arm", {side * 0.55f * k, 2.0f * k, 0.01f}, Shade(d.color, 0.92f), 0)
        .SetRoundedBox({0.34f * k, 1.3f * k}, 0.17f * k);
  } else if (kind == "rock") {
    AddShape(s, t, "Rock", {0, 0.2f * k, 0}, d.color, 0)
        .SetPolygon({{-1.4f * k, -0.6f},
                     {-1.1f * k, 0.7f * k},
                     {-0.2f * k, 1.2f * k},
                     {0.9f * k, 0.9f * k},
                     {1.4f * k, -0.6f}});
    AddShape(s, t, "Top", {0, 0.2f * k, -0.01f}, d.trim, 1)
        .SetPolygon({{-1.0f * k, 0.75f * k}, {-0.2f * k, 1.2f * k}, {0.8f * k, 0.92f * k}, {0.1f * k, 0.8f * k}});
  } else if (kind == "sign") {
    AddShape(s, t, "Post", {0, 1.0f * k, 0}, d.trim, 0).SetRoundedBox({0.14f, 2.0f * k + kSink}, 0.04f);
    AddShape(s, t, "Board", {0.3f * k, 1.9f * k, -0.01f}, d.color, 1)
        .SetPolygon({{-0.6f * k, -0.3f * k},
                     {0.6f * k, -0.3f * k},
                     {0.95f * k, 0},
                     {0.6f * k, 0.3f * k},
                     {-0.6f * k, 0.3f * k}});
  } else if (kind == "lamp") {
    AddShape(s, t, "Pole", {0, 2.2f * k, 0}, d.trim, 0).SetRoundedBox({0.15f, 4.4f * k + kSink}, 0.05f);
    AddShape(s, t, "Arm", {0.35f * k, 4.35f * k, -0.01f}, d.trim, 1).SetRoundedBox({0.8f * k, 0.12f}, 0.05f);
    AddShape(s, t, "Light", {0.65f * k, 4.2f * k, -0.02f}, d.color, 2).SetRoundedBox({0.45f * k, 0.18f * k}, 0.06f);
  } else if (kind == "building") {
    Building(s, t, d, k, rnd);
  } else if (kind == "snowman") {
    for (int i = 0; i < 3; ++i) {
      const float r = (0.75f - 0.2f * static_cast<float>(i)) * k;
      AddShape(s, t, "Ball", {0, (0.6f + 1.05f * static_cast<float>(i)) * k, -0.01f * static_cast<float>(i)}, d.color,
               i)
          .SetCircle(2 * r);
    }
    AddShape(s, t, "Nose", {0.35f * k, 2.75f * k, -0.04f}, {0.95f, 0.5f, 0.1f, 1}, 4)
        .SetPolygon({{0, -0.06f * k}, {0.35f * k, 0}, {0, 0.06f * k}});
  } else if (kind == "deadbush") {
    // Five twigs fan out from one point at 0.64, just under the verge's top at kSink. Above that
    // top the middle one rises 1.2k and the outermost 0.9k, at 0.8k to either side.
    for (int i = -2; i <= 2; ++i) {
      AddShape(s, t, "Twig", {0, 0, 0}, d.color, 0)
          .SetPolyline(
              {{0, kSink * 0.8f},
               {0.4f * k * static_cast<float>(i), kSink + (1.2f - 0.15f * std::abs(static_cast<float>(i))) * k}},
              0.07f);
    }
  }
}

/// Where a thing stands at x: on the verge, feet sunk below its top (buildings deeper: they stand far back).
glm::vec3 Foot(const GroundProfile& g, float x, float z, float sink) {
  return {x, g.HeightAt(x) + VergeRise(g, x) - sink, z};
}

} // namespace

// Walks the piece once per prop entry. Each entry has its own random stream, seeded from its
// index, so editing one entry leaves the layout of the others alone, while reordering entries
// changes it. Within a stream the order of draws is part of the result: an extra draw shifts what
// comes after it.
void BuildProps(rl::Scene& s, rl::Transform& holder, const GroundProfile& g, const StageWorldDef& stage,
                uint32_t seed) {
  const float length = g.length();
  int index = 0;
  for (const PropDef& d : stage.props) {
    Layout rnd(seed + static_cast<uint32_t>(index++) * 7919u);
    // With a spacing of 10 the first prop lands at 2 to 10 and the gaps are 6 to 14. Spacing must
    // be above zero or x would never advance; Reader::Prop raises values from a stage file to at
    // least 2.
    for (float x = rnd.Range(0.2f, 1.0f) * d.spacing; x < length - 2; x += d.spacing * rnd.Range(0.6f, 1.4f)) {
      const float z = rnd.Range(d.zMin, d.zMax);
      const float sink = d.kind == "building" ? 3.0f : kSink;
      rl::GameObject& o = s.CreateObject(d.kind, &holder);
      o.transform().SetLocalPosition(Foot(g, x, z, sink));
      Prop(s, o.transform(), d, d.scale * rnd.Range(0.85f, 1.15f), rnd);
      // Fences, hay and rocks lie with the ground; built things and plants stand upright.
      if (d.kind != "fence" && d.kind != "haystack" && d.kind != "rock") o.AddComponent<StandUpright>();
    }
  }
}

// Makes a set object even when the piece is too short for a single tree, so position i in the
// result always matches stage.treeSets[i]. As in BuildProps, each set has its own stream seeded by
// its index.
std::vector<rl::GameObject*> BuildTreeSets(rl::Scene& s, rl::Transform& holder, const GroundProfile& g,
                                           const StageWorldDef& stage, uint32_t seed) {
  std::vector<rl::GameObject*> sets;
  const float length = g.length();
  for (size_t i = 0; i < stage.treeSets.size(); ++i) {
    const TreeSetDef& d = stage.treeSets[i];
    rl::GameObject& set = s.CreateObject("TreeSet" + std::to_string(i), &holder);
    sets.push_back(&set);
    Layout rnd(seed + static_cast<uint32_t>(i) * 104729u);
    for (float x = rnd.Range(0.1f, 1.0f) * d.spacing; x < length - 1; x += d.spacing * rnd.Range(0.6f, 1.4f)) {
      rl::GameObject& tree = s.CreateObject(d.kind, &set.transform());
      tree.transform().SetLocalPosition(Foot(g, x, rnd.Range(5.8f, 9.5f), kSink));
      Tree(s, tree.transform(), d, d.scale * rnd.Range(0.8f, 1.25f), rnd);
    }
  }
  return sets;
}

} // namespace pieces
