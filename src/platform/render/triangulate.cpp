#include "platform/render/triangulate.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace rl {
namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so touching vertices block the ear.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Splits an x-monotone outline into vertical slabs (two triangles each). Thin slabs keep every
/// triangle's bounding box close to its area, which is what a software rasteriser pays for; ear clipping
/// a terrain outline gives long fans that each cover most of the screen. False when not x-monotone.
bool TriangulateMonotone(const std::vector<glm::vec2>& pts, std::vector<glm::vec2>& out) {
  const size_t n = pts.size();
  size_t lo = 0, hi = 0;
  for (size_t i = 1; i < n; ++i) {
    if (pts[i].x < pts[lo].x || (pts[i].x == pts[lo].x && pts[i].y < pts[lo].y)) lo = i;
    if (pts[i].x > pts[hi].x || (pts[i].x == pts[hi].x && pts[i].y > pts[hi].y)) hi = i;
  }
  // Counter-clockwise: from the leftmost point forward is the lower chain, backward the upper one.
  std::vector<glm::vec2> lower, upper;
  for (size_t i = lo;; i = (i + 1) % n) {
    lower.push_back(pts[i]);
    if (i == hi) break;
  }
  for (size_t i = lo;; i = (i + n - 1) % n) {
    upper.push_back(pts[i]);
    if (i == hi) break;
  }
  auto monotone = [](const std::vector<glm::vec2>& c) {
    for (size_t i = 1; i < c.size(); ++i) {
      if (c[i].x < c[i - 1].x) return false;
    }
    return true;
  };
  if (!monotone(lower) || !monotone(upper)) return false;
  // y of a chain at x, taking the last point when the chain runs straight up or down at x.
  auto at = [](const std::vector<glm::vec2>& c, size_t& k, float x, bool last) {
    while (k + 1 < c.size() && (c[k + 1].x < x || (last && c[k + 1].x == x))) ++k;
    if (k + 1 >= c.size()) return c.back().y;
    const glm::vec2 a = c[k], b = c[k + 1];
    if (b.x == a.x) return last ? b.y : a.y;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  };
  std::vector<float> xs;
  xs.reserve(n);
  for (glm::vec2 p : pts) xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  // The band every column shares (above the highest bottom point, below the lowest top point) goes as one
  // rectangle: big triangles that fill whole tiles; only the ragged edges above and below it need slabs.
  float maxLower = -1e30f, minUpper = 1e30f;
  for (glm::vec2 p : lower) maxLower = std::max(maxLower, p.y);
  for (glm::vec2 p : upper) minUpper = std::min(minUpper, p.y);
  const bool band = minUpper > maxLower;
  if (band) {
    const glm::vec2 a{xs.front(), maxLower}, b{xs.back(), maxLower}, c{xs.back(), minUpper}, d{xs.front(), minUpper};
    out.insert(out.end(), {a, b, c, a, c, d});
  }
  auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) { // counter-clockwise a b c d
    if (d.y > a.y) out.insert(out.end(), {a, b, d});
    if (c.y > b.y) out.insert(out.end(), {b, c, d});
  };
  size_t kl = 0, ku = 0, kl2 = 0, ku2 = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const float x0 = xs[i], x1 = xs[i + 1];
    // Left edge of the slab takes the chain after any vertical step at x0, the right edge before one at x1.
    const float l0 = at(lower, kl, x0, true), u0 = at(upper, ku, x0, true);
    const float l1 = at(lower, kl2, x1, false), u1 = at(upper, ku2, x1, false);
    if (!band) {
      quad({x0, l0}, {x1, l1}, {x1, u1}, {x0, u0});
      continue;
    }
    quad({x0, minUpper}, {x1, minUpper}, {x1, u1}, {x0, u0});
    quad({x0, l0}, {x1, l1}, {x1, maxLower}, {x0, maxLower});
  }
  return true;
}

} // namespace

void TriangulatePolygon(std::span<const glm::vec2> outline, std::vector<glm::vec2>& out) {
  std::vector<glm::vec2> pts;
  pts.reserve(outline.size());
  for (glm::vec2 p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (pts.empty() || glm::vec2(p - pts.back()) != glm::vec2(0.0f)) pts.push_back(p);
  }
  while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
  if (pts.size() < 3) return;
  double area = 0;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    area += static_cast<double>(pts[j].x) * pts[i].y - static_cast<double>(pts[i].x) * pts[j].y;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());

  if (pts.size() > 8 && TriangulateMonotone(pts, out)) return;

  const size_t n = pts.size();
  std::vector<size_t> prev(n), next(n);
  for (size_t i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  std::vector<bool> reflex(n);
  auto classify = [&](size_t i) { reflex[i] = Cross(pts[prev[i]], pts[i], pts[next[i]]) < 0; };
  for (size_t i = 0; i < n; ++i) classify(i);

  size_t remaining = n;
  size_t cur = 0;
  size_t sinceEar = 0;
  out.reserve(out.size() + (n - 2) * 3);
  // Unlinks the current corner between a and c and carries on from c.
  auto cutCorner = [&](size_t a, size_t c) {
    next[a] = c;
    prev[c] = a;
    --remaining;
    classify(a);
    classify(c);
    cur = c;
    sinceEar = 0;
  };
  while (remaining > 3) {
    const size_t a = prev[cur], c = next[cur];
    bool ear = !reflex[cur];
    // A corner on a straight run adds no area: drop it without a triangle (flat terrain is full of them).
    const bool flat = std::abs(Cross(pts[a], pts[cur], pts[c])) < 1e-9f;
    if (flat) {
      cutCorner(a, c);
      continue;
    }
    if (ear) {
      // Only reflex corners can lie inside a convex corner's triangle.
      for (size_t k = next[c]; k != a; k = next[k]) {
        if (reflex[k] && InTriangle(pts[k], pts[a], pts[cur], pts[c]) && pts[k] != pts[a] && pts[k] != pts[cur] &&
            pts[k] != pts[c]) {
          ear = false;
          break;
        }
      }
    }
    // A full lap without an ear means the outline crosses itself: cut the corner anyway.
    if (ear || sinceEar > remaining) {
      out.push_back(pts[a]);
      out.push_back(pts[cur]);
      out.push_back(pts[c]);
      cutCorner(a, c);
    } else {
      cur = next[cur];
      ++sinceEar;
    }
  }
  out.push_back(pts[prev[cur]]);
  out.push_back(pts[cur]);
  out.push_back(pts[next[cur]]);
}

void StrokePolyline(std::span<const glm::vec2> input, float width, std::vector<glm::vec2>& out) {
  std::vector<glm::vec2> pts;
  for (glm::vec2 p : input) {
    if (pts.empty() || glm::length(p - pts.back()) > 1e-6f) pts.push_back(p);
  }
  if (pts.size() < 2 || !(width > 0)) return;
  const float h = width * 0.5f;
  const size_t n = pts.size();
  auto normalOf = [&](size_t i) {
    const glm::vec2 d = glm::normalize(pts[i + 1] - pts[i]);
    return glm::vec2(-d.y, d.x);
  };
  std::vector<glm::vec2> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 off;
    if (i == 0)
      off = normalOf(0) * h;
    else if (i == n - 1)
      off = normalOf(n - 2) * h;
    else {
      const glm::vec2 n0 = normalOf(i - 1), n1 = normalOf(i);
      glm::vec2 m = n0 + n1;
      const float len = glm::length(m);
      if (len < 1e-4f) {
        off = n0 * h;
      } else {
        m /= len;
        const float cosHalf = std::max(glm::dot(m, n1), 0.5f); // miter at most twice the half width
        off = m * (h / cosHalf);
      }
    }
    left[i] = pts[i] + off;
    right[i] = pts[i] - off;
  }
  out.reserve(out.size() + (n - 1) * 6);
  for (size_t i = 0; i + 1 < n; ++i) {
    out.insert(out.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
  }
}

void StrokeRing(std::span<const glm::vec2> input, float width, std::vector<glm::vec2>& out) {
  // Repeated points (where a round box's arcs meet) would leave a corner without its mitre.
  std::vector<glm::vec2> ring;
  for (glm::vec2 p : input) {
    if (ring.empty() || glm::length(p - ring.back()) > 1e-6f) ring.push_back(p);
  }
  while (ring.size() > 1 && glm::length(ring.front() - ring.back()) <= 1e-6f) ring.pop_back();
  const size_t n = ring.size();
  if (n < 3 || !(width > 0)) return;
  const float h = width * 0.5f;
  auto normalOf = [&](size_t i) {
    const glm::vec2 d = ring[(i + 1) % n] - ring[i];
    const float len = glm::length(d);
    return len > 1e-6f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0.0f);
  };
  std::vector<glm::vec2> outer(n), inner(n);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 n0 = normalOf((i + n - 1) % n), n1 = normalOf(i);
    glm::vec2 m = n0 + n1;
    const float len = glm::length(m);
    glm::vec2 off = n1 * h;
    if (len > 1e-4f) {
      m /= len;
      off = m * (h / std::max(glm::dot(m, n1), 0.5f)); // mitre at most twice the half width
    }
    outer[i] = ring[i] + off;
    inner[i] = ring[i] - off;
  }
  out.reserve(out.size() + n * 6);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    out.insert(out.end(), {outer[i], inner[i], inner[j], outer[i], inner[j], outer[j]});
  }
}

std::vector<glm::vec2> RoundedBoxOutline(glm::vec2 size, float radius, int segmentsPerCorner) {
  const glm::vec2 h = glm::abs(size) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
  if (radius <= 0) return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  segmentsPerCorner = std::max(segmentsPerCorner, 1);
  std::vector<glm::vec2> out;
  const glm::vec2 centres[4] = {{h.x - radius, -h.y + radius},
                                {h.x - radius, h.y - radius},
                                {-h.x + radius, h.y - radius},
                                {-h.x + radius, -h.y + radius}};
  for (int c = 0; c < 4; ++c) {
    const float a0 = -1.5707963f + 1.5707963f * static_cast<float>(c);
    for (int s = 0; s <= segmentsPerCorner; ++s) {
      const float a = a0 + 1.5707963f * static_cast<float>(s) / static_cast<float>(segmentsPerCorner);
      out.push_back(centres[c] + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
  }
  return out;
}

void RoundedBoxFill(glm::vec2 size, float radius, int segmentsPerCorner, std::vector<glm::vec2>& out) {
  const glm::vec2 h = glm::abs(size) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
  auto quad = [&out](glm::vec2 lo, glm::vec2 hi) {
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return;
    out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
  };
  if (radius <= 0) return quad(-h, h);
  // The middle band from top to bottom and the two side bands between the corners: wide triangles that
  // cover whole tiles of the screen, where a fan over the outline would cross the box in slivers.
  const float ix = h.x - radius, iy = h.y - radius;
  quad({-ix, -h.y}, {ix, h.y});
  quad({-h.x, -iy}, {-ix, iy});
  quad({ix, -iy}, {h.x, iy});
  // Each corner fans from its arc's centre over the outline's own points for that arc.
  const int n = std::max(segmentsPerCorner, 1);
  const std::vector<glm::vec2> outline = RoundedBoxOutline(size, radius, n);
  const glm::vec2 centres[4] = {{ix, -iy}, {ix, iy}, {-ix, iy}, {-ix, -iy}};
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < n; ++k) {
      const size_t at = static_cast<size_t>(c * (n + 1) + k);
      out.insert(out.end(), {centres[c], outline[at], outline[at + 1]});
    }
  }
}

int CornerStepsFor(float radiusPixels, float error) {
  // Pixels are filled by their centres: the one nearest a corner lies 0.7 px in along the diagonal, where
  // an arc of up to 1.7 px still covers it. Up to 1.2 px a square corner fills the very same pixels.
  if (!(radiusPixels > 1.2f)) return 0;
  // n chords of a quarter turn stray r (1 - cos(pi / 4n)) from the arc.
  const float steps = 0.78539816f / std::acos(1 - error / radiusPixels);
  return std::clamp(static_cast<int>(std::ceil(steps)), 1, 64);
}

std::vector<glm::vec2> CircleOutline(float radius, int segments) {
  segments = std::clamp(segments, 3, 512);
  std::vector<glm::vec2> out(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    out[static_cast<size_t>(i)] = {std::cos(a) * radius, std::sin(a) * radius};
  }
  return out;
}

void FanConvex(std::span<const glm::vec2> outline, std::vector<glm::vec2>& out) {
  if (outline.size() < 3) return;
  if (outline.size() == 4) { // a box: two triangles
    out.insert(out.end(), {outline[0], outline[1], outline[2], outline[0], outline[2], outline[3]});
    return;
  }
  // From the centre, so that no triangle's bounding box spans the whole shape.
  glm::vec2 c(0.0f);
  for (glm::vec2 p : outline) c += p;
  c /= static_cast<float>(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) out.insert(out.end(), {c, outline[i], outline[(i + 1) % outline.size()]});
}

} // namespace rl
