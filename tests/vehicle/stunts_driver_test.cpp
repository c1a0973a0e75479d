// The head trigger, the driver holder and the rag-doll: who dies of what, the rag-doll falling loose and
// coming to rest, and the driver back in the seat after a revival.
#include <gtest/gtest.h>

#include "content/vehicles/ragdoll.h"
#include "platform/rumble.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/olme.h"
#include "vehicle/stunts_fixture.h"

namespace {

// Both pointers are dereferenced without a check, so this works only for a race built with the
// player's vehicle. A computer vehicle carries no object tagged karakter_Arac, which leaves
// race.arac_karakteri null.
adam_oldu& Holder(test::VehicleRace& r) { return *r.race.arac_karakteri->GetComponent<adam_oldu>(); }

/// The head trigger of the seated driver's first character (the one the fixture shows).
olme& ShownHead(test::VehicleRace& r) {
  // The loop returns on its first pass, so it serves as "first match or nothing". The search
  // includes inactive objects, because the tests also ask for the head after a death, when
  // adam_son is hidden.
  for (olme* h : Holder(r).adam_son->GetComponentsInChildren<olme>(true)) return *h;
  throw std::runtime_error("no head trigger on the seated driver");
}

/// A static block on `layer` put right over the shown driver's head.
rl::GameObject& BlockOnHead(test::VehicleRace& r, int layer) {
  // The name matters: tests remove the block again through Find("block"), so there should be one
  // such block at a time.
  rl::GameObject& b = r.s.CreateObject("block");
  b.SetLayer(layer);
  b.transform().SetPosition(ShownHead(r).transform().position());
  // The box is centred on the head's own position, so the two overlap from the first physics step
  // and no movement is needed to make contact.
  b.AddComponent<rl::BoxCollider>().SetSize({0.3f, 0.3f});
  // A vehicle at rest sleeps, and a static block appearing beside a sleeping body touches nothing.
  r.car->GetComponent<rl::Rigidbody>()->WakeUp();
  return b;
}

struct LayerCase {
  int layer;
  bool kills;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << "layer " << c.layer; }

class HeadTriggerLayers : public ::testing::TestWithParam<LayerCase> {};

TEST_P(HeadTriggerLayers, OnlyTheGroundAndSolidWorldObjectsKill) {
  test::VehicleRace r;
  ASSERT_FALSE(r.race.olme);
  BlockOnHead(r, GetParam().layer);
  // Physics steps alone are enough for the flag. The visible consequences, such as the hidden
  // driver and the freed rag-doll, are checked in other tests after a frame has run.
  r.Steps(2);
  EXPECT_EQ(r.race.olme, GetParam().kills) << "layer " << GetParam().layer;
}

INSTANTIATE_TEST_SUITE_P(Layers, HeadTriggerLayers,
                         ::testing::Values(LayerCase{layers::kTerrain, true}, LayerCase{layers::kSolid, true},
                                           LayerCase{layers::kCreepSolid, true}, LayerCase{layers::kDefault, false},
                                           LayerCase{layers::kVehiclePart, false}, LayerCase{layers::kPickup, false}));

TEST(HeadTrigger, AComputerCarsDriverNeverEndsThePlayersRun) {
  test::VehicleRace r;
  olme& head = ShownHead(r);
  // karakter_kod is the object whose tag the head looks at. With another tag on it, a terrain
  // contact must leave the race flag alone.
  head.karakter_kod->SetTag("surucu"); // a holder that is not the player's
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  EXPECT_FALSE(r.race.olme);
  // The holder's tag is restored first, so in the second half the car's tag is the only thing that
  // differs from a deadly setup.
  head.karakter_kod->SetTag(tags::karakter_Arac);
  r.car->SetTag(tags::yapay); // the player's holder inside a computer car
  // The old block goes, and two frames pass, before the next one is placed, so the second check
  // begins with a new contact instead of an overlap that already exists.
  r.s.Destroy(*r.s.Find("block"));
  r.Frames(2);
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  EXPECT_FALSE(r.race.olme);
}

TEST(HeadTrigger, IsOffWhileTheDriverIsDeadAndArmsAgainAfterARevival) {
  test::VehicleRace r;
  prefs::SetString(prefs::keys::Vibrate, "True");
  // Rumble state is shared by the whole process. The reset makes last() and delivered() speak for
  // this death only.
  rl::Rumble::Reset();
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  ASSERT_TRUE(r.race.olme);
  EXPECT_GT(rl::Rumble::last().low, 0.5f) << "a strong pulse on the driver's death";
  EXPECT_EQ(rl::Rumble::delivered(), 0u) << "no controller headless";
  // The death flag is set during physics, but the trigger's switch-off is looked for only after a
  // frame.
  r.Frames(1);
  auto* trigger = ShownHead(r).GetComponent<rl::Collider>();
  // isActiveAndEnabled is false if the collider is disabled or if an object above it is inactive,
  // so hiding adam_son is enough to satisfy this.
  EXPECT_FALSE(trigger->isActiveAndEnabled());
  // Revived, as the race manager does it: the seated driver is shown and the flag cleared.
  r.race.olme = false;
  Holder(r).adam_son->SetActive(true);
  r.Frames(1);
  EXPECT_TRUE(trigger->isActiveAndEnabled());
  // And it kills again.
  r.s.Destroy(*r.s.Find("block"));
  r.Frames(2);
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  EXPECT_TRUE(r.race.olme) << "a second death after the revival";
}

TEST(HeadTrigger, NoRumbleWhenTheSwitchIsOff) {
  test::VehicleRace r;
  prefs::SetString(prefs::keys::Vibrate, "False");
  rl::Rumble::Reset();
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  ASSERT_TRUE(r.race.olme);
  // After the reset, a length of zero means that the death requested no pulse.
  EXPECT_EQ(rl::Rumble::last().seconds, 0);
}

TEST(Ragdoll, IsAJointedBodyWithLimitsAndAFollowPointAtIndexSeven) {
  test::VehicleRace r;
  rl::GameObject& doll = *Holder(r).adam2;
  // An ASSERT, because GetChild(7) on the next line needs at least eight children.
  ASSERT_GE(doll.transform().childCount(), 8);
  EXPECT_EQ(doll.transform().GetChild(7)->gameObject().name(), "root");
  EXPECT_NE(doll.GetComponent<rl::Rigidbody>(), nullptr) << "the torso";
  const rl::GameObject& skin = doll.transform().GetChild(0)->gameObject();
  // The rag-doll is still inactive in its holder here, so the search has to include inactive
  // objects.
  const auto joints = skin.GetComponentsInChildren<rl::RevoluteJoint>(true);
  // One joint for each entry of kRagdollParts. The torso sits on the rag-doll object itself and is
  // the body the limbs hang from, so it adds a body but no joint.
  EXPECT_EQ(joints.size(), std::size(kRagdollParts));
  for (const rl::RevoluteJoint* j : joints) {
    EXPECT_TRUE(j->enableLimit()) << j->gameObject().name();
    EXPECT_NE(j->connectedBody, nullptr) << j->gameObject().name();
  }
}

struct Pose {
  glm::vec3 p;
  glm::quat q;
};

// Poses are relative to each body's parent, so they show limbs moving against each other and not
// the whole doll travelling. Entry 0 is the torso on the doll itself, which callers skip by
// starting at 1. Inactive bodies are included, so lists taken while the doll is hidden and while
// it is loose can be compared index by index.
std::vector<Pose> LocalPoses(const rl::GameObject& doll) {
  std::vector<Pose> out;
  for (const rl::Rigidbody* b : doll.GetComponentsInChildren<rl::Rigidbody>(true)) {
    out.push_back({b->transform().localPosition(), b->transform().localRotation()});
  }
  return out;
}

TEST(Ragdoll, FallsLooseComesToRestOnTheGroundAndGoesBackIntoTheSeat) {
  test::VehicleRace r;
  adam_oldu& h = Holder(r);
  rl::GameObject& doll = *h.adam2;
  const std::vector<Pose> seat = LocalPoses(doll);
  // The speed is given before the death so that the rag-doll has something to inherit; the check
  // on its x position at the end of the fall depends on it.
  r.car->GetComponent<rl::Rigidbody>()->SetVelocity({6, 0, 0});
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  ASSERT_TRUE(r.race.olme);
  r.Frames(1);
  EXPECT_EQ(doll.transform().parent(), nullptr) << "free in the scene";
  EXPECT_TRUE(doll.activeSelf());
  EXPECT_FALSE(h.adam_son->activeSelf());

  // Tumbles: the limbs leave the seated pose; then lies still on the ground.
  r.Frames(600);
  // Inactive bodies are left out this time: the count must be the torso plus one body per entry of
  // kRagdollParts, which means that one character's limbs are in play.
  const auto parts = doll.GetComponentsInChildren<rl::Rigidbody>();
  ASSERT_EQ(parts.size(), std::size(kRagdollParts) + 1);
  float moved = 0;
  const std::vector<Pose> lying = LocalPoses(doll);
  // The measure adds the distance moved to 1 - |dot| of the rotations, so an unchanged pose gives
  // 0. The absolute value is needed because q and -q are the same rotation. A limb turned by 20
  // degrees without shifting gives 1 - cos(10 degrees), about 0.015, which already passes the 0.01
  // limit.
  for (size_t i = 1; i < lying.size(); ++i)
    moved = std::max(moved, glm::length(lying[i].p - seat[i].p) + 1 - std::abs(glm::dot(lying[i].q, seat[i].q)));
  EXPECT_GT(moved, 0.01f) << "the limbs move against each other";
  for (const rl::Rigidbody* b : parts) {
    EXPECT_LT(glm::length(b->velocity()), 0.2f) << b->gameObject().name() << " at rest";
    EXPECT_GT(b->transform().position().y, -0.1f) << b->gameObject().name() << " above the ground";
    EXPECT_LT(b->transform().position().y, 1.0f) << b->gameObject().name() << " lying on it";
  }
  EXPECT_GT(doll.transform().position().x, 1.0f) << "thrown forward with the vehicle's speed";

  // Revival, as the race manager does it: seated driver shown, rag-doll hidden, flag cleared.
  r.race.olme = false;
  h.adam_son->SetActive(true);
  doll.SetActive(false);
  r.Frames(1);
  // Clearing the flag and swapping the visible figures is all the test does; putting the doll back
  // under the holder, in its seated pose, must follow within one frame.
  EXPECT_EQ(doll.transform().parent(), &h.transform());
  EXPECT_NEAR(glm::length(doll.transform().position() - h.adam_son->transform().position()), 0, 1e-4f);
  const std::vector<Pose> back = LocalPoses(doll);
  ASSERT_EQ(back.size(), seat.size());
  for (size_t i = 1; i < back.size(); ++i) {
    EXPECT_NEAR(glm::length(back[i].p - seat[i].p), 0, 1e-4f) << i;
    EXPECT_NEAR(std::abs(glm::dot(back[i].q, seat[i].q)), 1, 1e-4f) << i;
  }
  rl::Transform* root = doll.transform().Find("root");
  EXPECT_NEAR(glm::length(root->position() - h.adam_son->transform().Find("root")->position()), 0, 1e-4f);
}

TEST(Ragdoll, ASecondDeathAfterARevivalReleasesItAgain) {
  test::VehicleRace r;
  adam_oldu& h = Holder(r);
  rl::GameObject& block = BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  r.Frames(200);
  r.race.olme = false;
  h.adam_son->SetActive(true);
  h.adam2->SetActive(false);
  // The block is removed before the frames in which the trigger arms again, since a head still
  // touching it could set the flag once more.
  r.s.Destroy(block);
  r.Frames(2);
  ASSERT_EQ(h.adam2->transform().parent(), &h.transform());
  // enabled() looks at the collider's own switch, not at whether its parents are active, so this
  // proves that the trigger itself was armed again.
  ASSERT_TRUE(ShownHead(r).GetComponent<rl::Collider>()->enabled());
  BlockOnHead(r, layers::kTerrain);
  r.Steps(2);
  r.Frames(1);
  ASSERT_TRUE(r.race.olme);
  EXPECT_EQ(h.adam2->transform().parent(), nullptr);
  EXPECT_TRUE(h.adam2->activeSelf());
  // With the block gone, the doll can settle without leaning on it or being pushed by it.
  r.s.Destroy(*r.s.Find("block"));
  r.Frames(600);
  for (const rl::Rigidbody* b : h.adam2->GetComponentsInChildren<rl::Rigidbody>()) {
    EXPECT_LT(glm::length(b->velocity()), 0.3f) << b->gameObject().name();
    EXPECT_GT(b->transform().position().y, -0.1f) << b->gameObject().name();
  }
}

} // namespace
