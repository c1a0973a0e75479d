/*
 * Puts together the ghost that drives beside the player: body, wheels and driver are drawn as
 * shapes under one model object, then all of them are faded together. The ghost component on the
 * root is handed the model, the wheel transforms and the HUD label, which it needs to move and
 * show them. Both model and label start hidden.
 */
#include "content/replay/ghost_build.h"

#include <algorithm>

#include "content/data/loader.h"
#include "content/kit/ui_kit.h"
#include "content/vehicles/vehicle_art.h"
#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/ghost.h"

namespace race_build {
namespace {

constexpr float kGhostAlpha = 0.42f;
constexpr float kDriverScale = 0.85f;

rl::GameObject& Child(rl::Scene& s, rl::Transform& parent, const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

} // namespace

void BuildGhost(rl::Scene& s, const RaceBuild& b) {
  const auto& vehicles = PlayerVehicleDefs();
  // The empty check must come before the clamp, whose upper bound would otherwise be -1, below its
  // lower bound.
  if (vehicles.empty() || b.tutorial()) return;
  // A saved choice outside the list is pulled to its nearest end: with 3 vehicles, 7 becomes 2 and
  // -1 becomes 0.
  const int chosen = std::clamp(prefs::GetInt(prefs::keys::Varsayilan), 0, static_cast<int>(vehicles.size()) - 1);
  const VehicleDef& def = vehicles[static_cast<size_t>(chosen)];

  rl::GameObject& root = s.CreateObject("Ghost");
  auto& g = root.AddComponent<ghost>();
  g.wheelRadius = def.wheelRadius;
  // The model is a child of its own so that it can be switched off while the root, which carries
  // the component, stays active.
  rl::GameObject& model = Child(s, root.transform(), "GhostModel");
  g.model = &model;
  const BodyLayout layout = DrawVehicleBody(s, Child(s, model.transform(), "MainMesh").transform(), def);
  const float hw = def.wheelBase / 2;
  const struct {
    float x, r;
    bool far;
  } wheels[4] = {{-hw, def.wheelRadius, true},
                 {hw, def.frontRadius(), true},
                 {-hw, def.wheelRadius, false},
                 {hw, def.frontRadius(), false}};
  for (const auto& w : wheels) {
    // Height is measured from the centre of a wheel of wheelRadius, so that unequal wheels stand
    // on the same ground. With radii 0.5 and 0.4 the smaller one sits at -0.1, and both reach down
    // to -0.5.
    rl::GameObject& wheel = Child(s, model.transform(), "wheel", {w.x, w.r - def.wheelRadius, w.far ? 0.45f : -0.45f});
    DrawWheel(s, wheel.transform(), w.r, def, w.far);
    g.wheels.push_back(&wheel.transform());
  }
  const auto& characters = CharacterDefs();
  if (!characters.empty()) {
    rl::GameObject& seat = Child(s, model.transform(), "surucu", {layout.seat.x, layout.seat.y, 0});
    DrawDriver(s, seat.transform(), characters.front().name, characters.front(), false)
        .transform()
        .SetLocalScale(glm::vec3(kDriverScale));
  }
  // This has to run after body, wheels and driver exist, or the late ones would stay opaque.
  // Multiplying keeps the differences between shapes: an alpha of 0.5 becomes 0.21. A negative x
  // in colorBottom leaves that colour alone.
  for (rl::ShapeRenderer* r : model.GetComponentsInChildren<rl::ShapeRenderer>(true)) {
    r->color.a *= kGhostAlpha;
    if (r->colorBottom.x >= 0) r->colorBottom.a *= kGhostAlpha;
  }
  model.SetActive(false); // until the ghost has a track

  rl::GameObject* canvas = s.Find(names::Canvas);
  // Without a canvas the ghost is still built, but its canvas and label pointers are not set here.
  if (!canvas) return;
  g.Canvass = canvas;
  // Just under the best distance it races against, following that box wherever the window's shape puts it.
  if (rl::Transform* best = canvas->transform().Find("HUD/RecordBox")) {
    g.gapText = &kit::Label(s, best, "GhostGap", "GHOST +0 M", 20, {0.5f, 0}, {0, -16}, {320, 26},
                            rl::TextAlign::Center, {0.75f, 0.9f, 1.0f, 0.9f});
  } else {
    g.gapText = &kit::Label(s, &canvas->transform(), "GhostGap", "GHOST +0 M", 20, {0.5f, 1}, {0, -182}, {320, 26},
                            rl::TextAlign::Center, {0.75f, 0.9f, 1.0f, 0.9f});
  }
  g.gapText->gameObject().SetActive(false);
}

} // namespace race_build
