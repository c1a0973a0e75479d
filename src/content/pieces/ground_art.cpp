// Ground drawing: each piece in 40 m chunks of filled strips that follow the surface, so that chunks and
// pieces meet without seams whatever their heights; wedges at the piece's ends fill the gap that opens
// under a seam between two pieces of different tilt.
#include "content/pieces/ground_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "content/pieces/shape_kit.h"

namespace pieces {

namespace {

using glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kChunk = 40;     // metres of ground per drawn chunk
constexpr float kFaceDepth = 45; // the face reaches this far below the piece's lowest ground
constexpr float kFlare = 0.6f;   // horizontal flare per metre of depth at the piece ends (about 31 degrees)
constexpr float kStrataA = 2.4f; // depth of the first band of earth under the surface
constexpr float kStrataB = 5.5f; // and of the second

/// The ground from x0 to x1, with a point at least every `step` metres.
std::vector<vec2> TopLine(const GroundProfile& g, float x0, float x1, float step = 1) {
  std::vector<vec2> out{{x0, g.HeightAt(x0)}};
  auto to = [&](vec2 p) {
    const vec2 a = out.back();
    const int n = static_cast<int>(std::ceil((p.x - a.x) / step));
    for (int i = 1; i < n; ++i) {
      const float x = a.x + (p.x - a.x) * static_cast<float>(i) / static_cast<float>(n);
      out.push_back({x, g.HeightAt(x)});
    }
    out.push_back(p);
  };
  for (const vec2& p : g.points) {
    if (p.x > x0 + 1e-4f && p.x < x1 - 1e-4f) to(p);
  }
  to({x1, g.HeightAt(x1)});
  return out;
}

/// Chunk edges along the piece: about kChunk apart, no sliver at the end.
std::vector<float> ChunkEdges(float length) {
  std::vector<float> edges{0};
  while (length - edges.back() > kChunk * 1.5f) edges.push_back(edges.back() + kChunk);
  edges.push_back(length);
  return edges;
}

/// A band from the surface down to depth(x).
std::vector<vec2> Strip(const std::vector<vec2>& top, const std::function<float(float)>& depth) {
  std::vector<vec2> pts = top;
  for (auto it = top.rbegin(); it != top.rend(); ++it) pts.push_back({it->x, it->y - depth(it->x)});
  return pts;
}

/// Wedges that carry a band on beyond the piece's end at x (outward -1 at the start, +1 at the end). They
/// are drawn under every band of every piece, so they only show in the gap that opens below a seam between
/// pieces of different tilt, where they continue this piece's bands.
void Flare(rl::Scene& s, rl::Transform& chunk, vec2 at, float outward, float depth, rl::Color c, int order,
           float z = 0) {
  AddShape(s, chunk, "Flare", {0, 0, z}, c, order)
      .SetPolygon({at, {at.x + outward * kFlare * depth, at.y - depth}, {at.x, at.y - depth}});
}

/// A gentle wave that is zero at both ends of the piece, so neighbours meet at the same depth.
std::function<float(float)> Wave(float base, float amp, float length, float wavelength) {
  const float k = std::max(1.0f, std::round(length / wavelength));
  return [=](float x) { return base + amp * std::sin(kPi * k * x / length); };
}

void Grass(rl::Scene& s, rl::Transform& chunk, const std::vector<vec2>& top, const StagePalette& pal, Layout& rnd) {
  std::vector<vec2> blades;
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    const vec2 a = top[i], b = top[i + 1];
    const int n = std::max(1, static_cast<int>((b.x - a.x) / 0.4f));
    for (int k = 0; k < n; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(n);
      const vec2 p = a + (b - a) * u;
      const vec2 q = a + (b - a) * (u + 0.5f / static_cast<float>(n));
      blades.push_back({p.x, p.y - 0.02f});
      blades.push_back({q.x, q.y + rnd.Range(0.12f, 0.3f)});
    }
  }
  blades.push_back({top.back().x, top.back().y - 0.02f});
  for (auto it = top.rbegin(); it != top.rend(); ++it) blades.push_back({it->x, it->y - 0.14f});
  AddShape(s, chunk, "Grass", {0, 0, -0.02f}, pal.fringe, -46).SetPolygon(std::move(blades));
}

void SnowCap(rl::Scene& s, rl::Transform& chunk, const std::vector<vec2>& top, const StagePalette& pal, Layout& rnd) {
  std::vector<vec2> cap;
  for (const vec2& p : top)
    cap.push_back({p.x, p.y + 0.1f + 0.1f * std::abs(std::sin(p.x * 1.7f + rnd.Range(0, 0.4f)))});
  for (auto it = top.rbegin(); it != top.rend(); ++it) cap.push_back({it->x, it->y - 0.3f});
  AddShape(s, chunk, "SnowCap", {0, 0, -0.02f}, pal.fringe, -46).SetPolygon(std::move(cap));
}

void Asphalt(rl::Scene& s, rl::Transform& chunk, const GroundProfile& g, float x0, float x1, const StagePalette& pal,
             float band) {
  // Lane dashes in the road band and a kerb of alternating blocks under it.
  for (float x = x0 + 1; x + 1.6f < x1; x += 4) {
    const float y0 = g.HeightAt(x), y1 = g.HeightAt(x + 1.6f);
    const float y = -band * 0.45f;
    AddShape(s, chunk, "Dash", {0, 0, -0.02f}, pal.fringe, -46)
        .SetPolygon({{x, y0 + y + 0.05f}, {x + 1.6f, y1 + y + 0.05f}, {x + 1.6f, y1 + y - 0.05f}, {x, y0 + y - 0.05f}});
  }
  for (float x = x0; x + 1 <= x1 + 1e-3f; x += 2) {
    const float y0 = g.HeightAt(x), y1 = g.HeightAt(x + 1);
    AddShape(s, chunk, "Kerb", {0, 0, -0.01f}, pal.edge, -47)
        .SetPolygon({{x, y0 - band}, {x + 1, y1 - band}, {x + 1, y1 - band - 0.25f}, {x, y0 - band - 0.25f}});
  }
}

void Stones(rl::Scene& s, rl::Transform& chunk, const GroundProfile& g, float x0, float x1, const StagePalette& pal,
            Layout& rnd) {
  for (float x = x0 + rnd.Range(2, 8); x < x1 - 1; x += rnd.Range(7, 16)) {
    const float d = rnd.Range(1.2f, 6.0f);
    auto& stone = AddShape(s, chunk, "Stone", {x, g.HeightAt(x) - d, -0.01f}, Mix(pal.strata, pal.deep, 0.5f), -50);
    stone.SetCircle(rnd.Range(0.25f, 0.7f));
    stone.segments = 10;
  }
}

} // namespace

float VergeRise(const GroundProfile& profile, float x) {
  const float length = profile.length();
  return kVergeRise + 0.3f * std::sin(kPi * std::max(1.0f, std::round(length / 30)) * x / length);
}

void BuildGroundArt(rl::Scene& s, rl::Transform& art, const GroundProfile& g, const StageWorldDef& stage,
                    uint32_t seed) {
  const StagePalette& pal = stage.palette;
  const float length = g.length();
  const float band = std::clamp(stage.ground.band, 0.2f, 2.0f);
  const float bottom = g.LowestY() - kFaceDepth;
  const auto strataA = Wave(kStrataA, 0.35f, length, 14);
  const auto strataB = Wave(kStrataB, 0.6f, length, 23);
  const std::string& texture = stage.ground.texture;
  Layout rnd(seed);
  const std::vector<float> edges = ChunkEdges(length);
  for (size_t c = 0; c + 1 < edges.size(); ++c) {
    const float x0 = edges[c], x1 = edges[c + 1];
    rl::GameObject& chunk = s.CreateObject("Chunk" + std::to_string(c), &art);
    rl::Transform& t = chunk.transform();
    const std::vector<vec2> top = TopLine(g, x0, x1);
    AddShape(s, t, "Face", {0, 0, 0}, pal.deep, -53).SetPolygon(Strip(top, [&](float x) {
      return g.HeightAt(x) - bottom;
    }));
    AddShape(s, t, "StrataB", {0, 0, 0}, pal.strata, -52).SetPolygon(Strip(top, strataB));
    AddShape(s, t, "StrataA", {0, 0, 0}, pal.dirt, -51).SetPolygon(Strip(top, strataA));
    AddShape(s, t, "Band", {0, 0, 0}, pal.surface, -49).SetPolygon(Strip(top, [&](float) { return band; }));
    for (const auto& [end, outward] : {std::pair{top.front(), -1.0f}, std::pair{top.back(), 1.0f}}) {
      if (end.x > 1e-3f && end.x < length - 1e-3f) continue; // only at the piece's own ends
      Flare(s, t, end, outward, end.y - bottom, pal.deep, -57);
      Flare(s, t, end, outward, strataB(end.x), pal.strata, -56);
      Flare(s, t, end, outward, strataA(end.x), pal.dirt, -55);
      Flare(s, t, end, outward, band, pal.surface, -54);
      Flare(s, t, {end.x, end.y + VergeRise(g, end.x)}, outward, VergeRise(g, end.x) + 7, pal.verge, -61, kVergeZ);
    }
    std::vector<vec2> edge;
    for (const vec2& p : top) edge.push_back({p.x, p.y - band});
    AddShape(s, t, "Edge", {0, 0, -0.01f}, pal.edge, -48).SetPolyline(std::move(edge), 0.12f);
    if (texture == "grass")
      Grass(s, t, top, pal, rnd);
    else if (texture == "snow")
      SnowCap(s, t, top, pal, rnd);
    else if (texture == "asphalt")
      Asphalt(s, t, g, x0, x1, pal, band);
    if (texture != "asphalt") Stones(s, t, g, x0, x1, pal, rnd);

    // The land just behind the track, which the props and trees stand in.
    std::vector<vec2> verge;
    for (const vec2& p : top) verge.push_back({p.x, p.y + VergeRise(g, p.x)});
    AddShape(s, t, "Verge", {0, 0, kVergeZ}, pal.verge, -60).SetPolygon(Strip(verge, [&](float x) {
      return VergeRise(g, x) + 7;
    }));
  }
}

void BuildLanes(rl::Scene& s, rl::Transform& lanes, const GroundProfile& g, const StagePalette& pal, float laneDepth) {
  const float length = g.length();
  const std::vector<float> edges = ChunkEdges(length);
  for (int k = 1; k <= 3; ++k) {
    const rl::Color c = Shade(pal.lane, 1 - 0.05f * static_cast<float>(k));
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
      const std::vector<vec2> top = TopLine(g, edges[i], edges[i + 1], 2);
      AddShape(s, lanes, "Lane" + std::to_string(k), {0, 0, laneDepth * static_cast<float>(k)}, c, -58)
          .SetPolygon(Strip(top, [](float) { return 1.3f; }));
    }
  }
}

void BuildWater(rl::Scene& s, rl::Transform& art, const GroundProfile& g, float x0, float x1, float level,
                const StagePalette& pal) {
  // From where the ground sinks under the water line to where it comes out again.
  float a = x0, b = x1;
  while (a < x1 && g.HeightAt(a) >= level) a += 0.1f;
  while (b > a && g.HeightAt(b) >= level) b -= 0.1f;
  if (b - a < 0.5f) return;
  std::vector<vec2> body{{a, level}, {b, level}};
  const std::vector<vec2> bed = TopLine(g, a, b, 0.5f);
  for (auto it = bed.rbegin(); it != bed.rend(); ++it) body.push_back(*it);
  AddShape(s, art, "Water", {0, 0, -0.35f}, pal.water, -20).SetPolygon(std::move(body));
  rl::Color shine = Mix(pal.water, rl::kWhite, 0.6f);
  shine.a = 0.8f;
  AddShape(s, art, "WaterLine", {0, 0, -0.36f}, shine, -19).SetPolyline({{a, level}, {b, level}}, 0.08f);
}

} // namespace pieces
