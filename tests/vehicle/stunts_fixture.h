#pragma once
// Fixture scenes for the stunt and crash components: a race with flat ground and either a bare vehicle
// skeleton (holder, root, chassis, probe) whose height the test sets, or a real built vehicle.
#include <vector>

#include "content/data/loader.h"
#include "content/vehicles/vehicle_builder.h"
#include "foundation/prefs.h"
#include "platform/ui.h"
#include "vehicle/air_time.h"
#include "vehicle/race_fixture.h"

namespace test {

/// A vehicle skeleton as the ownership rule sees it: holder > root > chassis (first child) > probe. The test
/// moves the root up and down; the probe's height above the flat ground at y = 0 is the root's y.
struct AirRace : Race {
  rl::GameObject& ground = MakeGround();
  rl::GameObject& label = MakeLabel();
  std::vector<rl::GameObject*> badges = MakeBadges();
  rl::GameObject& holder = s.CreateObject("Araba");
  rl::GameObject& root = Tagged(s.CreateObject("car", &holder.transform()), tags::Player);
  rl::GameObject& chassis = Tagged(s.CreateObject("Chassis", &root.transform()), tags::Player);
  rl::GameObject& probe = s.CreateObject("probe", &chassis.transform());
  air_time& air = probe.AddComponent<air_time>();

  AirRace() {
    prefs::SetInt(prefs::keys::BonusMap, 1); // not the tutorial
    SetHeight(0.3f);
  }
  static rl::GameObject& Tagged(rl::GameObject& o, const char* tag) {
    o.SetTag(tag);
    return o;
  }
  rl::GameObject& MakeGround() {
    FlatGround();
    return *s.Find("ground");
  }
  rl::GameObject& MakeLabel() {
    rl::GameObject& o = s.CreateObject("airtime_label");
    o.SetTag(tags::air_time);
    o.AddComponent<rl::Text>();
    return o;
  }
  std::vector<rl::GameObject*> MakeBadges() {
    std::vector<rl::GameObject*> out;
    for (const char* t : {tags::x1, tags::x2, tags::x3, tags::airtimex, tags::bigair}) {
      rl::GameObject& b = s.CreateObject(t);
      b.SetTag(t);
      b.AddComponent<rl::Image>().SetEnabled(false);
      out.push_back(&b);
    }
    return out;
  }
  void SetHeight(float y) { root.transform().SetPosition({0, y, 0}); }
  /// A terrain contact of the vehicle (what a wheel reports when it touches down).
  void TouchTerrain() {
    rl::Collision c;
    c.gameObject = &ground;
    air.OnCollisionEnter(c);
  }
  /// Flies `frames` frames of `dt` at 3 m above the ground.
  void Fly(int frames, float dt) {
    SetHeight(3);
    Frames(frames, dt);
  }
  [[nodiscard]] const std::string& labelText() const { return label.GetComponent<rl::Text>()->text(); }
};

/// A real player vehicle with its stunt parts, in the holder "Araba", resting on the flat ground.
struct VehicleRace : Race {
  rl::GameObject& holder = s.CreateObject("Araba");
  rl::GameObject* car = nullptr;

  explicit VehicleRace(float x = 0, bool computer = false) {
    FlatGround();
    car = &BuildVehicle(s, &holder.transform(), PlayerVehicleDefs()[0], computer, {x, 0.6f, 0});
    race.player = car;
    race.arac_karakteri = s.FindWithTag(tags::karakter_Arac);
    Frames(120); // settle on the wheels
  }
};

} // namespace test
