/*
 * Fills triangles and polygons straight into the pixels of an ARGB8888 surface, one row span at a
 * time. RasterTriangles locks the surface, turns each three vertices into P values and hands them
 * to Triangle; RasterPolygon takes the same kind of lock but works from an edge list of its own.
 * Both pick pixels by their centres and treat spans as half-open, which keeps triangles that share
 * an edge from painting a pixel twice. Colours stay floats until Pack rounds them, then overwrite
 * the pixel or go through Over.
 */
#include "platform/render/renderer_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rl {
namespace {

struct P {
  float x, y;
  float r, g, b, a; // 0 to 255
};

inline uint32_t Pack(float r, float g, float b, float a) {
  // Adding 0.5 before the cast rounds to nearest, and the clamp keeps a value from spilling into
  // the next channel.
  auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

/// src over dst, both ARGB; alpha 0 to 255.
inline uint32_t Over(uint32_t dst, uint32_t src) {
  const uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  const uint32_t ia = 255 - a;
  // Red and blue share one multiply, each with 16 bits of room. The largest sum in a lane is 255 *
  // 255 + 128 = 65153, below 65536, so blue can't carry into red.
  const uint32_t rb = (((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia + 0x00800080u) >> 8) & 0x00FF00FFu;
  const uint32_t g = (((src & 0x0000FF00u) * a + (dst & 0x0000FF00u) * ia + 0x00008000u) >> 8) & 0x0000FF00u;
  // An opaque destination stays opaque: a = 128 gives 128 + (255 * 127 + 127) / 255 = 255.
  const uint32_t da = a + (((dst >> 24) * ia + 127) / 255);
  return (std::min(da, 255u) << 24) | rb | g;
}

/// x (and colour) of the edge from `top` to `bottom` at height y, computed the same way for both
/// triangles that share the edge, so neighbours meet without cracks.
inline float EdgeT(const P& top, const P& bottom, float y) { return (y - top.y) / (bottom.y - top.y); }
inline P At(const P& top, const P& bottom, float y) {
  const float t = EdgeT(top, bottom, y);
  return {top.x + (bottom.x - top.x) * t, y,
          top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
          top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
}

// Sorts the corners by height, then fills each row between the long edge v0-v2 and the short edge
// at that height. The surface must already be locked and hold 32-bit pixels.
void Triangle(SDL_Surface* dst, P v0, P v1, P v2, bool blend) {
  if (v1.y < v0.y) std::swap(v0, v1);
  if (v2.y < v1.y) std::swap(v1, v2);
  if (v1.y < v0.y) std::swap(v0, v1);
  if (!(v2.y - v0.y > 1e-6f)) return;
  const int w = dst->w, h = dst->h;
  // First row whose centre is at or below the top corner; the last is the one whose centre is
  // still above the bottom corner. Heights 2.5 to 5.5 give rows 2 to 4, and a triangle starting at
  // 5.5 begins with row 5.
  const int y0 = std::max(0, static_cast<int>(std::ceil(v0.y - 0.5f)));
  const int y1 = std::min(h - 1, static_cast<int>(std::ceil(v2.y - 0.5f)) - 1);
  if (y0 > y1) return;
  const bool uniform = v0.r == v1.r && v1.r == v2.r && v0.g == v1.g && v1.g == v2.g && v0.b == v1.b && v1.b == v2.b &&
                       v0.a == v1.a && v1.a == v2.a;
  const uint32_t flat = Pack(v0.r, v0.g, v0.b, v0.a);
  // From 254.5 up, Pack rounds alpha to 255, so the span can be filled without reading the
  // surface.
  const bool opaque = !blend || (uniform && v0.a >= 254.5f);
  auto* base = static_cast<uint8_t*>(dst->pixels);
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    P a = At(v0, v2, py);
    P b = py < v1.y ? (v1.y > v0.y ? At(v0, v1, py) : v1) : (v2.y > v1.y ? At(v1, v2, py) : v1);
    if (b.x < a.x) std::swap(a, b);
    const int xs = std::max(0, static_cast<int>(std::ceil(a.x - 0.5f)));
    const int xe = std::min(w - 1, static_cast<int>(std::ceil(b.x - 0.5f)) - 1);
    if (xs > xe) continue;
    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * dst->pitch);
    if (uniform) {
      if (opaque)
        std::fill(row + xs, row + xe + 1, flat | (blend ? 0u : 0xFF000000u));
      else
        for (int x = xs; x <= xe; ++x) row[x] = Over(row[x], flat);
      continue;
    }
    // A vertical gradient on an upright shape is one colour per row: fill it as such.
    if (std::abs(a.r - b.r) < 0.5f && std::abs(a.g - b.g) < 0.5f && std::abs(a.b - b.b) < 0.5f &&
        std::abs(a.a - b.a) < 0.5f) {
      const uint32_t c = Pack(a.r, a.g, a.b, blend ? a.a : 255.0f);
      if ((c >> 24) == 255)
        std::fill(row + xs, row + xe + 1, c);
      else
        for (int x = xs; x <= xe; ++x) row[x] = Over(row[x], c);
      continue;
    }
    const float span = std::max(b.x - a.x, 1e-6f);
    // Colour is sampled at the first pixel's centre after clipping to the left border. A span from
    // -10 to 10 starts at x = 0 with f = 10.5 / 20 = 0.525.
    const float f = (static_cast<float>(xs) + 0.5f - a.x) / span;
    float r = a.r + (b.r - a.r) * f, g = a.g + (b.g - a.g) * f, bl = a.b + (b.b - a.b) * f, al = a.a + (b.a - a.a) * f;
    const float dr = (b.r - a.r) / span, dg = (b.g - a.g) / span, db = (b.b - a.b) / span, da = (b.a - a.a) / span;
    for (int x = xs; x <= xe; ++x) {
      const uint32_t c = Pack(r, g, bl, blend ? al : 255.0f);
      row[x] = blend ? Over(row[x], c) : c;
      r += dr, g += dg, bl += db, al += da;
    }
  }
}

struct Edge {
  float y0, y1, x0, dxdy;
};

} // namespace

void RasterPolygon(SDL_Surface* dst, const SDL_FPoint* pts, int n, SDL_Color top, float yTop, SDL_Color bottom,
                   float yBottom, bool blend) {
  if (!dst || n < 3 || dst->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  std::vector<Edge> edges;
  edges.reserve(static_cast<size_t>(n));
  float ymin = 1e30f, ymax = -1e30f;
  for (int i = 0; i < n; ++i) {
    SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
    // A level edge crosses no row centre, and its slope would divide by zero.
    if (a.y == b.y) continue;
    if (b.y < a.y) std::swap(a, b);
    edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
    ymin = std::min(ymin, a.y);
    ymax = std::max(ymax, b.y);
  }
  if (edges.empty()) return;
  // Sorting by top lets `next` move forward once through the list as the rows descend.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  const int w = dst->w, h = dst->h;
  const int y0 = std::max(0, static_cast<int>(std::ceil(ymin - 0.5f)));
  const int y1 = std::min(h - 1, static_cast<int>(std::ceil(ymax - 0.5f)) - 1);
  const bool lock = SDL_MUSTLOCK(dst);
  if (lock && SDL_LockSurface(dst) != 0) return;
  auto* base = static_cast<uint8_t*>(dst->pixels);
  const float span = yBottom - yTop;
  std::vector<const Edge*> active;
  std::vector<float> xs;
  size_t next = 0;
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    while (next < edges.size() && edges[next].y0 <= py) active.push_back(&edges[next++]);
    // An edge counts while y0 <= py < y1. A corner where one edge ends and the next begins is thus
    // crossed once, which keeps the crossings in pairs.
    std::erase_if(active, [py](const Edge* e) { return e->y1 <= py; });
    xs.clear();
    for (const Edge* e : active) {
      if (e->y0 <= py) xs.push_back(e->x0 + (py - e->y0) * e->dxdy);
    }
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end());
    const float t = span != 0 ? std::clamp((py - yTop) / span, 0.0f, 1.0f) : 0.0f;
    const uint32_t c = Pack(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                            top.b + (bottom.b - top.b) * t, blend ? top.a + (bottom.a - top.a) * t : 255.0f);
    const bool opaque = (c >> 24) == 255;
    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * dst->pitch);
    // Even-odd rule: sorted crossings 10, 20, 30, 40 fill pixels 10 to 19 and 30 to 39, leaving
    // the gap between them untouched.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int xs0 = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
      const int xe = std::min(w - 1, static_cast<int>(std::ceil(xs[k + 1] - 0.5f)) - 1);
      if (xs0 > xe) continue;
      if (opaque)
        std::fill(row + xs0, row + xe + 1, c);
      else
        for (int x = xs0; x <= xe; ++x) row[x] = Over(row[x], c);
    }
  }
  if (lock) SDL_UnlockSurface(dst);
}

void RasterTriangles(SDL_Surface* dst, const SDL_Vertex* v, int count, bool blend) {
  if (!dst || dst->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  const bool lock = SDL_MUSTLOCK(dst);
  if (lock && SDL_LockSurface(dst) != 0) return;
  for (int i = 0; i + 2 < count; i += 3) {
    P p[3];
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex& s = v[i + k];
      p[k] = {s.position.x, s.position.y, float(s.color.r), float(s.color.g), float(s.color.b), float(s.color.a)};
    }
    Triangle(dst, p[0], p[1], p[2], blend);
  }
  if (lock) SDL_UnlockSurface(dst);
}

} // namespace rl
