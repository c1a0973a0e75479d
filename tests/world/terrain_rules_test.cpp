// The terrain builder's and the dressing's tables, row by row.
#include <gtest/gtest.h>

#include "world/terrain/terrain_rules.h"

namespace {

// Both ends of a row's range belong to it, so neighbouring rows overlap at the shared distance: at
// 500 rows 2 and 3 both apply, while 499 gives only row 2 and 501 only row 3. Rows 1 and 2 have no
// lower bound at 0, since -1 still matches them, and past 2000 no row applies.
TEST(TerrainRules, TiltRowsByDistance) {
  struct Case {
    int d;
    bool rows[5];
  };
  const Case cases[] = {
      {-1, {true, true, false, false, false}},     {0, {true, true, false, false, false}},
      {250, {true, true, false, false, false}},    {251, {false, true, false, false, false}},
      {499, {false, true, false, false, false}},   {500, {false, true, true, false, false}},
      {501, {false, false, true, false, false}},   {1000, {false, false, true, true, false}},
      {1001, {false, false, false, true, false}},  {1500, {false, false, false, true, true}},
      {1999, {false, false, false, false, true}},  {2000, {false, false, false, false, true}},
      {2001, {false, false, false, false, false}}, {100000, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    // The loop runs over the table's own size while c.rows holds five flags, so a row added to
    // kTiltRows needs a sixth flag in each case here.
    for (size_t r = 0; r < world::kTiltRows.size(); ++r) {
      EXPECT_EQ(world::RowApplies(world::kTiltRows[r], c.d), c.rows[r]) << "d " << c.d << " row " << r + 1;
    }
  }
}

// The groups share their boundary distances as the tilt rows do: 300 shows groups 0 and 1, 500
// shows groups 1 and 2. The last group has no upper end in the cases, being still shown at 9000.
TEST(TerrainRules, CoinGroupsByDistance) {
  struct Case {
    int d;
    bool shown[3];
  };
  const Case cases[] = {{0, {true, false, false}},   {299, {true, false, false}}, {300, {true, true, false}},
                        {301, {false, true, false}}, {499, {false, true, false}}, {500, {false, true, true}},
                        {501, {false, false, true}}, {9000, {false, false, true}}};
  for (const Case& c : cases) {
    for (int g = 0; g < 3; ++g) EXPECT_EQ(world::CoinGroupShown(g, c.d), c.shown[g]) << "d " << c.d << " group " << g;
  }
  // Group 2 would show at 600 and group 0 at 0, so a false result here comes from the index being
  // out of range and not from the distance.
  EXPECT_FALSE(world::CoinGroupShown(3, 600));
  EXPECT_FALSE(world::CoinGroupShown(-1, 0));
}

// Only mode 6 looks at tur: 2 makes it a race, the other values tried make it a non-race mission.
// Modes 0 and 2 give the same answers with a non-zero tur. In these rows the builder is active
// exactly where the mode is single or a non-race mission, and modes 3 and -1 match nothing.
TEST(TerrainRules, ModeTests) {
  struct Case {
    int mode, tur;
    bool single, race, mission, builder;
  };
  const Case cases[] = {
      {0, 0, true, false, false, true},   {0, 2, true, false, false, true},    {1, 0, false, true, false, false},
      {2, 5, false, true, false, false},  {6, 1, false, false, true, true},    {6, 2, false, true, false, false},
      {6, 3, false, false, true, true},   {6, 5, false, false, true, true},    {6, 99, false, false, true, true},
      {3, 0, false, false, false, false}, {-1, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    const world::Mode m{c.mode, c.tur};
    EXPECT_EQ(world::IsSingle(m), c.single) << c.mode << "/" << c.tur;
    EXPECT_EQ(world::IsRace(m), c.race) << c.mode << "/" << c.tur;
    EXPECT_EQ(world::IsNonRaceMission(m), c.mission) << c.mode << "/" << c.tur;
    EXPECT_EQ(world::BuilderActive(m), c.builder) << c.mode << "/" << c.tur;
  }
}

} // namespace
