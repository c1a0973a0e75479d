// Shapes to triangles on screen: level of detail, gradients and fog, clipping, world text.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/render/renderer_common.h"
#include "platform/render/renderer_raster.h"
#include "platform/render/text_cache.h"
#include "platform/render/triangulate.h"

namespace rl {
using namespace paint;

namespace {
/// The part of a triangle between two heights, as a fan.
void ClipBand(const glm::vec2* tri, float lo, float hi, std::vector<glm::vec2>& out) {
  // Cuts the triangle against `lo`, then against `hi`, copying the survivors back to `a` between
  // passes. Each cut of a convex outline adds at most one corner, so three become at most five.
  glm::vec2 a[8], b[8];
  int n = 3;
  for (int i = 0; i < 3; ++i) a[i] = tri[i];
  for (int pass = 0; pass < 2; ++pass) {
    int m = 0;
    const float lim = pass == 0 ? lo : hi;
    auto in = [&](glm::vec2 p) { return pass == 0 ? p.y >= lim : p.y <= lim; };
    for (int i = 0; i < n && m < 7; ++i) {
      const glm::vec2 p = a[i], q = a[(i + 1) % n];
      if (in(p)) b[m++] = p;
      // The ends lie on different sides of the limit, so q.y - p.y can't be zero. With p.y = 0,
      // q.y = 4 and a limit of 1, the new corner sits at 0.25.
      if (in(p) != in(q)) b[m++] = glm::mix(p, q, (lim - p.y) / (q.y - p.y));
    }
    n = m;
    for (int i = 0; i < n; ++i) a[i] = b[i];
  }
  // Appends to `out` without clearing it; BandsOf relies on the growth to count the triangles of a
  // band. Fewer than three corners add nothing.
  for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {a[0], a[i], a[i + 1]});
}
} // namespace

// Returns the shape's triangles cut into level bands, with one gradient position per triangle. The
// result is cached by the shape's address and rebuilt when its geometry count or its life token
// changes.
const Renderer::Banded& Renderer::BandsOf(const ShapeRenderer& s) {
  Banded& b = bands_[&s];
  const std::vector<glm::vec2>& tris = s.triangles();
  // An address can be reused by a later shape. Only when neither token orders before the other do
  // both belong to the same owner, so the cached bands are still this shape's.
  const bool fresh = !b.life.expired() && !b.life.owner_before(s.lifeToken()) && !s.lifeToken().owner_before(b.life);
  if (fresh && b.builds == s.geometryBuilds()) return b;
  b.life = s.lifeToken();
  b.builds = s.geometryBuilds();
  b.tris.clear();
  b.shade.clear();
  const glm::vec4 bounds = s.localBounds();
  constexpr int kBands = 24;
  const float span = std::max(bounds.w - bounds.y, 1e-6f);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    float ymin = std::min({tris[i].y, tris[i + 1].y, tris[i + 2].y});
    float ymax = std::max({tris[i].y, tris[i + 1].y, tris[i + 2].y});
    // Bands count down from the top of the bounds. With a span of 24 and the top at 24, a triangle
    // from y = 10.5 to 13.5 falls in bands 10 to 13.
    const int k0 = std::clamp(static_cast<int>((bounds.w - ymax) / span * kBands), 0, kBands - 1);
    const int k1 = std::clamp(static_cast<int>((bounds.w - ymin) / span * kBands), 0, kBands - 1);
    for (int k = k0; k <= k1; ++k) {
      const float hi = bounds.w - span * static_cast<float>(k) / kBands;
      const float lo = bounds.w - span * static_cast<float>(k + 1) / kBands;
      const size_t before = b.tris.size();
      // The outermost bands are open-ended, so a corner that rounding puts just outside the bounds
      // isn't cut off.
      ClipBand(&tris[i], k == kBands - 1 ? -1e30f : lo, k == 0 ? 1e30f : hi, b.tris);
      // One entry per triangle, taken at the middle of the band: the top band gets 0.5 / 24, about
      // 0.02. DrawShape reads it back as shade[i / 3].
      b.shade.insert(b.shade.end(), (b.tris.size() - before) / 3, (static_cast<float>(k) + 0.5f) / kBands);
    }
  }
  if (bands_.size() > 4096) {
    std::erase_if(bands_, [](const auto& e) { return e.second.life.expired(); });
  }
  return bands_[&s];
}

// Returns either the shape's own triangles or a coarser fan in `circle_`. RoundedBoxTriangles
// writes to the same buffer, so use the result before either method runs again.
const std::vector<glm::vec2>& Renderer::CircleTriangles(const ShapeRenderer& s, const Placed& p) {
  const std::vector<glm::vec2>& full = s.triangles();
  // As few sides as keep the outline within a fifth of a pixel of the true circle at its size on screen.
  const float radius = std::abs(s.size.x) * 0.5f;
  const float scale = std::max(glm::length(glm::vec3(p.mv[0])), glm::length(glm::vec3(p.mv[1])));
  // Radius in pixels at the shape's nearest depth, where it looks largest. Limiting the depth to
  // `near_` avoids dividing by zero or a negative depth when the shape reaches behind the camera.
  const float px = radius * scale * focal_ / std::max(p.zmin, near_);
  constexpr float kError = 0.2f;
  const int segments = std::clamp(s.segments, 3, 512);
  int n = segments;
  // The middle of a side lies px * (1 - cos(pi / n)) inside the true circle; this solves for the n
  // that keeps it within kError. A radius of 20 pixels gives pi / acos(0.99), about 22.2, so 23
  // sides.
  if (px > kError) n = static_cast<int>(std::ceil(3.14159265f / std::acos(1 - kError / px)));
  n = std::max(n, 8);
  if (n >= segments || full.size() != static_cast<size_t>(segments) * 3) return full;
  circle_.clear();
  const std::vector<glm::vec2> outline = CircleOutline(radius, n);
  FanConvex(outline, circle_);
  return circle_;
}

const std::vector<glm::vec2>& Renderer::RoundedBoxTriangles(const ShapeRenderer& s, const Placed& p) {
  const std::vector<glm::vec2>& full = s.triangles();
  // Corners with as few steps as keep them within a fifth of a pixel of true arcs at their size on screen:
  // a car's many small rounded parts otherwise cost the rasteriser's per-vertex work for nothing.
  const int built = std::max(2, s.segments / 4);
  const float radius = std::min(s.cornerRadius, std::min(std::abs(s.size.x), std::abs(s.size.y)) * 0.5f);
  // A simpler outline is built only when the stored list has the expected size: 32 segments give
  // built = 8, hence 36 triangles or 108 vertices. Anything else is returned as it is.
  if (!(radius > 0) || full.size() != static_cast<size_t>(4 * (built + 1)) * 3) return full;
  const float scale = std::max(glm::length(glm::vec3(p.mv[0])), glm::length(glm::vec3(p.mv[1])));
  const int n = CornerStepsFor(radius * scale * focal_ / std::max(p.zmin, near_));
  if (n >= built) return full;
  circle_.clear();
  // Corners under half a pixel are square: a tyre's tread blocks become two triangles each.
  FanConvex(RoundedBoxOutline(s.size, n > 0 ? s.cornerRadius : 0, n), circle_);
  return circle_;
}

// Takes one of four routes: an outline scan on our own surface, banded triangles for software
// gradients, direct projection when no clipping is needed, or EmitClipped for the rest.
void Renderer::DrawShape(const ShapeRenderer& s, const Placed& placed, RenderStats& stats) {
  const glm::mat4& mv = placed.mv;
  const bool clipped = placed.clipped;
  const std::vector<glm::vec2>& tris = s.kind == ShapeKind::Circle       ? CircleTriangles(s, placed)
                                       : s.kind == ShapeKind::RoundedBox ? RoundedBoxTriangles(s, placed)
                                                                         : s.triangles();
  const glm::vec4 b = s.localBounds();
  const bool grad = Gradient(s);
  const float spanY = std::max(b.w - b.y, 1e-6f);
  const glm::vec4 top = s.color;
  const glm::vec4 bottom = grad ? s.colorBottom : s.color;
  ++stats.shapes;
  Mode(top.a < 1 || bottom.a < 1);
  // Shapes are flat with local z = 0, so a point needs only the two axis columns and the
  // translation: c0 * x + c1 * y + c3.
  const glm::vec3 c0(mv[0]), c1(mv[1]), c3(mv[3]);
  auto colorAt = [&](glm::vec2 p) { return grad ? glm::mix(top, bottom, (b.w - p.y) / spanY) : top; };

  // Long outlines on our own surface: scan the outline row by row instead of its triangles. Only for an
  // upright shape, whose rows each have one depth and one gradient colour.
  const bool upright =
      std::abs(c0.y) < 1e-5f && std::abs(c0.z) < 1e-5f && std::abs(c1.x) < 1e-5f && std::abs(c1.z) < 1e-5f;
  if (surface_ && !clipped && upright && s.kind == ShapeKind::Polygon && s.points.size() >= 12) {
    // The scan writes pixels at once. Whatever was queued earlier has to reach the surface first,
    // or it would later land on top of this shape and break the far-to-near order.
    Flush();
    SDL_RenderFlush(r_);
    std::vector<SDL_FPoint> outline;
    outline.reserve(s.points.size());
    for (glm::vec2 p : s.points) {
      const glm::vec2 q = Project(c0 * p.x + c1 * p.y + c3);
      outline.push_back({q.x, q.y});
    }
    const float yTop = Project(c1 * b.w + c3).y, yBottom = Project(c1 * b.y + c3).y;
    RasterPolygon(surface_, outline.data(), static_cast<int>(outline.size()), Shade(top, c3.z), yTop,
                  Shade(bottom, c3.z), yBottom, batchMode_ != SDL_BLENDMODE_NONE);
    stats.triangles += static_cast<int>(tris.size() / 3);
    return;
  }

  if (grad && software_ && !surface_) {
    const Banded& banded = BandsOf(s);
    for (size_t i = 0; i + 2 < banded.tris.size(); i += 3) {
      const glm::vec4 c = glm::mix(top, bottom, banded.shade[i / 3]);
      Vtx v[3];
      for (int k = 0; k < 3; ++k) {
        const glm::vec2 p = banded.tris[i + static_cast<size_t>(k)];
        v[k].p = c0 * p.x + c1 * p.y + c3;
        v[k].c = c;
      }
      // EmitClipped applies fog itself, so it gets the plain gradient colour; calling Shade here
      // as well would fog it twice.
      if (clipped) {
        EmitClipped(v[0], v[1], v[2]);
        continue;
      }
      for (const Vtx& x : v) {
        const glm::vec2 q = Project(x.p);
        Add(q.x, q.y, Shade(x.c, x.p.z));
      }
    }
    return;
  }

  if (!clipped) {
    // One colour at one depth (most shapes face the camera square on) is shaded once.
    const bool oneDepth = std::abs(c0.z) < 1e-5f && std::abs(c1.z) < 1e-5f;
    // With fog on, a single colour still varies across a tilted shape, because its corners lie at
    // different depths.
    const bool flat = !grad && (!fog_ || oneDepth);
    const SDL_Color fixed = fog_ ? Shade(top, c3.z) : ToSdl(top);
    // Long shapes (terrain, hill ranges) are mostly off screen: drop their triangles that are.
    const bool cull = tris.size() > 192;
    const float W = static_cast<float>(w_), H = static_cast<float>(h_);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      glm::vec3 v[3];
      glm::vec2 q[3];
      for (int k = 0; k < 3; ++k) {
        const glm::vec2 p = tris[i + static_cast<size_t>(k)];
        v[k] = c0 * p.x + c1 * p.y + c3;
        q[k] = Project(v[k]);
      }
      // All three corners must be past the same side. A triangle with corners off different sides
      // may still cross the screen, so it is kept.
      if (cull && ((q[0].x < 0 && q[1].x < 0 && q[2].x < 0) || (q[0].x > W && q[1].x > W && q[2].x > W) ||
                   (q[0].y < 0 && q[1].y < 0 && q[2].y < 0) || (q[0].y > H && q[1].y > H && q[2].y > H)))
        continue;
      for (int k = 0; k < 3; ++k)
        Add(q[k].x, q[k].y, flat ? fixed : Shade(colorAt(tris[i + static_cast<size_t>(k)]), v[k].z));
    }
    return;
  }
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vtx v[3];
    for (int k = 0; k < 3; ++k) {
      const glm::vec2 p = tris[i + static_cast<size_t>(k)];
      v[k].p = c0 * p.x + c1 * p.y + c3;
      v[k].c = colorAt(p);
    }
    EmitClipped(v[0], v[1], v[2]);
  }
}

// Takes view-space corners with unfogged colours, cuts them at the near plane, then projects and
// fogs what remains. EmitScreenPolygon does the final cut in pixels.
void Renderer::EmitClipped(Vtx a, Vtx b, Vtx c) {
  // A triangle wholly in front and wholly off one side of the screen draws nothing.
  if (a.p.z >= near_ && b.p.z >= near_ && c.p.z >= near_) {
    // Projecting is meaningful only in front of the near plane, which is why this early test is
    // skipped as soon as one corner lies behind it.
    const glm::vec2 qa = Project(a.p), qb = Project(b.p), qc = Project(c.p);
    const float W = static_cast<float>(w_), H = static_cast<float>(h_);
    if ((qa.x < 0 && qb.x < 0 && qc.x < 0) || (qa.x > W && qb.x > W && qc.x > W) ||
        (qa.y < 0 && qb.y < 0 && qc.y < 0) || (qa.y > H && qb.y > H && qc.y > H))
      return;
  }
  // Near plane in view space, colours carried along.
  Vtx in[3] = {a, b, c};
  Vtx out[8];
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const Vtx& p = in[i];
    const Vtx& q = in[(i + 1) % 3];
    const bool pin = p.p.z >= near_, qin = q.p.z >= near_;
    if (pin) out[n++] = p;
    if (pin != qin) {
      // With near_ = 0.5, a side from depth 0.1 to 2.1 is cut at t = 0.4 / 2 = 0.2. One plane
      // turns a triangle into at most four corners.
      const float t = (near_ - p.p.z) / (q.p.z - p.p.z);
      out[n++] = Vtx{glm::mix(p.p, q.p, t), glm::mix(p.c, q.c, t)};
    }
  }
  if (n < 3) return;
  for (int i = 0; i < n; ++i) {
    const float depth = out[i].p.z;
    const glm::vec2 s = Project(out[i].p);
    if (fog_) {
      // Fog grows linearly with depth: from 10 to 50, a corner at 20 takes a quarter of the fog
      // colour. Its alpha is left alone.
      const float f = std::clamp((depth - fogStart_) / std::max(fogEnd_ - fogStart_, 1e-4f), 0.0f, 1.0f);
      out[i].c = glm::vec4(glm::mix(glm::vec3(out[i].c), glm::vec3(fogColor_), f), out[i].c.a);
    }
    // From here `p` holds screen x and y, with view depth kept in z.
    out[i].p = glm::vec3(s, depth);
  }
  EmitScreenPolygon(out, n);
}

// Expects a convex polygon in screen pixels with final colours, and trims it against one guard
// edge after another.
void Renderer::EmitScreenPolygon(Vtx* v, int n) {
  // Clip to the guard band so that huge coordinates never reach the rasteriser.
  const float lim[4] = {-kGuard, -kGuard, static_cast<float>(w_) + kGuard, static_cast<float>(h_) + kGuard};
  // The passes alternate between two buffers, so a pass doesn't overwrite the corners it is
  // reading. The first one reads the caller's array.
  Vtx bufA[16], bufB[16];
  Vtx* src = v;
  int count = n;
  Vtx* dst = bufA;
  for (int edge = 0; edge < 4 && count >= 3; ++edge) {
    // `lim` is ordered min x, min y, max x, max y, so edge 2 tests x against the right limit.
    const int axis = edge % 2;
    const bool isMin = edge < 2;
    auto inside = [&](const Vtx& p) { return isMin ? p.p[axis] >= lim[edge] : p.p[axis] <= lim[edge]; };
    int m = 0;
    for (int i = 0; i < count && m < 14; ++i) {
      const Vtx& p = src[i];
      const Vtx& q = src[(i + 1) % count];
      const bool pin = inside(p), qin = inside(q);
      if (pin) dst[m++] = p;
      if (pin != qin) {
        const float t = (lim[edge] - p.p[axis]) / (q.p[axis] - p.p[axis]);
        dst[m++] = Vtx{glm::mix(p.p, q.p, t), glm::mix(p.c, q.c, t)};
      }
    }
    src = dst;
    count = m;
    dst = (dst == bufA) ? bufB : bufA;
  }
  // Fans from the first corner: five corners make three triangles, and a polygon clipped away
  // makes none.
  for (int i = 1; i + 1 < count; ++i) {
    Add(src[0].p.x, src[0].p.y, ToSdl(src[0].c));
    Add(src[i].p.x, src[i].p.y, ToSdl(src[i].c));
    Add(src[i + 1].p.x, src[i + 1].p.y, ToSdl(src[i + 1].c));
  }
}

void Renderer::DrawWorldText(const ShapeRenderer& s, const glm::mat4& mv, RenderStats& stats) {
  if (s.text.empty() || !(s.textSize > 0)) return;
  TextCache::Key key{s.text, 64, true, 0, 1, true};
  const TextCache::Label& label = text_.Get(&s, s.lifeToken(), key);
  if (!label.texture || label.height <= 0) return;
  const float h = s.textSize;
  // Width follows the label's proportions: a 200 by 50 label at textSize 2 is 8 units wide,
  // centred on the shape's origin.
  const float w = h * static_cast<float>(label.width) / static_cast<float>(label.height);
  const glm::vec2 corners[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
  // Texture coordinates are fractions of the whole texture: the atlas side for a label stored
  // there, otherwise the label's own size.
  float tw = 1, th = 1;
  if (label.texture == text_.atlas())
    tw = th = static_cast<float>(TextCache::atlasSize());
  else
    tw = static_cast<float>(label.src.w), th = static_cast<float>(label.src.h);
  const float u0 = label.src.x / tw, v0 = label.src.y / th;
  const float u1 = (label.src.x + label.src.w) / tw, v1 = (label.src.y + label.src.h) / th;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 p = glm::vec3(mv * glm::vec4(corners[k], 0, 1));
    // Labels are not clipped: one corner outside the depth range drops the whole label.
    if (p.z < near_ || p.z > far_) return;
    const glm::vec2 q = Project(p);
    if (std::abs(q.x) > 1e5f || std::abs(q.y) > 1e5f) return;
    v[k] = SDL_Vertex{{q.x, q.y}, Shade(s.color, p.z), uv[k]};
  }
  // Off screen or edge on, a label draws nothing: it must not cost a draw call and split the batch.
  const float W = static_cast<float>(w_), H = static_cast<float>(h_);
  auto all = [&](auto outside) { return outside(v[0]) && outside(v[1]) && outside(v[2]) && outside(v[3]); };
  if (all([](const SDL_Vertex& x) { return x.position.x < 0; }) ||
      all([W](const SDL_Vertex& x) { return x.position.x > W; }) ||
      all([](const SDL_Vertex& x) { return x.position.y < 0; }) ||
      all([H](const SDL_Vertex& x) { return x.position.y > H; }))
    return;
  // Cross product of the diagonals, twice the area on screen. A 10 by 4 label gives 80; the limit
  // of 0.5 means a quarter of a square pixel.
  const float area = (v[2].position.x - v[0].position.x) * (v[3].position.y - v[1].position.y) -
                     (v[3].position.x - v[1].position.x) * (v[2].position.y - v[0].position.y);
  if (std::abs(area) < 0.5f) return;
  // Triangles batched so far belong beneath the label and must go out before its own draw call.
  Flush();
  const SDL_Vertex quad[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
  Emit(Op{.kind = Op::Kind::Geometry, .texture = label.texture}, quad, 6);
  ++stats.drawCalls;
  ++stats.labels;
  stats.triangles += 2;
}

} // namespace rl
