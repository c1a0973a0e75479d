// The garage's world: the eleven vehicles and the seven characters, each on a turntable on its gliding
// platform, drawn with the race's own artwork, and their data entries with the idle sounds.
#include <string>

#include "content/data/loader.h"
#include "content/kit/sound_kit.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_build.h"
#include "content/vehicles/vehicle_art.h"
#include "menu/karakter_ozellik.h"
#include "menu/mainmenu.h"
#include "menu/ozellik.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace menu_build {

namespace {

constexpr float kDriverScale = 1.25f; // as the race draws its drivers

// The position is local to `parent`, so whatever is built under a platform or a model moves along
// with it.
rl::GameObject& Child(rl::Scene& s, rl::Transform& parent, const std::string& name, glm::vec3 at = glm::vec3(0)) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

/// A turntable on `platform` at slot i, with child 0 "Model" carrying the idle motion.
rl::GameObject& Turntable(rl::Scene& s, rl::GameObject& platform, int i, rl::Transform*& model) {
  // Slot i stands at x = 14 * i on the platform, so slot 3 is at 42. `model` is an output: it is
  // pointed at the child below, and callers draw into that child rather than into the table.
  rl::GameObject& table = Child(s, platform.transform(), "Turntable" + std::to_string(i), {kSpacing * i, kStandY, 0});
  rl::GameObject& m = Child(s, table.transform(), "Model");
  kit::AddAnimation(m, "pulse", 2.4f);
  model = &m.transform();
  return table;
}

// The waypoints mirror the slots: slot 2 stands at x = 28 and its waypoint at x = -28, the offset
// that brings that slot back to x = 0 once the platform takes it. Changing the sign or the spacing
// on one side only breaks the pairing.
rl::GameObject& Waypoint(rl::Scene& s, rl::GameObject& holder, int i) {
  return Child(s, holder.transform(), "Point" + std::to_string(i), {-kSpacing * i, 0, 0});
}

void DrawGarageVehicle(rl::Scene& s, rl::Transform& model, const VehicleDef& def) {
  // The body's origin sits at the height of the rear axle. Wheel heights below are therefore given
  // as `r - wheelRadius`, which puts every wheel's centre at its own radius above the model's
  // origin. With a rear radius of 0.4 and a front one of 0.5, the front wheel is 0.1 above the
  // body's origin and 0.5 above the model's.
  rl::GameObject& body = Child(s, model, "Body", {0, def.wheelRadius, 0});
  rl::GameObject& mesh = Child(s, body.transform(), "MainMesh");
  const BodyLayout layout = DrawVehicleBody(s, mesh.transform(), def);
  const float hw = def.wheelBase / 2;
  const struct {
    const char* name;
    float x, r;
    bool far;
  } wheels[4] = {{"wheel_rear_far", -hw, def.wheelRadius, true},
                 {"wheel_front_far", hw, def.frontRadius(), true},
                 {"wheel_rear_near", -hw, def.wheelRadius, false},
                 {"wheel_front_near", hw, def.frontRadius(), false}};
  for (const auto& w : wheels) {
    rl::GameObject& wheel = Child(s, body.transform(), w.name, {w.x, w.r - def.wheelRadius, w.far ? 0.45f : -0.45f});
    DrawWheel(s, wheel.transform(), w.r, def, w.far);
  }
  const auto& characters = CharacterDefs();
  // With no characters defined the vehicle is still complete, only without a driver; `front()`
  // below needs at least one entry.
  if (characters.empty()) return;
  rl::GameObject& seat = Child(s, body.transform(), "surucu", {layout.seat.x, layout.seat.y, 0});
  // The first character drives every vehicle on display, whichever vehicle is being built. The
  // seat position comes from the layout that `DrawVehicleBody` returned, so the body has to be
  // drawn first.
  DrawDriver(s, seat.transform(), characters.front().name, characters.front(), false)
      .transform()
      .SetLocalScale(glm::vec3(kDriverScale));
}

void DrawGarageCharacter(rl::Scene& s, rl::Transform& model, const CharacterDef& def) {
  // The stool is centred at 0.5 and the driver's holder stands at 1.0, so resizing the stool means
  // moving the holder too.
  rl::GameObject& stool = Child(s, model, "Stool", {0, 0.5f, 0.2f});
  auto& seat = stool.AddComponent<rl::ShapeRenderer>();
  seat.SetRoundedBox({1.2f, 1.0f}, 0.2f);
  seat.color = {0.42f, 0.30f, 0.22f, 1};
  rl::GameObject& holder = Child(s, model, "Seat", {0, 1.0f, 0});
  DrawDriver(s, holder.transform(), def.name, def, false).transform().SetLocalScale(glm::vec3(2.2f));
}

} // namespace

void BuildVehicleStand(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  const auto& defs = PlayerVehicleDefs();
  rl::GameObject& list = s.CreateObject("Arabalar");
  rl::GameObject& platform = s.CreateObject("arabaZemin");
  rl::GameObject& points = s.CreateObject("carWaypoints");
  m.Arabalar = &list;
  m.arabaZemin = &platform;
  // One pass adds the entry, the turntable and the waypoint of the same vehicle, so a single index
  // serves the children of `Arabalar`, `carBody` and `carWaypoints`. Skipping a vehicle in just
  // one of them would shift all the later ones.
  for (int v = 0; v < static_cast<int>(defs.size()); ++v) {
    const VehicleDef& def = defs[static_cast<size_t>(v)];
    rl::GameObject& entry = Child(s, list.transform(), def.name);
    auto& data = entry.AddComponent<Ozellik>();
    data.GenelPara = def.price;
    // The component's own array sets the number of prices copied, so the definition must supply at
    // least that many.
    for (size_t l = 0; l < data.CarUpgradePrice.size(); ++l) data.CarUpgradePrice[l] = def.upgradePrices[l];
    data.isim = def.name;
    data.detay = def.description;
    data.sayi = static_cast<float>(v);
    // The sound component starts disabled, so building the garage does not leave every engine
    // enabled at once.
    kit::AddSound(entry, "engine", 0.18f, true, true).SetEnabled(false);

    rl::Transform* model = nullptr;
    m.carBody.push_back(&Turntable(s, platform, v, model));
    DrawGarageVehicle(s, *model, def);
    m.carWaypoints.push_back(&Waypoint(s, points, v));
  }
}

void BuildCharacterStand(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  const auto& defs = CharacterDefs();
  rl::GameObject& list = s.CreateObject("karakter");
  rl::GameObject& platform = s.CreateObject("characterZemin");
  rl::GameObject& points = s.CreateObject("characterWaypoints");
  m.karakter = &list;
  m.characterZemin = &platform;
  // The same index pairing holds here between the children of `karakter`, `characterBody` and
  // `characterWaypoints`.
  for (int c = 0; c < static_cast<int>(defs.size()); ++c) {
    const CharacterDef& def = defs[static_cast<size_t>(c)];
    rl::GameObject& entry = Child(s, list.transform(), def.name);
    auto& data = entry.AddComponent<karakter_ozellik>();
    data.fiyat = def.price;
    data.isim = def.name;
    data.detay = def.description;
    kit::AddSound(entry, "coin", 0.35f, false, true).SetEnabled(false);

    rl::Transform* model = nullptr;
    m.characterBody.push_back(&Turntable(s, platform, c, model));
    DrawGarageCharacter(s, *model, def);
    m.characterWaypoints.push_back(&Waypoint(s, points, c));
  }
  platform.SetActive(false); // the character panel brings it out
}

} // namespace menu_build
