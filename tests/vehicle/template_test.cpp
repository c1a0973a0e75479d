// Vehicle templates and the test track: the structure the race relies on, and ground that holds a car.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "content/data/loader.h"
#include "content/stages/provisional_terrain.h"
#include "content/vehicles/vehicle_builder.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "race/race_rules.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/race_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

TEST(VehicleTemplate, ElevenPlayerVehiclesGetBetterAndDearer) {
  const auto& defs = PlayerVehicleDefs();
  ASSERT_EQ(defs.size(), 11u);
  ASSERT_GE(ComputerVehicleDefs().size(), 11u);
  ASSERT_EQ(CharacterDefs().size(), 7u);
  // Sets keep distinct values only, so their sizes tell how many different names and styles there
  // are.
  std::set<std::string> names, styles;
  for (size_t i = 0; i < defs.size(); ++i) {
    names.insert(defs[i].name);
    styles.insert(defs[i].style);
    EXPECT_FALSE(defs[i].description.empty()) << defs[i].name;
    // Prices are compared in neighbouring pairs, so k starts at 1 and the eight prices of a
    // vehicle must rise strictly.
    for (int k = 1; k < 8; ++k) EXPECT_GT(defs[i].upgradePrices[k], defs[i].upgradePrices[k - 1]) << defs[i].name;
    // The first vehicle has no predecessor to compare with.
    if (i == 0) continue;
    EXPECT_GT(defs[i].price, defs[i - 1].price) << defs[i].name;
    // Unlike the vehicle price, the dearest upgrade may cost the same as on the previous vehicle;
    // it just may not be cheaper.
    EXPECT_GE(defs[i].upgradePrices[7], defs[i - 1].upgradePrices[7]) << defs[i].name;
  }
  EXPECT_EQ(names.size(), 11u);
  // Ten distinct styles among eleven vehicles allow one style to be used twice.
  EXPECT_GE(styles.size(), 10u) << "each vehicle has its own look";
  // Rim speed is the spin limit times the wheel radius: 50 rad/s on a 0.4 m wheel gives 20 m/s. If
  // that were the first vehicle, the last would need more than 25.
  const auto top = [](const VehicleDef& d) { return d.MaxAngularVel * d.wheelRadius; };
  EXPECT_GT(top(defs[10]), top(defs[0]) * 1.25f) << "the last vehicle is clearly faster than the first";
}

TEST(VehicleTemplate, EverySuspensionLevelIsAStepFirmerAndNoneOverdamped) {
  // The hull bouncing on a quarter of its mass per wheel: its damping ratio at each upgrade level, with the
  // damper raised as the race raises it, on every joint (small front wheels have softer springs).
  for (const VehicleDef& def : PlayerVehicleDefs()) {
    SCOPED_TRACE(def.name);
    test::Race r;
    // No frame is run after building, so the joint drives are read exactly as the builder set
    // them.
    rl::GameObject& root = BuildVehicle(r.s, nullptr, def, false, {0, 2, 0});
    const auto& joints = root.GetComponent<truckk_yeni>()->suspansion;
    const float sprung = def.bodyMass / 4;
    const rl::JointDrive rear = joints.front()->yDrive();
    // The natural frequency of a mass on a spring, sqrt(k / m) / 2 pi. A sprung mass of 100 with a
    // spring of 22500 gives sqrt(225) = 15 rad/s, about 2.4 Hz, inside the accepted range.
    const float bounceHz = std::sqrt(rear.positionSpring / sprung) / (2 * 3.14159265f);
    EXPECT_GT(bounceHz, 1.8f);
    EXPECT_LT(bounceHz, 2.8f);
    for (size_t j = 0; j < joints.size(); ++j) {
      const rl::JointDrive d = joints[j]->yDrive();
      // Critical damping is worked out from each joint's own spring. A softer front spring has a
      // lower critical value, so one shared value would misjudge the front joints.
      const float critical = race::CriticalDamping(d.positionSpring, sprung);
      float last = 0;
      for (int level = 0; level <= 8; ++level) {
        // A ratio of 1 is critical damping, above which the hull creeps back instead of bouncing.
        // With a critical value of 1000, a damper of 350 and a step of 200, the ratio is 0.55.
        const float ratio = (d.positionDamper + race::SuspensionDamperStep(level, critical)) / critical;
        if (level == 0) {
          // The stock range is required of the first joint alone; the others only have to rise
          // with each level and stay within the limits for level 8.
          if (j == 0) {
            EXPECT_GT(ratio, 0.3f) << "stock: a lively bounce";
            EXPECT_LT(ratio, 0.42f);
          }
        } else {
          // Each level must add more than 0.05 to the one before, so an upgrade that changes
          // nothing fails here.
          EXPECT_GT(ratio, last + 0.05f) << "joint " << j << " level " << level << " is a step firmer";
        }
        last = ratio;
      }
      // When the loop ends, last holds the ratio of level 8.
      EXPECT_GT(last, 0.8f) << "joint " << j << ": level 8 all but stops the bounce";
      EXPECT_LE(last, 1.0f) << "joint " << j << ": and is not overdamped";
    }
  }
}

TEST(VehicleTemplate, PlayerVehicleHasThePartsTheRaceUses) {
  test::Race r;
  rl::GameObject& root = BuildVehicle(r.s, nullptr, PlayerVehicleDefs()[3], false, {0, 2, 0});
  EXPECT_EQ(root.tag(), "Player");
  EXPECT_EQ(root.layer(), 8);
  ASSERT_NE(root.GetComponent<rl::Rigidbody>(), nullptr);
  auto* car = root.GetComponent<truckk_yeni>();
  ASSERT_NE(car, nullptr);
  // The chassis has to be the first child, since it is looked up by index and not by name.
  rl::Transform& chassis = *root.transform().GetChild(0);
  EXPECT_EQ(chassis.gameObject().tag(), "Player");
  EXPECT_TRUE(car->MainMesh->IsChildOf(root.transform()));
  // The sizes are asserted first because the comparisons below index the wheels directly.
  ASSERT_EQ(car->Wheels.size(), 4u);
  ASSERT_EQ(car->suspansion.size(), 4u);
  for (rl::Transform* w : car->Wheels) {
    EXPECT_NE(w->gameObject().GetComponent<rl::Rigidbody>(), nullptr);
    EXPECT_NE(w->gameObject().GetComponent<rl::AudioSource>(), nullptr);
  }
  // Forward is positive x, so the rear wheels have the smaller x. Code that picks wheels by index
  // relies on this order.
  EXPECT_LT(car->Wheels[0]->localPosition().x, car->Wheels[2]->localPosition().x) << "rear pair first";
  EXPECT_LT(car->Wheels[0]->localPosition().z, car->Wheels[1]->localPosition().z) << "near wheel, then far";
  ASSERT_EQ(car->exhaust->transform().childCount(), 3);
  EXPECT_FALSE(car->exhaust->transform().GetChild(0)->gameObject().activeSelf());
  // The particle system of the second exhaust child sits one level deeper, on that child's own
  // first child.
  EXPECT_NE(car->exhaust->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<rl::ParticleSystem>(),
            nullptr);
  EXPECT_NE(car->physicMaterial, nullptr);
  for (rl::GameObject* o : {car->brakeSound, car->turboBlowOffSound, car->benzin_ses, car->coin_ses,
                            &car->StartSound->gameObject(), &car->MovementSound->gameObject()}) {
    EXPECT_NE(o->GetComponent<rl::AudioSource>(), nullptr) << o->name();
  }
  EXPECT_TRUE(car->MovementSound->gameObject().GetComponent<rl::AudioSource>()->loop);

  rl::GameObject* holder = r.s.FindWithTag("karakter_Arac");
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->transform().IsChildOf(root.transform()));
  auto* driver = holder->GetComponent<adam_oldu>();
  ASSERT_NE(driver, nullptr);
  // The three figures share one layout, so index 7 is the follow point in each of them and 0 to 6
  // are the characters.
  for (rl::GameObject* slot : {driver->adam_son, driver->adam2, driver->adam3}) {
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->transform().childCount(), 8) << "seven characters and the follow point";
    EXPECT_EQ(slot->transform().GetChild(7)->gameObject().name(), "root");
  }
  // A vehicle starts with a living driver: the seated figure is shown and the rag-doll hidden.
  EXPECT_TRUE(driver->adam_son->activeSelf());
  EXPECT_FALSE(driver->adam2->activeSelf());
  rl::Transform* head = driver->adam_son->transform().GetChild(0)->Find("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->gameObject().layer(), 9);
  auto* trigger = head->gameObject().GetComponent<rl::CircleCollider>();
  ASSERT_NE(trigger, nullptr);
  // A trigger reports overlaps without pushing back, so the head does not act as a solid part of
  // the vehicle.
  EXPECT_TRUE(trigger->isTrigger());
}

TEST(VehicleTemplate, ComputerVehicleIsTaggedAndHasNoPlayerDriver) {
  test::Race r;
  rl::GameObject& root = BuildVehicle(r.s, nullptr, ComputerVehicleDefs()[0], true, {0, 2, 0});
  EXPECT_EQ(root.tag(), "yapay");
  EXPECT_EQ(root.transform().GetChild(0)->gameObject().tag(), "yapay");
  // The missing tag keeps a search for the player's driver from returning one that sits in a
  // computer car.
  EXPECT_EQ(r.s.FindWithTag("karakter_Arac"), nullptr);
}

TEST(VehicleTemplate, TrackHasFlatStartWallsAndHillsUpToTheSlopeLimit) {
  test::Race r;
  TerrainOptions opt;
  rl::GameObject& level = BuildProvisionalTerrain(r.s, opt);
  EXPECT_EQ(level.tag(), "level");
  int chains = 0;
  for (rl::Collider* c : level.GetComponentsInChildren<rl::Collider>()) {
    EXPECT_EQ(c->gameObject().layer(), 10);
    EXPECT_EQ(c->gameObject().tag(), "zorvant");
    // Colliders of other kinds are allowed too; this only counts the chains, of which at least one
    // must exist.
    if (dynamic_cast<rl::ChainCollider*>(c)) ++chains;
  }
  EXPECT_GE(chains, 1);
  for (float x = -20; x <= 30; x += 1) EXPECT_FLOAT_EQ(ProvisionalTerrainHeight(opt, x), 0) << x;
  // Both extremes start at 0, the height of the flat start, so the range includes the level the
  // cars set off from.
  float steepest = 0, lo = 0, hi = 0;
  for (float x = 30; x < 30 + opt.length; x += 1) {
    const float h = ProvisionalTerrainHeight(opt, x);
    // Samples are one metre apart, so the height difference is the tangent of the slope: a rise of
    // 0.7 m means about 35 degrees.
    steepest = std::max(steepest, std::abs(ProvisionalTerrainHeight(opt, x + 1) - h));
    lo = std::min(lo, h);
    hi = std::max(hi, h);
  }
  const float degrees = std::atan(steepest) * 180 / 3.14159265f;
  EXPECT_LE(degrees, opt.maxSlopeDegrees + 0.1f);
  // The lower bound keeps the test from passing on nearly flat ground: the steepest sample must
  // come within 8 degrees of the limit.
  EXPECT_GE(degrees, opt.maxSlopeDegrees - 8) << "real hills, not a gentle roll";
  EXPECT_GT(hi - lo, 30);
  EXPECT_GE(opt.length, 3000);
}

TEST(VehicleTemplate, CarsStandOnTheTrackAndTheWallsHoldThem) {
  test::Race r;
  TerrainOptions opt;
  BuildProvisionalTerrain(r.s, opt);
  // One car starts on the flat stretch and two far out among the hills, each dropped from 1.5 m
  // above the ground at its own x.
  const float xs[] = {0, 700, 2100};
  std::vector<rl::GameObject*> cars;
  for (float x : xs)
    cars.push_back(
        &BuildVehicle(r.s, nullptr, PlayerVehicleDefs()[0], false, {x, ProvisionalTerrainHeight(opt, x) + 1.5f, 0}));
  r.Frames(240);
  for (size_t i = 0; i < cars.size(); ++i) {
    const glm::vec3 p = cars[i]->transform().position();
    // The ground height is taken at the car's present x, because a car on a slope may have rolled
    // since it was placed.
    EXPECT_GT(p.y, ProvisionalTerrainHeight(opt, p.x) - 0.2f) << "car at " << xs[i] << " fell through";
  }
  auto* back = cars[0]->GetComponent<truckk_yeni>();
  r.race.player = cars[0];
  back->fren = true; // reverse into the start wall
  r.Frames(120 * 8);
  // The flat start was checked down to x = -20, so a car held by the wall cannot get past -22.
  EXPECT_GT(cars[0]->transform().position().x, -22);
}

} // namespace

namespace {

TEST(VehicleTemplate, CopyOfATemplateDrivesItsOwnWheelsAndJoints) {
  // Race scenes keep their templates under a holder object; a copy must not drive the template's parts.
  for (const bool underHolder : {false, true}) {
    test::Race r;
    rl::GameObject& holder = r.s.CreateObject("Araba");
    rl::Transform* parent = underHolder ? &holder.transform() : nullptr;
    rl::GameObject& tpl = BuildVehicle(r.s, parent, PlayerVehicleDefs()[0], false, {0, 5, 0});
    // The copy gets the same parent as the template and stands 40 m away, so the two vehicles do
    // not touch.
    rl::GameObject& copy = r.s.Instantiate(tpl, {40, 5, 0}, glm::identity<glm::quat>(), parent);
    // One frame lets the copy run its start-up code before its wheel and joint references are
    // read.
    r.Frames(1);
    auto* car = copy.GetComponent<truckk_yeni>();
    ASSERT_EQ(car->Wheels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      // Under a holder, template and copy are siblings, so the check has to be against the copy's
      // own root; being somewhere under the shared holder would prove nothing.
      EXPECT_TRUE(car->Wheels[i]->IsChildOf(copy.transform()))
          << "wheel " << i << (underHolder ? " under a holder" : "");
      EXPECT_TRUE(car->suspansion[i]->transform().IsChildOf(copy.transform())) << "joint " << i;
    }
  }
}

} // namespace
