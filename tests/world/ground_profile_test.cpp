// Ground lines from stretches: every kind's shape, level ends, and the queries the builders use.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/pieces/ground_profile.h"

namespace {

// Builds ground lines from lists of stretches and checks their shape against figures worked out by
// hand. Degrees turns a slope given as rise over run into the angle that MaxSlopeDegrees reports.
// The first test sets each kind between two flats; the others cover the order of points and the
// lookups by x and by kind.
float Degrees(float rise, float run) { return std::atan(rise / run) * 180 / std::numbers::pi_v<float>; }

TEST(GroundProfile, EveryKindHasItsShapeAndLevelEnds) {
  struct Case {
    FeatureDef f;
    float length;    // of the stretch
    float endHeight; // where it leaves off
    float lowest, highest;
    float steepest; // degrees
  };
  const float pi = std::numbers::pi_v<float>;
  // The steepest figures follow from cosine curves. A half wave of height h over length L peaks at
  // pi * h / 2L, so the rise of 16 over 110 gives about 12.9 degrees; a full wave such as the dip
  // peaks at pi * h / L.
  const Case cases[] = {
      {Feature("flat", 30), 30, 0, 0, 0, 0},
      {Feature("hills", 100, 2, 2), 100, 0, 0, 2, Degrees(pi * 2 * 2, 100)},
      {Feature("dip", 60, 4.5f), 60, 0, -4.5f, 0, Degrees(pi * 4.5f, 60)},
      {Feature("rise", 110, 16), 110, 16, 0, 16, Degrees(pi * 16, 220)},
      {Feature("rise", 60, -9), 60, -9, -9, 0, Degrees(pi * 9, 120)},
      {Feature("steps", 54, 1, 3, 6), 54, 3, 0, 3, Degrees(pi * 1, 12)},
      {Feature("steps", 36, -1, 2, 6), 36, -2, -2, 0, Degrees(pi * 1, 12)},
      {Feature("jump", 26, 1.4f, 1, 10, 3.4f), 36, -2, -2, 1.4f, Degrees(2 * 1.4f, 10)},
      {Feature("basin", 26, 1.6f, 1, 8), 26, 0, -1.6f, 0, Degrees(pi * 1.6f, 16)},
  };
  for (const Case& c : cases) {
    // The leading flat makes the tested stretch start at x = 10, and the two flats add 20 to the
    // length.
    const GroundProfile g = BuildGroundProfile({Feature("flat", 10), c.f, Feature("flat", 10)});
    const std::string kind = c.f.kind;
    EXPECT_NEAR(g.length(), 20 + c.length, 1e-3f) << kind;
    EXPECT_NEAR(g.end().y, c.endHeight, 1e-3f) << kind;
    EXPECT_NEAR(g.LowestY(), c.lowest, 0.02f) << kind;
    EXPECT_NEAR(g.HighestY(), c.highest, 0.02f) << kind;
    EXPECT_NEAR(g.MaxSlopeDegrees(), c.steepest, 0.8f) << kind;
    // Level where it meets its neighbours: a piece's ends join without a kink of their own.
    const float level = std::max(0.5f, 0.2f * c.steepest);
    // Sampled 0.3 inside the stretch, where a curve has already begun to bend, hence the
    // allowance: about 2.6 degrees for the rise of 16, and at least 0.5.
    EXPECT_LE(std::abs(g.SlopeAt(10.3f)), level) << kind;
    EXPECT_LE(std::abs(g.SlopeAt(10 + c.length - 0.3f)), level) << kind;
    ASSERT_EQ(g.spans.size(), 3u);
    EXPECT_EQ(g.spans[1].kind, kind);
    EXPECT_NEAR(g.spans[1].x0, 10, 1e-4f);
    EXPECT_NEAR(g.spans[1].x1, 10 + c.length, 1e-3f);
  }
}

TEST(GroundProfile, StartsAtTheOriginAndRunsLeftToRight) {
  const GroundProfile g =
      BuildGroundProfile({Feature("hills", 40, 3, 2), Feature("jump", 20, 1, 1, 8, 2), Feature("steps", 30, 1, 3)});
  EXPECT_EQ(g.points.front(), glm::vec2(0, 0));
  // Strictly growing x also rules out a joint point stored twice, once by each neighbour.
  for (size_t i = 1; i < g.points.size(); ++i) EXPECT_GT(g.points[i].x, g.points[i - 1].x) << i;
}

TEST(GroundProfile, HeightsBetweenPointsAndLevelStretches) {
  const GroundProfile g = BuildGroundProfile({Feature("flat", 20), Feature("rise", 20, 4), Feature("flat", 20)});
  // Outside the line the end heights carry on: 0 before the start and 4 past x = 60.
  EXPECT_FLOAT_EQ(g.HeightAt(-5), 0);
  EXPECT_FLOAT_EQ(g.HeightAt(10), 0);
  EXPECT_NEAR(g.HeightAt(30), 2, 0.01f);
  EXPECT_FLOAT_EQ(g.HeightAt(100), 4);
  EXPECT_TRUE(g.LevelBetween(0, 20));
  EXPECT_FALSE(g.LevelBetween(15, 25));
  // Level means no change in height, not height 0: this stretch lies at 4.
  EXPECT_TRUE(g.LevelBetween(40, 60));
  ASSERT_NE(g.FindSpan("rise"), nullptr);
  EXPECT_FLOAT_EQ(g.FindSpan("rise")->y0, 0);
  EXPECT_EQ(g.FindSpan("basin"), nullptr);
}

} // namespace
