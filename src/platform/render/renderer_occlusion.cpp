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
constexpr float kTile = 64;     // Mesa's software rasteriser bins by such tiles and fills a covered one fastest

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
  // In the view's plane (one depth) and unmirrored. A gradient runs down the screen only when upright;
  // a tilted piece of ground (one colour) is cut into columns after projection.
  const glm::vec3 c0(p.mv[0]), c1(p.mv[1]);
  if (std::abs(c0.z) > 1e-5f || std::abs(c1.z) > 1e-5f || c0.x <= 0 || c1.y <= 0 || c0.x * c1.y - c0.y * c1.x <= 0)
    return false;
  const bool upright = std::abs(c0.y) < 1e-5f && std::abs(c1.x) < 1e-5f;
  return upright || !Gradient(s);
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

bool Renderer::ScreenEdges(const ShapeRenderer& s, const Placed& p) {
  const std::vector<glm::vec2>& pts = s.points;
  const size_t n = pts.size();
  const glm::vec3 c0(p.mv[0]), c1(p.mv[1]), c3(p.mv[3]);
  const float k = focal_ / c3.z;
  auto screen = [&](glm::vec2 l) {
    return glm::vec2{cx_ + (c0.x * l.x + c1.x * l.y + c3.x) * k, cy_ - (c0.y * l.x + c1.y * l.y + c3.y) * k};
  };
  // The outline as a top and a bottom chain, each left to right.
  std::vector<glm::vec2>& top = chainTop_;
  std::vector<glm::vec2>& bottom = chainBottom_;
  top.clear();
  bottom.clear();
  if (s.isBand()) {
    for (size_t i = 0; i < n / 2; ++i) {
      top.push_back(screen(pts[i]));
      bottom.push_back(screen(pts[n - 1 - i]));
    }
  } else {
    for (size_t i = 0; i + 2 < n; ++i) top.push_back(screen(pts[i]));
    bottom = {screen(pts[n - 1]), screen(pts[n - 2])};
  }
  edge_.clear();
  edgeBottom_.clear();
  // A side that reaches past the other chain's end closes the outline there: the slanted end of a
  // tilted band, or a height field's bottom corner past its top edge.
  if (bottom.front().x < top.front().x) top.insert(top.begin(), bottom.front());
  if (top.front().x < bottom.front().x) bottom.insert(bottom.begin(), top.front());
  if (bottom.back().x > top.back().x) top.push_back(bottom.back());
  if (top.back().x > bottom.back().x) bottom.push_back(top.back());
  auto rising = [](const std::vector<glm::vec2>& c) {
    for (size_t i = 1; i < c.size(); ++i) {
      if (!(c[i].x > c[i - 1].x)) return false;
    }
    return true;
  };
  if (!rising(top) || !rising(bottom)) return false;
  Straighten(top);
  Straighten(bottom);
  // Columns at every point of either chain, each edge straight across them. Points of the two chains
  // less than half a pixel apart share a column: the corner moves by less than that.
  size_t i = 0, j = 0;
  while (i < top.size() && j < bottom.size()) {
    const bool together = std::abs(top[i].x - bottom[j].x) < 0.5f;
    const float x = together ? top[i].x : std::min(top[i].x, bottom[j].x);
    const bool onTop = together || top[i].x == x, onBottom = together || bottom[j].x == x;
    const float yt = onTop ? top[i].y : At(top[i - 1], top[i], x);
    const float yb = onBottom ? bottom[j].y : At(bottom[j - 1], bottom[j], x);
    if (yt > yb + kSame) return false; // the bottom edge crosses over the top one
    edge_.push_back({x, yt});
    edgeBottom_.push_back(yb);
    if (onTop) ++i;
    if (onBottom) ++j;
    // A point left behind by a shared column is passed over.
    while (i < top.size() && i + 1 < top.size() && top[i].x <= x) ++i;
    while (j < bottom.size() && j + 1 < bottom.size() && bottom[j].x <= x) ++j;
  }
  return true;
}

void Renderer::Straighten(std::vector<glm::vec2>& chain) {
  // Points along a straight run (flat ground, a bottom edge) add columns and nothing to the picture.
  constexpr float kOff = 0.05f; // pixels
  if (chain.size() < 3) return;
  std::vector<glm::vec2>& out = straight_;
  out.assign(1, chain.front());
  size_t anchor = 0;
  for (size_t next = 2; next < chain.size(); ++next) {
    const glm::vec2 a = chain[anchor], d = chain[next] - a;
    const float len = glm::length(d);
    bool straight = len > 0;
    for (size_t k = anchor + 1; straight && k < next; ++k) {
      const glm::vec2 v = chain[k] - a;
      straight = std::abs(d.x * v.y - d.y * v.x) <= kOff * len;
    }
    if (!straight) {
      anchor = next - 1;
      out.push_back(chain[anchor]);
    }
  }
  out.push_back(chain.back());
  chain.swap(out);
}

void Renderer::AddHeightFieldStrips(const ShapeRenderer& s, Placed& p) {
  if (!ScreenEdges(s, p)) return;
  // Colour by screen row: the gradient runs over the local bounds, the fog by the one depth.
  const glm::vec3 c1(p.mv[1]), c3(p.mv[3]);
  const float k = focal_ / c3.z;
  const glm::vec4 b = s.localBounds();
  const float spanY = std::max(b.w - b.y, 1e-6f);
  const glm::vec4 top = s.color, low = Gradient(s) ? s.colorBottom : s.color;
  const SDL_Color flat = Shade(s.color, c3.z);
  const bool gradient = Gradient(s);
  auto colourAt = [&](float row) {
    if (!gradient) return flat;
    const float ly = ((cy_ - row) / k - c3.y) / c1.y;
    return Shade(Color(glm::mix(top, low, std::clamp((b.w - ly) / spanY, 0.0f, 1.0f))), c3.z);
  };
  const float W = static_cast<float>(w_), H = static_cast<float>(h_);
  auto strip = [&](const glm::vec2* quad, float lo, float hi) {
    glm::vec2 poly[8];
    const int m = ClipRows(quad, 4, lo, hi, poly);
    for (int i = 1; i + 1 < m; ++i) {
      for (const glm::vec2& q : {poly[0], poly[i], poly[i + 1]})
        trimmed_.push_back(SDL_Vertex{{q.x, q.y}, colourAt(q.y), {0, 0}});
    }
  };
  // Where a column is full from side to side over whole rows of tiles, those rows go into a body of
  // wide rectangles; the strips keep to the edges, crossing few tiles each.
  bodies_.clear();
  auto emit = [&](const glm::vec2* quad, float lo, float hi) {
    lo = std::max(lo, 0.0f), hi = std::min(hi, H);
    const float full0 = std::max({lo, quad[0].y, quad[1].y}), full1 = std::min({hi, quad[2].y, quad[3].y});
    const float r0 = std::min(H, std::ceil(full0 / kTile) * kTile);
    const float r1 = full1 >= H ? H : std::floor(full1 / kTile) * kTile;
    if (r1 - r0 < kTile) return strip(quad, lo, hi);
    if (r0 > lo) strip(quad, lo, r0);
    if (hi > r1) strip(quad, r1, hi);
    bodies_.push_back({quad[0].x, quad[1].x, r0, r1});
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
  // Neighbouring columns over the same rows of tiles make one rectangle.
  std::sort(bodies_.begin(), bodies_.end(), [](const glm::vec4& a, const glm::vec4& b) {
    return a.z != b.z ? a.z < b.z : a.w != b.w ? a.w < b.w : a.x < b.x;
  });
  for (size_t i = 0; i < bodies_.size();) {
    const glm::vec4 r = bodies_[i];
    float x1 = r.y;
    for (++i; i < bodies_.size() && bodies_[i].z == r.z && bodies_[i].w == r.w && bodies_[i].x == x1; ++i)
      x1 = bodies_[i].y;
    const SDL_Color top = colourAt(r.z), low = colourAt(r.w);
    for (const glm::vec2& q : {glm::vec2{r.x, r.z}, {x1, r.z}, {x1, r.w}, {r.x, r.z}, {x1, r.w}, {r.x, r.w}})
      trimmed_.push_back(SDL_Vertex{{q.x, q.y}, q.y == r.z ? top : low, {0, 0}});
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
