// Vehicle templates: tuning and looks from data/vehicles.toml and data/characters.toml, structure here.
#include "content/vehicles/vehicle_builder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/data/loader.h"
#include "content/kit/sound_kit.h"
#include "content/vehicles/ragdoll.h"
#include "content/vehicles/stunt_parts.h"
#include "content/vehicles/vehicle_art.h"
#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/truckk_yeni.h"
#include "vehicle/vehicle_strut.h"

namespace {

using kit::AddSound;

constexpr float kDriverScale = 1.25f; // drivers are drawn a little large so the face reads at speed

// Puts a new object on the vehicle layer at a position local to its parent. Children keep their
// creation order, and several callers below rely on it.
rl::GameObject& Child(rl::Scene& scene, rl::Transform& parent, const char* name, glm::vec3 at = glm::vec3(0.0f)) {
  rl::GameObject& o = scene.CreateObject(name, &parent);
  o.SetLayer(layers::kVehicle);
  o.transform().SetLocalPosition(at);
  return o;
}

/// Seven character models and the follow point "root" (index 7) under one driver object.
void FillDriverSlot(rl::Scene& scene, rl::GameObject& slot, bool headTrigger, int shown) {
  // The loop reads entries 0 to 6 without a bounds check, so CharacterDefs() must hold at least
  // seven.
  const auto& characters = CharacterDefs();
  for (int i = 0; i < 7; ++i) {
    rl::GameObject& model = DrawDriver(scene, slot.transform(), characters[static_cast<size_t>(i)].name,
                                       characters[static_cast<size_t>(i)], headTrigger);
    model.transform().SetLocalScale(glm::vec3(kDriverScale));
    // All seven models exist from the start and just one is active, so changing character means
    // switching objects on and off. A value of shown outside 0 to 6 leaves every model hidden.
    model.SetActive(i == shown);
  }
  // Created after the models, which is what gives it index 7. Child has already set the vehicle
  // layer; this replaces it with the slot's own, so the point matches its slot.
  Child(scene, slot.transform(), "root", {0, 0.3f, 0}).SetLayer(slot.layer());
}

} // namespace

// The stunt parts go on last because they are attached to a finished vehicle, with its chassis,
// wheels and truckk_yeni already in place.
rl::GameObject& BuildVehicle(rl::Scene& scene, rl::Transform* parent, const VehicleDef& def, bool computer,
                             const glm::vec3& position) {
  rl::GameObject& root = BuildPlainVehicle(scene, parent, def, computer, position);
  AttachStuntParts(scene, root);
  return root;
}

rl::GameObject& BuildPlainVehicle(rl::Scene& scene, rl::Transform* parent, const VehicleDef& def, bool computer,
                                  const glm::vec3& position) {
  // The same tag goes on the root, the chassis and the four wheels, the objects that hold the
  // bodies and the main colliders, so a hit on either part tells player from computer.
  const char* const tag = computer ? tags::yapay : tags::Player;
  rl::GameObject& root = scene.CreateObject(def.name, parent);
  root.SetTag(tag);
  root.SetLayer(layers::kVehicle);
  // Local y = 0 is the rear axle, not the ground: with a wheelRadius of 0.4, position.y must be
  // 0.4 for the tyres to touch flat ground at height 0.
  root.transform().SetPosition(position);

  // One body carries root, chassis and MainMesh (the hull); each wheel is a body on its suspension joint.
  auto& hull = root.AddComponent<rl::Rigidbody>();
  hull.SetMass(def.bodyMass);
  // x = 0 is midway between the axles, which sit at plus and minus half the wheel base; the centre
  // is 0.35 above the rear axle line.
  hull.SetCenterOfMass({0, 0.35f, 0});
  hull.SetMaxAngularVelocity(9);
  hull.SetAngularDrag(0.05f);

  // Must be created before the wheels, which are also children of the root, so that the chassis
  // stays the first child.
  rl::GameObject& chassis = Child(scene, root.transform(), "Chassis");
  chassis.SetTag(tag);
  rl::GameObject& mainMesh = Child(scene, chassis.transform(), "MainMesh");
  // The body is drawn before the other parts because its layout supplies the collider outline and
  // the places of exhaust, lights, seat and strut mounts.
  const BodyLayout layout = DrawVehicleBody(scene, mainMesh.transform(), def);

  auto bodyMaterial = std::make_shared<rl::PhysicsMaterial>(0.5f);
  auto& shell = chassis.AddComponent<rl::PolygonCollider>();
  shell.SetMaterial(bodyMaterial);
  shell.SetPoints(layout.hull);

  // Exhaust: child 0 the nitro flame, child 1 the normal pipe with its smoke emitter below it.
  rl::GameObject& exhaust = Child(scene, chassis.transform(), "exhaust", {layout.exhaust.x, layout.exhaust.y, 0});
  rl::GameObject& nitro = Child(scene, exhaust.transform(), "nitro");
  DrawNitroFlame(scene, nitro.transform());
  nitro.SetActive(false);
  rl::GameObject& pipe = Child(scene, exhaust.transform(), "normal");
  rl::GameObject& smoke = Child(scene, pipe.transform(), "smoke");
  // The angle turns the up axis counter-clockwise: 0 sends smoke straight up, 90 straight back
  // towards the rear wheels at negative x, and the default 75 back and slightly up.
  smoke.transform().SetLocalEulerAngles({0, 0, layout.exhaustAngle});
  AddExhaustSmoke(smoke);
  {
    // Added after nitro and normal so their indexes 0 and 1 hold, and placed beside them, so the
    // tip stays visible whichever of the two is switched off.
    rl::GameObject& tip = Child(scene, exhaust.transform(), "pipe_tip");
    auto& r = tip.AddComponent<rl::ShapeRenderer>();
    r.SetRoundedBox({0.22f, 0.09f}, 0.04f);
    r.color = {0.35f, 0.35f, 0.37f, 1};
    r.sortingOrder = 9;
    // The tip is drawn lying flat. A steep pipe, say 30 degrees, turns it upright, while 75 leaves
    // it flat.
    if (layout.exhaustAngle < 45) tip.transform().SetLocalEulerAngles({0, 0, 90});
  }

  rl::GameObject& brake = Child(scene, chassis.transform(), "breaklight", {layout.tailLight.x, layout.tailLight.y, 0});
  {
    // The dull tail light hangs on the chassis and is always drawn. The glow and lamp hang on the
    // brake light object, have higher sorting orders and cover it when that object is active; the
    // lamp is slightly larger so no dull edge shows.
    rl::GameObject& tail = Child(scene, chassis.transform(), "taillight", {layout.tailLight.x, layout.tailLight.y, 0});
    auto& r = tail.AddComponent<rl::ShapeRenderer>();
    r.SetRoundedBox({0.1f, 0.18f}, 0.04f);
    r.color = {0.5f, 0.05f, 0.05f, 1};
    r.sortingOrder = 24;
    auto& glow = Child(scene, brake.transform(), "glow").AddComponent<rl::ShapeRenderer>();
    glow.SetCircle(0.55f);
    glow.color = {1.0f, 0.1f, 0.05f, 0.35f};
    glow.sortingOrder = 25;
    auto& lamp = Child(scene, brake.transform(), "lamp").AddComponent<rl::ShapeRenderer>();
    lamp.SetRoundedBox({0.12f, 0.2f}, 0.05f);
    lamp.color = {1.0f, 0.15f, 0.1f, 1};
    lamp.sortingOrder = 26;
  }
  brake.SetActive(false);

  rl::GameObject& startSound = Child(scene, chassis.transform(), "StartSound");
  AddSound(startSound, "start", 1, false, false);
  rl::GameObject& movement = Child(scene, chassis.transform(), "MovementSound");
  AddSound(movement, "engine", 0.5f, true, true);
  rl::GameObject& squeal = Child(scene, chassis.transform(), "brakeSound");
  AddSound(squeal, "squeal", 0, true, true);
  rl::GameObject& turbo = Child(scene, chassis.transform(), "turboBlowOffSound");
  AddSound(turbo, "turbo", 0.8f, false, false);
  rl::GameObject& fuel = Child(scene, chassis.transform(), "benzin_ses");
  AddSound(fuel, "fuel", 1, false, false);
  rl::GameObject& coin = Child(scene, chassis.transform(), "coin_ses");
  AddSound(coin, "coin", 1, false, false);

  // Driver. The player's holder has the seated driver, the rag-doll and the third model, each with all
  // seven characters (the race picks one) and a follow point.
  const glm::vec3 seat{layout.seat.x, layout.seat.y, 0};
  if (!computer) {
    rl::GameObject& holder = Child(scene, chassis.transform(), "karakter_Arac", seat);
    holder.SetTag(tags::karakter_Arac);
    rl::GameObject& seated = Child(scene, holder.transform(), "adam_son");
    rl::GameObject& ragdoll = Child(scene, holder.transform(), "adam2");
    rl::GameObject& third = Child(scene, holder.transform(), "adam3");
    // Of the two slots filled here, just the seated one asks for head triggers; the third model is
    // drawn without them.
    FillDriverSlot(scene, seated, true, 0);
    FillRagdoll(scene, ragdoll, CharacterDefs(), 0);
    FillDriverSlot(scene, third, false, 0);
    // Both are filled first and hidden afterwards, so the seated driver is the one showing at the
    // start.
    ragdoll.SetActive(false);
    third.SetActive(false);
    auto& who = holder.AddComponent<adam_oldu>();
    who.adam_son = &seated;
    who.adam2 = &ragdoll;
    who.adam3 = &third;
  } else {
    const auto& characters = CharacterDefs();
    // The name's hash picks the driver, so vehicles built from the same def get the same one
    // during a run. With seven characters a hash of 23 gives 23 % 7 = 2. The list must not be
    // empty, and std::hash may differ between standard libraries.
    const size_t pick = static_cast<size_t>(std::hash<std::string>{}(def.name) % characters.size());
    rl::GameObject& holder = Child(scene, chassis.transform(), "surucu", seat);
    DrawDriver(scene, holder.transform(), characters[pick].name, characters[pick], false)
        .transform()
        .SetLocalScale(glm::vec3(kDriverScale));
  }

  // Wheels in drive order: rear near, rear far, front near, front far. Two-wheel drive drives the rear.
  auto tyres = std::make_shared<rl::PhysicsMaterial>(def.dynamicFrictionValue);
  // Added before the loop, which fills its wheel and joint lists; the other fields follow after
  // the loop, so the component is complete only when this function returns.
  auto& v = root.AddComponent<truckk_yeni>();
  const float hw = def.wheelBase / 2;
  struct Spot {
    const char* name;
    float x, r, mass;
    bool far;
  };
  const Spot spots[4] = {{"wheel_rear_near", -hw, def.wheelRadius, def.wheelMass, false},
                         {"wheel_rear_far", -hw, def.wheelRadius, def.wheelMass, true},
                         {"wheel_front_near", hw, def.frontRadius(), def.frontMass(), false},
                         {"wheel_front_far", hw, def.frontRadius(), def.frontMass(), true}};
  // Each corner is taken to carry a quarter of the body.
  const float sprung = def.bodyMass / 4;
  rl::GameObject& struts = Child(scene, chassis.transform(), "struts");
  for (const Spot& s : spots) {
    // Axles sit so that every tyre touches a flat ground (small front wheels hang lower).
    const float axleY = s.r - def.wheelRadius;
    rl::GameObject& w = Child(scene, root.transform(), s.name, {s.x, axleY, s.far ? 0.45f : -0.45f});
    w.SetTag(tag);
    auto& body = w.AddComponent<rl::Rigidbody>();
    body.SetMass(s.mass);
    body.SetMaxAngularVelocity(def.MaxAngularVel);
    body.SetAngularDrag(0.05f);
    auto& circle = w.AddComponent<rl::CircleCollider>();
    circle.SetRadius(s.r);
    circle.SetMaterial(tyres);
    auto& joint = w.AddComponent<rl::WheelJoint>();
    joint.connectedBody = &hull;
    joint.axis = {0, 1};
    // The range is lopsided: a travel of 0.5 gives limits of -0.3 and 0.5 along the joint axis.
    joint.lowerTranslation = -def.suspensionTravel * 0.6f;
    joint.upperTranslation = def.suspensionTravel;
    // Spring and damper from frequency and damping ratio over the reduced mass of wheel and its corner; the
    // wheel as plain as its size makes it: front ballast rides on the axle and leaves the springs alone.
    const float plain = def.wheelMass * (s.r / def.wheelRadius) * (s.r / def.wheelRadius);
    const float m = plain * sprung / (plain + sprung);
    const float omega = 2 * std::numbers::pi_v<float> * def.springHz;
    // Stiffness is m * omega squared and damping is 2 * m * ratio * omega. A wheel of 20 under a
    // corner of 80 gives m = 16; at 2 Hz omega is about 12.57, so stiffness is about 2527, and a
    // ratio of 0.5 gives damping of about 201.
    joint.SetYDrive({m * omega * omega, 2 * m * def.dampingRatio * omega, 1e9f});
    AddSound(w, "squeal", 0, false, false);
    DrawWheel(scene, w.transform(), s.r, def, s.far);
    // Both lists grow together, so index i means the same wheel in each: 0 and 1 rear, 2 and 3
    // front.
    v.Wheels.push_back(&w.transform());
    v.suspansion.push_back(&joint);

    // Behind the body: the coil shows through the arch as the wheel travels.
    rl::GameObject& strut = Child(scene, struts.transform(), s.name, {0, 0, s.far ? 0.3f : 0.12f});
    auto& line = strut.AddComponent<rl::ShapeRenderer>();
    // Wheel positions are local to the root, but they fit here unchanged because neither the
    // chassis nor the struts object is offset from it.
    line.SetPolyline({{s.x, layout.strutTop}, {s.x, axleY}}, 0.05f);
    line.color = s.far ? glm::vec4(0.22f, 0.22f, 0.24f, 1) : glm::vec4(0.55f, 0.55f, 0.58f, 1);
    auto& coil = strut.AddComponent<vehicle_strut>();
    coil.wheel = &w.transform();
    // The mount is moved 0.1 towards the middle of the vehicle: a wheel at -0.8 gets its mount at
    // -0.7, one at 0.8 at 0.7.
    coil.mount = {s.x + (s.x < 0 ? 0.1f : -0.1f), layout.strutTop};
  }

  // These are plain pointers to objects under this same root, so they hold only as long as those
  // objects do.
  v.MainMesh = &mainMesh.transform();
  v.exhaust = &exhaust;
  v.breaklight = &brake;
  v.physicMaterial = tyres;
  v.StartSound = &startSound.transform();
  v.MovementSound = &movement.transform();
  v.brakeSound = &squeal;
  v.turboBlowOffSound = &turbo;
  v.benzin_ses = &fuel;
  v.coin_ses = &coin;
  v.MaxAngularVel = def.MaxAngularVel;
  v.kuvvet = def.kuvvet;
  v.dynamicFrictionValue = def.dynamicFrictionValue;
  v.benzin_hizi = def.benzin_hizi;
  v.carID = computer ? 0 : 100;
  return root;
}
