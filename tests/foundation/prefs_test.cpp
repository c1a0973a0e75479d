/*
 * Checks how save keys are spelled and how values are read, written and added through the prefs
 * functions. The key tests need no store and look only at names. The fixture's tests choose an
 * in-memory store first and then often read that store directly, so a value written somewhere else
 * would be noticed. The chosen store is state shared by all prefs calls, which is why each of
 * those tests sets it at the start and lets go of it at the end.
 */
#include "foundation/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "platform/save_store.h"

namespace {

namespace keys = prefs::keys;

class PrefsTest : public ::testing::Test {
protected:
  void SetUp() override { prefs::Use(store_.get()); }
  // Runs before the fixture's members are destroyed, so prefs is never left pointing at a freed
  // store.
  void TearDown() override { prefs::Use(nullptr); }
  std::unique_ptr<rl::SaveStore> store_ = rl::SaveStore::OpenInMemory();
};

TEST(PrefsIndexed, AppendsTheDecimalIndex) {
  struct Case {
    std::string_view prefix;
    int index;
    std::string_view expected;
  };
  // The index follows the prefix with no separator or padding: "Upg1" and 10 give "Upg110". A
  // minus sign is kept, INT_MIN keeps all its digits, and an empty prefix leaves the number alone.
  for (const Case& c : {Case{"Upg1", 10, "Upg110"}, Case{"Upg1", 0, "Upg10"}, Case{"Araba_Deger", 3, "Araba_Deger3"},
                        Case{"Karakterdeger", 12, "Karakterdeger12"}, Case{"x", -7, "x-7"},
                        Case{"x", INT_MAX, "x2147483647"}, Case{"x", INT_MIN, "x-2147483648"}, Case{"", 5, "5"}}) {
    EXPECT_EQ(prefs::Indexed(c.prefix, c.index), c.expected) << c.prefix << " + " << c.index;
  }
}

TEST(PrefsKeys, VehicleTenUpgradesHaveTheirOwnKeys) {
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string n = std::to_string(slot);
    // Slots count from 1 but the key tables from 0, hence slot - 1.
    EXPECT_EQ(prefs::Indexed(keys::kUpg[slot - 1], 10), "Upg" + n + "10");
    EXPECT_EQ(prefs::Indexed(keys::kCurrentUpg[slot - 1], 10), "CurrentUpg" + n + "10");
  }
}

// Every indexed key for a generous range of items, plus every fixed key, must
// be distinct: two of them sharing a name would overwrite each other's save.
TEST(PrefsKeys, NoTwoKeysShareAName) {
  std::set<std::string> seen;
  for (std::string_view k : keys::kFixed) EXPECT_TRUE(seen.emplace(k).second) << "duplicate fixed key " << k;
  // With no separator, a prefix ending in a digit can run into another: "Upg1" with 10 and a
  // prefix "Upg11" with 0 would both be "Upg110". The set already holds the fixed keys, so an
  // indexed key that meets one of them fails too.
  for (std::string_view prefix : keys::kIndexedPrefixes) {
    for (int i = 0; i < 200; ++i) {
      const std::string k = prefs::Indexed(prefix, i);
      EXPECT_TRUE(seen.insert(k).second) << k << " collides";
    }
  }
}

TEST(PrefsKeys, SavedSpellingsAreKept) {
  // These names are in players' files; "fixing" any of them loses progress.
  EXPECT_EQ(keys::oyun_modu_loading, "oyun_modu");
  EXPECT_EQ(keys::Oyun_modu, "Oyun_modu");
  EXPECT_EQ(keys::BackroundSoundStatus, "BackroundSoundStatus");
  EXPECT_EQ(keys::Karakterdeger, "Karakterdeger");
  // ElementsAre also checks count and order, so a table entry that moved would fail even with its
  // spelling intact.
  EXPECT_THAT(keys::kSkor, ::testing::ElementsAre("Skor01", "Skor02", "Skor03", "Skor04", "Skor05"));
  EXPECT_THAT(keys::kLaspositionmap, ::testing::ElementsAre("laspositionmap1", "laspositionmap2", "laspositionmap3",
                                                            "laspositionmap4", "laspositionmap5"));
  EXPECT_THAT(keys::kDistancecoinmap, ::testing::ElementsAre("distancecoinmap1", "distancecoinmap2", "distancecoinmap3",
                                                             "distancecoinmap4", "distancecoinmap5"));
}

// The two names differ only in the case of their first letter, so a store that ignored case would
// return 5 for both.
TEST_F(PrefsTest, GameModeKeysDifferingInCaseAreIndependent) {
  prefs::SetInt(keys::Oyun_modu, 2);
  prefs::SetInt(keys::oyun_modu_loading, 5);
  EXPECT_EQ(prefs::GetInt(keys::Oyun_modu), 2);
  EXPECT_EQ(prefs::GetInt(keys::oyun_modu_loading), 5);
}

TEST_F(PrefsTest, ReadsAndWritesGoToTheChosenStore) {
  prefs::SetInt(keys::Money, 1500);
  prefs::SetString(keys::OyuncuAdi, "Deniz");
  EXPECT_EQ(prefs::Current(), store_.get());
  EXPECT_EQ(store_->GetInt("Money"), 1500);
  EXPECT_EQ(store_->GetString("OyuncuAdi"), "Deniz");

  auto other = rl::SaveStore::OpenInMemory();
  prefs::Use(other.get());
  // The new store has no such key and reads as 0; seeing 1500 would mean the old store was still
  // in use.
  EXPECT_EQ(prefs::GetInt(keys::Money), 0);
  prefs::SetInt(keys::Money, 1);
  prefs::DeleteAll();
  EXPECT_FALSE(other->HasKey("Money"));
  EXPECT_EQ(store_->GetInt("Money"), 1500); // DeleteAll touched only the current store
}

TEST_F(PrefsTest, WithoutAStoreAPrivateOneIsUsed) {
  // A null store does not switch saving off: prefs turns to a store of its own.
  prefs::Use(nullptr);
  rl::SaveStore* fallback = prefs::Current();
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback, store_.get());
  prefs::SetString(keys::GameQuality, "high");
  EXPECT_EQ(prefs::GetString(keys::GameQuality), "high");
  // The same fallback must come back each time, or a value set by one call would be lost to the
  // next.
  EXPECT_EQ(prefs::Current(), fallback);
  EXPECT_FALSE(store_->HasKey("GameQuality"));
  // Clears the fallback, which later tests may share, so the quality set here does not reach them.
  prefs::DeleteAll();
}

TEST(PrefsClampInt, SaturatesAtTheIntRange) {
  EXPECT_EQ(prefs::ClampInt(3'000'000'000LL), INT_MAX);
  EXPECT_EQ(prefs::ClampInt(-3'000'000'000LL), INT_MIN);
  EXPECT_EQ(prefs::ClampInt(-7), -7);
}

// The wallet saturates instead of wrapping: a balance near the top that wrapped would turn into a debt.
TEST_F(PrefsTest, AddMoneyCreditsAndDebitsTheWalletSaturating) {
  struct Case {
    int balance;
    long long delta;
    int expected;
  };
  // A debit may take the balance below zero: 1500 less 15000 is -13500. Near the ends the result
  // stops at the limit: INT_MAX - 10 plus 100 would be 90 too high. With 7 and LLONG_MAX even a
  // 64-bit sum would overflow, so the limit cannot simply be applied after adding.
  const Case cases[] = {{0, 500, 500},
                        {1500, -15000, -13500},
                        {INT_MAX - 10, 100, INT_MAX},
                        {INT_MIN + 10, -100, INT_MIN},
                        {-5, 2LL * INT_MAX, INT_MAX},
                        {7, LLONG_MAX, INT_MAX},
                        {7, LLONG_MIN, INT_MIN},
                        {42, 0, 42}};
  for (const Case& c : cases) {
    prefs::SetInt(keys::Money, c.balance);
    EXPECT_EQ(prefs::AddMoney(c.delta), c.expected) << c.balance << " + " << c.delta;
    // The returned balance and the saved one are checked apart, since a caller may show the first
    // while the next read gets the second.
    EXPECT_EQ(store_->GetInt("Money"), c.expected) << c.balance << " + " << c.delta;
  }
}

TEST_F(PrefsTest, AddIntStartsFromAMissingKeysZero) {
  // The missing key counts as 0, so adding 1 gives 1, and adding 2 then starts from that saved 1
  // and gives 3.
  EXPECT_EQ(prefs::AddInt(keys::TotalNitro, 1), 1);
  EXPECT_EQ(prefs::AddInt(keys::TotalNitro, 2), 3);
  EXPECT_EQ(store_->GetInt("TotalNitro"), 3);
  EXPECT_FALSE(store_->HasKey("Money")) << "only the key asked for is written";
}

} // namespace
