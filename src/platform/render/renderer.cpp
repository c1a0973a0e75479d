#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/mathf.h"
#include "platform/render.h"
#include "platform/render/renderer_raster.h"
#include "platform/scene.h"
#include "platform/render/text_cache.h"
#include "platform/render/triangulate.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl {
namespace {

constexpr float kGuard = 4096; // pixels beyond the window that triangles may reach unclipped

Uint8 U8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return SDL_Color{U8(c.r), U8(c.g), U8(c.b), U8(c.a)}; }

double Ms(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

glm::mat4 ViewOf(const Transform& t) {
  // The camera looks along its +z with y up; scale never reaches the view.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

bool Gradient(const ShapeRenderer& s) { return s.colorBottom.x >= 0; }

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, TextCache& text, SDL_Surface* surface)
    : r_(renderer), text_(text), surface_(surface) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  batch_.reserve(1 << 16);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && std::string(info.name) == "software";
}

void Renderer::Mode(bool translucent) {
  // The interface blends throughout: its opaque pieces are small, and each switch splits a draw call.
  const SDL_BlendMode want = (translucent || atlasLabels_) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (want == batchMode_) return;
  Flush();
  batchMode_ = want;
}

namespace {
/// The part of a triangle between two heights, as a fan.
void ClipBand(const glm::vec2* tri, float lo, float hi, std::vector<glm::vec2>& out) {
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
      if (in(p) != in(q)) b[m++] = glm::mix(p, q, (lim - p.y) / (q.y - p.y));
    }
    n = m;
    for (int i = 0; i < n; ++i) a[i] = b[i];
  }
  for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {a[0], a[i], a[i + 1]});
}
} // namespace

const Renderer::Banded& Renderer::BandsOf(const ShapeRenderer& s) {
  Banded& b = bands_[&s];
  const std::vector<glm::vec2>& tris = s.triangles();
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
    const int k0 = std::clamp(static_cast<int>((bounds.w - ymax) / span * kBands), 0, kBands - 1);
    const int k1 = std::clamp(static_cast<int>((bounds.w - ymin) / span * kBands), 0, kBands - 1);
    for (int k = k0; k <= k1; ++k) {
      const float hi = bounds.w - span * static_cast<float>(k) / kBands;
      const float lo = bounds.w - span * static_cast<float>(k + 1) / kBands;
      const size_t before = b.tris.size();
      ClipBand(&tris[i], k == kBands - 1 ? -1e30f : lo, k == 0 ? 1e30f : hi, b.tris);
      b.shade.insert(b.shade.end(), (b.tris.size() - before) / 3, (static_cast<float>(k) + 0.5f) / kBands);
    }
  }
  if (bands_.size() > 4096) {
    std::erase_if(bands_, [](const auto& e) { return e.second.life.expired(); });
  }
  return bands_[&s];
}

void Renderer::Add(float x, float y, SDL_Color c) { batch_.push_back(SDL_Vertex{{x, y}, c, {0, 0}}); }

void Renderer::Flush() {
  if (batch_.empty()) return;
  if (atlasLabels_) {
    Defer(nullptr, batch_);
    return;
  }
  if (surface_) {
    SDL_RenderFlush(r_); // clears and labels queued before these triangles land first
    RasterTriangles(surface_, batch_.data(), static_cast<int>(batch_.size()), batchMode_ != SDL_BLENDMODE_NONE);
  } else {
    SDL_SetRenderDrawBlendMode(r_, batchMode_);
    SDL_RenderGeometry(r_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  }
  if (stats_) {
    stats_->triangles += static_cast<int>(batch_.size() / 3);
    ++stats_->drawCalls;
  }
  batch_.clear();
}

SDL_Color Renderer::Shade(const Color& c, float depth) const {
  if (!fog_) return ToSdl(c);
  const float f = std::clamp((depth - fogStart_) / std::max(fogEnd_ - fogStart_, 1e-4f), 0.0f, 1.0f);
  return ToSdl(Color(glm::mix(glm::vec3(c), glm::vec3(fogColor_), f), c.a));
}

void Renderer::Draw(Scene& scene, RenderStats& stats, const std::function<void()>& sync) {
  stats = RenderStats{};
  stats_ = &stats;
  sync_ = sync ? &sync : nullptr;
  SDL_GetRendererOutputSize(r_, &w_, &h_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  const Uint64 t0 = SDL_GetPerformanceCounter();

  std::vector<Camera*> cams;
  for (Camera* c : scene.FindObjectsOfType<Camera>()) {
    if (c->enabled()) cams.push_back(c);
  }
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cams.empty()) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
  for (size_t i = 0; i < cams.size(); ++i) {
    DrawCamera(scene, *cams[i], i == 0, stats);
    Flush();
  }
  if (sync) sync();
  const Uint64 t1 = SDL_GetPerformanceCounter();
  DrawInterface(scene, stats);
  Flush();
  if (sync) sync();
  const Uint64 t2 = SDL_GetPerformanceCounter();
  text_.EndFrame();
  stats.worldMs = Ms(t0, t1) - stats.particlesMs;
  stats.interfaceMs = Ms(t1, t2);
  stats.totalMs = Ms(t0, t2);
  stats.textsRasterized = text_.rasterized();
  stats_ = nullptr;
  sync_ = nullptr;
}

void Renderer::DrawCamera(Scene& scene, const Camera& cam, bool first, RenderStats& stats) {
  const float fov = std::clamp(cam.fieldOfView, 1.0f, 179.0f);
  focal_ = static_cast<float>(h_) * 0.5f / std::tan(glm::radians(fov) * 0.5f);
  cx_ = static_cast<float>(w_) * 0.5f;
  cy_ = static_cast<float>(h_) * 0.5f;
  near_ = std::max(cam.nearClipPlane, 1e-3f);
  far_ = std::max(cam.farClipPlane, near_ + 1e-3f);
  fog_ = RenderSettings::fog;
  fogStart_ = RenderSettings::fogStartDistance;
  fogEnd_ = RenderSettings::fogEndDistance;
  fogColor_ = RenderSettings::fogColor;
  const glm::mat4 view = ViewOf(cam.transform());

  items_.clear();
  int seq = 0;
  auto depthKey = [](float z) { return static_cast<int64_t>(std::llround(static_cast<double>(z) * 1000.0)); };
  for (const ShapeRenderer* s : scene.FindObjectsOfType<ShapeRenderer>()) {
    ++seq;
    if (!s->enabled() || !(cam.cullingMask & (1u << s->gameObject().layer()))) continue;
    const glm::vec3 o = glm::vec3(view * glm::vec4(s->transform().position(), 1));
    items_.push_back(Item{depthKey(o.z), s->sortingOrder, seq, s, nullptr});
  }
  for (const ParticleSystem* p : scene.FindObjectsOfType<ParticleSystem>()) {
    ++seq;
    if (!p->enabled() || p->particles().empty() || !(cam.cullingMask & (1u << p->gameObject().layer()))) continue;
    const glm::vec3 o = glm::vec3(view * glm::vec4(p->transform().position(), 1));
    items_.push_back(Item{depthKey(o.z), 0, seq, nullptr, p});
  }
  // Painter's order: far first; equal depths by sorting order, then scene order.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.depthKey != b.depthKey) return a.depthKey > b.depthKey;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.seq < b.seq;
  });

  // Where each shape lands, worked out once: the cover search and the drawing both need it.
  placed_.resize(items_.size());
  int cover = -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    Placed& p = placed_[i];
    p.visible = false;
    if (!items_[i].shape || items_[i].shape->kind == ShapeKind::Text) continue;
    Place(*items_[i].shape, view, p);
    if (p.visible && Covers(*items_[i].shape, p)) cover = static_cast<int>(i);
  }

  // An opaque shape over the whole view (a sky) hides everything behind it. Of one colour, it becomes
  // the clear colour; as a gradient, only its part on screen is drawn.
  size_t start = 0;
  bool uniform = false; // the whole target holds one colour, `flat`
  SDL_Color flat{0, 0, 0, 255};
  auto fill = [&](SDL_Color c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    if (first) SDL_RenderClear(r_);
    else SDL_RenderFillRect(r_, nullptr);
    uniform = true;
    flat = SDL_Color{c.r, c.g, c.b, 255};
  };
  SDL_Color coverTop{}, coverBottom{};
  if (cover >= 0) CoverColours(*items_[cover].shape, placed_[cover], coverTop, coverBottom);
  const bool flatCover = cover >= 0 && coverTop.r == coverBottom.r && coverTop.g == coverBottom.g &&
                         coverTop.b == coverBottom.b;
  if (flatCover) {
    fill(coverTop);
    start = static_cast<size_t>(cover) + 1;
  } else {
    if (cam.clearBackground) fill(ToSdl(Color(glm::vec3(cam.backgroundColor), 1)));
    if (cover >= 0) {
      start = static_cast<size_t>(cover) + 1;
      uniform = false;
      if (software_ && !surface_) {
        DrawShape(*items_[cover].shape, placed_[cover], stats);
      } else {
        ++stats.shapes;
        Mode(false);
        const float W = static_cast<float>(w_), H = static_cast<float>(h_);
        Add(0, 0, coverTop), Add(W, 0, coverTop), Add(W, H, coverBottom);
        Add(0, 0, coverTop), Add(W, H, coverBottom), Add(0, H, coverBottom);
      }
    }
  }

  for (size_t i = start; i < items_.size(); ++i) {
    const Item& it = items_[i];
    if (it.particles) {
      // When profiling, drain the queue around particles so their share is their own.
      if (sync_) Flush(), (*sync_)();
      const Uint64 p0 = SDL_GetPerformanceCounter();
      const int before = stats.particles;
      DrawParticles(*it.particles, view, stats);
      if (stats.particles != before) uniform = false;
      if (sync_) Flush(), (*sync_)();
      stats.particlesMs += Ms(p0, SDL_GetPerformanceCounter());
      continue;
    }
    const ShapeRenderer& s = *it.shape;
    if (s.kind == ShapeKind::Text) {
      DrawWorldText(s, view * s.transform().localToWorldMatrix(), stats);
      uniform = false;
      continue;
    }
    const Placed& p = placed_[i];
    if (!p.visible) continue;
    // Painted in the very colour the whole target already has (far hills lost in fog before a fogged
    // sky), a shape changes no pixel.
    if (uniform && SameColourAs(s, p, flat)) continue;
    DrawShape(s, p, stats);
    uniform = false;
  }
}

void Renderer::Place(const ShapeRenderer& s, const glm::mat4& view, Placed& out) const {
  out.visible = false;
  const glm::mat4 mv = view * s.transform().localToWorldMatrix();
  out.mv = mv;
  const glm::vec4 b = s.localBounds();
  if (s.triangles().empty()) return;
  // Cull on the four corners of the local bounds: the shape is flat, so they enclose it.
  const glm::vec2 corners[4] = {{b.x, b.y}, {b.z, b.y}, {b.z, b.w}, {b.x, b.w}};
  float zmin = 1e30f, zmax = -1e30f;
  glm::vec2 lo(1e30f), hi(-1e30f);
  glm::vec3 vc[4];
  for (int k = 0; k < 4; ++k) {
    vc[k] = glm::vec3(mv * glm::vec4(corners[k], 0, 1));
    zmin = std::min(zmin, vc[k].z);
    zmax = std::max(zmax, vc[k].z);
  }
  if (zmax < near_ || zmin > far_) return;
  const bool inFront = zmin >= near_;
  if (inFront) {
    for (const glm::vec3& v : vc) {
      const glm::vec2 q = Project(v);
      lo = glm::min(lo, q);
      hi = glm::max(hi, q);
    }
    if (hi.x < 0 || hi.y < 0 || lo.x > static_cast<float>(w_) || lo.y > static_cast<float>(h_)) return;
  }
  out.visible = true;
  out.inFront = inFront;
  out.zmin = zmin;
  out.zmax = zmax;
  out.clipped = !inFront || lo.x < -kGuard || lo.y < -kGuard || hi.x > static_cast<float>(w_) + kGuard ||
                hi.y > static_cast<float>(h_) + kGuard;
}

bool Renderer::Covers(const ShapeRenderer& s, const Placed& p) const {
  if (s.kind != ShapeKind::RoundedBox || !p.inFront || p.zmax > far_) return false;
  if (s.color.a < 1 || (Gradient(s) && s.colorBottom.a < 1)) return false;
  // Facing the camera square on (no tilt, no turn about the view axis): one depth, straight edges.
  const glm::vec3 c0(p.mv[0]), c1(p.mv[1]), c3(p.mv[3]);
  if (std::abs(c0.y) > 1e-5f || std::abs(c0.z) > 1e-5f || std::abs(c1.x) > 1e-5f || std::abs(c1.z) > 1e-5f) return false;
  const glm::vec2 h = glm::abs(s.size) * 0.5f;
  const float r = std::clamp(s.cornerRadius, 0.0f, std::min(h.x, h.y));
  // The view must lie inside the box's full-width or full-height band, clear of the rounded corners.
  auto contains = [&](float hx, float hy) {
    const float x0 = cx_ + (c3.x - std::abs(c0.x) * hx) / c3.z * focal_, x1 = cx_ + (c3.x + std::abs(c0.x) * hx) / c3.z * focal_;
    const float y0 = cy_ - (c3.y + std::abs(c1.y) * hy) / c3.z * focal_, y1 = cy_ - (c3.y - std::abs(c1.y) * hy) / c3.z * focal_;
    return x0 <= -1 && y0 <= -1 && x1 >= static_cast<float>(w_) + 1 && y1 >= static_cast<float>(h_) + 1;
  };
  return contains(h.x, h.y - r) || contains(h.x - r, h.y);
}

void Renderer::CoverColours(const ShapeRenderer& s, const Placed& p, SDL_Color& top, SDL_Color& bottom) const {
  // The gradient runs over the local bounds; read it where the screen's top and bottom rows cut the box.
  const glm::vec4 b = s.localBounds();
  const glm::vec3 c1(p.mv[1]), c3(p.mv[3]);
  const float z = c3.z, spanY = std::max(b.w - b.y, 1e-6f);
  auto at = [&](float row) {
    const float ly = ((cy_ - row) * z / focal_ - c3.y) / c1.y;
    const float t = Gradient(s) ? std::clamp((b.w - ly) / spanY, 0.0f, 1.0f) : 0.0f;
    const Color c = Gradient(s) ? Color(glm::mix(glm::vec4(s.color), glm::vec4(s.colorBottom), t)) : s.color;
    return Shade(c, z);
  };
  top = at(0);
  bottom = at(static_cast<float>(h_));
}

bool Renderer::SameColourAs(const ShapeRenderer& s, const Placed& p, SDL_Color c) const {
  // Colours are linear in the gradient and in the fog: if the extremes round to `c`, every pixel does.
  const Color bottom = Gradient(s) ? s.colorBottom : s.color;
  for (const Color& col : {s.color, bottom}) {
    for (float z : {std::max(p.zmin, near_), p.zmax}) {
      const SDL_Color k = Shade(col, z);
      if (k.r != c.r || k.g != c.g || k.b != c.b) return false;
    }
  }
  return true;
}

const std::vector<glm::vec2>& Renderer::CircleTriangles(const ShapeRenderer& s, const Placed& p) {
  const std::vector<glm::vec2>& full = s.triangles();
  // As few sides as keep the outline within a fifth of a pixel of the true circle at its size on screen.
  const float radius = std::abs(s.size.x) * 0.5f;
  const float scale = std::max(glm::length(glm::vec3(p.mv[0])), glm::length(glm::vec3(p.mv[1])));
  const float px = radius * scale * focal_ / std::max(p.zmin, near_);
  constexpr float kError = 0.2f;
  const int segments = std::clamp(s.segments, 3, 512);
  int n = segments;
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
  if (!(radius > 0) || full.size() != static_cast<size_t>(4 * (built + 1)) * 3) return full;
  const float scale = std::max(glm::length(glm::vec3(p.mv[0])), glm::length(glm::vec3(p.mv[1])));
  const float px = radius * scale * focal_ / std::max(p.zmin, near_);
  constexpr float kError = 0.2f;
  int n = 2;
  if (px > kError) n = std::max(n, static_cast<int>(std::ceil(0.78539816f / std::acos(1 - kError / px))));
  if (n >= built) return full;
  circle_.clear();
  FanConvex(RoundedBoxOutline(s.size, s.cornerRadius, n), circle_);
  return circle_;
}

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
  const glm::vec3 c0(mv[0]), c1(mv[1]), c3(mv[3]);
  auto colorAt = [&](glm::vec2 p) { return grad ? glm::mix(top, bottom, (b.w - p.y) / spanY) : top; };

  // Long outlines on our own surface: scan the outline row by row instead of its triangles. Only for an
  // upright shape, whose rows each have one depth and one gradient colour.
  const bool upright = std::abs(c0.y) < 1e-5f && std::abs(c0.z) < 1e-5f && std::abs(c1.x) < 1e-5f && std::abs(c1.z) < 1e-5f;
  if (surface_ && !clipped && upright && s.kind == ShapeKind::Polygon && s.points.size() >= 12) {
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
    const bool flat = !grad && !fog_;
    const SDL_Color fixed = ToSdl(top);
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
      if (cull && ((q[0].x < 0 && q[1].x < 0 && q[2].x < 0) || (q[0].x > W && q[1].x > W && q[2].x > W) ||
                   (q[0].y < 0 && q[1].y < 0 && q[2].y < 0) || (q[0].y > H && q[1].y > H && q[2].y > H)))
        continue;
      for (int k = 0; k < 3; ++k) Add(q[k].x, q[k].y, flat ? fixed : Shade(colorAt(tris[i + static_cast<size_t>(k)]), v[k].z));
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

void Renderer::EmitClipped(Vtx a, Vtx b, Vtx c) {
  // A triangle wholly in front and wholly off one side of the screen draws nothing.
  if (a.p.z >= near_ && b.p.z >= near_ && c.p.z >= near_) {
    const glm::vec2 qa = Project(a.p), qb = Project(b.p), qc = Project(c.p);
    const float W = static_cast<float>(w_), H = static_cast<float>(h_);
    if ((qa.x < 0 && qb.x < 0 && qc.x < 0) || (qa.x > W && qb.x > W && qc.x > W) || (qa.y < 0 && qb.y < 0 && qc.y < 0) ||
        (qa.y > H && qb.y > H && qc.y > H))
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
      const float t = (near_ - p.p.z) / (q.p.z - p.p.z);
      out[n++] = Vtx{glm::mix(p.p, q.p, t), glm::mix(p.c, q.c, t)};
    }
  }
  if (n < 3) return;
  for (int i = 0; i < n; ++i) {
    const float depth = out[i].p.z;
    const glm::vec2 s = Project(out[i].p);
    if (fog_) {
      const float f = std::clamp((depth - fogStart_) / std::max(fogEnd_ - fogStart_, 1e-4f), 0.0f, 1.0f);
      out[i].c = glm::vec4(glm::mix(glm::vec3(out[i].c), glm::vec3(fogColor_), f), out[i].c.a);
    }
    out[i].p = glm::vec3(s, depth);
  }
  EmitScreenPolygon(out, n);
}

void Renderer::EmitScreenPolygon(Vtx* v, int n) {
  // Clip to the guard band so that huge coordinates never reach the rasteriser.
  const float lim[4] = {-kGuard, -kGuard, static_cast<float>(w_) + kGuard, static_cast<float>(h_) + kGuard};
  Vtx bufA[16], bufB[16];
  Vtx* src = v;
  int count = n;
  Vtx* dst = bufA;
  for (int edge = 0; edge < 4 && count >= 3; ++edge) {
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
  const float w = h * static_cast<float>(label.width) / static_cast<float>(label.height);
  const glm::vec2 corners[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
  float tw = 1, th = 1;
  if (label.texture == text_.atlas()) tw = th = static_cast<float>(TextCache::atlasSize());
  else tw = static_cast<float>(label.src.w), th = static_cast<float>(label.src.h);
  const float u0 = label.src.x / tw, v0 = label.src.y / th;
  const float u1 = (label.src.x + label.src.w) / tw, v1 = (label.src.y + label.src.h) / th;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 p = glm::vec3(mv * glm::vec4(corners[k], 0, 1));
    if (p.z < near_ || p.z > far_) return;
    const glm::vec2 q = Project(p);
    if (std::abs(q.x) > 1e5f || std::abs(q.y) > 1e5f) return;
    v[k] = SDL_Vertex{{q.x, q.y}, Shade(s.color, p.z), uv[k]};
  }
  Flush();
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, label.texture, v, 4, idx, 6);
  ++stats.drawCalls;
  ++stats.labels;
  stats.triangles += 2;
}

void Renderer::DrawParticles(const ParticleSystem& ps, const glm::mat4& view, RenderStats& stats) {
  const float endSize = ps.endSize;
  for (const ParticleSystem::Particle& p : ps.particles()) {
    const glm::vec3 v = glm::vec3(view * glm::vec4(p.position, 1));
    if (v.z < near_ || v.z > far_) continue;
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size = endSize >= 0 ? glm::mix(p.size, endSize, life) : p.size;
    const float r = size * 0.5f * focal_ / v.z;
    const glm::vec2 c = Project(v);
    if (c.x + r < 0 || c.y + r < 0 || c.x - r > static_cast<float>(w_) || c.y - r > static_cast<float>(h_)) continue;
    Color col = p.color;
    col.a *= std::min(1.0f, (1 - life) * 3); // fade over the last third of its life
    const SDL_Color sc = Shade(col, v.z);
    ++stats.particles;
    Mode(sc.a < 255);
    if (r < 3) {
      Add(c.x - r, c.y - r, sc), Add(c.x + r, c.y - r, sc), Add(c.x + r, c.y + r, sc);
      Add(c.x - r, c.y - r, sc), Add(c.x + r, c.y + r, sc), Add(c.x - r, c.y + r, sc);
      continue;
    }
    // A hexagon reads as round at particle sizes.
    constexpr float kCos[6] = {1, 0.5f, -0.5f, -1, -0.5f, 0.5f};
    constexpr float kSin[6] = {0, 0.8660254f, 0.8660254f, 0, -0.8660254f, -0.8660254f};
    for (int k = 0; k < 6; ++k) {
      const int j = (k + 1) % 6;
      Add(c.x, c.y, sc);
      Add(c.x + kCos[k] * r, c.y + kSin[k] * r, sc);
      Add(c.x + kCos[j] * r, c.y + kSin[j] * r, sc);
    }
  }
}

// ---- interface ----

void Renderer::DrawInterface(Scene& scene, RenderStats& stats) {
  Flush();
  // Labels from the atlas gather in a batch of their own, drawn after the untextured shapes queued with
  // them: sampling a texture for flat colour costs a software rasteriser dearly on every pixel.
  atlasLabels_ = !surface_ && text_.atlas();
  if (atlasLabels_) batchMode_ = SDL_BLENDMODE_BLEND;
  VisitInterface(scene, [&](const UiNode& n) {
    if (n.alpha <= 0) return;
    for (const auto& c : n.object->components()) {
      if (!c->enabled()) continue;
      if (&c->type() == &TypeOf<Image>()) DrawImage(static_cast<const Image&>(*c), n.alpha);
      else if (&c->type() == &TypeOf<Text>()) DrawLabel(static_cast<const Text&>(*c), n.alpha, stats);
    }
  });
  Flush();
  FlushLabels();
  SubmitDeferred();
  atlasLabels_ = false;
}

void Renderer::BeforeShapeOver(float x0, float y0, float x1, float y1) {
  // A shape over a queued label must land after it: draw everything queued so far, in order.
  for (const SDL_FRect& r : labelRects_) {
    if (x0 < r.x + r.w + 1 && r.x - 1 < x1 && y0 < r.y + r.h + 1 && r.y - 1 < y1) {
      Flush();
      FlushLabels();
      return;
    }
  }
}

void Renderer::FlushLabels() {
  if (labels_.empty()) return;
  batchMode_ = SDL_BLENDMODE_BLEND;
  Defer(text_.atlas(), labels_);
  labelRects_.clear();
}

void Renderer::Defer(SDL_Texture* texture, std::vector<SDL_Vertex>& v) {
  // Held back until the interface is done: a queued draw from the atlas would make every later label
  // upload wait for the rasteriser to finish with it.
  deferred_.push_back(Deferred{texture, batchMode_, deferredVerts_.size(), v.size()});
  deferredVerts_.insert(deferredVerts_.end(), v.begin(), v.end());
  v.clear();
}

void Renderer::SubmitDeferred() {
  for (const Deferred& d : deferred_) {
    SDL_SetRenderDrawBlendMode(r_, d.mode);
    SDL_RenderGeometry(r_, d.texture, deferredVerts_.data() + d.first, static_cast<int>(d.count), nullptr, 0);
    if (stats_) {
      stats_->triangles += static_cast<int>(d.count / 3);
      ++stats_->drawCalls;
    }
  }
  deferred_.clear();
  deferredVerts_.clear();
}

void Renderer::DrawImage(const Image& img, float alpha) {
  const auto* rt = img.GetComponent<RectTransform>();
  if (!rt) return;
  const float s = Canvas::scaleFactor();
  const float H = static_cast<float>(Screen::height());
  const glm::vec4 r = rt->rect();
  float x0 = r.x * s, x1 = (r.x + r.z) * s;
  float y0 = H - (r.y + r.w) * s, y1 = H - r.y * s; // window rows: y0 is the top
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  Color col = img.color;
  col.a *= alpha;
  // A button's own image shows its state, as players expect: darker while held, faded when unusable.
  if (const auto* button = img.GetComponent<Button>(); button && button->enabled()) {
    if (!button->IsInteractable()) col *= Color(0.78f, 0.78f, 0.78f, 0.5f);
    else if (button->pressed()) col *= Color(0.78f, 0.78f, 0.78f, 1);
  }
  const float fill = Clamp01(img.fillAmount);
  const float radius = img.cornerRadius * s;
  if (!labels_.empty()) {
    const float pad = std::max(img.outlineWidth * s, 0.0f);
    BeforeShapeOver(x0 - pad, y0 - pad, x1 + pad, y1 + pad);
  }

  auto box = [&](float l, float t, float rr, float bb, std::vector<glm::vec2>& out) {
    const glm::vec2 c{(l + rr) * 0.5f, (t + bb) * 0.5f};
    out = RoundedBoxOutline({rr - l, bb - t}, radius, radius > 0 ? 5 : 1);
    for (glm::vec2& p : out) p += c;
  };

  if (col.a > 0 && fill > 0) {
    const SDL_Color sc = ToSdl(col);
    Mode(sc.a < 255);
    std::vector<glm::vec2>& poly = scratch_;
    poly.clear();
    switch (img.fillMethod) {
      case FillMethod::None: box(x0, y0, x1, y1, poly); break;
      case FillMethod::Horizontal: box(x0, y0, x0 + (x1 - x0) * fill, y1, poly); break;
      case FillMethod::Vertical: box(x0, y1 - (y1 - y0) * fill, x1, y1, poly); break;
      case FillMethod::Radial360: {
        // A pie from twelve o'clock, cut by the rectangle's edges.
        const glm::vec2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        const float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
        const float end = fill * 360.0f;
        std::vector<float> angles;
        for (int k = 0; k <= 64; ++k) angles.push_back(end * static_cast<float>(k) / 64.0f);
        const float corner = glm::degrees(std::atan2(hw, hh));
        for (float a : {corner, 180 - corner, 180 + corner, 360 - corner}) {
          if (a < end) angles.push_back(a);
        }
        std::sort(angles.begin(), angles.end());
        poly.push_back(c);
        for (float a : angles) {
          const float rad = glm::radians(img.fillClockwise ? a : -a);
          const glm::vec2 d{std::sin(rad), -std::cos(rad)};
          float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f,
                             std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
          // Rounded corners: where the ray leaves through a corner, it leaves through the corner's arc.
          const float rr = std::min(radius, std::min(hw, hh));
          const glm::vec2 hit = d * t;
          if (rr > 0 && std::abs(hit.x) > hw - rr && std::abs(hit.y) > hh - rr) {
            const glm::vec2 cc{std::copysign(hw - rr, hit.x), std::copysign(hh - rr, hit.y)};
            const float bq = glm::dot(d, cc);
            const float disc = bq * bq - (glm::dot(cc, cc) - rr * rr);
            if (disc >= 0) t = bq + std::sqrt(disc);
          }
          const glm::vec2 q = c + d * t;
          // Rays that land on a straight edge between two others add no area: keep only the turns.
          if (poly.size() >= 3) {
            const glm::vec2 a = poly[poly.size() - 2], b = poly.back();
            if (std::abs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) < 1e-3f * glm::length(q - a)) poly.pop_back();
          }
          poly.push_back(q);
        }
        break;
      }
    }
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
      Add(poly[0].x, poly[0].y, sc);
      Add(poly[i].x, poly[i].y, sc);
      Add(poly[i + 1].x, poly[i + 1].y, sc);
    }
  }
  if (img.outlineWidth > 0 && img.outlineColor.a > 0) {
    Color oc = img.outlineColor;
    oc.a *= alpha;
    const SDL_Color sc = ToSdl(oc);
    Mode(sc.a < 255);
    std::vector<glm::vec2> ring;
    box(x0, y0, x1, y1, ring);
    ring.push_back(ring[0]);
    ring.push_back(ring[1]);
    std::vector<glm::vec2> tris;
    StrokePolyline(ring, img.outlineWidth * s, tris);
    for (glm::vec2 p : tris) Add(p.x, p.y, sc);
  }
}

void Renderer::DrawLabel(const Text& t, float alpha, RenderStats& stats) {
  if (t.text().empty()) return;
  const auto* rt = t.GetComponent<RectTransform>();
  if (!rt) return;
  Color col = t.color;
  col.a *= alpha;
  if (col.a <= 0) return;
  const float s = Canvas::scaleFactor();
  const float H = static_cast<float>(Screen::height());
  const glm::vec4 r = rt->rect();
  const float x0 = std::min(r.x, r.x + r.z) * s, x1 = std::max(r.x, r.x + r.z) * s;
  const float y0 = H - std::max(r.y, r.y + r.w) * s, y1 = H - std::min(r.y, r.y + r.w) * s;
  const glm::vec3 ls = t.transform().localScale();
  const int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * s * std::abs(ls.y)));
  if (px <= 0) return;
  TextCache::Key key{t.text(), px, t.bold, t.wrap ? std::max(1, static_cast<int>(x1 - x0)) : 0,
                     static_cast<int>(t.alignment), false};
  const TextCache::Label& label = text_.Get(&t, t.lifeToken(), key);
  if (!label.texture) return;
  const float tw = static_cast<float>(label.width), th = static_cast<float>(label.height);
  float x = x0 + (x1 - x0 - tw) * 0.5f;
  if (t.alignment == TextAlign::Left) x = x0;
  else if (t.alignment == TextAlign::Right) x = x1 - tw;
  const float y = y0 + (y1 - y0 - th) * 0.5f;
  const SDL_Color c = ToSdl(col);
  if (atlasLabels_ && label.texture == text_.atlas()) {
    // In the atlas: two more triangles in the labels' batch, tinted by their vertex colour.
    const float A = static_cast<float>(TextCache::atlasSize());
    const SDL_Rect& r = label.src;
    const float u0 = r.x / A, v0 = r.y / A, u1 = (r.x + r.w) / A, v1 = (r.y + r.h) / A;
    const float px0 = std::round(x), py0 = std::round(y), px1 = px0 + tw, py1 = py0 + th;
    const SDL_Vertex q[6] = {{{px0, py0}, c, {u0, v0}}, {{px1, py0}, c, {u1, v0}}, {{px1, py1}, c, {u1, v1}},
                             {{px0, py0}, c, {u0, v0}}, {{px1, py1}, c, {u1, v1}}, {{px0, py1}, c, {u0, v1}}};
    labels_.insert(labels_.end(), q, q + 6);
    labelRects_.push_back(SDL_FRect{px0, py0, tw, th});
    ++stats.labels;
    return;
  }
  Flush();
  FlushLabels();
  SubmitDeferred();
  SDL_SetTextureColorMod(label.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(label.texture, c.a);
  const SDL_FRect dst{std::round(x), std::round(y), tw, th};
  SDL_RenderCopyF(r_, label.texture, &label.src, &dst);
  ++stats.drawCalls;
  ++stats.labels;
}

} // namespace rl
