// Revival and its physics, the refusal texts, and leaving a race: only when the player asks, and once.
#include "content/data/loader.h"
#include "platform/ui_events.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceEndOfRun = RaceFixture;

TEST_F(RaceEndOfRun, EveryWayBackRestoresTheVehiclesOwnMass) {
  struct Way {
    const char* name;
    void (*revive)(oyunici& r);
  };
  const Way ways[] = {
      {"fuel can", [](oyunici&) { benzin::gameOver = true; }},
      {"coins", [](oyunici& r) { r.ReviveWithCash(); }},
      {"rewarded ad", [](oyunici& r) { r.OnRewardGiven("Nitro"); }},
  };
  // A light and a heavy template: each keeps its own running mass.
  for (const int vehicle : {0, 7}) {
    for (const Way& w : ways) {
      SCOPED_TRACE(std::to_string(vehicle) + ", " + w.name);
      SetUp();
      prefs::SetInt("Varsayilan", vehicle);
      prefs::SetInt("Money", 20000);
      oyunici& r = Load(1);
      rl::Rigidbody* body = r.player->GetComponent<rl::Rigidbody>();
      const float own = PlayerVehicleDefs()[static_cast<size_t>(vehicle)].bodyMass;
      EXPECT_FLOAT_EQ(body->mass(), own);
      Go();
      r.olme = true;
      Frames(1);
      EXPECT_FLOAT_EQ(body->mass(), 10000) << "the stopped run";
      w.revive(r);
      Seconds(0.3f);
      EXPECT_FALSE(r.olme);
      EXPECT_FLOAT_EQ(body->mass(), own);
      EXPECT_FLOAT_EQ(body->drag(), 0);
    }
  }
}

TEST_F(RaceEndOfRun, ARefusalSaysWhatIsWrong) {
  struct Case {
    const char* name;
    int money;
    int heldNitro;
    void (*act)(oyunici& r);
    const char* text;
  };
  const Case cases[] = {
      {"refuel for coins, too few", 3200, 0, [](oyunici& r) { r.ReviveWithCash(); },
       "Not enough coins: 15,000 needed, you have 3,200."},
      {"shop, too few", 499, 0, [](oyunici& r) { r.SpecialPowerBuyButton("Nitro"); },
       "Not enough coins: 500 needed, you have 499."},
      {"shop, ten held", 100000, 10, [](oyunici& r) { r.SpecialPowerBuyButton("Nitro"); },
       "You already hold 10 NITRO: the shop sells up to 10."},
      {"shop, ten held and too few", 0, 10, [](oyunici& r) { r.SpecialPowerBuyButton("Nitro"); },
       "You already hold 10 NITRO: the shop sells up to 10."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prefs::SetInt("Money", c.money);
    prefs::SetInt("TotalNitro", c.heldNitro);
    oyunici& r = Load(1);
    Frames(1); // the shop's price is the one shown in the last frame
    c.act(r);
    EXPECT_TRUE(r._powerBuyWarningPanel->activeSelf());
    EXPECT_EQ(r.buyWarningText->text(), c.text);
    EXPECT_EQ(prefs::GetInt("Money"), c.money) << "nothing is spent";
  }
}

TEST_F(RaceEndOfRun, ACrashReloadsOnlyTheTutorial) {
  struct Case {
    int scene;
    bool reloads;
  };
  // A player who has not finished the tutorial may still be on a stage (started there directly): a crash
  // there ends the run like any other.
  for (const Case c : {Case{3, false}, Case{1, false}, Case{6, true}}) {
    SCOPED_TRACE(c.scene);
    SetUp();
    prefs::SetInt("BonusMap", 0);
    oyunici& r = Load(c.scene);
    Seconds(9.5f); // the run starts by itself
    ASSERT_TRUE(r.isgas);
    r.olme = true;
    Seconds(3.5f);
    EXPECT_EQ(FindRaceManager(scene()) != &r, c.reloads);
    if (!c.reloads) EXPECT_FALSE(r.loading_screen->activeSelf());
  }
}

TEST_F(RaceEndOfRun, APanelThatComesUpByItselfTakesNoPressAtOnce) {
  // Each panel as the run brings it up, and the button a tap meant for the pedals could land on.
  struct Case {
    const char* name;
    void (*bringUp)(oyunici& r, truckk_yeni& v);
    const char* button; // below the canvas
    bool (*pressed)(oyunici& r);
  };
  const Case cases[] = {
      {"fuel offer", [](oyunici&, truckk_yeni& v) { v.Benzin = 0; }, "GasTankPanel/Card/NoThanksButton",
       [](oyunici& r) { return r.noThanks; }},
      {"crash", [](oyunici& r, truckk_yeni&) { r.olme = true; },
       "SingleModeGameOverPanel/Continue/_selectAndConinuePanel/Revive4WD",
       [](oyunici&) {
         auto* ads = dynamic_cast<DesktopAds*>(MyMobileAdsController::Instance()->package);
         return ads->openCard() == DesktopAds::Card::Rewarded;
       }},
      {"crash, restart", [](oyunici& r, truckk_yeni&) { r.olme = true; },
       "SingleModeGameOverPanel/Results/RestartButton", [](oyunici& r) { return r.loading_screen->activeSelf(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    oyunici& r = Load(1);
    DesktopAds::showCards = true; // a rewarded continue shows its video
    Go();
    c.bringUp(r, vehicle());
    rl::GameObject* button = scene().FindPath(std::string("Canvas/") + c.button);
    ASSERT_NE(button, nullptr);
    rl::GameObject* panel = &button->transform().parent()->gameObject();
    while (panel->transform().parent() && panel->transform().parent() != &r.gameObject().transform())
      panel = &panel->transform().parent()->gameObject();
    for (int i = 0; i < 480 && !panel->activeInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(panel->activeInHierarchy());
    if (ads().openCard() == DesktopAds::Card::Interstitial) ads().CloseCard(); // the crash's advertisement
    const glm::vec4 rect = button->GetComponent<rl::RectTransform>()->rect();
    const glm::vec2 at{rect.x + rect.z / 2, rect.y + rect.w / 2};
    // A tap the moment it appears, and another a little later, still too soon.
    for (int tap = 0; tap < 2; ++tap) {
      rl::UiEvents::PointerDown(scene(), at);
      rl::UiEvents::PointerUp(scene(), at);
      Frames(tap == 0 ? 1 : 24);
      EXPECT_FALSE(c.pressed(r)) << "tap " << tap;
    }
    Seconds(0.5f);
    rl::UiEvents::PointerDown(scene(), at);
    rl::UiEvents::PointerUp(scene(), at);
    Seconds(0.3f);
    EXPECT_TRUE(c.pressed(r)) << "a deliberate press once the panel has settled";
  }
}

TEST_F(RaceEndOfRun, LeavingHappensOnceAndCreditsTheRunOnce) {
  struct Case {
    const char* name;
    void (*first)(oyunici& r);
    void (*second)(oyunici& r);
  };
  const Case cases[] = {
      {"menu twice", [](oyunici& r) { r.Ana_Sahne(); }, [](oyunici& r) { r.Ana_Sahne(); }},
      {"restart, then menu", [](oyunici& r) { r.Restart(); }, [](oyunici& r) { r.Ana_Sahne(); }},
      {"menu, then restart", [](oyunici& r) { r.Ana_Sahne(); }, [](oyunici& r) { r.Restart(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prefs::SetInt("Money", 100);
    oyunici& r = Load(1);
    Go();
    r.puan = 50;
    Frames(2);
    c.first(r);
    const int afterFirst = prefs::GetInt("Money");
    Frames(30);
    c.second(r);
    EXPECT_EQ(prefs::GetInt("Money"), afterFirst) << "the second press credits nothing";
    EXPECT_TRUE(r.loading_screen->activeSelf());
  }
}

} // namespace
} // namespace race_test
