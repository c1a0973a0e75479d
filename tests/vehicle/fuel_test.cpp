// Fuel: burn per physics step, the empty-tank wait in real time, and the low-fuel can drop.
#include <gtest/gtest.h>

#include "content/data/loader.h"
#include "content/vehicles/vehicle_builder.h"
#include "platform/ui.h"
#include "vehicle/race_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

// Checks the life of a tank: what each physics step burns, what happens once it is dry, and when a
// low tank makes a fuel can appear. FuelRace builds a player's car on flat ground and runs one
// frame, so tests can set Benzin afterwards without the first fill replacing it. CanRace adds the
// can that copies are made from. Tests that need the level to hold still switch race.isgas off,
// which stops the burning. finishFren and the time scale are static and outlive a race, so a test
// that changes one by hand puts it back.
struct FuelRace : test::Race {
  truckk_yeni* car = nullptr;
  rl::GameObject* root = nullptr;
  FuelRace() {
    FlatGround();
    root = &BuildVehicle(s, nullptr, PlayerVehicleDefs()[0], false, {0, 0.6f, 0});
    car = root->GetComponent<truckk_yeni>();
    race.player = root;
    Frames(1); // first activation fills the tank
  }
};

struct BurnCase {
  const char* name;
  bool gas, fren, isgas, olme, finished;
  float perStep; // in units of benzin_hizi / 100
};

class VehicleFuelBurn : public testing::TestWithParam<BurnCase> {};

// With benzin_hizi at 2.5, forty steps at full rate burn 40 x 2.5 / 100 = 1 unit, and coasting
// burns half of that. Gas and brake together still cost 1, not 2. Counting steps and not frames
// keeps the sum independent of frame pacing.
TEST_P(VehicleFuelBurn, BurnsPerPhysicsStep) {
  const BurnCase& c = GetParam();
  FuelRace r;
  r.car->benzin_hizi = 2.5f;
  r.race.isgas = c.isgas;
  r.race.olme = c.olme;
  r.race.finished = c.finished;
  r.car->gas = c.gas;
  r.car->fren = c.fren;
  const float before = r.car->Benzin;
  r.Steps(40);
  EXPECT_NEAR(before - r.car->Benzin, 40 * c.perStep * 2.5f / 100, 1e-3f) << c.name;
}

// The last argument names each case after its own text. googletest accepts letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleFuelBurn,
                         testing::Values(BurnCase{"gas", true, false, true, false, false, 1},
                                         BurnCase{"brake", false, true, true, false, false, 1},
                                         BurnCase{"gas_and_brake", true, true, true, false, false, 1},
                                         BurnCase{"coasting", false, false, true, false, false, 0.5f},
                                         BurnCase{"not_running", true, false, false, false, false, 0},
                                         BurnCase{"driver_dead", true, false, true, true, false, 0},
                                         BurnCase{"finished", true, false, true, false, true, 0}),
                         [](const testing::TestParamInfo<BurnCase>& i) { return std::string(i.param.name); });

TEST(VehicleFuel, TankEmptiesToZeroAndNoFurther) {
  // Burning on with the gas held, or coasting, never reads below an empty tank; the empty-tank wait
  // still starts.
  for (const bool gas : {true, false}) {
    FuelRace r;
    // Less than one unit is left, so the tank crosses zero within the first few steps and the
    // later 200 steps would show any reading below it.
    r.car->Benzin = 0.01f;
    r.car->gas = gas;
    r.Steps(5);
    EXPECT_FLOAT_EQ(r.car->Benzin, 0) << (gas ? "gas" : "coasting");
    r.Steps(200);
    EXPECT_FLOAT_EQ(r.car->Benzin, 0);
    EXPECT_TRUE(r.car->beks);
  }
}

TEST(VehicleFuel, EmptyTankEndsTheRunTwoRealSecondsLaterWhateverTheTimeScale) {
  FuelRace r;
  r.race.isgas = false;
  // At a tenth of normal speed, a wait measured in game time would take twenty real seconds, so
  // the two clocks cannot be mistaken for each other.
  rl::Time::SetTimeScale(0.1f);
  r.car->Benzin = 0;
  r.Frames(1);
  EXPECT_TRUE(r.car->beks);
  r.Frames(120 * 19 / 10); // 1.9 s of real time, 0.19 s of game time
  EXPECT_FALSE(r.race.benzindip);
  EXPECT_FALSE(truckk_yeni::finishFren);
  // Now 1 + 228 + 24 = 253 frames have run, about 2.1 s of real time but only 0.21 s of game time.
  r.Frames(24); // past 2 s of real time
  EXPECT_TRUE(r.race.benzindip);
  EXPECT_TRUE(truckk_yeni::finishFren);
  rl::Time::SetTimeScale(1);
}

TEST(VehicleFuel, RefuelDuringTheWaitCancelsItAndShowsTheCanvasAgain) {
  FuelRace r;
  r.race.isgas = false;
  auto& ui = r.canvasObject.AddComponent<rl::Canvas>();
  // A level slightly below zero also counts as empty and starts the wait.
  r.car->Benzin = -0.4f;
  r.Frames(60);
  ui.SetEnabled(false); // the race hides its screen while the tank is dry
  r.car->Benzin = 100;  // a fuel can
  r.Frames(1);
  EXPECT_TRUE(ui.enabled());
  // Three seconds go well past the end of the wait that was begun, so a wait that was not
  // cancelled would have ended the run by now.
  r.Frames(120 * 3);
  EXPECT_FALSE(r.race.benzindip);
  EXPECT_FALSE(truckk_yeni::finishFren);
  EXPECT_FALSE(r.car->beks);
}

TEST(VehicleFuel, HeldBrakesStopTheWheels) {
  FuelRace r;
  r.car->gas = true;
  r.Frames(240);
  // The gas is still held, so the brakes have to win over it.
  truckk_yeni::finishFren = true;
  r.Frames(240);
  for (size_t i = 0; i < r.car->Wheels.size(); ++i) {
    auto* w = r.car->Wheels[i]->gameObject().GetComponent<rl::Rigidbody>();
    EXPECT_LE(std::abs(w->angularVelocity().z), 0.2f + 1e-4f) << "wheel " << i;
  }
  truckk_yeni::finishFren = false;
}

struct CanRace : FuelRace {
  // Created after the FuelRace constructor has already run its first frame, which is why the car's
  // search for a can found nothing and Restart has to repeat it.
  rl::GameObject& can = s.CreateObject("can");
  CanRace() { can.SetTag("benzin"); }
  // The template is found at first activation: build the car again now that it exists.
  void Restart() { car->Start(); }
  // The template carries the same tag as its copies, so it is taken off the count.
  [[nodiscard]] size_t copies() const { return s.FindGameObjectsWithTag("benzin").size() - 1; }
  void Fuel(float f) {
    car->Benzin = f;
    Frames(2);
  }
};

// A dip begins at 20 or below and ends above 20. Going 19, 5, 12 stays in one dip and drops one
// can; 21 ends it, and 20 already begins the next.
TEST(VehicleFuel, LowFuelDropsOneCanPerDipAheadAndHighUp) {
  CanRace r;
  r.Restart();
  prefs::SetInt("BonusMap", 1);
  r.race.isgas = false;
  r.Fuel(50);
  EXPECT_EQ(r.copies(), 0u);
  r.Fuel(19);
  ASSERT_EQ(r.copies(), 1u);
  const glm::vec3 chassis = r.root->transform().GetChild(0)->position();
  rl::GameObject* copy = nullptr;
  for (rl::GameObject* o : r.s.FindGameObjectsWithTag("benzin")) {
    if (o != &r.can) copy = o;
  }
  ASSERT_NE(copy, nullptr);
  const glm::vec3 at = copy->transform().position();
  // Half a unit of slack on each bound, since the chassis may have moved between the drop and this
  // reading.
  EXPECT_GE(at.x - chassis.x, 25 - 0.5f);
  EXPECT_LT(at.x - chassis.x, 60 + 0.5f);
  EXPECT_NEAR(at.y - chassis.y, 180, 0.5f);
  r.Fuel(5);
  r.Fuel(12);
  EXPECT_EQ(r.copies(), 1u) << "still the same dip";
  r.Fuel(21);
  r.Fuel(20);
  EXPECT_EQ(r.copies(), 2u) << "a new dip after climbing above 20";
}

TEST(VehicleFuel, NoCanInTheTutorialOrOnAnEmptyTank) {
  CanRace r;
  r.Restart();
  r.race.isgas = false;
  prefs::SetInt("BonusMap", 0);
  r.Fuel(10);
  EXPECT_EQ(r.copies(), 0u);
  prefs::SetInt("BonusMap", 1);
  // The can is allowed again by the setting, so the zero level alone is what keeps it away here.
  r.Fuel(0);
  EXPECT_EQ(r.copies(), 0u) << "an empty tank waits for the run to end instead";
}

// With no can to copy, a low tank must neither crash nor mark the drop as done: onceben stays
// false.
TEST(VehicleFuel, NoCanTemplateInTheSceneIsPassedOver) {
  FuelRace r;
  prefs::SetInt("BonusMap", 1);
  r.race.isgas = false;
  r.car->Benzin = 10;
  r.Frames(3);
  EXPECT_FALSE(r.car->onceben);
}

} // namespace
