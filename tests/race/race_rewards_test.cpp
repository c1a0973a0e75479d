// Rewards on the real stage scene: what each reward code grants, that every reward is paid by a rewarded
// video watched to its end, doubling once per run, the revival for coins, and the end panel's layout.
#include "foundation/notification_center.h"
#include "foundation/scene_flow/popup_manager.h"
#include "platform/mathf.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// Shares what the reward tests need: a run brought to the point where continues are offered, and
// counts read back from the saved charges and from the popups in the scene.
class RaceRewards : public RaceFixture {
protected:
  /// A run that earned `coins` and was then lost.
  oyunici& LostRun(int coins) {
    prefs::SetInt("laspositionmap1", 200); // the first milestone, as a first launch writes it
    oyunici& r = Load(1);
    Go();
    // The coins are written after GO and given three frames to enter the tally before the run is
    // lost. The loss then gets two frames of its own, so callers receive a run whose loss has been
    // handled.
    r.puan = coins;
    Frames(3);
    r.olme = true;
    Frames(2);
    return r;
  }
  // The sum over all three charges lets a test check a random draw without knowing which one came
  // up, and catches a charge added under the wrong key.
  int Held() { return prefs::GetInt("TotalNitro") + prefs::GetInt("TotalMagnet") + prefs::GetInt("Total4WD"); }
  int Popups(const char* name) {
    int n = 0;
    for (PopupManager* p : scene().FindObjectsOfType<PopupManager>()) n += p->gameObject().name() == name;
    return n;
  }
};

TEST_F(RaceRewards, EachCodeGrantsItsRewardAndAnUnknownOneNothing) {
  // The key "any" marks the random reward: exactly one charge is expected, under whichever of the
  // three keys was drawn.
  struct Case {
    const char* code;
    bool revives;
    const char* chargeKey; // "" when no charge is added
    int fuelOffersUsed;
    int moneyAdded;
  };
  // Codes must match exactly. Wrong case ("nitro", "Get2x"), an empty code and a trailing space
  // ("Benzin ") all grant nothing. Get2X pays twice the run's 1200 coins, so a wallet of 100 ends
  // at 2500.
  const Case cases[] = {
      {"Nitro", true, "TotalNitro", 0, 0},
      {"Magnet", true, "TotalMagnet", 0, 0},
      {"_4WD", true, "Total4WD", 0, 0},
      {"Benzin", true, "", 1, 0},
      {"Get2X", false, "", 0, 2400},
      {"RandomReward", false, "any", 0, 0},
      {"nitro", false, "", 0, 0},
      {"Get2x", false, "", 0, 0},
      {"", false, "", 0, 0},
      {"Benzin ", false, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.code + "\"");
    // Each row needs a fresh fixture: the checks expect absolute counts of 0 or 1, which charges
    // left from the row before would spoil.
    SetUp();
    prefs::SetInt("Money", 100);
    oyunici& r = LostRun(1200);
    // Without a real loss here, the revival check below would read a run that was never lost as
    // revived.
    ASSERT_TRUE(r.olme);
    r.OnRewardGiven(c.code);
    Seconds(0.3f);
    EXPECT_EQ(!r.olme, c.revives);
    const std::string key = c.chargeKey;
    if (key == "any") {
      EXPECT_EQ(Held(), 1) << "one power-up drawn at random";
    } else {
      // The total is checked before the single key, so a reward that adds a second charge
      // elsewhere fails too.
      EXPECT_EQ(Held(), key.empty() ? 0 : 1);
      if (!key.empty()) EXPECT_EQ(prefs::GetInt(key), 1);
    }
    EXPECT_EQ(r.whatGasTankOver, c.fuelOffersUsed);
    EXPECT_EQ(prefs::GetInt("Money"), 100 + c.moneyAdded);
  }
}

TEST_F(RaceRewards, ARandomRewardShowsTheBadgeOfWhatItDrew) {
  oyunici& r = Load(1);
  // Six draws on one run can split in any way. With 4, 2 and 0, two badges must show and the third
  // must stay hidden, so the loop below compares each badge with its own count and not with a
  // fixed outcome.
  for (int i = 0; i < 6; ++i) r.OnRewardGiven("RandomReward");
  Frames(1);
  const std::pair<rl::GameObject*, const char*> badges[] = {
      {r.m_NitroReward, "TotalNitro"}, {r.m_MagnetReward, "TotalMagnet"}, {r.m_4WDReward, "Total4WD"}};
  for (const auto& [badge, key] : badges) EXPECT_EQ(badge->activeSelf(), prefs::GetInt(key) > 0) << key;
  EXPECT_EQ(Held(), 6);
}

// Every continue choice asks for a video; only one watched to its end pays, and one that is not says so.
TEST_F(RaceRewards, AContinueIsPaidOnlyByAVideoWatchedToItsEnd) {
  struct Case {
    const char* name;
    const char* code;
    bool cards; // a window to show the video in
    bool watched;
    bool revived;
    const char* chargeKey;
  };
  const Case cases[] = {
      {"nitro, watched", "Nitro", true, true, true, "TotalNitro"},
      {"4x4, watched", "_4WD", true, true, true, "Total4WD"},
      {"magnet, closed early", "Magnet", true, false, false, "TotalMagnet"},
      {"nitro, no window", "Nitro", false, false, false, "TotalNitro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    oyunici& r = LostRun(500);
    // This is a static setting, so each row writes it instead of relying on what the row before
    // left.
    DesktopAds::showCards = c.cards;
    r.RevivalButton(c.code);
    // Checked straight after the press, with no frame run in between.
    EXPECT_TRUE(r.olme) << "nothing happens before the video ends";
    EXPECT_EQ(ads().openCard(), c.cards ? DesktopAds::Card::Rewarded : DesktopAds::Card::None);
    if (c.cards) {
      // 5.2 seconds are enough for the card to run to its end, while at 2 seconds it is still open
      // and closing it counts as not watched. The row without a window skips this step and must
      // fail by itself.
      Seconds(c.watched ? 5.2f : 2.0f);
      if (!c.watched) ads().CloseCard();
    }
    Seconds(0.5f);
    EXPECT_EQ(!r.olme, c.revived);
    EXPECT_EQ(prefs::GetInt(c.chargeKey), c.revived ? 1 : 0);
    EXPECT_EQ(Popups("m_RewardFailed(Clone)"), c.revived ? 0 : 1) << "a video not watched says why";
  }
}

TEST_F(RaceRewards, TheFuelOfferIsPaidByAVideoToo) {
  oyunici& r = Load(1);
  Go();
  DesktopAds::showCards = true;
  vehicle().Benzin = 0;
  Seconds(0.5f);
  ASSERT_TRUE(r.GasTankPanel->activeInHierarchy());
  Seconds(0.5f); // the panel takes presses once it has settled
  rl::GameObject* refuel = scene().FindPath("Canvas/GasTankPanel/Card/RefuelButton");
  ASSERT_TRUE(refuel->GetComponent<rl::Button>()->Click());
  Frames(1);
  // The tank may hold a trace of fuel, so this asks for less than 1 and not for exactly 0.
  EXPECT_LT(vehicle().Benzin, 1) << "no fuel before the video";
  ads().CompleteCard();
  Seconds(0.5f);
  // Not compared with a full 100, because the vehicle may already have burnt a little in the half
  // second since the refuel.
  EXPECT_GT(vehicle().Benzin, 99);
  EXPECT_FALSE(r.GasTankPanel->activeSelf());
  EXPECT_EQ(r.whatGasTankOver, 1);
}

TEST_F(RaceRewards, ThePrerunBonusClosedEarlyStartsNothing) {
  oyunici& r = Load(1);
  DesktopAds::showCards = true;
  ASSERT_TRUE(scene().FindPath("Canvas/playButtonPanel/RewardedAdButton")->GetComponent<rl::Button>()->Click());
  Frames(1);
  ads().CloseCard();
  // Long enough for a run started by mistake to show up in the checks below.
  Seconds(2.5f);
  EXPECT_FALSE(r.isgas);
  EXPECT_TRUE(r.playButtonPanel->activeSelf()) << "PLAY is still there";
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(Popups("m_RewardFailed(Clone)"), 1);
}

TEST_F(RaceRewards, DoublingPaysOnceAndTheLeaveAfterItPaysNothingMore) {
  prefs::SetInt("Money", 100);
  oyunici& r = LostRun(1200);
  Seconds(3.5f); // the end panel is up
  ASSERT_TRUE(r._get2xButton->activeInHierarchy());
  NotificationCenter* hub = NotificationCenter::DefaultCenter(scene());
  // Posting the notification directly takes the place of a completed video, so the payment is
  // tested apart from the ad card.
  hub->PostNotification(&r, "OyuniciGet2X");
  Frames(3);
  // Twice the 1200 coins on top of the 100 held: 2500. The run's own 1200 are part of the 2400 and
  // not added to them.
  EXPECT_EQ(prefs::GetInt("Money"), 100 + 2400);
  EXPECT_EQ(r.wonCoinText->text(), "2,500") << "the coin counter agrees with the wallet";
  EXPECT_EQ(r.singleModeCollectedCoinsText->text(), "2,400");
  EXPECT_FALSE(r._get2xButton->activeSelf()) << "the offer is used up";
  ASSERT_EQ(Popups("m_Get2XPopup(Clone)"), 1);
  auto* popup = scene().FindPath("Canvas/m_Get2XPopup(Clone)")->GetComponent<PopupManager>();
  EXPECT_EQ(popup->m_GainedText->text(), "2,400");
  // A second completed video and a later leave add nothing.
  hub->PostNotification(&r, "OyuniciGet2X");
  Frames(30);
  EXPECT_FALSE(r._get2xButton->activeSelf());
  // Leaving must not bank the run's coins again, which would bring the wallet to 3700.
  r.Ana_Sahne();
  EXPECT_EQ(prefs::GetInt("Money"), 100 + 2400) << "a doubled run is paid exactly twice its coins";
  // The coins row counts up to the doubled amount.
  Seconds(1.5f);
  EXPECT_EQ(scene().FindPath("Canvas/SingleModeGameOverPanel/Results/COINSValue")->GetComponent<rl::Text>()->text(),
            "2,400");
}

TEST_F(RaceRewards, RevivingForCoinsOnTheRoofPaysNoFlip) {
  prefs::SetInt("Money", 20000);
  oyunici& r = Load(1);
  Go();
  // Kinematic, so physics cannot roll the vehicle off its roof while the pose is held.
  r.player->GetComponent<rl::Rigidbody>()->SetKinematic(true);
  for (int i = 0; i < 6; ++i) {
    r.player->transform().SetRotation(rl::QuatFromEulerDegrees({0, 0, 180}));
    Frames(1);
  }
  // The flip has to be armed before the revival, or the checks after it would pass for the wrong
  // reason.
  ASSERT_TRUE(oyunici::flip);
  r.olme = true;
  Frames(2);
  r.ReviveWithCash();
  // The revival must drop the armed flip at once. Set upright with the flip still armed, the
  // vehicle would be paid 1000 coins for a flip it never drove.
  EXPECT_FALSE(oyunici::flip);
  Frames(20);
  EXPECT_EQ(r.frontFlipCounter + r.backFlipCounter, 0);
  EXPECT_EQ(r.award, 0);
  // The revival costs 15,000 of the 20,000 coins.
  EXPECT_EQ(prefs::GetInt("Money"), 5000);
}

TEST_F(RaceRewards, RunOverIsCentredOnceNoContinueIsLeft) {
  const auto centreX = [](rl::GameObject* card) {
    // In a rect, x is the left edge and z the width, so the centre lies at x + z / 2.
    const glm::vec4 rect = card->GetComponent<rl::RectTransform>()->rect();
    return rect.x + rect.z / 2;
  };
  oyunici& r = Load(1);
  Go();
  DesktopAds::showCards = true;
  rl::GameObject* results = scene().FindPath("Canvas/SingleModeGameOverPanel/Results");
  // First dry tank: refuelled by a watched video.
  vehicle().Benzin = 0;
  Seconds(1);
  r.RevivalButton("Benzin");
  ads().CompleteCard();
  Seconds(0.5f);
  ASSERT_EQ(r.whatGasTankOver, 1);
  // Second dry tank: declined. No continue is left.
  vehicle().Benzin = 0;
  Seconds(1);
  ASSERT_TRUE(r.GasTankPanel->activeSelf());
  r.GasTankOverPanelNoThanksButton();
  Seconds(1);
  ASSERT_TRUE(r.SingleModeGameOverPanel->activeInHierarchy());
  const float middle = rl::Canvas::canvasSize().x / 2;
  EXPECT_NEAR(centreX(results), middle, 1);
  // Both a missing card and a hidden one are accepted. The first lookup keeps the second from
  // being followed through null.
  EXPECT_FALSE(scene().FindPath("Canvas/SingleModeGameOverPanel/Continue") &&
               scene().FindPath("Canvas/SingleModeGameOverPanel/Continue")->activeInHierarchy());
}

TEST_F(RaceRewards, WithContinuesLeftTheTwoCardsShareTheScreen) {
  oyunici& r = LostRun(10);
  Seconds(3.5f);
  ASSERT_TRUE(r.SingleModeGameOverPanel->activeInHierarchy());
  rl::GameObject* results = scene().FindPath("Canvas/SingleModeGameOverPanel/Results");
  rl::GameObject* choices = scene().FindPath("Canvas/SingleModeGameOverPanel/Continue");
  ASSERT_TRUE(choices->activeInHierarchy());
  const glm::vec4 a = results->GetComponent<rl::RectTransform>()->rect();
  const glm::vec4 b = choices->GetComponent<rl::RectTransform>()->rect();
  // The right edge of the results must lie left of the choices' left edge, so the cards may not
  // even touch.
  EXPECT_LT(a.x + a.z, b.x) << "side by side";
  EXPECT_GE(a.x, 0);
  EXPECT_LE(b.x + b.z, rl::Canvas::canvasSize().x);
}

} // namespace
} // namespace race_test

namespace race_test {
namespace {

using RaceRewardsWithoutAds = RaceFixture;

TEST_F(RaceRewardsWithoutAds, ButtonsOnlyAVideoCouldPayAreNotOffered) {
  // The scene is loaded by hand and not through Load, so the ad controller can be cleared before
  // the first Frames call, when the buttons get their chance to look for it.
  engine_ = std::make_unique<rl::Engine>();
  engine_->onInput = [] { rl::Input::BeginFrame(); };
  RegisterRaceScenes(*engine_);
  ASSERT_TRUE(engine_->LoadSceneNow(1));
  MyMobileAdsController::_instance = rl::Ref<MyMobileAdsController>(); // no controller to ask
  race_ = FindRaceManager(scene());
  // Covers the 15,000 coins of a cash revival, so a missing cash button could not be put down to
  // an empty wallet.
  prefs::SetInt("Money", 20000);
  Frames(1);
  Go();
  race_->puan = 500;
  Frames(2);
  race_->olme = true;
  Seconds(4);
  ASSERT_TRUE(race_->SingleModeGameOverPanel->activeInHierarchy());
  // The start panel and the fuel panel need not be open at this point, so the loop reads each
  // button's own flag. A path that no longer exists fails on the null check instead of passing as
  // hidden.
  for (const char* path : {"Canvas/playButtonPanel/RewardedAdButton", "Canvas/GasTankPanel/Card/RefuelButton",
                           "Canvas/SingleModeGameOverPanel/Results/Get2xButton",
                           "Canvas/SingleModeGameOverPanel/Continue/_selectAndConinuePanel/ReviveNitro"}) {
    rl::GameObject* button = scene().FindPath(path);
    ASSERT_NE(button, nullptr) << path;
    EXPECT_FALSE(button->activeSelf()) << path;
  }
  EXPECT_TRUE(scene()
                  .FindPath("Canvas/SingleModeGameOverPanel/Continue/_selectAndConinuePanel/ReviveCash")
                  ->activeInHierarchy())
      << "coins still revive";
}

} // namespace
} // namespace race_test
