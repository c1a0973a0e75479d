// Air time: the airborne flag, the flight clock, the jump window, the three reward tiers and their stops.
#include <gtest/gtest.h>

#include "vehicle/stunts_fixture.h"

namespace {

// Flies a car by setting its height and checks what the air time component makes of it: the shared
// carAir flag, the flight clock, the jump count and the coins. Most tests first run two frames, so
// the component finds its label and sees the ground, then touch the terrain, which makes the tiers
// payable, and then fly for a number of frames. At this frame time a hundred frames are one
// second. Height and terrain contact are separate inputs: coming down ends a flight after half a
// second, but only a contact allows a tier to be paid again.
constexpr float kDt = 0.01f;

struct TierCase {
  int frames; // of 0.01 s in the air
  // The sum of all tiers passed, not the last one: 25, then 25 + 50 = 75, then 75 + 75 = 150.
  int award;
  int tier;
};

// googletest finds this by argument type, so it has to stay in the same namespace as the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.frames << " frames"; }

class AirTimeTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(AirTimeTiers, PaysEachTierPassedOnce) {
  test::AirRace r;
  r.Frames(2, kDt); // finds the label, sees the ground
  r.TouchTerrain();
  r.Fly(GetParam().frames, kDt);
  EXPECT_EQ(r.race.award, GetParam().award) << GetParam().frames << " frames";
  EXPECT_EQ(r.air.degisken, GetParam().tier);
}

// Each limit of 0.6, 1.2 and 2 seconds is tried two frames before and two frames after, so a
// rounding error in the summed clock cannot tip a case over. 250 frames show that nothing more is
// paid after the third tier.
INSTANTIATE_TEST_SUITE_P(Boundaries, AirTimeTiers,
                         ::testing::Values(TierCase{58, 0, 0}, TierCase{62, 25, 1}, TierCase{118, 25, 1},
                                           TierCase{122, 75, 2}, TierCase{198, 75, 2}, TierCase{202, 150, 3},
                                           TierCase{250, 150, 3}));

TEST(AirTime, LongFlightPaysInThreeFramesAndSwitchesTheBadges) {
  test::AirRace r;
  r.Frames(2, kDt);
  r.TouchTerrain();
  // Raised once and then stepped frame by frame, so each payment can be caught in the frame it
  // happens.
  r.SetHeight(3);
  std::vector<int> paid;
  bool x1SeenAlone = false;
  for (int i = 0; i < 250; ++i) {
    const int before = r.race.award;
    r.Frames(1, kDt);
    if (r.race.award != before) paid.push_back(r.race.award - before);
    // The award stands at 25 only between the first and the second tier. One frame there with the
    // first badge alone is enough, and the result is then kept.
    if (r.race.award == 25) x1SeenAlone = x1SeenAlone || (r.badges[0]->activeSelf() && !r.badges[1]->activeSelf());
  }
  EXPECT_EQ(paid, (std::vector<int>{25, 50, 75}));
  EXPECT_TRUE(x1SeenAlone) << "x1 shows from 0.6 s";
  EXPECT_TRUE(r.badges[1]->activeSelf()) << "x2 replaces it from 1.2 s";
  EXPECT_FALSE(r.badges[0]->activeSelf());
  EXPECT_TRUE(r.badges[0]->GetComponent<rl::Image>()->enabled()) << "badge images are switched on at start";
}

struct JumpCase {
  float dt;
  float jumps;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << "frame time " << c.dt; }

class JumpWindow : public ::testing::TestWithParam<JumpCase> {};

// The clock must land inside (0.25, 0.27) in some frame: slow frames step over the window, and fast ones
// (several frames inside it) still count one jump.
TEST_P(JumpWindow, CountsAJumpOnlyWhenTheClockLandsInTheWindow) {
  test::AirRace r;
  r.Frames(2, GetParam().dt);
  r.race.airTimeCounter = 0;
  // Half a second of flight, which takes the clock well past the window at each frame time tried.
  r.Fly(static_cast<int>(0.5f / GetParam().dt), GetParam().dt);
  EXPECT_EQ(r.race.airTimeCounter, GetParam().jumps) << "frame time " << GetParam().dt;
}

// At 1/240 s four frames land inside, 61 to 64, and still make one jump. At 0.04 s the clock goes
// from 0.24 to 0.28, and at 0.07 s from 0.21 to 0.28, so both step over it.
INSTANTIATE_TEST_SUITE_P(FrameTimes, JumpWindow,
                         ::testing::Values(JumpCase{1.0f / 240, 1}, JumpCase{1.0f / 120, 1}, JumpCase{1.0f / 60, 1},
                                           JumpCase{0.04f, 0}, JumpCase{0.07f, 0}));

struct StopCase {
  const char* name;
  bool olme, benzindip;
  int bonusMap;
  int award;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RewardStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RewardStops, NoCoinsAfterDeathWhenDryOrInTheTutorial) {
  test::AirRace r;
  r.Frames(2, kDt);
  r.TouchTerrain();
  r.race.olme = GetParam().olme;
  r.race.benzindip = GetParam().benzindip;
  prefs::SetInt(prefs::keys::BonusMap, GetParam().bonusMap);
  // One second in the air passes the first tier but not the second, so an undisturbed flight is
  // worth exactly 25.
  r.Fly(100, kDt);
  EXPECT_EQ(r.race.award, GetParam().award) << GetParam().name;
}

// The running case is the control: it shows that this same flight does pay, so the zeros come from
// the conditions.
INSTANTIATE_TEST_SUITE_P(Conditions, RewardStops,
                         ::testing::Values(StopCase{"running", false, false, 1, 25},
                                           StopCase{"driver dead", true, false, 1, 0},
                                           StopCase{"tank dry", false, true, 1, 0},
                                           StopCase{"tutorial", false, false, 0, 0}));

TEST(AirTime, ATierIsPaidAgainOnlyAfterTouchingTheTerrain) {
  test::AirRace r;
  r.Frames(2, kDt);
  r.TouchTerrain();
  r.Fly(80, kDt);
  ASSERT_EQ(r.race.award, 25);
  // Only the height changes here. No contact is reported, and that is what the second flight
  // lacks.
  r.SetHeight(0.3f);
  r.Frames(60, kDt); // landed for longer than 0.5 s: the flight is over
  r.Fly(80, kDt);
  EXPECT_EQ(r.race.award, 25) << "no terrain contact since the tier was paid";
  r.SetHeight(0.3f);
  r.Frames(60, kDt);
  r.TouchTerrain();
  r.Fly(80, kDt);
  EXPECT_EQ(r.race.award, 50);
}

TEST(AirTime, LandingShowsTheFlightTimeThenClearsItHalfASecondLater) {
  test::AirRace r;
  r.Frames(2, kDt);
  r.Fly(50, kDt);
  r.SetHeight(0.3f);
  r.Frames(1, kDt);
  // The label is parsed as a number. An empty one makes std::stof throw, which fails the test as
  // well.
  EXPECT_NEAR(std::stof(r.labelText()), 0.5f, 0.02f);
  EXPECT_EQ(r.air.degisken, 0);
  // 1 + 45 frames are 0.46 s on the ground, just short of the limit, and the ten after that bring
  // it to 0.56 s.
  r.Frames(45, kDt);
  EXPECT_FALSE(r.labelText().empty()) << "still shown before 0.5 s";
  r.Frames(10, kDt);
  EXPECT_EQ(r.labelText(), "");
  EXPECT_EQ(r.air.time, 0);
}

// 0.2 s on the ground is shorter than the 0.5 s that ends a flight, so the two hops of 0.4 s add
// up to 0.8 s.
TEST(AirTime, AShortTouchDownDoesNotEndTheFlight) {
  test::AirRace r;
  r.Frames(2, kDt);
  r.Fly(40, kDt);
  r.SetHeight(0.3f);
  r.Frames(20, kDt); // 0.2 s on the ground
  r.Fly(40, kDt);
  EXPECT_NEAR(r.air.time, 0.8f, 0.02f) << "the clock goes on from where it was";
  r.SetHeight(0.3f);
  r.Frames(60, kDt);
  EXPECT_EQ(r.air.time, 0);
}

struct FlagCase {
  const char* name;
  float x, height;
  // The flag is forced to the first value, then one frame runs and the second is expected. Where
  // both are equal, the ray found nothing and left the flag alone.
  bool before, after;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class AirborneFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AirborneFlag, FollowsTheRayAndKeepsItsValueWhenNothingIsBelow) {
  test::AirRace r;
  r.Frames(2, kDt);
  air_time::carAir = GetParam().before;
  r.root.transform().SetPosition({GetParam().x, GetParam().height, 0});
  r.Frames(1, kDt);
  EXPECT_EQ(static_cast<bool>(air_time::carAir), GetParam().after) << GetParam().name;
}

// The flag turns between heights 0.4 and 0.6. At height 12 the ground is out of reach, so that
// case is run with both starting values to show that either one is kept.
INSTANTIATE_TEST_SUITE_P(Heights, AirborneFlag,
                         ::testing::Values(FlagCase{"on the ground", 0, 0.4f, true, false},
                                           FlagCase{"just off it", 0, 0.6f, false, true},
                                           FlagCase{"ground 9 m below", 0, 9, false, true},
                                           FlagCase{"no ground within 10 m", 0, 12, false, false},
                                           FlagCase{"no ground within 10 m, airborne", 0, 12, true, true},
                                           FlagCase{"past the end of the ground", 1000, 0.4f, true, true}));

TEST(AirTime, AComputerCarOnlyWritesTheFlagThroughItsContacts) {
  test::AirRace r;
  // Root and chassis are both tagged before the first frames run, so the component takes itself
  // for a computer car from the start.
  r.root.SetTag(tags::yapay);
  r.chassis.SetTag(tags::yapay);
  r.Frames(2, kDt);
  EXPECT_FALSE(r.air.Player);
  air_time::carAir = true;
  r.Fly(100, kDt);
  EXPECT_TRUE(air_time::carAir);
  EXPECT_EQ(r.air.time, 0) << "no flight clock for a computer car";
  r.TouchTerrain();
  EXPECT_FALSE(air_time::carAir) << "its terrain contact still writes the shared flag";
  rl::Collision off;
  off.gameObject = &r.ground;
  // Called directly with a hand-made collision, to test leaving the ground without needing a real
  // contact to end.
  r.air.OnCollisionExit(off);
  EXPECT_TRUE(air_time::carAir);
}

} // namespace
