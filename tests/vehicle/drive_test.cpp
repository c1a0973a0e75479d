// The player's drive on real vehicle templates: speed, braking, reverse, held brakes and the effects.
#include <gtest/gtest.h>

#include "content/data/loader.h"
#include "content/vehicles/vehicle_builder.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "vehicle/race_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

// Drives player and computer cars by setting their input flags directly, running frames and
// reading back speeds, wheel spins, lights, sounds and smoke. DriveRace puts a player's car on
// long flat ground and lets it settle for half a second, for tests about real motion. LiftedCar
// hangs the car in the air on a kinematic hull instead, where nothing but torque turns a wheel, so
// the spins tell which wheels were driven or braked. Forward driving turns a wheel with negative z
// spin, and backing up with positive spin.
struct DriveRace : test::Race {
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  rl::Rigidbody* body = nullptr;
  explicit DriveRace(size_t index = 0) {
    FlatGround(-50, 1500);
    const VehicleDef& def = PlayerVehicleDefs()[index];
    // The start height is the wheel radius plus a small gap, so small and large wheels alike begin
    // just above the ground and not inside it.
    root = &BuildVehicle(s, nullptr, def, false, {0, def.wheelRadius + 0.05f, 0});
    car = root->GetComponent<truckk_yeni>();
    body = root->GetComponent<rl::Rigidbody>();
    race.player = root;
    Frames(60);
  }
  [[nodiscard]] float vx() const { return body->velocity().x; }
};

// A wheel rolling without slip moves at spin times radius, so the expected speed comes from the
// template's own numbers, with a tenth of it as tolerance. Twenty seconds leave time to get there.
TEST(VehicleDrive, GasReachesTopSpeedOfSpinCapTimesWheelRadius) {
  for (size_t i : {size_t{0}, size_t{4}, size_t{10}}) {
    DriveRace r(i);
    r.car->gas = true;
    r.Frames(120 * 20);
    const VehicleDef& def = PlayerVehicleDefs()[i];
    EXPECT_NEAR(r.vx(), def.MaxAngularVel * def.wheelRadius, 0.1f * def.MaxAngularVel * def.wheelRadius) << def.name;
    // True within 30 degrees of level on either side of the wrap: 10 and 350 degrees both give
    // 170, while a car on its nose at 90 gives 90 and fails.
    EXPECT_GT(std::abs(r.root->transform().eulerAngles().z - 180), 150) << def.name << " stays on its wheels";
  }
}

TEST(VehicleDrive, BrakeStopsARollingCarThenReverses) {
  DriveRace r;
  r.car->gas = true;
  r.Frames(120 * 4);
  ASSERT_GT(r.vx(), 8);
  r.car->gas = false;
  r.car->fren = true;
  // Negative means not stopped yet, and the loop ends at the first slow frame. If the car never
  // stops within six seconds the value stays -1 and the check for more than zero fails.
  float stoppedAfter = -1;
  for (int f = 0; f < 120 * 6 && stoppedAfter < 0; ++f) {
    r.Frames(1);
    if (r.vx() < 0.5f) stoppedAfter = static_cast<float>(f) / 120;
  }
  EXPECT_GT(stoppedAfter, 0);
  EXPECT_LT(stoppedAfter, 3);
  EXPECT_TRUE(r.car->breaklight->activeSelf());
  // The brake is still held from before, so the same input that stopped the car now has three
  // seconds to push it backwards.
  r.Frames(120 * 3);
  EXPECT_LT(r.vx(), -2) << "held brake at a standstill reverses";
  r.car->fren = false;
  r.Frames(2);
  EXPECT_FALSE(r.car->breaklight->activeSelf());
}

TEST(VehicleDrive, UndrivenFrontWheelsInTwoWheelDriveAllFourInFourWheelDrive) {
  // Lifted off the ground, only the driven wheels spin up under gas.
  for (const bool fourWheel : {false, true}) {
    test::Race r;
    rl::GameObject& root = BuildVehicle(r.s, nullptr, PlayerVehicleDefs()[0], false, {0, 5, 0});
    // A kinematic hull neither falls nor reacts to the wheels, so the car stays at height 5 and
    // the ground cannot turn them.
    root.GetComponent<rl::Rigidbody>()->SetKinematic(true);
    auto* car = root.GetComponent<truckk_yeni>();
    r.race.player = &root;
    r.Frames(1);
    car->dort_ceker = fourWheel;
    car->gas = true;
    r.Steps(10);
    for (size_t i = 0; i < car->Wheels.size(); ++i) {
      const float w = car->Wheels[i]->gameObject().GetComponent<rl::Rigidbody>()->angularVelocity().z;
      // Wheels 0 and 1 are the driven pair in two wheel drive. The other two join in only with
      // dort_ceker.
      const bool driven = fourWheel || i < 2;
      if (driven)
        EXPECT_NEAR(w, -car->MaxAngularVel, 1.0f) << "wheel " << i << (fourWheel ? " 4wd" : " 2wd");
      else
        EXPECT_NEAR(w, 0, 1.0f) << "wheel " << i;
    }
  }
}

/// A car held in the air on a kinematic hull moving at `vx`: wheel spins show which wheels got torque.
struct LiftedCar : test::Race {
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  LiftedCar(bool computer, float vx) {
    const VehicleDef& def = computer ? ComputerVehicleDefs()[0] : PlayerVehicleDefs()[0];
    root = &BuildVehicle(s, nullptr, def, computer, {0, 5, 0});
    auto* hull = root->GetComponent<rl::Rigidbody>();
    hull->SetKinematic(true);
    // The kinematic hull keeps this velocity, so the car counts as rolling forward, standing or
    // rolling back without touching anything.
    hull->SetVelocity({vx, 0, 0});
    car = root->GetComponent<truckk_yeni>();
    if (!computer) race.player = root;
    Frames(1);
  }
  [[nodiscard]] float spin(size_t i) const {
    return car->Wheels[i]->gameObject().GetComponent<rl::Rigidbody>()->angularVelocity().z;
  }
};

// The same brake input does two jobs by speed. At 5 forward it brakes and all four wheels get the
// backward torque; at 0 and at -3 it is reverse, and only wheels 0 and 1 turn.
TEST(VehicleDrive, BrakeWhileRollingHoldsEveryWheelReverseDrivesOnlyTheDrivenOnes) {
  struct Case {
    const char* name;
    float vx;
    bool allWheels; // which wheels turn backwards (positive spin)
  };
  for (const Case c : {Case{"rolling_forward_brakes_all", 5, true}, Case{"standing_reverses_rear", 0, false},
                       Case{"rolling_back_reverses_rear", -3, false}}) {
    LiftedCar r(false, c.vx);
    r.car->fren = true;
    r.Steps(10);
    for (size_t i = 0; i < 4; ++i) {
      if (c.allWheels || i < 2)
        EXPECT_GT(r.spin(i), 5) << c.name << " wheel " << i;
      else
        EXPECT_NEAR(r.spin(i), 0, 0.5f) << c.name << " wheel " << i;
    }
  }
}

// The player's four wheel test spins all wheels with dort_ceker, but a computer car driving on
// still uses wheels 0 and 1. With gazla off it backs up, and then the torque goes to all four.
TEST(VehicleDrive, ComputerCarInFourWheelDriveDrivesTwoWheelsButBacksUpOnAll) {
  for (const bool stuck : {false, true}) {
    LiftedCar r(true, 0);
    r.car->dort_ceker = true;
    r.car->yapay_basladi = true;
    r.car->gazla = !stuck;
    r.Steps(10);
    for (size_t i = 0; i < 4; ++i) {
      if (stuck)
        EXPECT_GT(r.spin(i), 5) << "backing up, wheel " << i;
      else if (i < 2)
        EXPECT_LT(r.spin(i), -5) << "driving, wheel " << i;
      else
        EXPECT_NEAR(r.spin(i), 0, 0.5f) << "driving, wheel " << i;
    }
  }
}

// Gas and brake together at a standstill give 0.3 where gas alone gives 0.5, so the brake's colour
// is the one that lasts. Rolling back at -3, adding gas to the brake changes nothing: both cases
// give 0.5.
TEST(VehicleDrive, BrakeBlockWinsTheSmokeColourOverGas) {
  struct Case {
    const char* name;
    bool gas, fren;
    float vx, alpha;
  };
  for (const Case c :
       {Case{"gas_standing", true, false, 0, 0.5f}, Case{"gas_fast", true, false, 5, 0.3f},
        Case{"gas_and_brake_standing", true, true, 0, 0.3f}, Case{"brake_rolling_back", false, true, -3, 0.5f},
        Case{"gas_and_brake_rolling_back", true, true, -3, 0.5f}, Case{"coasting", false, false, 0, 0.4f}}) {
    LiftedCar r(false, c.vx);
    r.car->gas = c.gas;
    r.car->fren = c.fren;
    r.Steps(2);
    // The smoke's particle system sits two levels down: the exhaust's second child, then that
    // one's first child.
    auto* smoke = r.car->exhaust->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<rl::ParticleSystem>();
    EXPECT_EQ(smoke->startColor, rl::Color(1, 8, 1, c.alpha)) << c.name;
  }
}

TEST(VehicleDrive, BrakingWhileRollingForwardBuildsTheSquealWithoutTheFinalFade) {
  // On the ground, each of the four wheels moves the squeal toward 0.3 at the smoothed frame time, and the
  // not-braking fade at the end of the step is skipped.
  DriveRace r;
  r.car->gas = true;
  r.Frames(120 * 3);
  ASSERT_GT(r.vx(), 8);
  auto* squeal = r.car->brakeSound->GetComponent<rl::AudioSource>();
  r.car->gas = false;
  r.car->fren = true;
  // Starts from the volume the drive left behind, so the sum below follows the squeal itself and
  // not an assumed silence.
  float expected = squeal->volume;
  for (int step = 0; step < 12; ++step) {
    r.Steps(1);
    ASSERT_GT(r.vx(), 1) << "still rolling forward";
    const float s = rl::Time::smoothDeltaTime();
    // Applied four times a step, once per wheel, each time from the value the wheel before left.
    // From silence at 1/120 s, twelve steps make 48 moves and reach about 0.3 x (1 - 0.67) =
    // 0.099, above the 0.08 checked at the end.
    for (int wheel = 0; wheel < 4; ++wheel) expected += (0.3f - expected) * s;
  }
  EXPECT_NEAR(squeal->volume, expected, 1e-4f);
  EXPECT_GT(squeal->volume, 0.08f) << "a fade each step would hold it near 0.02";
}

TEST(VehicleDrive, FourWheelDrivePowerUpGrowsTheWheels) {
  DriveRace r;
  // The power-up is switched on the race and not on the car. The wheels get three seconds each
  // way, to grow to 1.25 and to shrink back.
  r.race._4WDClick = true;
  r.Frames(120 * 3);
  EXPECT_NEAR(r.car->Wheels[0]->localScale().x, 1.25f, 0.02f);
  r.race._4WDClick = false;
  r.Frames(120 * 3);
  EXPECT_NEAR(r.car->Wheels[0]->localScale().x, 1.0f, 0.02f);
}

TEST(VehicleDrive, StartSoundPlaysOnceAndSmokeFollowsSpeed) {
  DriveRace r;
  auto* start = r.car->StartSound->gameObject().GetComponent<rl::AudioSource>();
  // The half second of settling has already used up the start: the flag is cleared while the sound
  // is still playing.
  EXPECT_FALSE(r.car->gameStart);
  EXPECT_TRUE(start->isPlaying());
  auto* smoke = r.car->exhaust->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<rl::ParticleSystem>();
  EXPECT_NEAR(smoke->startSize, 0.25f, 0.01f) << "idling puffs";
  r.car->gas = true;
  r.Frames(120 * 3);
  EXPECT_LT(smoke->startSize, 0.02f) << "no puffs at speed";
  EXPECT_FLOAT_EQ(smoke->startColor.a, 0.3f);
}

} // namespace
