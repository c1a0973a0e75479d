// The menu's rules as tables: start-up writes, browsing and its arrows, purchases and upgrades.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "menu/menu_rules.h"

namespace {

using menu_rules::Plus;

// Turns a write into key=value, with text in quotes and numbers without, so that a number 1 and a
// text "1" do not compare equal. A value that is neither an int nor a string_view would make
// std::get throw.
std::string Show(const rl::StoreWrite& w) {
  if (const int* i = std::get_if<int>(&w.value)) return std::string(w.key) + "=" + std::to_string(*i);
  return std::string(w.key) + "=\"" + std::string(std::get<std::string_view>(w.value)) + "\"";
}

// Takes the table's length from its type, so tables of different sizes share this helper and no
// entry can be left out of the comparison.
template <size_t N>
std::vector<std::string> Shown(const std::array<rl::StoreWrite, N>& writes) {
  std::vector<std::string> out;
  for (const auto& w : writes) out.push_back(Show(w));
  return out;
}

// The whole list is compared, so a missing, extra or moved entry fails, and a new default has to
// be added here at its place. Five keys are also in the redirect's table: Varsayilan, the three
// charge totals and Oyun_modu. For those the later writer wins, so TotalNitro ends at 1 when the
// defaults follow the redirect and at 5 after the redirect alone.
TEST(MenuRules, FirstRunDefaultsInTheirOrder) {
  const std::vector<std::string> expected = {"Vibrate=\"True\"",
                                             "Varsayilan=0",
                                             "Mission=0",
                                             "Completed_mission=0",
                                             "SaveMap=1",
                                             "Araba_Deger0=1",
                                             "Money=0",
                                             "first=1",
                                             "laspositionmap1=200",
                                             "laspositionmap2=250",
                                             "laspositionmap3=300",
                                             "laspositionmap4=350",
                                             "laspositionmap5=400",
                                             "distancecoinmap1=0",
                                             "distancecoinmap2=0",
                                             "distancecoinmap3=0",
                                             "distancecoinmap4=0",
                                             "distancecoinmap5=0",
                                             "Varsayilan_kar=0",
                                             "Karakterdeger0=1",
                                             "Season0=0",
                                             "TotalNitro=1",
                                             "TotalMagnet=1",
                                             "Total4WD=1",
                                             "Oyun_modu=0"};
  EXPECT_EQ(Shown(menu_rules::kFirstRunDefaults), expected);
}

TEST(MenuRules, TutorialRedirectWritesInItsOrder) {
  const std::vector<std::string> expected = {"TotalNitro=5",
                                             "TotalMagnet=5",
                                             "Total4WD=5",
                                             "Varsayilan=10",
                                             "Oyun_modu=0",
                                             "ExternalSoundStatus=\"True\"",
                                             "GameSoundStatus=\"True\"",
                                             "BackroundSoundStatus=\"True\""};
  EXPECT_EQ(Shown(menu_rules::kTutorialRedirect), expected);
}

// Of 11 entries, next goes from 10 to 0 and previous from 0 to 10. A list with one entry stays at
// 0 both ways. An empty list is not covered.
TEST(MenuRules, BrowsingWrapsAtBothEnds) {
  struct Case {
    int index, count, next, previous;
  };
  const Case cases[] = {
      {0, 11, 1, 10}, {5, 11, 6, 4}, {10, 11, 0, 9}, {0, 7, 1, 6}, {6, 7, 0, 5}, {0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu_rules::NextIndex(c.index, c.count), c.next) << c.index << " of " << c.count;
    EXPECT_EQ(menu_rules::PreviousIndex(c.index, c.count), c.previous) << c.index << " of " << c.count;
  }
}

// ArrowsAt changes only what the position decides. At index 0 the left arrow goes off and the
// right keeps its state, at the last index it is the other way round, and in between both come on.
// So {true, false} at 0 gives {false, false}, while at 3 of 6 it gives {true, true}.
TEST(MenuRules, ArrowsHideOnlyAtTheirOwnEnd) {
  struct Case {
    int index, last;
    menu_rules::Arrows before, after;
  };
  const Case cases[] = {
      {0, 10, {true, true}, {false, true}},  {0, 10, {true, false}, {false, false}}, // the right keeps its state
      {10, 10, {true, true}, {true, false}}, {10, 10, {false, true}, {false, false}},
      {5, 10, {false, false}, {true, true}}, {0, 6, {true, true}, {false, true}},
      {6, 6, {true, true}, {true, false}},   {3, 6, {true, false}, {true, true}},
  };
  for (const Case& c : cases) {
    const menu_rules::Arrows got = menu_rules::ArrowsAt(c.index, c.last, c.before);
    EXPECT_EQ(got.left, c.after.left) << c.index;
    EXPECT_EQ(got.right, c.after.right) << c.index;
  }
}

// Two conditions must hold: the balance is not negative and it covers the price. With -50 against
// a price of -100 the comparison alone would pass, yet the purchase is refused. INT32_MIN against
// 10 is the case where balance minus price would overflow.
TEST(MenuRules, PurchasesNeedTheWholePriceAndNeverANegativeBalance) {
  struct Case {
    int balance, price;
    bool ok;
  };
  const Case cases[] = {{4000, 4000, true}, {3999, 4000, false}, {5000, 4000, true},    {0, 0, true},
                        {-1, 0, false},     {-50, -100, false},  {INT32_MIN, 10, false}};
  for (const Case& c : cases) EXPECT_EQ(menu_rules::CanAfford(c.balance, c.price), c.ok) << c.balance;
}

// The rules apply in order. Fewer levels fitted than bought means fitting again for free, whatever
// the balance. With both at 8, the top level, nothing happens. Otherwise the balance decides
// between the question and the shortage.
TEST(MenuRules, PlusFitsBoughtLevelsBeforeItOffersAPurchase) {
  struct Case {
    int bought, fitted, balance, price;
    Plus action;
  };
  // With 3 bought and 1 fitted, 0 coins against a price of 9999 still gives FitAgain, and so does
  // 8 bought with 7 fitted. Once 3 of 3 are fitted, 5000 coins against 1100 lead to Confirm. A
  // balance of -10 is short even for a price of 0.
  const Case cases[] = {
      {0, 0, 200, 200, Plus::Confirm}, {0, 0, 199, 200, Plus::ShortOfCoins}, {3, 1, 0, 9999, Plus::FitAgain},
      {3, 2, 0, 9999, Plus::FitAgain}, {3, 3, 5000, 1100, Plus::Confirm},    {7, 7, 4000, 4000, Plus::Confirm},
      {8, 7, 0, 0, Plus::FitAgain},    {8, 8, 999999, 0, Plus::Nothing},     {2, 2, -10, 0, Plus::ShortOfCoins},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu_rules::PlusAction(c.bought, c.fitted, c.balance, c.price), c.action)
        << "B " << c.bought << " F " << c.fitted << " balance " << c.balance;
  }
}

// Mind the argument order: ConfirmText takes the price first and then the level to be reached,
// PriceLabel the level already bought and then the price. Both group thousands with a comma, and
// at level 8 the label is MAX in place of a price.
TEST(MenuRules, UpgradeTexts) {
  EXPECT_EQ(menu_rules::ConfirmText(1100, 4), "1,100 COIN WILL BE USED FOR LEVEL 4 UPGRADE");
  EXPECT_EQ(menu_rules::ConfirmText(200, 1), "200 COIN WILL BE USED FOR LEVEL 1 UPGRADE");
  EXPECT_EQ(menu_rules::PriceLabel(0, 200), "200");
  EXPECT_EQ(menu_rules::PriceLabel(7, 4000), "4,000");
  EXPECT_EQ(menu_rules::PriceLabel(8, 0), "MAX");
  struct Case {
    int stored, level;
  };
  // Stored levels are clamped to 0 to 8, so a damaged -4 reads as 0 and 12 as 8.
  for (const Case c : {Case{-4, 0}, Case{0, 0}, Case{5, 5}, Case{8, 8}, Case{12, 8}}) {
    EXPECT_EQ(menu_rules::ValidLevel(c.stored), c.level) << c.stored;
  }
}

} // namespace
