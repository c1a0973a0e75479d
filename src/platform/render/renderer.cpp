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

// A given surface rules out the OpenGL path, so such a renderer carries out its operations at
// once.
Renderer::Renderer(SDL_Renderer* renderer, TextCache& text, SDL_Surface* surface)
    : r_(renderer), text_(text), surface_(surface) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  batch_.reserve(1 << 16);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && std::string(info.name) == "software";
  if (!surface_) gl_ = GlBatch::For(r_);
  // records() looks at gl_, so this has to follow the line that sets it.
  text_.SetHold(records());
}

Renderer::~Renderer() = default;

void Renderer::DrawTriangles(const SDL_Vertex* v, int count, SDL_BlendMode mode) {
  if (surface_) {
    SDL_RenderFlush(r_); // clears and labels queued before these triangles land first
    RasterTriangles(surface_, v, count, mode != SDL_BLENDMODE_NONE);
  } else {
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_RenderGeometry(r_, nullptr, v, count, nullptr, 0);
  }
}

// Clips the triangle to the window and sums the rest as a fan around its first corner. Each of the
// four sides adds at most one corner to a convex shape, so seven is the most and nine entries
// suffice. A triangle wholly outside ends with no corners and area 0.
double Renderer::OnScreenArea(const SDL_Vertex* v) const {
  const float W = static_cast<float>(w_), H = static_cast<float>(h_);
  glm::vec2 poly[9] = {
      {v[0].position.x, v[0].position.y}, {v[1].position.x, v[1].position.y}, {v[2].position.x, v[2].position.y}};
  int n = 3;
  const glm::vec2 lo = glm::min(poly[0], glm::min(poly[1], poly[2])),
                  hi = glm::max(poly[0], glm::max(poly[1], poly[2]));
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
        // The edge crosses the side, so exactly one distance is negative and the divisor cannot be
        // zero. For the left side, x from -2 to 6 gives -2 / -8 = 0.25, which lands on x = 0.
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
  // Either winding counts: corners (0,0), (10,0), (0,10) sum to 100, an area of 50.
  return std::abs(twice) / 2;
}

void Renderer::Mode(bool translucent) {
  // The interface blends throughout: its opaque pieces are small, and each switch splits a draw call.
  const SDL_BlendMode want = (translucent || atlasLabels_) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (want == batchMode_) return;
  // Must come before the mode changes, since Flush sends the waiting triangles with batchMode_.
  Flush();
  batchMode_ = want;
}

void Renderer::Add(float x, float y, SDL_Color c) { batch_.push_back(SDL_Vertex{{x, y}, c, {0, 0}}); }

// Sends the waiting triangles as one draw call and empties the batch. While the interface is drawn
// with the atlas they go to Defer instead, and are counted in the stats when sent from there.
void Renderer::Flush() {
  if (batch_.empty()) return;
  if (atlasLabels_) {
    Defer(nullptr, batch_);
    return;
  }
  Op op;
  op.mode = batchMode_;
  Emit(op, batch_.data(), batch_.size());
  if (stats_) {
    for (size_t i = 0; countPainted_ && i + 2 < batch_.size(); i += 3) stats_->painted += OnScreenArea(&batch_[i]);
    stats_->triangles += static_cast<int>(batch_.size() / 3);
    ++stats_->drawCalls;
  }
  batch_.clear();
}

SDL_Color Renderer::Shade(const Color& c, float depth) const {
  if (!fog_) return ToSdl(c);
  // Fog runs linearly from start to end: with 10 and 30, a depth of 20 is mixed half and half. The
  // small minimum avoids dividing by zero when both are equal. Alpha is left unchanged.
  const float f = std::clamp((depth - fogStart_) / std::max(fogEnd_ - fogStart_, 1e-4f), 0.0f, 1.0f);
  return ToSdl(Color(glm::mix(glm::vec3(c), glm::vec3(fogColor_), f), c.a));
}

// Resets the stats, draws the cameras and then the interface, and submits unless held. Only Submit
// empties the recording, so a held frame must be submitted before the next Draw or the two run
// together.
void Renderer::Draw(Scene& scene, RenderStats& stats, const std::function<void()>& sync, bool countPainted, bool hold) {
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
    // Lower depth is drawn first and so ends up underneath; creation order settles ties, as the
    // registry's own order can change.
    return a->depth != b->depth ? a->depth < b->depth : a->creationOrder() < b->creationOrder();
  });
  // Without a camera the window is still cleared, to the operation's default black, before the
  // interface goes on.
  if (cams.empty()) Emit(Op{.kind = Op::Kind::Clear});
  for (size_t i = 0; i < cams.size(); ++i) {
    DrawCamera(scene, *cams[i], i == 0, stats);
    Flush();
  }
  // Waiting here keeps the world's drawing time out of the interface's measurement.
  if (sync) SyncNow();
  const Uint64 t1 = SDL_GetPerformanceCounter();
  DrawInterface(scene, stats);
  Flush();
  if (sync) SyncNow();
  const Uint64 t2 = SDL_GetPerformanceCounter();
  text_.EndFrame();
  if (!hold) Submit();
  stats.worldMs = Ms(t0, t1) - stats.particlesMs;
  stats.interfaceMs = Ms(t1, t2);
  stats.totalMs = Ms(t0, t2);
  stats.textsRasterized = text_.rasterized();
  // Both pointers refer to the caller's objects and must not outlive this call.
  stats_ = nullptr;
  sync_ = nullptr;
}

// Takes over the vertices of `v` and leaves it empty, ready for the next batch.
void Renderer::Defer(SDL_Texture* texture, std::vector<SDL_Vertex>& v, bool filtered) {
  // Held back until the interface is done: a queued draw from the atlas would make every later label
  // upload wait for the rasteriser to finish with it. A recording renderer holds the uploads itself,
  // so there the batch is recorded at once.
  if (v.empty()) return;
  if (records()) {
    SendDeferred(Deferred{texture, batchMode_, filtered, 0, v.size()}, v.data());
  } else {
    deferred_.push_back(Deferred{texture, batchMode_, filtered, deferredVerts_.size(), v.size()});
    deferredVerts_.insert(deferredVerts_.end(), v.begin(), v.end());
  }
  v.clear();
}

void Renderer::SendDeferred(const Deferred& d, const SDL_Vertex* v) {
  Op op;
  op.kind = d.texture ? Op::Kind::Geometry : Op::Kind::Triangles;
  op.texture = d.texture;
  op.mode = d.mode;
  op.filtered = d.filtered;
  Emit(op, v, d.count);
  if (stats_) {
    for (size_t i = 0; countPainted_ && i + 2 < d.count; i += 3) stats_->painted += OnScreenArea(v + i);
    stats_->triangles += static_cast<int>(d.count / 3);
    ++stats_->drawCalls;
  }
}

// Sends batches in the order they were deferred. Their offsets point into the shared vertex array,
// so it is cleared only afterwards.
void Renderer::SubmitDeferred() {
  for (const Deferred& d : deferred_) SendDeferred(d, deferredVerts_.data() + d.first);
  deferred_.clear();
  deferredVerts_.clear();
}

// Carries the operation out at once or copies its vertices into the recording, so the caller may
// reuse its array. Two triangles forming a quad of one colour arrive as 6 vertices and are kept as
// 4 corners and 6 indices.
void Renderer::Emit(Op op, const SDL_Vertex* v, size_t count) {
  op.count = count;
  if (!records()) {
    Execute(op, v);
    return;
  }
  if (op.kind == Op::Kind::Triangles) {
    op.first = opCorners_.size();
    op.indexFirst = opIndices_.size();
    gl_->Index(v, static_cast<int>(count), opCorners_, opIndices_);
    // From here `count` means distinct corners. The indices are relative to op.first, which is why
    // Execute passes the corner array from that offset.
    op.count = opCorners_.size() - op.first;
    op.indexCount = opIndices_.size() - op.indexFirst;
  } else {
    op.first = opVerts_.size();
    opVerts_.insert(opVerts_.end(), v, v + count);
  }
  // Uses the vertex count passed in, not op.count, which may now be the smaller number of corners.
  opTriangles_ += count / 3;
  ops_.push_back(op);
}

void Renderer::Execute(const Op& op, const SDL_Vertex* v) {
  switch (op.kind) {
    case Op::Kind::Clear:
    case Op::Kind::Fill:
      SDL_SetRenderDrawColor(r_, op.color.r, op.color.g, op.color.b, 255);
      if (op.kind == Op::Kind::Clear)
        SDL_RenderClear(r_);
      else
        SDL_RenderFillRect(r_, nullptr);
      break;
    case Op::Kind::Triangles:
      // Recorded triangles are read from the corner and index arrays; `v` is null for them.
      if (records())
        gl_->Draw(opCorners_.data() + op.first, op.count, opIndices_.data() + op.indexFirst, op.indexCount,
                  op.mode != SDL_BLENDMODE_NONE);
      else
        DrawTriangles(v, static_cast<int>(op.count), op.mode);
      break;
    case Op::Kind::Geometry:
      if (op.texture == text_.atlas() && op.filtered != atlasFiltered_) {
        SDL_RenderFlush(r_); // the draws queued so far keep the mode they were queued with
        SDL_SetTextureScaleMode(op.texture, op.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        atlasFiltered_ = op.filtered;
      }
      SDL_SetRenderDrawBlendMode(r_, op.mode);
      SDL_RenderGeometry(r_, op.texture, v, static_cast<int>(op.count), nullptr, 0);
      break;
    case Op::Kind::Copy:
      // Colour and alpha belong to the texture and persist between copies, so they are set each
      // time.
      SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.texture, op.color.a);
      SDL_RenderCopyF(r_, op.texture, &op.src, &op.dst);
      break;
  }
}

// Replays the recording in order and empties it. Without recording the operation list is empty,
// and only the uploads and the texture upkeep at the end have an effect.
void Renderer::Submit() {
  text_.ApplyUploads();
  // Mesa's software rasteriser starts on queued work only when it is flushed, and it draws one flushed
  // part while the next is being set up: so the frame goes in two parts.
  size_t sent = 0;
  bool started = false;
  for (const Op& op : ops_) {
    Execute(op, op.kind == Op::Kind::Triangles ? nullptr : opVerts_.data() + op.first);
    sent += (op.kind == Op::Kind::Triangles ? op.indexCount : op.count) / 3;
    // Splits at the first operation that reaches half, if triangles remain: with batches of 30, 30
    // and 40, it starts after 60 of 100. A single batch is never split.
    if (!started && sent * 2 >= opTriangles_ && sent < opTriangles_) {
      StartRasterising();
      started = true;
    }
  }
  opTriangles_ = 0;
  ops_.clear();
  opVerts_.clear();
  opCorners_.clear();
  opIndices_.clear();
  // Between frames the atlas is filtered, as world text needs it.
  if (text_.atlas() && !atlasFiltered_) {
    // Draws still queued must go out before the scale mode changes under them.
    SDL_RenderFlush(r_);
    SDL_SetTextureScaleMode(text_.atlas(), SDL_ScaleModeLinear);
    atlasFiltered_ = true;
  }
  text_.ReleaseRetired();
}

void Renderer::StartRasterising() {
  // SDL's own queue has to reach OpenGL first, or the flush after it would not include those
  // draws.
  SDL_RenderFlush(r_);
  if (gl_) gl_->Start();
}

// Needs sync_ to be set, so Draw calls it only when given a sync. The wait comes last, once the
// batch and the recording have both been sent.
void Renderer::SyncNow() {
  Flush();
  Submit();
  (*sync_)();
}

} // namespace rl
