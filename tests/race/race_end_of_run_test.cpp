// Revival and its physics, the refusal texts, the crash sequence, the results, and leaving a race: only when
// the player asks, once, with what each way of leaving writes and credits.
#include <climits>
#include <cmath>
#include <set>

#include "content/data/loader.h"
#include "platform/ui_events.h"
#include "race_fixture.h"
#include "world/race_progress/finish.h"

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

namespace race_test {
namespace {

class RaceLeaving : public RaceFixture {
protected:
  /// A race whose menu is a stand-in, so a change of scene can be seen.
  oyunici& LoadWithMenu(int number) {
    oyunici& r = Load(number);
    engine_->RegisterScene("MainMenu", [](rl::Scene& s) { s.CreateObject("MenuStandIn"); });
    return r;
  }
  /// Real seconds until the scene changes, up to `limit`.
  float SecondsUntilSceneChanges(float limit) {
    rl::Scene* was = &scene();
    float t = 0;
    while (t < limit && &scene() == was) {
      Frames(1);
      t += kFrame;
    }
    return t;
  }
};

TEST_F(RaceLeaving, EachLeaveWritesItsKeysAndCreditsTheRun) {
  struct Case {
    const char* name;
    void (*leave)(oyunici& r);
    int inmission;  // -1: left as it was (7)
    int bonusMap;   // as read after the leave
    bool tunePanel; // tunePanelOpen after the leave
    int credited;   // of a run of 1200 coins that passed a 3500 milestone
    const char* next;
    float minWait, maxWait; // real seconds behind the cover
  };
  const Case cases[] = {
      {"continue 0", [](oyunici& r) { r.TouchToContunieButton(0); }, 0, 0, true, 4700, "MainMenu", 3, 8},
      {"continue 2", [](oyunici& r) { r.TouchToContunieButton(2); }, 1, 0, true, 4700, "MainMenu", 3, 8},
      {"continue 1 (tutorial end)", [](oyunici& r) { r.TouchToContunieButton(1); }, -1, 1, false, 4700, "MainMenu", 3,
       8},
      {"continue 5", [](oyunici& r) { r.TouchToContunieButton(5); }, -1, 0, true, 4700, "MainMenu", 3, 8},
      {"menu", [](oyunici& r) { r.Ana_Sahne(); }, 0, 0, true, 4700, "MainMenu", 3, 8},
      {"mission menu", [](oyunici& r) { r.missiontoAna_Sahne(); }, 1, 0, true, 4700, "MainMenu", 0, 0.02f},
      {"restart", [](oyunici& r) { r.Restart(); }, -1, 0, true, 3500, "Village", 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prefs::SetInt("Money", 100000);
    prefs::SetInt("inmission", 7);
    prefs::SetInt("BonusMap", 0); // as on the tutorial's last run
    oyunici& r = LoadWithMenu(1);
    Go();
    r.puan = 1200;
    r.distancecoinss = 3500; // a milestone passed: saved as reached, so its bonus must be paid
    Frames(3);
    ASSERT_EQ(r.earnedTotalCoin, 4700);
    rl::Time::SetTimeScale(0.1f);
    c.leave(r);
    EXPECT_TRUE(r.loading_screen->activeSelf());
    EXPECT_FLOAT_EQ(rl::Time::timeScale(), 1);
    EXPECT_EQ(prefs::GetInt("Money"), 100000 + c.credited) << "written when the handler runs";
    EXPECT_EQ(prefs::GetInt("inmission"), c.inmission < 0 ? 7 : c.inmission);
    EXPECT_EQ(prefs::GetInt("BonusMap"), c.bonusMap);
    EXPECT_EQ(static_cast<bool>(oyunici::tunePanelOpen), c.tunePanel);
    const float waited = SecondsUntilSceneChanges(10);
    EXPECT_GE(waited, c.minWait);
    EXPECT_LE(waited, c.maxWait + 0.05f);
    EXPECT_EQ(scene().name(), c.next);
    EXPECT_EQ(prefs::GetInt("Money"), 100000 + c.credited) << "nothing more on the way";
  }
}

TEST_F(RaceLeaving, TheWaitsAreWholeRandomSecondsInTheirRanges) {
  std::set<int> menu, restart;
  for (int seed = 1; seed <= 24; ++seed) {
    for (const bool again : {false, true}) {
      SetUp();
      rl::Random::Seed(static_cast<uint32_t>(seed));
      oyunici& r = LoadWithMenu(1);
      again ? r.Restart() : r.Ana_Sahne();
      const float waited = SecondsUntilSceneChanges(10);
      const int whole = static_cast<int>(std::lround(waited));
      EXPECT_NEAR(waited, whole, 0.02f);
      (again ? restart : menu).insert(whole);
    }
  }
  EXPECT_GE(*menu.begin(), 3);
  EXPECT_LE(*menu.rbegin(), 8);
  EXPECT_GE(*restart.begin(), 4);
  EXPECT_LE(*restart.rbegin(), 8);
  EXPECT_GT(menu.size(), 2u) << "drawn, not fixed";
}

TEST_F(RaceLeaving, AFinishedRaceIsPaidOnceWhateverFollows) {
  struct Case {
    const char* name;
    int mode;
    bool doubled;
  };
  // vs stage 1 pays a 10,000 bonus, battle stage 1 15,000.
  const Case cases[] = {{"vs", 1, false}, {"vs, doubled", 1, true}, {"battle", 2, false}, {"battle, doubled", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prefs::SetInt("Oyun_modu", c.mode);
    prefs::SetInt("Money", 1000);
    oyunici& r = LoadWithMenu(1);
    r.puan = 500;
    Frames(3);
    r.finished = true;
    Frames(3);
    const int run = 500 + (c.mode == 1 ? 10000 : 15000);
    ASSERT_EQ(r.earnedTotalCoin, run);
    if (c.doubled) r.Get2xButton();
    r.TouchToContunieButton(0);
    EXPECT_EQ(prefs::GetInt("Money"), 1000 + (c.doubled ? 2 : 1) * run);
  }
}

TEST_F(RaceLeaving, AMissionRewardIsPaidOnAWinOnly) {
  struct Case {
    const char* name;
    int tur;
    bool beaten; // a race mission whose computer car was ahead at the line
    int credited;
  };
  const Case cases[] = {{"coins mission won", 1, false, 700 + 600},
                        {"race mission won", 2, false, 700 + 300},
                        {"race mission lost", 2, true, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prefs::SetInt("Oyun_modu", 6);
    prefs::SetInt("Tur", c.tur);
    prefs::SetInt("coins", 500);
    prefs::SetInt("oyun_zaman", 100);
    prefs::SetInt("Kazanil_money", 700);
    prefs::SetInt("Money", 50);
    oyunici& r = LoadWithMenu(1);
    Go();
    r.puan = c.tur == 1 ? 600 : 300;
    Frames(3);
    if (c.tur == 2) {
      if (c.beaten) r._2PModeBotCar->transform().GetChild(0)->SetPosition({r.mesafe + 50.0f, 0, 0});
      r.finished = true;
    }
    Frames(8);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.missionCompletedPanel->activeSelf(), !c.beaten);
    r.missiontoAna_Sahne();
    EXPECT_EQ(prefs::GetInt("Money"), 50 + c.credited) << "not the balance added to itself";
    Frames(30);
    EXPECT_EQ(prefs::GetInt("Money"), 50 + c.credited);
  }
}

TEST_F(RaceLeaving, AtTheTopOfTheRangeTheWalletStaysThere) {
  prefs::SetInt("Money", INT_MAX - 10);
  oyunici& r = LoadWithMenu(1);
  Go();
  r.puan = 5000;
  Frames(3);
  r.Get2xButton();
  r.Ana_Sahne();
  EXPECT_EQ(prefs::GetInt("Money"), INT_MAX);
}

// The computer cars drive on past the braked player after the line: the result is the crossing's.
TEST_F(RaceLeaving, TheHeadlineIsTheCrossingsAndStays) {
  struct Case {
    int mode;
    int place;
    bool passedAfterwards;
    const char* headline;
  };
  const Case cases[] = {{1, 1, true, "YOU WIN "},
                        {1, 2, false, "YOU LOST !"},
                        {2, 1, true, "YOU WIN !"},
                        {2, 2, false, "YOU LOST !"},
                        {2, 4, false, "YOU LOST !"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " place " + std::to_string(c.place));
    SetUp();
    prefs::SetInt("Oyun_modu", c.mode);
    oyunici& r = LoadWithMenu(1);
    Go();
    finish* line = scene().FindObjectOfType<finish>(true);
    ASSERT_NE(line, nullptr);
    line->playerPlace = c.place;
    r.finished = true;
    Seconds(1.5f);
    rl::Text* headline = c.mode == 1 ? r._2pModeResultText : r._4PModeResualtText;
    EXPECT_EQ(headline->text(), c.headline);
    // Every other car now ahead of the player, or every one behind it: nothing changes.
    const float px = r.player->transform().GetChild(0)->position().x;
    const float shift = c.passedAfterwards ? 100.0f : -100.0f;
    if (c.mode == 1) {
      r._2PModeBotCar->transform().GetChild(0)->SetPosition({px + shift, 0, 0});
    } else {
      for (rl::GameObject* car : r._4PModeCars) {
        if (car != r.player) car->transform().GetChild(0)->SetPosition({px + shift, 0, 0});
      }
    }
    Seconds(2);
    EXPECT_EQ(headline->text(), c.headline) << "kept";
  }
}

} // namespace
} // namespace race_test
