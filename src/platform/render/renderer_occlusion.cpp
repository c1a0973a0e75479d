// Hidden-surface trimming. Terrain, hill ranges and the bands of a ground's cross-section are opaque
// shapes drawn far to near: each one hides, column by column, everything farther between its top and
// bottom edges. Walking the frame near to far keeps one hidden run of rows per column, and farther
// shapes and the sky are drawn only outside it, as vertical strips (a long outline ear-clipped into thin
// fans costs the rasteriser far more per pixel than strips do).
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/render/renderer_common.h"

namespace rl {
using namespace paint;

namespace {
constexpr int kSkyBands = 8;    // the sky's strips: each stops at the hidden run below it
constexpr float kBelow = 1e30f; // a hidden run that reaches the screen's bottom goes on below it
constexpr float kSame = 0.01f;  // pixels: an edge shared with the shape in front, up to rounding

/// The edge's height at column centre x, for a in [a.x, c.x]; the same sum wherever it is needed, so
/// that shapes sharing an edge agree on it exactly.
float At(glm::vec2 a, glm::vec2 c, float x) {
  return c.x > a.x ? a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x) : std::min(a.y, c.y);
}

/// The part of a convex polygon between two rows.
int ClipRows(const glm::vec2* in, int n, float lo, float hi, glm::vec2* out) {
  glm::vec2 mid[8];
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const glm::vec2 p = in[i], q = in[(i + 1) % n];
    if (p.y >= lo) mid[m++] = p;
    if ((p.y >= lo) != (q.y >= lo)) mid[m++] = glm::mix(p, q, (lo - p.y) / (q.y - p.y));
  }
  int k = 0;
  for (int i = 0; i < m; ++i) {
    const glm::vec2 p = mid[i], q = mid[(i + 1) % m];
    if (p.y <= hi) out[k++] = p;
    if ((p.y <= hi) != (q.y <= hi)) out[k++] = glm::mix(p, q, (hi - p.y) / (q.y - p.y));
  }
  return k;
}
} // namespace

bool Renderer::Trimmable(const ShapeRenderer& s, const Placed& p) const {
  // Software targets keep their own ways: our surface fills a long outline a row at a time, faster than
  // strips; SDL's software renderer shades gradients in bands.
  if (software_ || surface_) return false;
  if (s.kind != ShapeKind::Polygon || !p.visible || !p.inFront) return false;
  if (s.color.a < 1 || (Gradient(s) && s.colorBottom.a < 1) || !(s.isHeightField() || s.isBand())) return false;
  // Upright and unmirrored: screen x grows with local x, screen y falls with local y, one depth.
  const glm::vec3 c0(p.mv[0]), c1(p.mv[1]);
  return c0.x > 0 && c1.y > 0 && std::abs(c0.y) < 1e-5f && std::abs(c0.z) < 1e-5f && std::abs(c1.x) < 1e-5f &&
         std::abs(c1.z) < 1e-5f;
}

void Renderer::TrimHeightFields(size_t start) {
  // Below the screen counts as hidden from the start, so that shapes reaching down past it join it.
  hideTop_.assign(static_cast<size_t>(w_), static_cast<float>(h_));
  hideBottom_.assign(static_cast<size_t>(w_), kBelow);
  trimmed_.clear();
  for (size_t i = items_.size(); i-- > start;) {
    Placed& p = placed_[i];
    p.trimFirst = -1;
    const ShapeRenderer* s = items_[i].shape;
    if (!s || s->kind == ShapeKind::Text || !Trimmable(*s, p)) continue;
    AddHeightFieldStrips(*s, p);
  }
}

void Renderer::ScreenEdges(const ShapeRenderer& s, const Placed& p) {
  const std::vector<glm::vec2>& pts = s.points;
  const size_t n = pts.size();
  const glm::vec3 c0(p.mv[0]), c3(p.mv[3]), c1(p.mv[1]);
  const float k = focal_ / c3.z;
  auto sx = [&](float lx) { return cx_ + (c0.x * lx + c3.x) * k; };
  auto sy = [&](float ly) { return cy_ - (c1.y * ly + c3.y) * k; };
  edge_.clear();
  edgeBottom_.clear();
  if (s.isBand()) {
    for (size_t i = 0; i < n / 2; ++i) {
      edge_.push_back({sx(pts[i].x), sy(pts[i].y)});
      edgeBottom_.push_back(sy(pts[n - 1 - i].y));
    }
    return;
  }
  // A height field: the top edge, with the bottom corners where they reach past its ends.
  const float bottom = sy(pts[n - 1].y);
  if (pts[n - 1].x < pts[0].x) edge_.push_back({sx(pts[n - 1].x), bottom});
  for (size_t i = 0; i + 2 < n; ++i) edge_.push_back({sx(pts[i].x), sy(pts[i].y)});
  if (pts[n - 2].x > pts[n - 3].x) edge_.push_back({sx(pts[n - 2].x), bottom});
  edgeBottom_.assign(edge_.size(), bottom);
}

void Renderer::AddHeightFieldStrips(const ShapeRenderer& s, Placed& p) {
  ScreenEdges(s, p);
  // Colour by screen row: the gradient runs over the local bounds, the fog by the one depth.
  const glm::vec3 c1(p.mv[1]), c3(p.mv[3]);
  const float k = focal_ / c3.z;
  const glm::vec4 b = s.localBounds();
  const float spanY = std::max(b.w - b.y, 1e-6f);
  const glm::vec4 top = s.color, low = Gradient(s) ? s.colorBottom : s.color;
  auto colourAt = [&](float row) {
    const float ly = ((cy_ - row) / k - c3.y) / c1.y;
    return Shade(Color(glm::mix(top, low, std::clamp((b.w - ly) / spanY, 0.0f, 1.0f))), c3.z);
  };
  const float W = static_cast<float>(w_), H = static_cast<float>(h_);
  auto emit = [&](const glm::vec2* quad, float lo, float hi) {
    glm::vec2 poly[8];
    const int m = ClipRows(quad, 4, std::max(lo, 0.0f), std::min(hi, H), poly);
    for (int i = 1; i + 1 < m; ++i) {
      for (const glm::vec2& q : {poly[0], poly[i], poly[i + 1]})
        trimmed_.push_back(SDL_Vertex{{q.x, q.y}, colourAt(q.y), {0, 0}});
    }
  };

  p.trimFirst = static_cast<int>(trimmed_.size());
  for (size_t i = 0; i + 1 < edge_.size(); ++i) {
    const glm::vec2 a = edge_[i], c = edge_[i + 1];
    if (c.x <= 0 || a.x >= W || c.x <= a.x) continue;
    const float ab = edgeBottom_[i], cb = edgeBottom_[i + 1];
    // The rows hidden throughout these columns, and whether the shape shows above or below them.
    const int col0 = std::max(0, static_cast<int>(std::floor(a.x)));
    const int col1 = std::min(w_ - 1, static_cast<int>(std::ceil(c.x)) - 1);
    float hiddenTop = 0, hiddenBottom = kBelow;
    bool above = false, below = false;
    for (int col = col0; col <= col1; ++col) {
      const float x = std::clamp(static_cast<float>(col) + 0.5f, a.x, c.x);
      const float t = hideTop_[static_cast<size_t>(col)], u = hideBottom_[static_cast<size_t>(col)];
      hiddenTop = std::max(hiddenTop, t);
      hiddenBottom = std::min(hiddenBottom, u);
      above = above || t > At(a, c, x) + kSame;
      below = below || u < At({a.x, ab}, {c.x, cb}, x) - kSame;
    }
    const glm::vec2 quad[4] = {a, c, {c.x, cb}, {a.x, ab}};
    if (hiddenTop > hiddenBottom) {
      emit(quad, 0, H);
      continue;
    }
    if (above) emit(quad, 0, hiddenTop);
    if (below) emit(quad, hiddenBottom, H);
  }
  p.trimCount = static_cast<int>(trimmed_.size()) - p.trimFirst;
  AddHidden();
}

void Renderer::AddHidden() {
  // Columns whose centre lies over the shape: its run joins the one hidden already where they meet,
  // and replaces it where it is the longer on screen.
  const float H = static_cast<float>(h_);
  auto onScreen = [H](float t, float u) { return std::min(u, H) - std::max(t, 0.0f); };
  size_t seg = 0;
  const int first = std::max(0, static_cast<int>(std::ceil(edge_.front().x - 0.5f)));
  const int last = std::min(w_ - 1, static_cast<int>(std::floor(edge_.back().x - 0.5f)));
  for (int col = first; col <= last; ++col) {
    const float x = static_cast<float>(col) + 0.5f;
    while (seg + 2 < edge_.size() && edge_[seg + 1].x < x) ++seg;
    const glm::vec2 a = edge_[seg], c = edge_[seg + 1];
    const float top = At(a, c, x);
    float bottom = c.x > a.x ? At({a.x, edgeBottom_[seg]}, {c.x, edgeBottom_[seg + 1]}, x)
                             : std::min(edgeBottom_[seg], edgeBottom_[seg + 1]);
    if (bottom >= H) bottom = kBelow;
    float& t = hideTop_[static_cast<size_t>(col)];
    float& u = hideBottom_[static_cast<size_t>(col)];
    if (top <= u && bottom >= t) {
      t = std::min(t, top);
      u = std::max(u, bottom);
    } else if (onScreen(top, bottom) > onScreen(t, u)) {
      t = top;
      u = bottom;
    }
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
  auto rows = [&](float x0, float x1, float y0, float y1) {
    const SDL_Color high = at(y0), low = at(y1);
    Add(x0, y0, high), Add(x1, y0, high), Add(x1, y1, low);
    Add(x0, y0, high), Add(x1, y1, low), Add(x0, y1, low);
  };
  for (int band = 0; band < kSkyBands; ++band) {
    const int col0 = w_ * band / kSkyBands, col1 = w_ * (band + 1) / kSkyBands;
    float hiddenTop = 0, hiddenBottom = kBelow;
    for (int col = col0; col < col1; ++col) {
      hiddenTop = std::max(hiddenTop, hideTop_[static_cast<size_t>(col)]);
      hiddenBottom = std::min(hiddenBottom, hideBottom_[static_cast<size_t>(col)]);
    }
    const float x0 = static_cast<float>(col0), x1 = static_cast<float>(col1);
    if (hiddenTop > hiddenBottom) {
      rows(x0, x1, 0, H);
      continue;
    }
    if (hiddenTop > 0) rows(x0, x1, 0, std::min(hiddenTop, H));
    if (hiddenBottom < H) rows(x0, x1, std::max(hiddenBottom, 0.0f), H);
  }
}

} // namespace rl
