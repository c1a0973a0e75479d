/*
 * Turns the player vehicle's Benzin into the image's fill and colour each frame; with no race or
 * vehicle the last look stays.
 */
#include "race/widgets/fuel_bar.h"

#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"

void FuelBar::Start() {
  if (!canvas) canvas = scene().Find(names::Canvas);
}
void FuelBar::Update() {
  const oyunici* race = RaceManagerOn(canvas);
  auto* img = GetComponent<rl::Image>();
  const truckk_yeni* v = race ? race->playerVehicle() : nullptr;
  if (!img || !v) return;
  const float f = rl::Clamp01(v->Benzin / 100.0f);
  img->fillAmount = f;
  const rl::Color full{0.30f, 0.85f, 0.35f, 1}, empty{0.95f, 0.22f, 0.16f, 1};
  // Fully red at 0.1 or less, fully green from 0.6 up: Benzin 35 gives (0.35 - 0.1) / 0.5 = 0.5,
  // halfway between.
  img->color = empty + (full - empty) * rl::Clamp01((f - 0.1f) / 0.5f);
}
void FuelBar::Bind(rl::Binder<FuelBar>& b) { b.field("canvas", &FuelBar::canvas); }
