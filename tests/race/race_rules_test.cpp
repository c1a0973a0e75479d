// The race manager's fixed tables and number texts.
#include <gtest/gtest.h>

#include <cmath>

#include "race/race_rules.h"

namespace {

using race::FuelOutcome;

struct FuelCase {
  int w;
  bool noThanks;
  bool finished;
  int mode;
  int tur;
  FuelOutcome expected;
};

TEST(RaceRulesFuelOut, TableByCountFlagsAndMode) {
  const FuelCase cases[] = {
      // first and second dry tank: fuel is offered only in single mode and non-race missions
      {0, false, false, 0, 0, FuelOutcome::Offer},
      {1, false, false, 0, 0, FuelOutcome::Offer},
      {0, false, false, 6, 1, FuelOutcome::Offer},
      {0, false, false, 6, 4, FuelOutcome::Offer},
      {0, false, false, 6, 2, FuelOutcome::GameOver},
      {0, false, false, 1, 0, FuelOutcome::GameOver},
      {1, false, false, 2, 0, FuelOutcome::GameOver},
      // a declined offer or a finished run is over at once
      {0, true, false, 0, 0, FuelOutcome::GameOver},
      {1, false, true, 0, 0, FuelOutcome::GameOver},
      // the third outcome is the final one, whatever the mode and flags
      {2, false, false, 0, 0, FuelOutcome::FinalGameOver},
      {2, true, true, 1, 0, FuelOutcome::FinalGameOver},
      {3, false, false, 0, 0, FuelOutcome::GameOver},
      {40, false, false, 6, 1, FuelOutcome::GameOver},
      // a mode the game does not know never gets fuel
      {0, false, false, 5, 0, FuelOutcome::GameOver},
  };
  for (const FuelCase& c : cases) {
    EXPECT_EQ(race::DecideFuelOut(c.w, c.noThanks, c.finished, c.mode, c.tur), c.expected)
        << "w=" << c.w << " noThanks=" << c.noThanks << " finished=" << c.finished << " mode=" << c.mode
        << " tur=" << c.tur;
  }
}

TEST(RaceRulesUpgrades, OnlyTheFittedLevelCounts) {
  EXPECT_FLOAT_EQ(race::UpgradeAmount(1, 8), 13.5f);
  EXPECT_FLOAT_EQ(race::UpgradeAmount(2, 1), 2000);
  EXPECT_FLOAT_EQ(race::UpgradeAmount(3, 4), 0.5f);
  EXPECT_FLOAT_EQ(race::UpgradeAmount(4, 8), 1.6f);
  for (int level : {0, 9, -1, 10000}) EXPECT_EQ(race::UpgradeAmount(1, level), 0) << level;
  EXPECT_EQ(race::UpgradeAmount(0, 3), 0);
  EXPECT_EQ(race::UpgradeAmount(5, 3), 0);
}

TEST(RaceRulesDraw, RowsStayInsideTheComputerList) {
  for (size_t v = 0; v < race::kVsDraw.size(); ++v) {
    for (const auto* table : {&race::kVsDraw, &race::kBattleDraw}) {
      const race::DrawRow row = (*table)[v];
      EXPECT_LE(row.lo, row.hi);
      EXPECT_GE(row.lo, 0);
      EXPECT_LE(row.hi, 10);
      // battle needs three different opponents from one row
      if (table == &race::kBattleDraw) EXPECT_GE(row.hi - row.lo + 1, 3) << v;
    }
  }
  EXPECT_EQ(race::kVsDraw[10].lo, 8);
  EXPECT_EQ(race::kBattleDraw[10].lo, 7);
}

TEST(RaceRulesText, MissionDescriptions) {
  EXPECT_EQ(race::MissionDescription(1, 3, 30, 200, 0, 0), "#3-COLLECT 30 COINS IN 200 SECONDS !");
  EXPECT_EQ(race::MissionDescription(2, 1, 0, 0, 0, 0), "#1-BE THE FIRST TO FINISH THE RACE !");
  EXPECT_EQ(race::MissionDescription(3, 7, 0, 90.5f, 1500, 0), "#7-DRIVE 1500 METERS IN 90.5 SECONDS !");
  EXPECT_EQ(race::MissionDescription(4, 2, 0, 0, 800, 0), "#2-DRIVE 800 METER WITH FULL TANK FUEL !");
  EXPECT_EQ(race::MissionDescription(5, 18, 0, 60, 0, 12), "#18-COLLECT 12 GEMS IN 60 SECONDS !");
  EXPECT_EQ(race::MissionDescription(9, 1, 0, 0, 0, 0), "");
}

TEST(RaceRulesText, MissionClockParts) {
  struct Case {
    float seconds;
    const char *m, *s, *h;
  };
  const Case cases[] = {
      {200.0f, "03", "20", "00"},
      {75.5f, "01", "15", "50"},
      {9.25f, "00", "09", "25"},
      {0.0f, "00", "00", "00"},
      {-0.006f, "00", "00", "00"},
      {6000.0f, "100", "00", "00"},
      // past the store's range: held at its end, never a wrapped number
      {3e38f, "35791392", "00", "00"},
      {INFINITY, "35791392", "00", "00"},
      {NAN, "00", "00", "00"},
  };
  for (const Case& c : cases) {
    const race::ClockParts p = race::MissionClock(c.seconds);
    EXPECT_EQ(p.minutes, c.m) << c.seconds;
    EXPECT_EQ(p.seconds, c.s) << c.seconds;
    EXPECT_EQ(p.hundredths, c.h) << c.seconds;
  }
}

TEST(RaceRulesText, PlainNumbers) {
  EXPECT_EQ(race::PlainNumber(200), "200");
  EXPECT_EQ(race::PlainNumber(2.5f), "2.5");
  EXPECT_EQ(race::PlainNumber(0), "0");
}

} // namespace
