// Wheel dust and contact sound (IsGround), and flips of the player's vehicle paid by the race manager.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/render.h"
#include "platform/rumble.h"
#include "platform/tween.h"
#include "vehicle/ground_contact.h"
#include "vehicle/stunts_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

// Index i follows the order of truckk_yeni::Wheels, rear pair first, and must be below 4. Nothing
// is checked here, so a wheel without IsGround would crash the test.
IsGround& Wheel(test::VehicleRace& r, size_t i) {
  return *r.car->GetComponent<truckk_yeni>()->Wheels[i]->gameObject().GetComponent<IsGround>();
}
rl::ParticleSystem& Dust(IsGround& g) { return *g.tozlar->GetComponent<rl::ParticleSystem>(); }

TEST(WheelDust, EachWheelHasItsOwnEmitterFollowingItOnTheGround) {
  test::VehicleRace r;
  // A set, so an emitter shared by two wheels would be counted once and leave fewer than four
  // entries.
  std::set<rl::GameObject*> emitters;
  for (size_t i = 0; i < 4; ++i) {
    IsGround& g = Wheel(r, i);
    EXPECT_TRUE(g.Player);
    ASSERT_NE(g.tozlar, nullptr);
    // Emitter names count from 1 while wheels count from 0: wheel 0 owns "toz1" and wheel 3 owns
    // "toz4".
    EXPECT_EQ(g.tozlar->name(), "toz" + std::to_string(i + 1));
    emitters.insert(g.tozlar);
    EXPECT_TRUE(g.tozlar->activeSelf()) << "on the ground";
    const glm::vec3 d = g.tozlar->transform().position() - g.transform().position();
    // The emitter sits 0.15 below the wheel's centre. Only the height is checked.
    EXPECT_NEAR(d.y, -0.15f, 1e-3f);
  }
  EXPECT_EQ(emitters.size(), 4u);
}

struct StageCase {
  int scene;
  rl::Color IsGround::*level; // the wheel's colour for that stage; none: the colour stays
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << "scene " << c.scene; }

class DustColour : public ::testing::TestWithParam<StageCase> {};

TEST_P(DustColour, TakesTheStagesColourWhenSlow) {
  test::VehicleRace r;
  IsGround& g = Wheel(r, 0);
  g.sahne_no = GetParam().scene;
  // Plain blue is a marker: if the frame leaves the colour alone it is still there, which is what
  // the case without a level colour expects.
  Dust(g).startColor = {0, 0, 1, 1};
  r.Frames(1);
  // The expected colour is read through the member pointer from the same wheel under test, so the
  // colours themselves can be retuned without touching this test. A null pointer selects the blue
  // marker instead.
  const rl::Color want = GetParam().level ? g.*GetParam().level : rl::Color{0, 0, 1, 1};
  EXPECT_NEAR(glm::length(Dust(g).startColor - want), 0, 1e-4f) << "scene " << GetParam().scene;
}

INSTANTIATE_TEST_SUITE_P(Stages, DustColour,
                         ::testing::Values(StageCase{1, &IsGround::level1}, StageCase{2, &IsGround::level2},
                                           StageCase{4, &IsGround::level4}, StageCase{5, &IsGround::level5},
                                           StageCase{6, nullptr}));

TEST(WheelDust, FastWheelsThrowLongDustAndSlowOnesGrowItWithTheirSpin) {
  test::VehicleRace r;
  IsGround& g = Wheel(r, 0);
  auto* body = g.GetComponent<rl::Rigidbody>();
  // Speed and spin are both set just before a single frame, so the wheel has little time to slow
  // down before the dust reads them.
  body->SetVelocity({6, 0, 0});
  // A negative spin about z is clockwise, which is how a wheel rolls toward positive x.
  body->SetAngularVelocity({0, 0, -12});
  r.Frames(1);
  EXPECT_EQ(Dust(g).startSpeed, 1.5f);
  EXPECT_EQ(Dust(g).emissionRate, 40);
  EXPECT_EQ(Dust(g).startLifetime, 2);

  // A second race is built so that the slow wheel starts without the values that the fast one has
  // just written to its emitter.
  test::VehicleRace slow;
  IsGround& s = Wheel(slow, 0);
  // Starting from zero makes one frame of growth visible, and leaves room to see that the size
  // stops short of its target.
  Dust(s).startSize = 0;
  s.GetComponent<rl::Rigidbody>()->SetAngularVelocity({0, 0, -10});
  slow.Frames(1);
  // Computed after the frame, from the spin value the wheel stored in donus during it. With donus
  // at 10 and startSize at 1, the target would be 0.41.
  const float target = s.donus * s.startSize * 0.041f;
  EXPECT_GT(s.donus, 1.0f);
  EXPECT_GT(Dust(s).startSize, 0);
  EXPECT_LT(Dust(s).startSize, target) << "moves toward the spin's size, not onto it";
  EXPECT_EQ(Dust(s).startLifetime, s.startLifeTime);
}

TEST(WheelDust, StopsInTheAirAndInSlowMotion) {
  for (bool slowMotion : {false, true}) {
    test::VehicleRace r;
    IsGround& g = Wheel(r, 1);
    if (slowMotion)
      rl::Time::SetTimeScale(0.4f);
    else
      air_time::carAir = true;
    g.LateUpdate(); // the probe would put the flag back before the dust reads it
    EXPECT_FALSE(g.tozlar->activeSelf()) << (slowMotion ? "slow motion" : "airborne");
    // The time scale is global. It is put back in both passes, or the next race would settle in
    // slow motion.
    rl::Time::SetTimeScale(1);
  }
}

TEST(WheelContact, SoundsOnTouchAndMutesAndStopsTheDustOnLeaving) {
  test::VehicleRace r;
  IsGround& g = Wheel(r, 2);
  auto* sound = g.GetComponent<rl::AudioSource>();
  // The contact is built by hand and passed straight to the handlers, so touch and leave happen
  // exactly when the test wants, with no physics step between them.
  rl::Collision c;
  c.gameObject = r.s.Find("ground");
  g.OnCollisionEnter(c);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(sound->volume, 1);
  g.OnCollisionExit(c);
  // Leaving the ground is checked as volume 0, not as a stopped sound; the touch before it had set
  // the volume to 1.
  EXPECT_EQ(sound->volume, 0);
  EXPECT_EQ(Dust(g).emissionRate, 0);
  EXPECT_EQ(Dust(g).startSpeed, 0);
  EXPECT_TRUE(air_time::carAir) << "the wheel's contact reached the vehicle's air_time";
  g.OnCollisionEnter(c);
  EXPECT_FALSE(air_time::carAir);
}

TEST(WheelContact, AComputerCarsWheelsMakeNoDustOrSound) {
  // With the computer flag set, the vehicle has no player driver, so race.arac_karakteri is null
  // in this race.
  test::VehicleRace r(0, true);
  IsGround& g = Wheel(r, 0);
  EXPECT_FALSE(g.Player);
  EXPECT_FALSE(g.tozlar->activeSelf());
  rl::Collision c;
  c.gameObject = r.s.Find("ground");
  g.OnCollisionEnter(c);
  // OnCollisionEnter is the same call that starts the sound on a player's wheel, so the silence
  // here comes from the wheel not being the player's.
  EXPECT_FALSE(g.GetComponent<rl::AudioSource>()->isPlaying());
}

// ---- flips ----

struct FlipCase {
  const char* name;
  std::vector<float> angles; // Euler z of the player's root in successive physics steps
  float back, front;
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

class FlipWindows : public ::testing::TestWithParam<FlipCase> {};

TEST_P(FlipWindows, PaysABackOrFrontFlipAfterPassingUpsideDown) {
  // The plain Race fixture is enough: the flip check needs only an object as race.player, and each
  // FixedUpdate call stands for one physics step at the given angle.
  test::Race r;
  rl::GameObject& player = r.s.CreateObject("player");
  r.race.player = &player;
  for (float z : GetParam().angles) {
    player.transform().SetEulerAngles({0, 0, z});
    r.race.FixedUpdate();
  }
  EXPECT_EQ(r.race.backFlipCounter, GetParam().back) << GetParam().name;
  EXPECT_EQ(r.race.frontFlipCounter, GetParam().front) << GetParam().name;
  // Each flip pays 1000 in either direction, so the case with two back flips expects 2000.
  EXPECT_EQ(r.race.award, 1000 * static_cast<int>(GetParam().back + GetParam().front)) << GetParam().name;
}

// A flip needs an angle strictly between 177 and 182, then one near upright. In {90, 178, 270,
// 355}, 178 notes the pass, 270 decides nothing and 355 pays a back flip; in {270, 181, 90, 30},
// 30 pays a front flip. In {179, 355, 10}, 355 uses up the pass, so 10 pays nothing more.
INSTANTIATE_TEST_SUITE_P(Angles, FlipWindows,
                         ::testing::Values(FlipCase{"back flip", {90, 178, 270, 355}, 1, 0},
                                           FlipCase{"front flip", {270, 181, 90, 30}, 0, 1},
                                           FlipCase{"window edge 177 misses", {177, 355}, 0, 0},
                                           FlipCase{"window edge 182 misses", {182, 30}, 0, 0},
                                           FlipCase{
                                               "upright again below 350 and above 60 waits", {180, 300, 100}, 0, 0},
                                           FlipCase{"one flip per pass upside down", {179, 355, 10}, 1, 0},
                                           FlipCase{"two back flips", {180, 351, 180, 359}, 2, 0}));

TEST(Flip, ShowsTheFlipTextAndHidesItASecondLater) {
  test::Race r;
  rl::GameObject& player = r.s.CreateObject("player");
  rl::GameObject& text = r.s.CreateObject("_backFlipText");
  // The text starts at scale zero, so a scale of 1 later on can only come from the flip showing
  // it.
  text.transform().SetLocalScale(glm::vec3(0.0f));
  r.race.player = &player;
  r.race._backFlipText = &text;
  prefs::SetString(prefs::keys::Vibrate, "True");
  rl::Rumble::Reset();
  player.transform().SetEulerAngles({0, 0, 180});
  r.race.FixedUpdate();
  EXPECT_EQ(rl::Rumble::last().seconds, 0) << "nothing while only upside down";
  player.transform().SetEulerAngles({0, 0, 355});
  r.race.FixedUpdate();
  EXPECT_GT(rl::Rumble::last().seconds, 0) << "a pulse with the bonus";
  // The driver's death test expects more than 0.5 on the same motor, so the two pulses stay
  // distinguishable.
  EXPECT_LT(rl::Rumble::last().low, 0.5f) << "a light one";
  r.race.SetEnabled(true); // for its delayed call
  // The first look comes while the text is still fully shown, and the second after a further 120
  // frames, when the delayed hiding has finished as well.
  r.Frames(30);
  EXPECT_NEAR(text.transform().localScale().x, 1, 1e-3f) << "grown in";
  r.Frames(120);
  EXPECT_NEAR(text.transform().localScale().x, 0, 1e-3f) << "gone after a second";
}

} // namespace
