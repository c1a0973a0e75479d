// Hidden-surface trimming. Terrain and hill ranges are opaque height fields drawn far to near: each one
// hides, column by column, everything farther below its top edge. Walking the frame near to far keeps
// that horizon, and farther height fields and the sky are drawn only down to it, as vertical strips
// (a long outline ear-clipped into thin fans costs the rasteriser far more per pixel than strips do).
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/render/renderer_common.h"

namespace rl {
using namespace paint;

namespace {
constexpr int kSkyBands = 8; // the sky's strips: each stops at the lowest horizon point below it
}

bool Renderer::Trimmable(const ShapeRenderer& s, const Placed& p) const {
  // Software targets keep their own ways: our surface fills a long outline a row at a time, faster than
  // strips; SDL's software renderer shades gradients in bands.
  if (software_ || surface_) return false;
  if (s.kind != ShapeKind::Polygon || !p.visible || !p.inFront) return false;
  if (s.color.a < 1 || (Gradient(s) && s.colorBottom.a < 1) || !s.isHeightField()) return false;
  // Upright and unmirrored: screen x grows with local x, screen y falls with local y, one depth.
  const glm::vec3 c0(p.mv[0]), c1(p.mv[1]);
  return c0.x > 0 && c1.y > 0 && std::abs(c0.y) < 1e-5f && std::abs(c0.z) < 1e-5f && std::abs(c1.x) < 1e-5f &&
         std::abs(c1.z) < 1e-5f;
}

void Renderer::TrimHeightFields(size_t start) {
  horizon_.assign(static_cast<size_t>(w_), static_cast<float>(h_));
  trimmed_.clear();
  for (size_t i = items_.size(); i-- > start;) {
    Placed& p = placed_[i];
    p.trimFirst = -1;
    const ShapeRenderer* s = items_[i].shape;
    if (!s || s->kind == ShapeKind::Text || !Trimmable(*s, p)) continue;
    AddHeightFieldStrips(*s, p);
  }
}

void Renderer::AddHeightFieldStrips(const ShapeRenderer& s, Placed& p) {
  const std::vector<glm::vec2>& pts = s.points;
  const size_t n = pts.size();
  const glm::vec3 c0(p.mv[0]), c1(p.mv[1]), c3(p.mv[3]);
  const float k = focal_ / c3.z;
  auto sx = [&](float lx) { return cx_ + (c0.x * lx + c3.x) * k; };
  auto sy = [&](float ly) { return cy_ - (c1.y * ly + c3.y) * k; };
  // The top edge on screen, with the bottom corners where they reach past its ends.
  edge_.clear();
  const float bottomLocal = pts[n - 1].y;
  if (pts[n - 1].x < pts[0].x) edge_.push_back({sx(pts[n - 1].x), sy(bottomLocal)});
  for (size_t i = 0; i + 2 < n; ++i) edge_.push_back({sx(pts[i].x), sy(pts[i].y)});
  if (pts[n - 2].x > pts[n - 3].x) edge_.push_back({sx(pts[n - 2].x), sy(bottomLocal)});
  const float bottom = sy(bottomLocal);

  // Colour by screen row: the gradient runs over the local bounds, the fog by the one depth.
  const glm::vec4 b = s.localBounds();
  const float spanY = std::max(b.w - b.y, 1e-6f);
  const glm::vec4 top = s.color, low = Gradient(s) ? s.colorBottom : s.color;
  auto colourAt = [&](float row) {
    const float ly = ((cy_ - row) / k - c3.y) / c1.y;
    return Shade(Color(glm::mix(top, low, std::clamp((b.w - ly) / spanY, 0.0f, 1.0f))), c3.z);
  };
  auto add = [&](float x, float y) { trimmed_.push_back(SDL_Vertex{{x, y}, colourAt(y), {0, 0}}); };

  const float W = static_cast<float>(w_);
  p.trimFirst = static_cast<int>(trimmed_.size());
  for (size_t i = 0; i + 1 < edge_.size(); ++i) {
    const glm::vec2 a = edge_[i], c = edge_[i + 1];
    if (c.x <= 0 || a.x >= W || c.x <= a.x) continue;
    // Down to the lowest point of the horizon over these columns, so no gap opens above it.
    const int col0 = std::max(0, static_cast<int>(std::floor(a.x)));
    const int col1 = std::min(w_ - 1, static_cast<int>(std::ceil(c.x)) - 1);
    float stop = 0;
    for (int col = col0; col <= col1; ++col) stop = std::max(stop, horizon_[static_cast<size_t>(col)]);
    stop = std::min(stop, bottom);
    if (stop <= std::min(a.y, c.y)) continue; // wholly hidden
    if (stop >= std::max(a.y, c.y)) {
      add(a.x, a.y), add(c.x, c.y), add(c.x, stop);
      add(a.x, a.y), add(c.x, stop), add(a.x, stop);
      continue;
    }
    // The horizon cuts the top edge: only the corner above it shows.
    const float x = a.x + (c.x - a.x) * (stop - a.y) / (c.y - a.y);
    if (a.y < c.y)
      add(a.x, a.y), add(x, stop), add(a.x, stop);
    else
      add(x, stop), add(c.x, c.y), add(c.x, stop);
  }
  p.trimCount = static_cast<int>(trimmed_.size()) - p.trimFirst;

  // What this one hides from those behind it: columns whose centre lies over its top edge, when its
  // body reaches down to what is hidden already.
  size_t seg = 0;
  const int first = std::max(0, static_cast<int>(std::ceil(edge_.front().x - 0.5f)));
  const int last = std::min(w_ - 1, static_cast<int>(std::floor(edge_.back().x - 0.5f)));
  for (int col = first; col <= last; ++col) {
    const float x = static_cast<float>(col) + 0.5f;
    while (seg + 2 < edge_.size() && edge_[seg + 1].x < x) ++seg;
    const glm::vec2 a = edge_[seg], c = edge_[seg + 1];
    const float y = c.x > a.x ? a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x) : std::min(a.y, c.y);
    float& h = horizon_[static_cast<size_t>(col)];
    if (bottom >= h) h = std::min(h, y);
  }
}

void Renderer::DrawTrimmed(const Placed& p, RenderStats& stats) {
  ++stats.shapes;
  Mode(false);
  batch_.insert(batch_.end(), trimmed_.begin() + p.trimFirst, trimmed_.begin() + p.trimFirst + p.trimCount);
}

void Renderer::AddTrimmedCover(SDL_Color top, SDL_Color bottom) {
  const float H = static_cast<float>(h_);
  auto at = [&](float row) {
    const float t = std::clamp(row / std::max(H, 1.0f), 0.0f, 1.0f);
    auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
    return SDL_Color{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
  };
  for (int band = 0; band < kSkyBands; ++band) {
    const int col0 = w_ * band / kSkyBands, col1 = w_ * (band + 1) / kSkyBands;
    float stop = 0;
    for (int col = col0; col < col1; ++col) stop = std::max(stop, horizon_[static_cast<size_t>(col)]);
    if (stop <= 0) continue;
    const float x0 = static_cast<float>(col0), x1 = static_cast<float>(col1);
    const SDL_Color low = at(stop);
    Add(x0, 0, top), Add(x1, 0, top), Add(x1, stop, low);
    Add(x0, 0, top), Add(x1, stop, low), Add(x0, stop, low);
  }
}

} // namespace rl
