/*
 * Drives the small widgets of the race screen: hold buttons, a closable panel, readouts, a
 * fallback camera, a fading banner and a text backing. The distance label, fuel bar and camera
 * share one path: Start looks up the canvas if none was bound, then each frame they fetch the race
 * manager from it and read its current state. They hold no copy of that state and skip the frame
 * when something they need is absent. The pedal sends messages to its target instead.
 */
#include "race/race_widgets.h"

#include <algorithm>

#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici.h"
#include "vehicle/truckk_yeni.h"

namespace {
oyunici* RaceOf(rl::GameObject* canvas) { return canvas ? canvas->GetComponent<oyunici>() : nullptr; }
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

// ---- PedalButton ----

void PedalButton::OnPointerDown() {
  held_ = true;
  if (target) target->SendMessage(downHandler);
}
void PedalButton::OnPointerUp() { Release(); }
void PedalButton::OnPointerExit() { Release(); }
// Drops the hold without sending the up handler, so a later pointer-up or exit sends nothing
// either.
void PedalButton::OnDisable() { held_ = false; }
void PedalButton::Release() {
  // Sliding off and then lifting the finger both end here; only the first sends the up handler,
  // and an exit without a press sends none.
  if (!held_) return;
  held_ = false;
  if (target) target->SendMessage(upHandler);
}
void PedalButton::Bind(rl::Binder<PedalButton>& b) {
  b.field("target", &PedalButton::target)
      .field("downHandler", &PedalButton::downHandler)
      .field("upHandler", &PedalButton::upHandler)
      .property<bool>("held", +[](const PedalButton& p) { return p.held(); }, nullptr)
      .handler("OnPointerDown", &PedalButton::OnPointerDown)
      .handler("OnPointerUp", &PedalButton::OnPointerUp);
}

// ---- PanelCloser ----

void PanelCloser::Close() { gameObject().SetActive(false); }
void PanelCloser::Bind(rl::Binder<PanelCloser>& b) { b.handler("Close", &PanelCloser::Close); }

// ---- AutoDestroy ----

void AutoDestroy::Start() {
  if (EndsWith(gameObject().name(), "(Clone)")) scene().Destroy(gameObject(), lifetime);
}
void AutoDestroy::Bind(rl::Binder<AutoDestroy>& b) { b.field("lifetime", &AutoDestroy::lifetime); }

// ---- DistanceLabel ----

void DistanceLabel::Start() {
  if (!canvas) canvas = scene().Find(names::Canvas);
}
void DistanceLabel::Update() {
  const oyunici* race = RaceOf(canvas);
  auto* label = GetComponent<rl::Text>();
  if (!race || !label) return;
  // Distance counts from the start position and turns negative behind it; the label then stays at
  // 0.
  label->SetText(std::to_string(std::max(0, race->mesafe)) + " M");
}
void DistanceLabel::Bind(rl::Binder<DistanceLabel>& b) { b.field("canvas", &DistanceLabel::canvas); }

// ---- FuelBar ----

void FuelBar::Start() {
  if (!canvas) canvas = scene().Find(names::Canvas);
}
void FuelBar::Update() {
  const oyunici* race = RaceOf(canvas);
  auto* img = GetComponent<rl::Image>();
  const truckk_yeni* v = race ? race->playerVehicle() : nullptr;
  if (!img || !v) return;
  const float f = rl::Clamp01(v->Benzin / 100.0f);
  img->fillAmount = f;
  const rl::Color full{0.30f, 0.85f, 0.35f, 1}, empty{0.95f, 0.22f, 0.16f, 1};
  // Green from 60 fuel up, red from 10 down, blended between: 35 fuel gives (0.35 - 0.1) / 0.5 =
  // 0.5, the halfway colour.
  img->color = empty + (full - empty) * rl::Clamp01((f - 0.1f) / 0.5f);
}
void FuelBar::Bind(rl::Binder<FuelBar>& b) { b.field("canvas", &FuelBar::canvas); }

// ---- ChaseCamera ----

void ChaseCamera::Start() {
  if (!canvas) canvas = scene().Find(names::Canvas);
}
void ChaseCamera::LateUpdate() {
  const oyunici* race = RaceOf(canvas);
  if (!race || !race->Chassis) return;
  const glm::vec3 target = race->Chassis->transform().position() + offset;
  glm::vec3 p = transform().position();
  // Share of the height gap closed this frame: 0.1 at 1/60 s. The clamp stops a frame longer than
  // 1/6 s from overshooting.
  const float t = rl::Clamp01(rl::Time::unscaledDeltaTime() * 6);
  p.x = target.x;
  p.y = rl::Lerp(p.y, target.y, t);
  p.z = target.z;
  transform().SetPosition(p);
}
void ChaseCamera::Bind(rl::Binder<ChaseCamera>& b) {
  b.field("canvas", &ChaseCamera::canvas).field("offset", &ChaseCamera::offset);
}

// ---- BannerFade ----

void BannerFade::OnEnable() {
  shown_ = 0;
  if (auto* g = GetComponent<rl::CanvasGroup>()) g->alpha = 1;
}
void BannerFade::Update() {
  shown_ += rl::Time::unscaledDeltaTime();
  auto* g = GetComponent<rl::CanvasGroup>();
  if (!g || shown_ <= holdSeconds) return;
  // With a hold of 1 and a fade of 0.4, alpha is 0.5 at 1.2 s. The floor keeps a zero fade time
  // from dividing by zero.
  g->alpha = rl::Clamp01(1 - (shown_ - holdSeconds) / std::max(fadeSeconds, 1e-3f));
}
void BannerFade::Bind(rl::Binder<BannerFade>& b) {
  b.field("holdSeconds", &BannerFade::holdSeconds).field("fadeSeconds", &BannerFade::fadeSeconds);
}

// ---- TextPlate ----

void TextPlate::Update() {
  // Toggles the image, not the object, so this Update keeps running and can show the plate again.
  if (auto* img = GetComponent<rl::Image>()) img->SetEnabled(label && !label->text().empty());
}
void TextPlate::Bind(rl::Binder<TextPlate>& b) { b.field("label", &TextPlate::label); }
