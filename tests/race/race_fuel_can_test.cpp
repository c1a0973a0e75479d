// The fuel can: ground following and collection by the player's vehicle.
#include "content/stages/provisional_terrain.h"
#include "foundation/scene_names.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceFuelCan = RaceFixture;

rl::GameObject& CopyCan(rl::Scene& s, const glm::vec3& at) {
  rl::GameObject* tmpl = s.FindWithTag("benzin");
  EXPECT_NE(tmpl, nullptr);
  return s.Instantiate(*tmpl, at, glm::identity<glm::quat>());
}

rl::Collider& ChassisCollider(oyunici& r) { return *r.Chassis->GetComponentInChildren<rl::Collider>(true); }

TEST_F(RaceFuelCan, SettlesOnTheGroundBelowIt) {
  Load(1);
  rl::GameObject& can = CopyCan(scene(), {12, 30, 0});
  Frames(2);
  const auto hit = rl::Physics::Of(scene()).Raycast({12, 29, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(can.transform().position().y, hit->point.y + 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(can.transform().position().x, 12);
}

TEST_F(RaceFuelCan, ACanRestingPastAJumpsLipIsStillTakenByAVehicleFlyingOverIt) {
  // A can that comes to rest where vehicles are in the air (just past a jump) must not end the run on an
  // empty tank: its trigger reaches up over the flight, and no higher than a jump carries a vehicle.
  Load(1);
  rl::GameObject& can = CopyCan(scene(), {12, 30, 0});
  Frames(2);
  const glm::vec3 at = can.transform().position();
  auto across = [&](float above) {
    const auto hit = rl::Physics::Of(scene()).Raycast({at.x - 5, at.y + above, 0}, {1, 0, 0}, 10,
                                                      layers::Mask(layers::kPickup), true);
    return hit && hit->gameObject == &can;
  };
  for (float above : {0.0f, 2.0f, 4.5f, 6.5f}) EXPECT_TRUE(across(above)) << above << " m above the can";
  EXPECT_FALSE(across(9)) << "a vehicle high above passes it by";
}

TEST_F(RaceFuelCan, DrivingIntoACanFillsTheTankAndRevivesADryRun) {
  oyunici& r = Load(1);
  Go();
  rl::GameObject& can = CopyCan(scene(), {r.Chassis->transform().position().x + 8, 5, 0});
  vehicle().Benzin = 30;
  rl::Input::QueueKey(rl::Key::Right, true);
  for (int i = 0; i < 600 && can.activeSelf(); ++i) Frames(1);
  EXPECT_FALSE(can.activeSelf()) << "collected";
  EXPECT_GT(vehicle().Benzin, 99);
  Frames(1);
  EXPECT_FALSE(benzin::gameOver) << "the manager takes the hand-over on its next frame";
  EXPECT_TRUE(r.kontrol);
}

TEST_F(RaceFuelCan, OnlyThePlayersPartsCollectAndOnlyOneCanAtATime) {
  prefs::SetInt("Oyun_modu", 1);
  oyunici& r = Load(1);
  rl::GameObject& first = CopyCan(scene(), {-9000, -5000, 0});
  rl::GameObject& second = CopyCan(scene(), {-9000, -5000, 0});
  Frames(1);
  // A computer car's part is not the player's.
  rl::Collider& botPart = *r._2PModeBotCar->GetComponentInChildren<rl::Collider>(true);
  first.GetComponent<benzin>()->OnTriggerEnter(botPart);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(benzin::gameOver);
  // Two cans touched in the same step fill the tank once.
  vehicle().Benzin = 10;
  first.GetComponent<benzin>()->OnTriggerEnter(ChassisCollider(r));
  second.GetComponent<benzin>()->OnTriggerEnter(ChassisCollider(r));
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf()) << "the second finds the flag set and stays";
  EXPECT_FLOAT_EQ(vehicle().Benzin, 100);
  EXPECT_TRUE(benzin::gameOver);
}

TEST_F(RaceFuelCan, TutorialCanHandsOverToTheNextStep) {
  oyunici& r = Load(1);
  rl::GameObject& can = CopyCan(scene(), {-9000, -5000, 0});
  Frames(1);
  r.tutorialcounter = 3;
  r.gas_ust->SetActive(false);
  can.GetComponent<benzin>()->OnTriggerEnter(ChassisCollider(r));
  EXPECT_EQ(r.tutorialcounter, 4);
  EXPECT_TRUE(r.gas_ust->activeSelf());
  EXPECT_NEAR(vehicle().physicMaterial->dynamicFriction(), vehicle().dynamicFrictionValue / 35, 1e-5f);
}

} // namespace
} // namespace race_test
