// The renderer's frame: cameras in depth order, then the interface; and the batches they fill.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/render/gl_batch.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer_common.h"
#include "platform/render/renderer_raster.h"
#include "platform/render/text_cache.h"
#include "platform/scene.h"

namespace rl {
using namespace paint;

Renderer::Renderer(SDL_Renderer* renderer, TextCache& text, SDL_Surface* surface)
    : r_(renderer), text_(text), surface_(surface) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  batch_.reserve(1 << 16);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && std::string(info.name) == "software";
  if (!surface_) gl_ = GlBatch::For(r_);
}

Renderer::~Renderer() = default;

void Renderer::DrawTriangles(const SDL_Vertex* v, int count, SDL_BlendMode mode) {
  if (surface_) {
    SDL_RenderFlush(r_); // clears and labels queued before these triangles land first
    RasterTriangles(surface_, v, count, mode != SDL_BLENDMODE_NONE);
  } else if (gl_) {
    gl_->Draw(v, count, mode != SDL_BLENDMODE_NONE);
  } else {
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_RenderGeometry(r_, nullptr, v, count, nullptr, 0);
  }
}

double Renderer::OnScreenArea(const SDL_Vertex* v) const {
  const float W = static_cast<float>(w_), H = static_cast<float>(h_);
  glm::vec2 poly[9] = {{v[0].position.x, v[0].position.y}, {v[1].position.x, v[1].position.y},
                       {v[2].position.x, v[2].position.y}};
  int n = 3;
  const glm::vec2 lo = glm::min(poly[0], glm::min(poly[1], poly[2])), hi = glm::max(poly[0], glm::max(poly[1], poly[2]));
  if (lo.x < 0 || lo.y < 0 || hi.x > W || hi.y > H) {
    // Cut to the window, one side at a time.
    const glm::vec3 sides[4] = {{1, 0, 0}, {-1, 0, W}, {0, 1, 0}, {0, -1, H}}; // inside: a x + b y + c >= 0
    for (const glm::vec3& e : sides) {
      glm::vec2 out[9];
      int m = 0;
      for (int i = 0; i < n; ++i) {
        const glm::vec2 p = poly[i], q = poly[(i + 1) % n];
        const float dp = e.x * p.x + e.y * p.y + e.z, dq = e.x * q.x + e.y * q.y + e.z;
        if (dp >= 0) out[m++] = p;
        if ((dp >= 0) != (dq >= 0)) out[m++] = glm::mix(p, q, dp / (dp - dq));
      }
      n = m;
      std::copy(out, out + m, poly);
    }
  }
  double twice = 0;
  for (int i = 1; i + 1 < n; ++i) {
    const glm::vec2 a = poly[i] - poly[0], b = poly[i + 1] - poly[0];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
  }
  return std::abs(twice) / 2;
}

void Renderer::Mode(bool translucent) {
  // The interface blends throughout: its opaque pieces are small, and each switch splits a draw call.
  const SDL_BlendMode want = (translucent || atlasLabels_) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (want == batchMode_) return;
  Flush();
  batchMode_ = want;
}

void Renderer::Add(float x, float y, SDL_Color c) { batch_.push_back(SDL_Vertex{{x, y}, c, {0, 0}}); }

void Renderer::Flush() {
  if (batch_.empty()) return;
  if (atlasLabels_) {
    Defer(nullptr, batch_);
    return;
  }
  DrawTriangles(batch_.data(), static_cast<int>(batch_.size()), batchMode_);
  if (stats_) {
    for (size_t i = 0; countPainted_ && i + 2 < batch_.size(); i += 3) stats_->painted += OnScreenArea(&batch_[i]);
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

void Renderer::Draw(Scene& scene, RenderStats& stats, const std::function<void()>& sync, bool countPainted) {
  stats = RenderStats{};
  stats_ = &stats;
  countPainted_ = countPainted;
  sync_ = sync ? &sync : nullptr;
  SDL_GetRendererOutputSize(r_, &w_, &h_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  const Uint64 t0 = SDL_GetPerformanceCounter();

  std::vector<Camera*>& cams = cameras_;
  cams.clear();
  for (Camera* c : RenderRegistry::Of(scene).cameras()) {
    if (!c->gameObject().destroyPending()) cams.push_back(c);
  }
  std::sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->creationOrder() < b->creationOrder();
  });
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

void Renderer::Defer(SDL_Texture* texture, std::vector<SDL_Vertex>& v, bool filtered) {
  // Held back until the interface is done: a queued draw from the atlas would make every later label
  // upload wait for the rasteriser to finish with it.
  if (v.empty()) return;
  deferred_.push_back(Deferred{texture, batchMode_, filtered, deferredVerts_.size(), v.size()});
  deferredVerts_.insert(deferredVerts_.end(), v.begin(), v.end());
  v.clear();
}

void Renderer::SubmitDeferred() {
  bool filtered = true; // the atlas's scale mode, as world text needs it
  auto filter = [&](SDL_Texture* t, bool on) {
    if (on == filtered) return;
    SDL_RenderFlush(r_); // the draws queued so far keep the mode they were queued with
    SDL_SetTextureScaleMode(t, on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    filtered = on;
  };
  for (const Deferred& d : deferred_) {
    if (d.texture) {
      if (d.texture == text_.atlas()) filter(d.texture, d.filtered);
      SDL_SetRenderDrawBlendMode(r_, d.mode);
      SDL_RenderGeometry(r_, d.texture, deferredVerts_.data() + d.first, static_cast<int>(d.count), nullptr, 0);
    } else {
      DrawTriangles(deferredVerts_.data() + d.first, static_cast<int>(d.count), d.mode);
    }
    if (stats_) {
      for (size_t i = 0; countPainted_ && i + 2 < d.count; i += 3)
        stats_->painted += OnScreenArea(&deferredVerts_[d.first + i]);
      stats_->triangles += static_cast<int>(d.count / 3);
      ++stats_->drawCalls;
    }
  }
  if (text_.atlas()) filter(text_.atlas(), true);
  deferred_.clear();
  deferredVerts_.clear();
}

} // namespace rl
