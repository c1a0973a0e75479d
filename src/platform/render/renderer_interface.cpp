// The interface: images and labels in canvas order, labels from the atlas gathered in one batch.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/mathf.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer_common.h"
#include "platform/render/text_cache.h"
#include "platform/render/triangulate.h"
#include "platform/ui.h"
#include "platform/ui_shape.h"

namespace rl {
using namespace paint;

namespace {

bool UnderCanvas(const GameObject& o) {
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

bool HiddenCanvas(const GameObject& o) {
  for (const Canvas* c : o.GetComponents<Canvas>()) {
    if (!c->enabled()) return true;
  }
  return false;
}

} // namespace

void Renderer::DrawInterface(Scene& scene, RenderStats& stats) {
  Flush();
  // Labels from the atlas gather in a batch of their own, drawn after the untextured shapes queued with
  // them: sampling a texture for flat colour costs a software rasteriser dearly on every pixel.
  atlasLabels_ = !surface_ && text_.atlas();
  if (atlasLabels_) batchMode_ = SDL_BLENDMODE_BLEND;
  // The same order as VisitInterface, from the scene's list of canvases instead of a search.
  std::vector<Canvas*>& tops = canvases_;
  tops.clear();
  for (Canvas* c : RenderRegistry::Of(scene).canvases()) {
    if (!c->gameObject().destroyPending() && !UnderCanvas(c->gameObject())) tops.push_back(c);
  }
  std::sort(tops.begin(), tops.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->creationOrder() < b->creationOrder();
  });
  const GameObject* last = nullptr;
  for (const Canvas* c : tops) {
    if (&c->gameObject() == last) continue; // two Canvas components on one object
    last = &c->gameObject();
    DrawInterfaceTree(c->gameObject(), 1, stats);
  }
  Flush();
  FlushLabels();
  SubmitDeferred();
  atlasLabels_ = false;
}

void Renderer::DrawInterfaceTree(const GameObject& o, float alpha, RenderStats& stats) {
  if (!o.activeInHierarchy() || HiddenCanvas(o)) return;
  for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (g->enabled()) alpha *= g->alpha;
  }
  if (alpha == 0) return; // nothing below shows
  if (alpha > 0) {
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (&c->type() == &TypeOf<Image>())
        DrawImage(static_cast<const Image&>(*c), alpha);
      else if (&c->type() == &TypeOf<Text>())
        DrawLabel(static_cast<const Text&>(*c), alpha, stats);
      else if (&c->type() == &TypeOf<UiShape>())
        DrawUiShape(static_cast<const UiShape&>(*c), alpha);
    }
  }
  for (const Transform* child : o.transform().children()) DrawInterfaceTree(child->gameObject(), alpha, stats);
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
  if (labels_.empty() && scaledLabels_.empty()) return;
  batchMode_ = SDL_BLENDMODE_BLEND;
  // Labels at their own size land on whole pixels, texel for pixel: unfiltered, they look the same.
  Defer(text_.atlas(), labels_, false);
  Defer(text_.atlas(), scaledLabels_, true);
  labelRects_.clear();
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
    if (!button->IsInteractable())
      col *= Color(0.78f, 0.78f, 0.78f, 0.5f);
    else if (button->pressed())
      col *= Color(0.78f, 0.78f, 0.78f, 1);
  }
  const float fill = Clamp01(img.fillAmount);
  const float radius = img.cornerRadius * s;
  if (!labelRects_.empty()) {
    const float pad = std::max(img.outlineWidth * s, 0.0f);
    BeforeShapeOver(x0 - pad, y0 - pad, x1 + pad, y1 + pad);
  }

  auto stepsFor = [&](float w, float h) {
    return std::min(5, CornerStepsFor(std::min(radius, std::min(w, h) * 0.5f)));
  };
  auto box = [&](float l, float t, float rr, float bb, std::vector<glm::vec2>& out) {
    const glm::vec2 c{(l + rr) * 0.5f, (t + bb) * 0.5f};
    const int steps = stepsFor(rr - l, bb - t);
    out = RoundedBoxOutline({rr - l, bb - t}, steps > 0 ? radius : 0, std::max(steps, 1));
    for (glm::vec2& p : out) p += c;
  };
  // A filled box as triangles (see RoundedBoxFill), the same outline as `box`.
  auto filled = [&](float l, float t, float rr, float bb, SDL_Color sc) {
    const glm::vec2 c{(l + rr) * 0.5f, (t + bb) * 0.5f};
    const int steps = stepsFor(rr - l, bb - t);
    std::vector<glm::vec2>& tris = scratch_;
    tris.clear();
    RoundedBoxFill({rr - l, bb - t}, steps > 0 ? radius : 0, std::max(steps, 1), tris);
    for (glm::vec2 p : tris) Add(p.x + c.x, p.y + c.y, sc);
  };

  if (col.a > 0 && fill > 0) {
    const SDL_Color sc = ToSdl(col);
    Mode(sc.a < 255);
    std::vector<glm::vec2>& poly = scratch_;
    poly.clear();
    // Filled all the way, a pie or a bar is the whole box: the box's own outline has far fewer corners
    // than a pie of 64 rays.
    switch (fill >= 1 ? FillMethod::None : img.fillMethod) {
      case FillMethod::None:
        filled(x0, y0, x1, y1, sc);
        break;
      case FillMethod::Horizontal:
        filled(x0, y0, x0 + (x1 - x0) * fill, y1, sc);
        break;
      case FillMethod::Vertical:
        filled(x0, y1 - (y1 - y0) * fill, x1, y1, sc);
        break;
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
            if (std::abs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) < 1e-3f * glm::length(q - a))
              poly.pop_back();
          }
          poly.push_back(q);
        }
        break;
      }
    }
    if (img.fillMethod == FillMethod::Radial360 && fill < 1) {
      for (size_t i = 1; i + 1 < poly.size(); ++i) {
        Add(poly[0].x, poly[0].y, sc);
        Add(poly[i].x, poly[i].y, sc);
        Add(poly[i + 1].x, poly[i + 1].y, sc);
      }
    }
  }
  if (img.outlineWidth > 0 && img.outlineColor.a > 0) {
    Color oc = img.outlineColor;
    oc.a *= alpha;
    const SDL_Color sc = ToSdl(oc);
    Mode(sc.a < 255);
    std::vector<glm::vec2> ring;
    box(x0, y0, x1, y1, ring);
    std::vector<glm::vec2> tris;
    StrokeRing(ring, img.outlineWidth * s, tris);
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
  // A label grows and shrinks with its parents, as its rectangle does (a badge tweened in carries its lines).
  // While that scale changes, the text made at the last steady one is drawn scaled: making it again at
  // every size of a tween costs a rasterisation a frame and fills the atlas with labels used once.
  const float scale = std::abs(rt->lossyScale().y);
  if (std::abs(scale - t.drawnScale_) < 1e-4f) t.madeScale_ = scale;
  t.drawnScale_ = scale;
  const float made = t.madeScale_ > 0 ? t.madeScale_ : 1;
  if (std::lround(static_cast<float>(t.fontSize) * s * scale) <= 0) return;
  int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * s * made));
  if (px <= 0) return;
  const float toMade = made / std::max(scale, 1e-6f); // window pixels to the made text's pixels
  const int width = static_cast<int>((x1 - x0) * toMade);
  if (t.fitWidth && !t.wrap) px = text_.FittingSize(t.text(), px, t.bold, width);
  TextCache::Key key{t.text(), px, t.bold, t.wrap ? std::max(1, width) : 0, static_cast<int>(t.alignment), false};
  const TextCache::Label& label = text_.Get(&t, t.lifeToken(), key);
  if (!label.texture) return;
  const float tw = static_cast<float>(label.width) / toMade, th = static_cast<float>(label.height) / toMade;
  float x = x0 + (x1 - x0 - tw) * 0.5f;
  if (t.alignment == TextAlign::Left)
    x = x0;
  else if (t.alignment == TextAlign::Right)
    x = x1 - tw;
  const float y = y0 + (y1 - y0 - th) * 0.5f;
  t.drawn_ = {x / s, (H - y - th) / s, tw / s, th / s};
  const SDL_Color c = ToSdl(col);
  Color shadowColour = t.shadow;
  shadowColour.a *= col.a;
  const bool shadow = shadowColour.a > 0;
  const SDL_Color sc = ToSdl(shadowColour);
  const float drop = std::max(1.0f, std::round(2 * s));
  if (atlasLabels_ && label.texture == text_.atlas()) {
    // In the atlas: two more triangles in the labels' batch, tinted by their vertex colour.
    const float A = static_cast<float>(TextCache::atlasSize());
    const SDL_Rect& r = label.src;
    const float u0 = r.x / A, v0 = r.y / A, u1 = (r.x + r.w) / A, v1 = (r.y + r.h) / A;
    const float px0 = std::round(x), py0 = std::round(y);
    std::vector<SDL_Vertex>& queue = toMade == 1 ? labels_ : scaledLabels_;
    auto quad = [&](float qx, float qy, SDL_Color qc) {
      const float qx1 = qx + tw, qy1 = qy + th;
      const SDL_Vertex q[6] = {{{qx, qy}, qc, {u0, v0}}, {{qx1, qy}, qc, {u1, v0}},  {{qx1, qy1}, qc, {u1, v1}},
                               {{qx, qy}, qc, {u0, v0}}, {{qx1, qy1}, qc, {u1, v1}}, {{qx, qy1}, qc, {u0, v1}}};
      queue.insert(queue.end(), q, q + 6);
    };
    if (shadow) quad(px0 + drop, py0 + drop, sc);
    quad(px0, py0, c);
    labelRects_.push_back(SDL_FRect{px0, py0, tw + (shadow ? drop : 0), th + (shadow ? drop : 0)});
    ++stats.labels;
    return;
  }
  Flush();
  FlushLabels();
  SubmitDeferred();
  auto copy = [&](float dx, SDL_Color qc) {
    Op op{.kind = Op::Kind::Copy, .color = qc, .texture = label.texture, .src = label.src};
    op.dst = SDL_FRect{std::round(x) + dx, std::round(y) + dx, tw, th};
    Emit(op);
    ++stats.drawCalls;
  };
  if (shadow) copy(drop, sc);
  copy(0, c);
  ++stats.labels;
}

} // namespace rl
