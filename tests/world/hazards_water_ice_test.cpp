// Water and ice volumes met by a real vehicle: tyre grip, floating, splash, and what leaving restores.
#include <gtest/gtest.h>

#include "content/hazards/hazards.h"
#include "vehicle/sase_vur.h"
#include "vehicle/stunts_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

// Puts a real vehicle into water and ice volumes and reads what they change: tyre friction,
// gravity, drag, sound and splash. Car gathers the three components involved, the vehicle script,
// its body and the hull script that receives the trigger calls. It holds references into the
// VehicleRace, so the race must be declared first and outlive it. Some tests let physics steps
// report the volumes; others call the hull's trigger or collision methods directly to control the
// moment.
struct Car {
  truckk_yeni& v;
  rl::Rigidbody& body;
  saseVur& hull;
  explicit Car(test::VehicleRace& r)
      : v(*r.car->GetComponent<truckk_yeni>()),
        body(*r.car->GetComponent<rl::Rigidbody>()),
        hull(*r.car->transform().GetChild(0)->gameObject().GetComponent<saseVur>()) {}
  // Reads the material at each call, so it follows changes made by the volumes.
  [[nodiscard]] float grip() const { return v.physicMaterial->dynamicFriction(); }
};

struct VolumeCase {
  const char* tag;
  bool floats;
};

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.tag; }

class Volumes : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(Volumes, LowerTheGripWhileInsideAndRestoreItOnLeaving) {
  test::VehicleRace r;
  Car car(r);
  rl::GameObject& holder = r.s.CreateObject("piece");
  BuildHazardSounds(r.s, &holder.transform());
  car.hull._waterSound = r.s.Find(names::WaterSound); // built after the vehicle started, so hand it over
  const bool water = std::string(GetParam().tag) == tags::water;
  if (water)
    BuildWater(r.s, holder.transform(), -4, 8, -1, 2);
  else
    BuildIcePatch(r.s, holder.transform(), -4, 8, 0);
  // The volume is built around a standing car instead of being driven into, and a sleeping body
  // might not be tested against it.
  car.body.WakeUp();
  r.Steps(3);
  // Both kinds cut the grip to a third, so 0.9 would become 0.3. Gravity, drag and sound below
  // change for water only.
  EXPECT_NEAR(car.grip(), car.v.dynamicFrictionValue / 3, 1e-5f) << GetParam().tag;
  EXPECT_EQ(car.body.useGravity(), !GetParam().floats);
  EXPECT_EQ(car.body.drag(), GetParam().floats ? 0.5f : 0);
  auto* waterSound = r.s.Find(names::WaterSound)->GetComponent<rl::AudioSource>();
  EXPECT_EQ(waterSound->enabled(), GetParam().floats);

  r.car->transform().SetPosition({30, 0.6f, 0}); // out of the volume
  // The car was moved by hand, so it takes physics steps for the exit to be noticed and the old
  // values to return.
  r.Steps(3);
  EXPECT_NEAR(car.grip(), car.v.dynamicFrictionValue, 1e-5f);
  EXPECT_TRUE(car.body.useGravity());
  EXPECT_EQ(car.body.drag(), 0);
  EXPECT_FALSE(waterSound->enabled());
  EXPECT_FALSE(car.hull._waterParticle->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Volumes, ::testing::Values(VolumeCase{"water", true}, VolumeCase{"ice", false}));

TEST(Water, SplashesOnlyAboveTheSplashSpeed) {
  test::VehicleRace r;
  Car car(r);
  rl::GameObject& holder = r.s.CreateObject("piece");
  rl::GameObject& pond = BuildWater(r.s, holder.transform(), -6, 12, -1, 2);
  auto& volume = *pond.GetComponent<rl::Collider>();
  // One speed for each side of the limit: the test sees both outcomes only while kSplashSpeed is
  // at least 2 and below 3.5.
  for (float speed : {2.0f, 3.5f}) {
    car.body.SetVelocity({speed, 0, 0});
    r.Steps(1);
    // The step may have slowed the car, so the speed is set again right before the direct call
    // that judges it.
    car.body.SetVelocity({speed, 0, 0});
    car.hull.OnTriggerStay(volume);
    EXPECT_EQ(car.hull._waterParticle->activeSelf(), speed > saseVur::kSplashSpeed) << speed << " m/s";
  }
}

TEST(Water, TheVehicleFloatsAcrossAndFallsAgainBeyond) {
  test::VehicleRace r;
  Car car(r);
  rl::GameObject& holder = r.s.CreateObject("piece");
  BuildWater(r.s, holder.transform(), -4, 8, -1, 3);
  car.body.WakeUp();
  r.Steps(3);
  ASSERT_FALSE(car.body.useGravity());
  // Lifted inside the volume, the hull is held up (no gravity, only its wheels pull it down, slowly).
  r.car->transform().SetPosition({0, 2, 0});
  r.Steps(10);
  const float sinkInWater = 2 - r.car->transform().position().y;
  // Same height and number of steps as in the water, so the two drops can be compared. If the fall
  // in air were 0.5, the sinking would have to stay under 0.3.
  r.car->transform().SetPosition({30, 2, 0});
  r.Steps(10);
  const float fallInAir = 2 - r.car->transform().position().y;
  EXPECT_TRUE(car.body.useGravity());
  EXPECT_LT(sinkInWater, fallInAir * 0.6f) << "slower in the water than in the air";
}

TEST(Ice, LeavingAPatchRestoresTheGripEvenInsideAnotherVolume) {
  test::VehicleRace r;
  Car car(r);
  rl::GameObject& holder = r.s.CreateObject("piece");
  rl::GameObject& ice = BuildIcePatch(r.s, holder.transform(), -4, 8, 0);
  BuildWater(r.s, holder.transform(), -5, 10, -1, 2);
  car.body.WakeUp();
  r.Steps(3);
  // The car is in both volumes, yet the grip is a third and not a ninth: overlapping volumes do
  // not multiply.
  ASSERT_NEAR(car.grip(), car.v.dynamicFrictionValue / 3, 1e-5f);
  // Only the ice exit is reported, by hand, while the car has not moved. The full grip therefore
  // comes from this call, and the water keeps its hold on gravity.
  car.hull.OnTriggerExit(*ice.GetComponent<rl::Collider>());
  EXPECT_NEAR(car.grip(), car.v.dynamicFrictionValue, 1e-5f);
  EXPECT_FALSE(car.body.useGravity()) << "still floating in the water";
}

TEST(Impact, OnlyThePlayersHullSoundsWhenItHitsTheTerrain) {
  for (bool computer : {false, true}) {
    test::VehicleRace r(0, computer);
    Car car(r);
    auto* sound = car.hull.GetComponent<rl::AudioSource>();
    rl::Collision hit;
    hit.gameObject = r.s.Find("ground");
    car.hull.OnCollisionEnter(hit);
    EXPECT_EQ(sound->isPlaying(), !computer) << (computer ? "computer" : "player");
    rl::GameObject& rock = r.s.CreateObject("rock"); // not terrain
    // Silences the sound of the ground hit, which would otherwise be taken for one caused by the
    // rock.
    sound->Stop();
    hit.gameObject = &rock;
    car.hull.OnCollisionEnter(hit);
    EXPECT_FALSE(sound->isPlaying());
  }
}

} // namespace
