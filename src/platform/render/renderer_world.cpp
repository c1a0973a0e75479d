// World drawing: a camera's painter's order, culling, and the sky that hides what lies behind it.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer_common.h"
#include "platform/scene.h"

namespace rl {
using namespace paint;

namespace {

glm::mat4 ViewOf(const Transform& t) {
  // The camera looks along its +z with y up; scale never reaches the view.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

} // namespace

void Renderer::DrawCamera(Scene& scene, const Camera& cam, bool first, RenderStats& stats) {
  const float fov = std::clamp(cam.fieldOfView, 1.0f, 179.0f);
  focal_ = static_cast<float>(h_) * 0.5f / std::tan(glm::radians(fov) * 0.5f);
  cx_ = static_cast<float>(w_) * 0.5f;
  cy_ = static_cast<float>(h_) * 0.5f;
  near_ = std::max(cam.nearClipPlane, 1e-3f);
  far_ = std::max(cam.farClipPlane, near_ + 1e-3f);
  const SceneRenderSettings& settings = RenderSettings::Of(scene);
  fog_ = settings.fog;
  fogStart_ = settings.fogStartDistance;
  fogEnd_ = settings.fogEndDistance;
  fogColor_ = settings.fogColor;
  const glm::mat4 view = ViewOf(cam.transform());

  items_.clear();
  RenderRegistry& registry = RenderRegistry::Of(scene);
  auto depthKey = [](float z) { return static_cast<int64_t>(std::llround(static_cast<double>(z) * 1000.0)); };
  for (const ShapeRenderer* s : registry.shapes()) {
    const GameObject& o = s->gameObject();
    if (o.destroyPending() || !(cam.cullingMask & (1u << o.layer()))) continue;
    const float z = (view * s->worldMatrix()[3]).z;
    items_.push_back(Item{depthKey(z), s->sortingOrder, s->creationOrder(), s, nullptr});
  }
  // At equal depth and order, shapes before particles, each kind in creation order.
  constexpr uint64_t kParticlesAfterShapes = uint64_t{1} << 62;
  for (const ParticleSystem* p : registry.particleSystems()) {
    const GameObject& o = p->gameObject();
    if (o.destroyPending() || p->particles().empty() || !(cam.cullingMask & (1u << o.layer()))) continue;
    const float z = (view * glm::vec4(p->transform().position(), 1)).z;
    items_.push_back(Item{depthKey(z), 0, kParticlesAfterShapes + p->creationOrder(), nullptr, p});
  }
  // Painter's order: far first; equal depths by sorting order, then creation order.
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
    Emit(Op{.kind = first ? Op::Kind::Clear : Op::Kind::Fill, .color = c});
    uniform = true;
    flat = SDL_Color{c.r, c.g, c.b, 255};
  };
  SDL_Color coverTop{}, coverBottom{};
  if (cover >= 0) CoverColours(*items_[cover].shape, placed_[cover], coverTop, coverBottom);
  TrimHeightFields(cover >= 0 ? static_cast<size_t>(cover) + 1 : 0);
  const bool flatCover =
      cover >= 0 && coverTop.r == coverBottom.r && coverTop.g == coverBottom.g && coverTop.b == coverBottom.b;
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
        AddTrimmedCover(coverTop, coverBottom);
      }
    }
  }

  for (size_t i = start; i < items_.size(); ++i) {
    const Item& it = items_[i];
    if (it.particles) {
      // When profiling, drain the queue around particles so their share is their own.
      if (sync_) SyncNow();
      const Uint64 p0 = SDL_GetPerformanceCounter();
      const int before = stats.particles;
      DrawParticles(*it.particles, view, stats);
      if (stats.particles != before) uniform = false;
      if (sync_) SyncNow();
      stats.particlesMs += Ms(p0, SDL_GetPerformanceCounter());
      continue;
    }
    const ShapeRenderer& s = *it.shape;
    if (s.kind == ShapeKind::Text) {
      DrawWorldText(s, view * s.worldMatrix(), stats);
      uniform = false;
      continue;
    }
    const Placed& p = placed_[i];
    if (!p.visible) continue;
    // Painted in the very colour the whole target already has (far hills lost in fog before a fogged
    // sky), a shape changes no pixel.
    if (uniform && SameColourAs(s, p, flat)) continue;
    if (p.trimFirst >= 0)
      DrawTrimmed(p, stats);
    else
      DrawShape(s, p, stats);
    uniform = false;
  }
}

void Renderer::Place(const ShapeRenderer& s, const glm::mat4& view, Placed& out) const {
  out.visible = false;
  const glm::mat4 mv = view * s.worldMatrix();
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
  if (std::abs(c0.y) > 1e-5f || std::abs(c0.z) > 1e-5f || std::abs(c1.x) > 1e-5f || std::abs(c1.z) > 1e-5f)
    return false;
  const glm::vec2 h = glm::abs(s.size) * 0.5f;
  const float r = std::clamp(s.cornerRadius, 0.0f, std::min(h.x, h.y));
  // The view must lie inside the box's full-width or full-height band, clear of the rounded corners.
  auto contains = [&](float hx, float hy) {
    const float x0 = cx_ + (c3.x - std::abs(c0.x) * hx) / c3.z * focal_,
                x1 = cx_ + (c3.x + std::abs(c0.x) * hx) / c3.z * focal_;
    const float y0 = cy_ - (c3.y + std::abs(c1.y) * hy) / c3.z * focal_,
                y1 = cy_ - (c3.y - std::abs(c1.y) * hy) / c3.z * focal_;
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

} // namespace rl
