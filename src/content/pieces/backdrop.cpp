// Backdrop layers drawn over three periods around their origin, from outlines that repeat exactly once
// per period, so that moving a layer by whole periods never shows.
#include "content/pieces/backdrop.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/pieces/shape_kit.h"
#include "world/terrain/backdrop_wrap.h"

namespace pieces {

namespace {

using glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSkyZ = 176; // just inside the camera's far plane
constexpr float kFoot = 90;  // layers reach this far below their foot line

/// An outline repeating every period: height above the foot line at x.
using Outline = std::function<float(float)>;

// The waves run 1, 3 and 7 whole times per period, which is what makes the outline repeat; a
// fractional multiple would break the seam. The weights add up to 1, so heights stay between 0 and
// d.height. The lambda copies `d`, so it doesn't depend on the caller's definition staying alive.
Outline Ridge(const SilhouetteDef& d) {
  Layout rnd(d.seed);
  const float p1 = rnd.Range(0, 6.3f), p2 = rnd.Range(0, 6.3f), p3 = rnd.Range(0, 6.3f);
  const float w = 2 * kPi / d.period;
  return [=](float x) {
    const float v = 0.55f * std::sin(w * x + p1) + 0.3f * std::sin(3 * w * x + p2) + 0.15f * std::sin(7 * w * x + p3);
    return d.height * 0.5f * (1 + v);
  };
}

Outline Dunes(const SilhouetteDef& d) {
  Layout rnd(d.seed);
  const float p = rnd.Range(0, 6.3f);
  const float w = 2 * kPi * 3 / d.period; // three dunes a period, steep on their lee side
  return [=](float x) {
    const float a = w * x + p;
    // The inner sine bends the wave: going up in x, the slope is scaled by 1.6 at the middle of
    // the climb and by 0.4 at the middle of the descent. Keeping its factor under 1 leaves one
    // crest per dune.
    return d.height * 0.5f * (1 + std::sin(a + 0.6f * std::sin(a)));
  };
}

/// Straight lines between corner points laid out once over the period (peaks, mesas, skyline).
Outline Corners(const SilhouetteDef& d) {
  // Needs a period above zero, since without a pass through the loop there is no first corner to
  // read afterwards. Widths are fractions of the period: at 200, a peak is 12 to 24 wide.
  Layout rnd(d.seed);
  std::vector<vec2> pts;
  float x = 0;
  while (x < d.period) {
    if (d.kind == "peaks") {
      const float w = rnd.Range(0.06f, 0.12f) * d.period;
      pts.push_back({x, rnd.Range(0.1f, 0.35f) * d.height});
      pts.push_back({x + w / 2, rnd.Range(0.55f, 1.0f) * d.height});
      x += w;
    } else if (d.kind == "mesas") {
      // A mesa 40 wide has corners at 0, 6, 28 and 34: a steep wall, a flat top, a second wall,
      // then level ground up to the next one.
      const float w = rnd.Range(0.12f, 0.25f) * d.period, h = rnd.Range(0.5f, 1.0f) * d.height;
      pts.push_back({x, 0.1f * d.height});
      pts.push_back({x + w * 0.15f, h});
      pts.push_back({x + w * 0.7f, h});
      pts.push_back({x + w * 0.85f, 0.1f * d.height});
      x += w;
    } else {
      // Each building is a flat roof of two corners. The line to the next roof spans at most 1% of
      // the period, so it looks like a wall.
      const float w = rnd.Range(0.025f, 0.06f) * d.period, h = rnd.Range(0.3f, 1.0f) * d.height;
      pts.push_back({x, h});
      pts.push_back({x + w, h});
      x += w + rnd.Range(0, 0.01f) * d.period;
    }
  }
  pts.push_back({d.period, pts.front().y}); // closes the period on its first height
  const float period = d.period;
  return [pts, period](float xx) {
    // fmod keeps the sign of its input, and Layer samples negative x. With a period of 200, -30
    // stays -30 and the next line turns it into 170.
    float u = std::fmod(xx, period);
    if (u < 0) u += period;
    for (size_t i = 1; i < pts.size(); ++i) {
      if (u <= pts[i].x) {
        const vec2 a = pts[i - 1], b = pts[i];
        // The test avoids dividing by zero when two corners share an x.
        return b.x > a.x ? a.y + (b.y - a.y) * (u - a.x) / (b.x - a.x) : b.y;
      }
    }
    return pts.back().y;
  };
}

void Layer(rl::Scene& s, rl::Transform& root, const SilhouetteDef& d, int order) {
  rl::GameObject& layer = s.CreateObject("Backdrop_" + d.kind, &root);
  layer.transform().SetLocalPosition({0, 0, d.z});
  // Must be the period the outline is drawn with, or a shift by it would show.
  layer.AddComponent<BackdropWrap>().period = d.period;
  const Outline f = d.kind == "dunes" ? Dunes(d) : (d.kind == "ridge" ? Ridge(d) : Corners(d));
  const bool corners = d.kind == "peaks" || d.kind == "mesas" || d.kind == "skyline";
  // Corner points don't fall on the samples, so outlines with corners are sampled more finely:
  // every 0.5 at a period of 200, against about 3.3 for the smooth ones.
  const float step = corners ? d.period / 400 : d.period / 60;
  for (int k = -1; k <= 1; ++k) {
    // The copies are centred on the layer's origin. With a period of 200 they cover -300 to -100,
    // -100 to 100 and 100 to 300.
    const float x0 = d.period * (static_cast<float>(k) - 0.5f), x1 = x0 + d.period;
    std::vector<vec2> pts;
    // The small tolerance lets in the last sample when the summed steps land just above x1.
    for (float x = x0; x <= x1 + 1e-3f; x += step) pts.push_back({x, d.base + f(x)});
    pts.push_back({x1, d.base - kFoot});
    pts.push_back({x0, d.base - kFoot});
    auto& shape = AddShape(s, layer.transform(), "Outline", {0, 0, 0}, d.color, order);
    shape.SetPolygon(std::move(pts));
    shape.colorBottom = d.colorBottom;
  }
}

rl::GameObject& Clouds(rl::Scene& s, rl::Transform& root, const SilhouetteDef& d) {
  rl::GameObject& layer = s.CreateObject("Backdrop_clouds", &root);
  layer.transform().SetLocalPosition({0, 0, d.z});
  layer.AddComponent<BackdropWrap>().period = d.period;
  Layout rnd(d.seed);
  std::vector<vec2> spots;
  // The first cloud falls in the first 30% of the period and the others follow 20 to 45% apart, so
  // a period holds roughly two to five.
  for (float x = rnd.Range(0, 0.3f) * d.period; x < d.period; x += rnd.Range(0.2f, 0.45f) * d.period) {
    spots.push_back({x, d.base + rnd.Range(0, d.height)});
  }
  for (int k = -1; k <= 1; ++k) {
    for (const vec2& c : spots) {
      const float x = c.x + d.period * (static_cast<float>(k) - 0.5f);
      const float w = 10 + 0.05f * d.period * rnd.Range(0.5f, 1.0f);
      // Each row is an x offset, a y offset and a size, all scaled by w. With w = 20 the middle
      // puff has radius 12 and the left one 8.4, placed 6 to the left and 2 down.
      const float puffs[3][3] = {{0, 0, 1}, {-0.3f, -0.1f, 0.7f}, {0.32f, -0.12f, 0.75f}};
      for (const auto& p : puffs) {
        auto& puff = AddShape(s, layer.transform(), "Puff", {x + p[0] * w, c.y + p[1] * w, 0}, d.color, -85);
        puff.SetCircle(w * 0.6f * p[2]);
      }
    }
  }
  return layer;
}

} // namespace

Backdrop BuildBackdrop(rl::Scene& s, const StageWorldDef& stage) {
  Backdrop out;
  rl::GameObject& root = s.CreateObject("Backdrop");
  out.root = &root;
  rl::GameObject& sky = s.CreateObject("Sky", &root.transform());
  sky.transform().SetLocalPosition({0, 0, kSkyZ});
  // Unlike the layers, the sky sets no period here: its fill and sun are drawn once, not in three
  // copies.
  sky.AddComponent<BackdropWrap>();
  auto& fill = AddShape(s, sky.transform(), "Fill", {0, 30, 0}, stage.palette.skyTop, -100);
  fill.SetRoundedBox({1600, 900}, 0);
  fill.colorBottom = stage.palette.skyBottom;
  const bool cold = stage.stage == 4;
  AddShape(s, sky.transform(), "Sun", {80, 58, -2}, cold ? rl::Color{1, 1, 1, 0.9f} : rl::Color{1, 0.95f, 0.72f, 1},
           -95)
      .SetCircle(cold ? 14.0f : 17.0f);
  // Silhouettes take rising orders above the sky's -100 and the sun's -95, so stage.backdrop
  // should list them from far to near. Clouds keep a fixed -85 and use up no number.
  int order = -90;
  for (const SilhouetteDef& d : stage.backdrop) {
    if (d.kind == "clouds")
      out.clouds.push_back(&Clouds(s, root.transform(), d));
    else
      Layer(s, root.transform(), d, order++);
  }
  return out;
}

} // namespace pieces
