// The tutorial run on its own course: each step as a new player answers it, an ignored hint reloading the
// scene, the back flip at any frame rate, the tutorial's free power-up buttons, pause, fuel and the skip.
#include <functional>

#include "content/scenes.h"
#include "foundation/scene_helpers.h"
#include "platform/ui.h"
#include "race_fixture.h"

namespace race_test {
namespace {

class RaceTutorial : public RaceFixture {
protected:
  void SetUp() override {
    RaceFixture::SetUp();
    prefs::SetInt("BonusMap", 0);
    // What the very first tutorial starts with: vehicle 0 and one charge of each power-up.
    prefs::SetInt("TotalNitro", 1);
    prefs::SetInt("TotalMagnet", 1);
    prefs::SetInt("Total4WD", 1);
  }
  /// The tutorial scene in a game that also knows the main menu.
  oyunici& LoadTutorial() {
    engine_.reset();
    engine_ = std::make_unique<rl::Engine>();
    engine_->onInput = [] { rl::Input::BeginFrame(); };
    RegisterAllScenes(*engine_);
    EXPECT_TRUE(engine_->LoadSceneNow(6));
    race_ = FindRaceManager(scene());
    Frames(1);
    return *race_;
  }
  /// Runs frames until `done` holds, at most `seconds` of real time; false when it never did.
  bool Until(const std::function<bool()>& done, float seconds, float dt = kFrame) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
      if (done()) return true;
      Frames(1, dt);
    }
    return done();
  }
  rl::GameObject* Hint(int k) { return safe::ChildObject(race()._ımages, k); }
  float HintAlpha(int k) { return Hint(k)->GetComponent<rl::CanvasGroup>()->alpha; }
  bool Slow() const { return rl::Time::timeScale() < 0.5f; }
  void Gas(bool down) { rl::Input::QueueKey(rl::Key::Right, down); }
  void Brake(bool down) { rl::Input::QueueKey(rl::Key::Left, down); }
  void Tap(rl::GameObject* button) {
    ASSERT_TRUE(button && button->GetComponent<rl::Button>()->IsInteractable()) << "a button the player can tap";
    button->GetComponent<rl::Button>()->Click();
    Frames(1);
  }
  /// Waits for step `step`'s hint to hold the game in slow motion, as a player reaching it sees it.
  void ReachHint(int step, float seconds = 30) {
    ASSERT_TRUE(Until([&] { return race().tutorialcounter == step && Slow() && HintAlpha(step) > 0.8f; }, seconds))
        << "step " << step << " at x " << race().Chassis->transform().position().x;
  }
  bool Reloaded() { return FindRaceManager(scene()) != race_; }
  void DriveTheTutorial();
};

TEST_F(RaceTutorial, ANewPlayerAnsweringEachHintDrivesTheCourseToTheMenu) {
  // The first tutorial drives vehicle 0; one started again after quitting drives vehicle 10.
  for (const int vehicleIndex : {0, 10}) {
    SCOPED_TRACE(vehicleIndex);
    SetUp();
    prefs::SetInt("Varsayilan", vehicleIndex);
    DriveTheTutorial();
  }
}

void RaceTutorial::DriveTheTutorial() {
  oyunici& r = LoadTutorial();
  ASSERT_TRUE(Until([&] { return r.isgas; }, 10));
  EXPECT_FALSE(r.gas_ust->activeSelf()) << "no pedals at GO";
  EXPECT_FALSE(r.fren_ust->activeSelf());

  // Step 0: hold the gas.
  ReachHint(0, 3);
  EXPECT_TRUE(r.gas_ust->activeSelf()) << "the gas pedal comes with its hint";
  EXPECT_FALSE(r.fren_ust->activeSelf());
  EXPECT_FALSE(r.gamePlayPanel->transform().GetChild(0)->gameObject().activeSelf()) << "pause and power-ups wait";
  Gas(true);
  Frames(2);
  EXPECT_EQ(r.tutorialcounter, 1);
  EXPECT_FALSE(Slow());

  // Step 1: the run-up, then nitro from the tutorial's own button.
  ReachHint(1);
  EXPECT_FALSE(r.gas_ust->activeSelf()) << "the hint takes the gas away";
  Tap(r._tutorialNitroButton);
  EXPECT_EQ(r.tutorialcounter, 2);
  EXPECT_FALSE(r._tutorialNitroButton->activeSelf());
  EXPECT_TRUE(r.gas_ust->activeSelf());
  EXPECT_EQ(prefs::GetInt("TotalNitro"), 1) << "the tutorial's nitro spends no charge";

  // Step 2: off the ramp, the gas held turns a back flip, shown on the dial.
  Gas(true);
  ReachHint(2);
  rl::Image* dial = safe::ChildObject(safe::ChildObject(Hint(2), 0), 3)->GetComponent<rl::Image>();
  // The gas held through the ramp's trigger, which let go of the pedals, still turns the vehicle.
  ASSERT_TRUE(Until([&] { return dial->fillAmount > 0.4f; }, 3)) << "the dial fills as the vehicle turns";
  ASSERT_TRUE(Until([&] { return r.tutorialcounter == 3; }, 4));
  EXPECT_FALSE(Slow());
  EXPECT_FALSE(oyunici::flip);

  // Step 3: brake on the slope; the fuel can shows up and, rolled to, hands over to four-wheel drive.
  ReachHint(3);
  const float tilt = r.player->transform().eulerAngles().z;
  EXPECT_TRUE(tilt < 45 || tilt > 315) << "back on its wheels after the flip, at " << tilt;
  EXPECT_TRUE(r.fren_ust->activeSelf()) << "the brake pedal comes with its hint";
  EXPECT_FALSE(r.gas_ust->activeSelf());
  EXPECT_FALSE(r._tutorialCoinAndFuelTank->activeSelf());
  Gas(false);
  Brake(true);
  Frames(2);
  EXPECT_TRUE(r._tutorialCoinAndFuelTank->activeSelf());
  EXPECT_TRUE(r._4wdColliders->activeSelf());
  EXPECT_FALSE(Slow());
  Frames(30);
  Brake(false);
  ASSERT_TRUE(Until([&] { return r.tutorialcounter == 4; }, 15)) << "the vehicle rolls to the fuel can";
  truckk_yeni& v = vehicle();
  EXPECT_NEAR(v.physicMaterial->dynamicFriction(), v.dynamicFrictionValue / 35, 1e-4f) << "slippery now";

  // Step 4: at the foot of the climb, four-wheel drive gives the grip back.
  Gas(true);
  ReachHint(4);
  EXPECT_FALSE(r.gas_ust->activeSelf());
  EXPECT_FALSE(r.fren_ust->activeSelf());
  Tap(r._tutorial4WDButton);
  EXPECT_EQ(r.tutorialcounter, 5);
  EXPECT_FLOAT_EQ(v.physicMaterial->dynamicFriction(), v.dynamicFrictionValue);
  EXPECT_EQ(prefs::GetInt("Total4WD"), 1);

  // Step 5: up the climb to the coin field, where the magnet pulls the coins in.
  ReachHint(5);
  Tap(r._tutorialMagnetbutton);
  EXPECT_EQ(r.tutorialcounter, 6);
  EXPECT_EQ(prefs::GetInt("TotalMagnet"), 1);

  // Step 6: the end trigger fades the screen out and hands over to the menu for good.
  ASSERT_TRUE(Until([&] { return !r.tutorialcollidertouch && r.gas_ust->activeSelf(); }, 1));
  ASSERT_TRUE(Until([&] { return r.tutorialcollidertouch; }, 20)) << "the end of the course";
  const int earned = r.earnedTotalCoin;
  EXPECT_GT(earned, 0) << "coins on the way";
  EXPECT_FALSE(r.olme);
  EXPECT_EQ(r._tutorialTimer, 0) << "no hint was ignored on the way";
  ASSERT_TRUE(Until([&] { return prefs::GetInt("BonusMap") == 1; }, 2.5f));
  EXPECT_EQ(prefs::GetInt("Money"), earned) << "the run's coins, credited once";
  EXPECT_FALSE(oyunici::tunePanelOpen);
  EXPECT_TRUE(Until([&] { return scene().name() == "MainMenu"; }, 10));
}

TEST_F(RaceTutorial, AnIgnoredHintReloadsTheSceneAfterAboutTenSecondsOfRealTime) {
  oyunici& r = LoadTutorial();
  ReachHint(0, 12);
  Seconds(9);
  EXPECT_FALSE(r.loading_screen->activeSelf()) << "9 s: still waiting for the gas";
  Seconds(1.5f);
  EXPECT_TRUE(r.loading_screen->activeSelf()) << "10 s: the scene goes again";
  EXPECT_FALSE(Slow());
  EXPECT_TRUE(Until([&] { return Reloaded(); }, 10));
  EXPECT_EQ(scene().buildIndex(), 6);
}

TEST_F(RaceTutorial, TheBackFlipTakesTheSameRealTimeAtAnyFrameRateAndHoldingTheGasIsNoIdling) {
  for (const float dt : {1.0f / 30, 1.0f / 120}) {
    SCOPED_TRACE(dt);
    SetUp();
    oyunici& r = LoadTutorial();
    r.tutorialcounter = 2;
    r.tutorialcollidertouch = true; // at the ramp's trigger
    ASSERT_TRUE(Until([&] { return r.isgas && !r.gameTimerGo->activeSelf(); }, 12, dt));
    r.gas_ust->SetActive(true); // as step 1 leaves it
    rl::Rigidbody* body = r.player->GetComponent<rl::Rigidbody>();
    body->SetKinematic(true); // held in the air
    Gas(true);
    int frames = 0;
    while (r.tutorialcounter == 2 && frames * dt < 12) {
      Frames(1, dt);
      ++frames;
    }
    EXPECT_EQ(r.tutorialcounter, 3) << "the flip was completed";
    EXPECT_NEAR(frames * dt, 3.0f, 0.5f) << "real seconds for a whole turn";
    EXPECT_FALSE(r.loading_screen->activeSelf()) << "the watchdog held while the gas did";
    EXPECT_FLOAT_EQ(body->angularVelocity().z, 0) << "the turn leaves no spin of its own";
  }
}

TEST_F(RaceTutorial, TheTutorialsPowerUpButtonsNeedNoCharge) {
  struct Case {
    int step;
    rl::GameObject* oyunici::*button;
    const char* key;
    bool oyunici::*on;
  };
  const Case cases[] = {{1, &oyunici::_tutorialNitroButton, "TotalNitro", &oyunici::NitroClick},
                        {4, &oyunici::_tutorial4WDButton, "Total4WD", &oyunici::_4WDClick},
                        {5, &oyunici::_tutorialMagnetbutton, "TotalMagnet", &oyunici::MagnetClick}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    prefs::SetInt(c.key, 0); // spent in an earlier attempt
    oyunici& r = LoadTutorial();
    ASSERT_TRUE(Until([&] { return r.isgas && !r.gameTimerGo->activeSelf(); }, 12));
    r.tutorialcounter = c.step;
    r.tutorialcollidertouch = true;
    ReachHint(c.step, 2);
    Tap(r.*c.button);
    EXPECT_TRUE(r.*c.on);
    EXPECT_EQ(r.tutorialcounter, c.step + 1);
    EXPECT_EQ(prefs::GetInt(c.key), 0);
  }
}

TEST_F(RaceTutorial, APauseHoldsTheGameAndTheWatchdogInAHint) {
  oyunici& r = LoadTutorial();
  ReachHint(0, 12);
  r.Pause();
  const float paused = rl::Time::timeScale();
  Seconds(15);
  EXPECT_FLOAT_EQ(rl::Time::timeScale(), paused) << "the hint does not take the pause away";
  EXPECT_FALSE(r.loading_screen->activeSelf());
  r.Pause_back();
  Frames(2);
  EXPECT_TRUE(Slow()) << "back to the hint";
}

TEST_F(RaceTutorial, NoBestDistanceShowsUnderTheHints) {
  oyunici& r = LoadTutorial();
  ASSERT_TRUE(Until([&] { return r.isgas; }, 10));
  ReachHint(0, 3);
  EXPECT_FALSE(r.rekor_text->transform().parent()->gameObject().activeInHierarchy()) << "the tutorial keeps no best";
  EXPECT_TRUE(r.rekor_text->transform().parent()->parent()->gameObject().activeInHierarchy()) << "the rest of the HUD";
}

TEST_F(RaceTutorial, TheTankNeverRunsDryInTheTutorial) {
  oyunici& r = LoadTutorial();
  ASSERT_TRUE(Until([&] { return r.isgas; }, 12));
  vehicle().Benzin = 2;
  Seconds(4);
  EXPECT_GT(vehicle().Benzin, 20);
  EXPECT_FALSE(r.benzindip);
  EXPECT_FALSE(r.GasTankPanel->activeSelf());
}

TEST_F(RaceTutorial, SkipLeavesForTheMenuOnceAndForGood) {
  prefs::SetInt("Money", 100);
  oyunici& r = LoadTutorial();
  ASSERT_TRUE(Until([&] { return r.isgas; }, 12));
  r.puan = 40; // coins taken so far
  Frames(2);
  rl::GameObject* skip = scene().FindPath("Canvas/TutorialButtons/SkipButton");
  ASSERT_NE(skip, nullptr);
  Tap(skip);
  Tap(skip); // a second tap while the cover is up
  EXPECT_TRUE(r.loading_screen->activeSelf());
  EXPECT_FALSE(Slow());
  ASSERT_TRUE(Until([&] { return prefs::GetInt("BonusMap") == 1; }, 2.5f));
  EXPECT_EQ(prefs::GetInt("Money"), 140);
  EXPECT_TRUE(Until([&] { return scene().name() == "MainMenu"; }, 10));
  EXPECT_EQ(prefs::GetInt("Money"), 140);
}

TEST_F(RaceTutorial, OnlyTheTutorialSceneRunsTheSteps) {
  // A player sent to a stage before finishing the tutorial drives it as a plain run.
  oyunici& r = Load(2);
  Seconds(9.5f);
  ASSERT_TRUE(r.isgas);
  Seconds(3);
  EXPECT_FALSE(Slow());
  EXPECT_EQ(r.tutorialcounter, 0);
  EXPECT_TRUE(r.gas_ust->activeSelf());
  EXPECT_TRUE(r.fren_ust->activeSelf());
}

} // namespace
} // namespace race_test
