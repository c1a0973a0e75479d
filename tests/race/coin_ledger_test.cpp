// The run's credit ledger: whatever order the finish, doubling and the leave handlers settle in, a run is
// paid once, a doubled run exactly twice, and the wallet never overflows.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "foundation/prefs.h"
#include "race/coin_ledger.h"

namespace {

struct Step {
  enum Kind { Settle, Double } kind;
  int runCoins;
};

struct LedgerCase {
  const char* name;
  int startMoney;
  std::vector<Step> steps;
  int endMoney;
};

TEST(CoinLedger, ARunIsPaidOnceWhoeverSettlesFirst) {
  const LedgerCase cases[] = {
      {"leave", 100, {{Step::Settle, 1200}}, 1300},
      {"leave twice", 100, {{Step::Settle, 1200}, {Step::Settle, 1200}}, 1300},
      {"double, then leave", 100, {{Step::Double, 1200}, {Step::Settle, 1200}}, 2500},
      {"double twice", 100, {{Step::Double, 1200}, {Step::Double, 1200}, {Step::Settle, 1200}}, 2500},
      // a race finish banks the live run, leaving adds the stage bonus only
      {"finish, then leave with the bonus", 0, {{Step::Settle, 1105}, {Step::Settle, 11105}}, 11105},
      {"finish, double, leave", 0, {{Step::Settle, 1105}, {Step::Double, 11105}, {Step::Settle, 11105}}, 22210},
      // doubled, revived, earned more: the doubling covers the coins of its moment
      {"double, earn on, leave", 0, {{Step::Double, 1000}, {Step::Settle, 1500}}, 2500},
      {"mission reward, then the run", 50, {{Step::Settle, 700}, {Step::Settle, 1700}}, 1750},
      {"a restart's milestone bonus only", 0, {{Step::Settle, 3500}}, 3500},
      {"nothing earned", 10, {{Step::Double, 0}, {Step::Settle, 0}}, 10},
      {"negative coins never debit", 10, {{Step::Settle, -500}}, 10},
      {"near the top of the range", INT_MAX - 5, {{Step::Double, 1200}, {Step::Settle, 1200}}, INT_MAX},
      {"the largest run, doubled", 0, {{Step::Double, INT_MAX}, {Step::Settle, INT_MAX}}, INT_MAX},
  };
  for (const LedgerCase& c : cases) {
    SCOPED_TRACE(c.name);
    prefs::Use(nullptr);
    prefs::DeleteAll();
    prefs::SetInt("Money", c.startMoney);
    CoinLedger ledger;
    for (const Step& s : c.steps) {
      if (s.kind == Step::Settle)
        ledger.Settle(s.runCoins);
      else
        ledger.Double(s.runCoins);
    }
    EXPECT_EQ(prefs::GetInt("Money"), c.endMoney);
  }
}

TEST(CoinLedger, DoublesOncePerRun) {
  prefs::Use(nullptr);
  prefs::DeleteAll();
  CoinLedger ledger;
  EXPECT_TRUE(ledger.Double(1200));
  EXPECT_FALSE(ledger.Double(1200));
  EXPECT_TRUE(ledger.doubled());
  EXPECT_EQ(ledger.credited(), 2400);
}

} // namespace
