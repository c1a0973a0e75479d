// Modes, stages and locks in the real menu scene: the lock table, buying each lock, and what Play starts.
#include <cmath>
#include <string>

#include "content/data/loader.h"
#include "menu/lock_rules.h"
#include "menu/menu_fixture.h"
#include "menu/menu_focus.h"
#include "services/my_mobile_ads_controller.h"

namespace {

using menu_test::MenuFixture;
namespace mr = menu_rules;

TEST(LockRules, EveryModeAndStageHasItsLockNumber) {
  struct Row {
    int mode, stage, lock;
  };
  const Row rows[] = {{0, 1, -1}, {0, 2, 2},  {0, 3, 3},  {0, 4, 4},  {0, 5, 5},  {1, 1, -1}, {1, 2, 6},
                      {1, 3, 7},  {1, 4, 8},  {1, 5, 9},  {2, 1, -1}, {2, 2, 10}, {2, 3, 11}, {2, 4, 12},
                      {2, 5, 13}, {0, 6, -1}, {0, 0, -1}, {6, 3, -1}, {3, 2, -1}};
  for (const Row& r : rows) {
    EXPECT_EQ(mr::StageLock(r.mode, r.stage), r.lock) << "mode " << r.mode << " stage " << r.stage;
  }
  EXPECT_EQ(mr::ModeLock(0), mr::kNoLock);
  EXPECT_EQ(mr::ModeLock(1), 0);
  EXPECT_EQ(mr::ModeLock(2), 1);
  EXPECT_EQ(mr::ModeLock(6), mr::kNoLock);
}

TEST(LockRules, TheCityKeysSayHouseAndTheirOverlaysSayCity) {
  const std::pair<int, const char*> keys[] = {{0, "kilit_vs"},         {1, "kilit_bat"},      {2, "kilit_speed_sin"},
                                              {5, "kilit_house_sin"},  {9, "kilit_house_vs"}, {13, "kilit_house_bat"},
                                              {10, "kilit_speed_bat"}, {12, "kilit_snow_bat"}};
  for (const auto& [n, key] : keys) EXPECT_EQ(mr::kLocks[static_cast<size_t>(n)].key, key) << n;
  EXPECT_EQ(mr::kLocks[5].overlay, "kilit_city_sin");
  EXPECT_EQ(mr::kLocks[9].overlay, "kilit_city_vs");
  EXPECT_EQ(mr::kLocks[13].overlay, "kilit_city_bat");
}

class Stages : public MenuFixture {
protected:
  rl::GameObject* Overlay(int lock) {
    const rl::FieldInfo* f = menu().type().FindField(mr::kLocks[static_cast<size_t>(lock)].overlay);
    return f ? std::get<rl::GameObject*>(f->get(menu())) : nullptr;
  }
};

// Each lock's own button, pressed with exactly its price: the coins are gone, its key reads 1 and only
// its overlay went; the others still cover their cards.
TEST_F(Stages, EveryLockBoughtWithExactlyItsPriceOpensOnlyItself) {
  for (int lock = 0; lock < static_cast<int>(mr::kLocks.size()); ++lock) {
    SCOPED_TRACE("lock " + std::to_string(lock));
    prefs::DeleteAll();
    Returning(MenuDefs().lockPrices[lock]);
    OpenReady();
    for (int n = 0; n < static_cast<int>(mr::kLocks.size()); ++n) ASSERT_TRUE(Overlay(n)->activeSelf()) << n;
    rl::GameObject* unlock = &Overlay(lock)->transform().Find("UnlockButton")->gameObject();
    for (rl::Transform* t = &unlock->transform(); t; t = t->parent()) t->gameObject().SetActive(true); // its panel
    ASSERT_TRUE(unlock->GetComponent<rl::Button>()->Click());
    EXPECT_EQ(prefs::GetInt("Money"), 0);
    EXPECT_EQ(prefs::GetInt(mr::kLocks[static_cast<size_t>(lock)].key), 1);
    for (int n = 0; n < static_cast<int>(mr::kLocks.size()); ++n) EXPECT_EQ(Overlay(n)->activeSelf(), n != lock) << n;
  }
}

TEST_F(Stages, AShortBalanceShowsThePopupAndTheLockStays) {
  Returning(2999);
  Mainmenu& m = OpenReady();
  m.deger_gir(2);
  m.kilit_ac(3000);
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(prefs::GetInt("Money"), 2999);
  EXPECT_EQ(prefs::GetInt("kilit_speed_sin"), 0);
  EXPECT_TRUE(m.kilit_speed_sin->activeSelf());
  // A lock number past the table buys nothing and keeps the coins.
  prefs::SetInt("Money", 5000);
  m.deger_gir(14);
  m.kilit_ac(3000);
  EXPECT_EQ(prefs::GetInt("Money"), 5000);
}

TEST_F(Stages, StageLabelsFollowTheStore) {
  Returning();
  prefs::SetInt("Skor03", 812);
  prefs::SetInt("laspositionmap3", 900);
  Mainmenu& m = OpenReady();
  Frames(1);
  EXPECT_EQ(m.hillBestDistanceText->text(), "812");
  EXPECT_EQ(m.hillTravelDistanceText->text(), "900");
  EXPECT_EQ(m.villageBestDistanceText->text(), "0");
}

// What Play starts, by the keys the panels leave: the race scene and its mode, or nothing and the
// loading screen stays down.
TEST_F(Stages, PlayStartsOnlyWhatIsOpenInItsMode) {
  struct Case {
    const char* what;
    void (*choose)(Mainmenu&);
    std::vector<const char*> bought;
    const char* scene; // nullptr: no race
    int mode;
  };
  const Case cases[] = {
      {"vs panel, no stage touched: the village",
       [](Mainmenu& m) { m._2PBattlePanelOpen(); },
       {"kilit_vs"},
       "Village",
       1},
      {"battle panel: the village", [](Mainmenu& m) { m._4PBattlePanelOpen(); }, {"kilit_bat"}, "Village", 2},
      {"vs on a locked mode", [](Mainmenu& m) { m.vs(1); }, {}, nullptr, 1},
      {"battle on the city", [](Mainmenu& m) { m.battle(5); }, {"kilit_bat", "kilit_house_bat"}, "City", 2},
      {"single on the desert, locked", [](Mainmenu& m) { m.single(2); }, {"kilit_speed_vs"}, nullptr, 0},
      // The single panel keeps the stage chosen last in another mode: open there, locked here.
      {"stale stage from vs",
       [](Mainmenu& m) {
         m.vs(3);
         m._SinglePlayer2();
       },
       {"kilit_vs", "kilit_hills_vs"},
       nullptr,
       0},
      {"stale stage, open in single too",
       [](Mainmenu& m) {
         m.vs(3);
         m._SinglePlayer2();
       },
       {"kilit_vs", "kilit_hills_vs", "kilit_hills_sin"},
       "Hills",
       0},
      {"no such stage", [](Mainmenu& m) { m.single(0); }, {}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs::DeleteAll();
    Returning();
    for (const char* key : c.bought) prefs::SetInt(key, 1);
    Mainmenu& m = OpenReady();
    c.choose(m);
    m.PlayButton();
    EXPECT_EQ(prefs::GetInt("Oyun_modu"), c.mode);
    EXPECT_EQ(Active(m.loading_screen), c.scene != nullptr);
    Seconds(9);
    EXPECT_EQ(scene().name(), c.scene ? c.scene : "MainMenu");
  }
}

TEST_F(Stages, TheWaitBeforeTheRaceIsWholeSeconds) {
  for (int seed = 1; seed <= 12; ++seed) {
    prefs::DeleteAll();
    Returning();
    Mainmenu& m = OpenReady();
    rl::Random::Seed(static_cast<uint64_t>(seed));
    m.single(1);
    m.PlayButton();
    int frames = 0;
    while (scene().name() == "MainMenu" && frames < 10 * 120) {
      Frames(1);
      ++frames;
    }
    // The load is asked for in the frame the wait ends and happens at that frame's end.
    const double waited = frames * static_cast<double>(menu_test::kFrame);
    EXPECT_NEAR(waited, std::round(waited), 2.5 * menu_test::kFrame) << "seed " << seed;
    EXPECT_GE(waited, 3 - 1e-6);
    EXPECT_LE(waited, 8 + 3 * menu_test::kFrame);
  }
}

// The stage panel and Play each ask the advertising controller, which decides: here, long enough after
// the last one, the ask shows one. Play asks even when it only prompts for the browsed vehicle.
TEST_F(Stages, TheStagePanelAndPlayAskForAnInterstitial) {
  Returning();
  Mainmenu& m = OpenReady();
  auto* ads = MyMobileAdsController::Instance();
  ASSERT_NE(ads, nullptr);
  Seconds(16);
  m._StagePanelOpen();
  EXPECT_NEAR(ads->interstitialAdShownTime, rl::Time::realtimeSinceStartup(), 1e-3);
  Seconds(16);
  m.Car_Right_Button();
  m.PlayButton();
  EXPECT_TRUE(Active(m._carBuyPanel));
  EXPECT_FALSE(Active(m.loading_screen));
  EXPECT_NEAR(ads->interstitialAdShownTime, rl::Time::realtimeSinceStartup(), 1e-3);
}

// The arrow keys walk the focus along the stage cards; the carousel brings the focused card to the middle,
// so the focus never sits on a card out of sight.
TEST_F(Stages, TheKeyboardFocusBringsItsCardIntoView) {
  Returning();
  Mainmenu& m = OpenReady();
  m.Single2->SetActive(true);
  Seconds(2);
  auto* focus = scene().FindObjectOfType<MenuFocus>();
  auto* bar = m.Single2->transform().Find("Body/ScrollBar")->gameObject().GetComponent<rl::Scrollbar>();
  EXPECT_NEAR(bar->value(), 0, 1e-3);
  const rl::Transform* cards = m.Single2->transform().Find("Body/Row/Cards");
  const auto cardOfFocus = [&] {
    for (const rl::Transform* t = focus->focused() ? &focus->focused()->transform() : nullptr; t; t = t->parent()) {
      if (t->parent() == cards) return t->siblingIndex();
    }
    return -1;
  };
  for (int presses = 0; presses < 12 && cardOfFocus() < 3; ++presses) {
    focus->Move(1, 0);
    Seconds(1);
  }
  ASSERT_EQ(cardOfFocus(), 3);
  Seconds(3);
  EXPECT_NEAR(bar->value(), 0.75f, 2e-3);
}

} // namespace
