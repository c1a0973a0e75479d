// The player's drive on real vehicle templates: speed, braking, reverse, held brakes and the effects.
#include <gtest/gtest.h>

#include "content/vehicle_builder.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "vehicle/race_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

struct DriveRace : test::Race {
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  rl::Rigidbody* body = nullptr;
  explicit DriveRace(size_t index = 0) {
    FlatGround(-50, 1500);
    const VehicleDef& def = PlayerVehicleDefs()[index];
    root = &BuildVehicle(s, nullptr, def, false, {0, def.wheelRadius + 0.05f, 0});
    car = root->GetComponent<truckk_yeni>();
    body = root->GetComponent<rl::Rigidbody>();
    race.player = root;
    Frames(60);
  }
  [[nodiscard]] float vx() const { return body->velocity().x; }
};

TEST(VehicleDrive, GasReachesTopSpeedOfSpinCapTimesWheelRadius) {
  for (size_t i : {size_t{0}, size_t{4}, size_t{10}}) {
    DriveRace r(i);
    r.car->gas = true;
    r.Frames(120 * 20);
    const VehicleDef& def = PlayerVehicleDefs()[i];
    EXPECT_NEAR(r.vx(), def.MaxAngularVel * def.wheelRadius, 0.1f * def.MaxAngularVel * def.wheelRadius) << def.name;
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
  float stoppedAfter = -1;
  for (int f = 0; f < 120 * 6 && stoppedAfter < 0; ++f) {
    r.Frames(1);
    if (r.vx() < 0.5f) stoppedAfter = static_cast<float>(f) / 120;
  }
  EXPECT_GT(stoppedAfter, 0);
  EXPECT_LT(stoppedAfter, 3);
  EXPECT_TRUE(r.car->breaklight->activeSelf());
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
    root.GetComponent<rl::Rigidbody>()->SetKinematic(true);
    auto* car = root.GetComponent<truckk_yeni>();
    r.race.player = &root;
    r.Frames(1);
    car->dort_ceker = fourWheel;
    car->gas = true;
    r.Steps(10);
    for (size_t i = 0; i < car->Wheels.size(); ++i) {
      const float w = car->Wheels[i]->gameObject().GetComponent<rl::Rigidbody>()->angularVelocity().z;
      const bool driven = fourWheel || i < 2;
      if (driven) EXPECT_NEAR(w, -car->MaxAngularVel, 1.0f) << "wheel " << i << (fourWheel ? " 4wd" : " 2wd");
      else EXPECT_NEAR(w, 0, 1.0f) << "wheel " << i;
    }
  }
}

TEST(VehicleDrive, FourWheelDrivePowerUpGrowsTheWheels) {
  DriveRace r;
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
