/*
 * Lays out and drives the interface: the window size gives a canvas scale, rectangles are resolved
 * against their parents in canvas units, and buttons, sliders and scrollbars turn pointer events
 * into values and callbacks. Layout is worked out afresh on each query by walking up to the
 * canvas, so a changed anchor, scale or window size shows at the next read. Sliders and scrollbars
 * move their handles by writing the handle's anchors, which that same layout then picks up. Number
 * formatting for labels sits at the end.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mathf.h"
#include "platform/render/render_registry.h"
#include "platform/replay/replay_tap.h"
#include "platform/ui_events.h"

namespace rl {

// ---- Screen ----

namespace {
int g_width = 1280;
int g_height = 720;
bool g_safeSet = false;
glm::vec4 g_safe{0, 0, 1280, 720};
} // namespace

int Screen::sleepTimeout = -2;

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

glm::vec4 Screen::safeArea() {
  if (!g_safeSet) return {0, 0, static_cast<float>(g_width), static_cast<float>(g_height)};
  return g_safe;
}

void Screen::SetSize(int width, int height) {
  // At least 1 by 1, so the aspect and scale divisions in Canvas have no zero to divide by.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == g_width && height == g_height) return;
  const replay_tap::Feed heard({InputEvent::Kind::ScreenSize, 0, false,
                                {static_cast<float>(width), static_cast<float>(height)}});
  g_width = width;
  g_height = height;
  // The safe area belonged to the old size, so a caller that has one must set it after SetSize;
  // until then the whole window counts as safe.
  g_safeSet = false;
}

void Screen::SetSafeArea(const glm::vec4& area) {
  // An area with no width or height switches back to the whole window.
  g_safeSet = area.z > 0 && area.w > 0;
  g_safe = area;
}

void Screen::Reset() {
  g_width = 1280;
  g_height = 720;
  g_safeSet = false;
}

// ---- Canvas ----

namespace {

/// The narrowest canvas the active scene allows.
float NarrowestWidth() {
  const Engine* engine = Engine::TryGet();
  const Scene* scene = engine ? engine->activeScene() : nullptr;
  const CanvasScaler* scaler = scene ? scene->findSystem<CanvasScaler>() : nullptr;
  // With no engine, active scene or scaler the reference width comes back, which turns narrowing
  // off. The lower bound of 1 keeps the logarithm in CanvasWidthFor finite.
  return scaler ? std::clamp(scaler->narrowestWidth, 1.0f, kReferenceSize.x) : kReferenceSize.x;
}

/// Canvas width a window of this aspect (width / height) is laid out on when the height does not decide:
/// the reference width down to 4:3, then narrowing with the aspect to `narrowest` at 9:16.
float CanvasWidthFor(float aspect, float narrowest) {
  constexpr float kFullWidthAspect = 4.0f / 3.0f, kNarrowestAspect = 9.0f / 16.0f;
  if (aspect >= kFullWidthAspect || narrowest >= kReferenceSize.x) return kReferenceSize.x;
  // A power law through both ends keeps the width shrinking smoothly, with no jump at either end.
  const float k = std::log(narrowest / kReferenceSize.x) / std::log(kNarrowestAspect / kFullWidthAspect);
  // At 4:3 the base is 1 and gives the full width; at 9:16 the exponent gives exactly `narrowest`,
  // and max holds it there for slimmer windows. With `narrowest` at half the reference, k is about
  // 0.80 and a square window gets about 0.79 of the reference width.
  return std::max(narrowest, kReferenceSize.x * std::pow(aspect / kFullWidthAspect, k));
}

} // namespace

// Window pixels per canvas unit. The smaller of the two fits wins, so the canvas has at least the
// laid-out width and the reference height, and the other direction gets the spare room.
float Canvas::scaleFactor() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return std::min(w / CanvasWidthFor(w / h, NarrowestWidth()), h / kReferenceSize.y);
}

// The half unit absorbs rounding from dividing by the scale, so a full-width canvas is not taken
// for a narrow one.
bool Canvas::narrow() { return canvasSize().x < kReferenceSize.x - 0.5f; }

glm::vec2 Canvas::canvasSize() {
  return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

// Window y runs down and canvas y runs up, so y is flipped before scaling: in a window 720 high at
// scale 2, (100, 20) becomes (50, 350). CanvasToWindow is the exact inverse.
glm::vec2 Canvas::WindowToCanvas(glm::vec2 p) {
  const float s = scaleFactor();
  return {p.x / s, (static_cast<float>(Screen::height()) - p.y) / s};
}

glm::vec2 Canvas::CanvasToWindow(glm::vec2 p) {
  const float s = scaleFactor();
  return {p.x * s, static_cast<float>(Screen::height()) - p.y * s};
}

glm::vec4 Canvas::safeRect() { return Screen::safeArea() / scaleFactor(); }

void Canvas::Bind(Binder<Canvas>& b) { b.field("sortingOrder", &Canvas::sortingOrder); }

void Canvas::OnEnable() { RenderRegistry::Of(scene()).Add(*this); }
void Canvas::OnDisable() {
  // A scene without a registry has nothing to remove from, so the lookup may come back null.
  if (auto* r = scene().findSystem<RenderRegistry>()) r->Remove(*this);
}

void CanvasGroup::Bind(Binder<CanvasGroup>& b) {
  b.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// ---- RectTransform ----

namespace {

struct Resolved {
  glm::vec4 rect;  // canvas pixels, scaled
  glm::vec2 scale; // accumulated local scale, applied to the children's units
  glm::vec2 size;  // unscaled size, what the children's anchors stretch over
};

// Ancestors without a RectTransform are skipped, so their own position and scale play no part in
// the layout.
const RectTransform* ParentRect(const RectTransform& r) {
  for (const Transform* t = r.transform().parent(); t; t = t->parent()) {
    if (auto* p = t->gameObject().GetComponent<RectTransform>()) return p;
  }
  return nullptr;
}

/// The largest factor up to 1 by which a rectangle reaching from `lo` to `hi`, scaled about `at` (all from
/// the parent's corner), stays `margin` inside `room`.
float FitFactor(float at, float lo, float hi, float room, float margin) {
  // Each side reaching out from `at` sets its own limit and the tighter one wins. With at 50, lo
  // -50, hi 150, room 100 and margin 10, both sides give 0.4 and the result spans 10 to 90. If
  // `at` itself lies within the margin of an edge the rectangle reaches towards, the factor is 0.
  float f = 1;
  if (lo < at && at - lo > 0) f = std::min(f, std::max(0.0f, at - margin) / (at - lo));
  if (hi > at && hi - at > 0) f = std::min(f, std::max(0.0f, room - margin - at) / (hi - at));
  return f;
}

/// A rectangle in its parent's units: corner and extent (own scale applied), own scale, unscaled size.
struct Local {
  glm::vec2 corner, extent, scale, size;
};

// The anchors span a part of the parent and sizeDelta is added to that span. In a parent 200 wide,
// anchors 0 and 1 with sizeDelta -20, pivot 0.5 and no offset give a width of 180, a pivot at 100
// and a corner at 10.
Local Place(const RectTransform& r, glm::vec2 parentSize) {
  const RectPlacement pl = r.placement();
  const glm::vec3 ls = r.transform().localScale();
  glm::vec2 sc{ls.x, ls.y};
  const glm::vec2 a0 = pl.anchorMin * parentSize;
  const glm::vec2 a1 = pl.anchorMax * parentSize;
  const glm::vec2 size = (a1 - a0) + pl.sizeDelta;
  const glm::vec3 lp = r.transform().localPosition();
  const glm::vec2 pivotAt = a0 + (a1 - a0) * pl.pivot + pl.anchoredPosition + glm::vec2(lp.x, lp.y);
  // A negative fitMargin turns fitting off. Otherwise one factor serves both axes, which keeps the
  // proportions, and the pivot point stays put while the corner is worked out again from the
  // smaller scale.
  if (r.fitMargin >= 0) {
    const glm::vec2 lo = pivotAt - size * sc * pl.pivot;
    const glm::vec2 hi = lo + size * sc;
    // A negative scale swaps lo and hi, hence the min and max.
    sc *= std::min(FitFactor(pivotAt.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x), parentSize.x, r.fitMargin),
                   FitFactor(pivotAt.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y), parentSize.y, r.fitMargin));
  }
  return {pivotAt - size * sc * pl.pivot, size * sc, sc, size};
}

/// `p` (the resolved `parent`) with its children, taken together, shrunk about its centre until they all lie
/// `parent.contentFitMargin` inside it.
Resolved ShrinkContent(const RectTransform& parent, Resolved p) {
  // Starts inside out so that the first child replaces both bounds; if no child counts, lo stays
  // above hi and the parent is returned unchanged.
  glm::vec2 lo{1e30f}, hi{-1e30f};
  for (const Transform* t : parent.transform().children()) {
    const auto* child = t->gameObject().GetComponent<RectTransform>();
    if (!child || !t->gameObject().activeSelf()) continue; // what shows decides
    const Local l = Place(*child, p.size);
    lo = glm::min(lo, glm::min(l.corner, l.corner + l.extent));
    hi = glm::max(hi, glm::max(l.corner, l.corner + l.extent));
  }
  if (lo.x > hi.x) return p;
  const glm::vec2 mid = p.size * 0.5f;
  const float m = parent.contentFitMargin;
  const float f = std::min(FitFactor(mid.x, lo.x, hi.x, p.size.x, m), FitFactor(mid.y, lo.y, hi.y, p.size.y, m));
  if (f >= 1) return p;
  // Moving the corner by what the centre would lose keeps the centre in place: at size 100, scale
  // 1 and factor 0.8 it moves by 10. p.size stays as it was, so the children's anchors still
  // stretch over the full size and the shrink reaches them through the scale.
  const glm::vec2 shift = mid * p.scale * (1 - f);
  p.rect.x += shift.x;
  p.rect.y += shift.y;
  p.scale *= f;
  return p;
}

Resolved Resolve(const RectTransform& r) {
  const RectTransform* parent = ParentRect(r);
  // The recursion ends at a rect with no parent rect. If that object has a Canvas its own
  // placement is ignored; a Canvas nested under another rect is placed like an ordinary child.
  if (!parent) {
    const glm::vec2 c = Canvas::canvasSize();
    // The canvas itself covers the screen; a loose rect is laid out in it.
    if (r.GetComponent<Canvas>()) return {{0, 0, c.x, c.y}, {1, 1}, c};
  }
  Resolved p = parent ? Resolve(*parent)
                      : Resolved{{0, 0, Canvas::canvasSize().x, Canvas::canvasSize().y}, {1, 1}, Canvas::canvasSize()};
  // Applied while resolving a child, so the parent's own rect() and lossyScale() do not show the
  // shrink.
  if (parent && parent->contentFitMargin >= 0) p = ShrinkContent(*parent, p);
  const Local l = Place(r, p.size);
  const glm::vec2 origin = glm::vec2(p.rect.x, p.rect.y) + l.corner * p.scale;
  const glm::vec2 extent = l.extent * p.scale;
  // The scale multiplies down the tree while the size stays unscaled, because a child's anchors
  // and offsets are in its parent's unscaled units.
  return {{origin.x, origin.y, extent.x, extent.y}, p.scale * l.scale, l.size};
}

glm::vec3 V3(glm::vec2 v) { return {v.x, v.y, 0}; }

} // namespace

glm::vec4 RectTransform::rect() const { return Resolve(*this).rect; }

glm::vec2 RectTransform::lossyScale() const { return Resolve(*this).scale; }

glm::vec4 RectTransform::screenRect() const { return rect() * Canvas::scaleFactor(); }

// Takes canvas pixels. A mirrored rectangle has a negative extent, so its edges are sorted first;
// the edges themselves count as inside.
bool RectTransform::Contains(glm::vec2 p) const {
  const glm::vec4 r = rect();
  const float x0 = std::min(r.x, r.x + r.z), x1 = std::max(r.x, r.x + r.z);
  const float y0 = std::min(r.y, r.y + r.w), y1 = std::max(r.y, r.y + r.w);
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// Equal anchors span nothing, so `size` becomes the actual size. A placement given by SetNarrow is
// left alone and still wins on a narrow canvas.
RectTransform& RectTransform::Set(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotAt;
  return *this;
}

RectTransform& RectTransform::SetNarrow(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt) {
  narrowPlacement = RectPlacement{anchor, anchor, pivotAt, position, size};
  return *this;
}

RectPlacement RectTransform::placement() const {
  // The narrow placement replaces the five values as a whole, so direct writes to anchoredPosition
  // or the anchors have no visible effect while it is in force.
  if (narrowPlacement && Canvas::narrow()) return *narrowPlacement;
  return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
}

void RectTransform::Bind(Binder<RectTransform>& b) {
  using R = RectTransform;
  // The two-component fields are bound as vec3: z reads as 0 and is dropped on writing.
  b.property<glm::vec3>(
       "anchoredPosition", +[](const R& r) { return V3(r.anchoredPosition); },
       +[](R& r, const glm::vec3& v) {
         r.anchoredPosition = {v.x, v.y};
       })
      .property<glm::vec3>(
          "sizeDelta", +[](const R& r) { return V3(r.sizeDelta); },
          +[](R& r, const glm::vec3& v) {
            r.sizeDelta = {v.x, v.y};
          })
      .property<glm::vec3>(
          "anchorMin", +[](const R& r) { return V3(r.anchorMin); },
          +[](R& r, const glm::vec3& v) {
            r.anchorMin = {v.x, v.y};
          })
      .property<glm::vec3>(
          "anchorMax", +[](const R& r) { return V3(r.anchorMax); },
          +[](R& r, const glm::vec3& v) {
            r.anchorMax = {v.x, v.y};
          })
      .property<glm::vec3>(
          "pivot", +[](const R& r) { return V3(r.pivot); },
          +[](R& r, const glm::vec3& v) {
            r.pivot = {v.x, v.y};
          });
}

// ---- Image, Text ----

void Image::Bind(Binder<Image>& b) {
  // Colour and alpha are bound apart, and writing the colour keeps the current alpha, so a fade
  // and a tint can run together.
  b.field("fillAmount", &Image::fillAmount)
      .field("fillClockwise", &Image::fillClockwise)
      .field("cornerRadius", &Image::cornerRadius)
      .field("raycastTarget", &Image::raycastTarget)
      .property<float>(
          "alpha", +[](const Image& i) { return i.color.a; }, +[](Image& i, const float& a) { i.color.a = a; })
      .property<glm::vec3>(
          "color", +[](const Image& i) { return glm::vec3(i.color); },
          +[](Image& i, const glm::vec3& c) { i.color = Color(c, i.color.a); });
}

void Text::SetText(std::string t) {
  // Setting the same text again leaves the version alone, so version_ counts real changes.
  if (t == text_) return;
  text_ = std::move(t);
  ++version_;
}

void Text::Bind(Binder<Text>& b) {
  b.property<std::string>(
       "text", +[](const Text& t) { return t.text(); }, +[](Text& t, const std::string& v) { t.SetText(v); })
      .field("fontSize", &Text::fontSize)
      .field("bold", &Text::bold)
      .field("wrap", &Text::wrap)
      .field("fitWidth", &Text::fitWidth)
      .property<float>(
          "alpha", +[](const Text& t) { return t.color.a; }, +[](Text& t, const float& a) { t.color.a = a; })
      .property<glm::vec3>(
          "color", +[](const Text& t) { return glm::vec3(t.color); },
          +[](Text& t, const glm::vec3& c) { t.color = Color(c, t.color.a); });
}

// ---- Button ----

bool Button::IsInteractable() const {
  if (!isActiveAndEnabled() || !interactable) return false;
  // Starts at the button's own object, so a CanvasGroup there counts too; a disabled group has no
  // say.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (g->enabled() && !g->interactable) return false;
    }
  }
  return true;
}

// Plays a full press. The handler fires on Up, in OnPointerUp, which needs the Down before it to
// set pressed_. A handler may destroy the object, so its life token is checked before each further
// event; the click still counts as made and returns true.
bool Button::Click() {
  if (!IsInteractable()) return false;
  const replay_tap::Feed heard({InputEvent::Kind::Click, 0, false, {}, gameObject().path()});
  GameObject& go = gameObject();
  auto life = go.lifeToken();
  go.DispatchPointer(PointerEvent::Down);
  if (life.expired()) return true;
  go.DispatchPointer(PointerEvent::Up);
  if (life.expired()) return true;
  go.DispatchPointer(PointerEvent::Click);
  return true;
}

void Button::OnPointerDown() { pressed_ = IsInteractable(); }

// Sliding off cancels the press, and coming back does not restore it.
void Button::OnPointerExit() { pressed_ = false; }

void Button::OnPointerUp() {
  // Checked again at release, since the button may have been switched off while held.
  const bool fire = pressed_ && IsInteractable();
  pressed_ = false;
  if (!fire) return;
  // The message may destroy this button, so the token is checked before onClick is touched.
  auto self = lifeToken();
  GameObject* to = target ? target.get() : &gameObject();
  if (!handler.empty()) to->SendMessage(handler, argument);
  if (!self.expired() && onClick) onClick();
}

void Button::Bind(Binder<Button>& b) {
  b.field("interactable", &Button::interactable)
      .field("handler", &Button::handler)
      .field("target", &Button::target)
      .handler("Click", &Button::Click);
}

// ---- Slider, Scrollbar ----

namespace {
// Moves the handle through its anchors along one axis, as fractions of its parent; its offset,
// sizeDelta and other axis stay as they were.
void PlaceHandle(GameObject* handle, float t, float length, bool horizontal) {
  if (!handle) return;
  auto* r = handle->GetComponent<RectTransform>();
  if (!r) return;
  const int axis = horizontal ? 0 : 1;
  r->anchorMin[axis] = t;
  r->anchorMax[axis] = t + length;
}

// Gives the value that puts the handle's centre under the pointer, clamped to 0 to 1. On a track
// of 200 with a handle of 0.2, 160 is usable and a point at 100 gives (100 - 20) / 160 = 0.5. A
// handle that fills the track leaves no room to move and gives 0.
float AlongRect(const RectTransform* r, glm::vec2 p, bool horizontal, float handleFraction) {
  if (!r) return 0;
  const glm::vec4 rc = r->rect();
  const float start = horizontal ? rc.x : rc.y;
  const float len = horizontal ? rc.z : rc.w;
  const float usable = len * (1 - handleFraction);
  if (std::abs(usable) < 1e-4f) return 0;
  const float at = (horizontal ? p.x : p.y) - start - len * handleFraction * 0.5f;
  return Clamp01(at / usable);
}
} // namespace

// Ignores NaN and infinity and accepts the two limits in either order. The callback runs last,
// after the value is stored and the handle placed, and is skipped when the value did not change.
void Slider::SetValue(float v) {
  if (!std::isfinite(v)) return;
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  Place();
  if (changed && onValueChanged) onValueChanged(value_);
}

void Slider::Place() const {
  const float range = maxValue - minValue;
  // A zero range would divide by zero and counts as empty. Reversed limits work because both signs
  // cancel: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  const float t = range == 0 ? 0 : Clamp01((value_ - minValue) / range);
  if (GameObject* f = fillRect.get()) {
    if (auto* img = f->GetComponent<Image>()) {
      // fillAmount needs a fill method to act on, so an image without one becomes a horizontal
      // fill.
      if (img->fillMethod == FillMethod::None) img->fillMethod = FillMethod::Horizontal;
      img->fillAmount = t;
    }
  }
  PlaceHandle(handleRect.get(), t, 0, true);
}

void Slider::DragTo(glm::vec2 p) {
  if (!interactable || !isActiveAndEnabled()) return;
  // The slider's handle counts as a point, so the whole width is usable.
  const float t = AlongRect(GetComponent<RectTransform>(), p, true, 0);
  SetValue(minValue + (maxValue - minValue) * t);
}

// The event carries no position; UiEvents stores the point before it sends Down, so the value
// jumps there at once.
void Slider::OnPointerDown() { DragTo(UiEvents::lastPoint()); }

// Puts the handle in place even if SetValue has not been called yet.
void Slider::Start() { Place(); }

void Slider::Bind(Binder<Slider>& b) {
  b.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("interactable", &Slider::interactable)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .property<float>(
          "value", +[](const Slider& s) { return s.value(); }, +[](Slider& s, const float& v) { s.SetValue(v); });
}

void Scrollbar::SetValue(float v) {
  if (!std::isfinite(v)) return;
  v = Clamp01(v);
  const bool changed = v != value_;
  value_ = v;
  Place();
  if (changed && onValueChanged) onValueChanged(value_);
}

void Scrollbar::Place() const {
  const float len = Clamp01(size);
  // The value covers the track left free by the handle, so 1 ends flush with the far edge: at size
  // 0.25, value 0.5 places it from 0.375 to 0.625.
  PlaceHandle(handleRect.get(), value_ * (1 - len), len, horizontal);
}

void Scrollbar::DragTo(glm::vec2 p) {
  if (!interactable || !isActiveAndEnabled()) return;
  // Uses the same clamped size as Place, so the handle lands where the pointer asked.
  SetValue(AlongRect(GetComponent<RectTransform>(), p, horizontal, Clamp01(size)));
}

void Scrollbar::OnPointerDown() { DragTo(UiEvents::lastPoint()); }

void Scrollbar::Start() { Place(); }

void Scrollbar::Bind(Binder<Scrollbar>& b) {
  b.field("size", &Scrollbar::size)
      .field("horizontal", &Scrollbar::horizontal)
      .field("interactable", &Scrollbar::interactable)
      .field("handleRect", &Scrollbar::handleRect)
      .property<float>(
          "value", +[](const Scrollbar& s) { return s.value(); }, +[](Scrollbar& s, const float& v) { s.SetValue(v); });
}

// ---- number formats ----

namespace {
std::string Special(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}
} // namespace

std::string FormatN0(double v) {
  if (!std::isfinite(v)) return Special(v);
  const double r = std::round(v); // halves away from zero
  char buf[400];
  // Digits are printed without a sign, which is added below for values under zero; -0.4 rounds to
  // negative zero and so prints as 0. The largest double has 309 digits and fits the buffer.
  std::snprintf(buf, sizeof buf, "%.0f", std::abs(r));
  const std::string digits(buf);
  std::string out;
  if (r < 0) out.push_back('-');
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    const size_t left = n - 1 - i;
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 becomes
    // 1,234,567.
    if (left > 0 && left % 3 == 0) out.push_back(',');
  }
  return out;
}

std::string FormatF2(double v) {
  if (!std::isfinite(v)) return Special(v);
  // Rounded here first so that halves go away from zero: 0.125 gives 0.13, where printf alone
  // would typically print 0.12.
  double r = std::round(v * 100.0) / 100.0;
  if (r == 0) r = 0; // no "-0.00"
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.2f", r);
  return buf;
}

} // namespace rl
