// The start countdown, pause, music and quality.
#include "platform/render.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceCountdown = RaceFixture;

// The banners change every 0.7 s, at 0, 0.7, 1.4 and 2.1 s, and each step looks 0.05 s after a
// change. Exactly one banner may be showing, and isgas must turn true together with GO and not
// before.
TEST_F(RaceCountdown, ThreeTwoOneGoTakesTwoPointOneSeconds) {
  oyunici& r = Load(1);
  Frames(12);
  r.PlayToGamebutton("PlayButton");
  EXPECT_FALSE(r.playButtonPanel->activeSelf());
  struct Step {
    float at;
    rl::GameObject* oyunici::*banner;
  };
  const Step steps[] = {{0.05f, &oyunici::gameTimerThree},
                        {0.75f, &oyunici::gameTimerTwo},
                        {1.45f, &oyunici::gameTimerOne},
                        {2.15f, &oyunici::gameTimerGo}};
  float t = 0;
  for (const Step& s : steps) {
    // The times in the table count from the play button, so only the difference to the previous
    // step is run.
    Seconds(s.at - t);
    t = s.at;
    for (auto b : {&oyunici::gameTimerThree, &oyunici::gameTimerTwo, &oyunici::gameTimerOne, &oyunici::gameTimerGo}) {
      EXPECT_EQ((r.*b)->activeSelf(), b == s.banner) << "at " << s.at << " s: " << (r.*b)->name();
    }
    EXPECT_EQ(r.isgas, s.banner == &oyunici::gameTimerGo) << "at " << s.at;
  }
  EXPECT_TRUE(r.gamePlayPanel->activeSelf());
  EXPECT_TRUE(r.gas_ust->activeSelf());
  EXPECT_TRUE(r.fren_ust->activeSelf());
  EXPECT_FLOAT_EQ(r.temp_kuvvet, vehicle().kuvvet);
  // This brings the clock to about 3.25 s, past the end of the GO banner's second at 3.1 s.
  Seconds(1.1f);
  EXPECT_FALSE(r.gameTimerGo->activeSelf()) << "no gas: the GO banner goes after a second";
}

// The gas goes down about 0.1 s after GO. The check comes at about 3.4 s, when the banner would
// already be gone without gas.
TEST_F(RaceCountdown, GasWithinTheSecondAfterGoKeepsTheBanner) {
  oyunici& r = Load(1);
  r.PlayToGamebutton("PlayButton");
  Seconds(2.2f);
  ASSERT_TRUE(r.isgas);
  r.GasDown();
  Seconds(1.2f);
  EXPECT_TRUE(r.gameTimerGo->activeSelf());
}

// Brackets the start from both sides: 2.05 s is too early, and 12 more frames at 120 a second make
// it 2.15 s.
TEST_F(RaceCountdown, JustBeforeTwoPointOneSecondsTheRaceHasNotStarted) {
  oyunici& r = Load(1);
  r.PlayToGamebutton("PlayButton");
  Seconds(2.05f);
  EXPECT_FALSE(r.isgas);
  EXPECT_TRUE(r.gameTimerOne->activeSelf());
  Frames(12);
  EXPECT_TRUE(r.isgas);
}

// This button starts the race only by way of a video card, which the test completes itself. The
// three kinds are added up because the test does not fix which one the bonus is, only that it is a
// single charge.
TEST_F(RaceCountdown, RewardedPlayButtonAlsoStartsTheRace) {
  oyunici& r = Load(1);
  // Set before the button is pressed, so that a card opens which the test can look at and
  // complete.
  DesktopAds::showCards = true;
  r.PlayToGamebutton("RewardedAdButton");
  Frames(1);
  ASSERT_EQ(ads().openCard(), DesktopAds::Card::Rewarded) << "the bonus is paid by a video";
  ads().CompleteCard();
  Frames(1);
  Seconds(2.2f);
  EXPECT_TRUE(r.isgas);
  EXPECT_EQ(prefs::GetInt("TotalNitro") + prefs::GetInt("TotalMagnet") + prefs::GetInt("Total4WD"), 1);
}

// Pausing scales time down to 0.5 / 120, about 0.0042, and not to zero, so scaled time still
// creeps on. Resuming must bring back exactly 1 and swap the two panels again.
TEST_F(RaceCountdown, PauseNearlyStopsTimeAndResumeRestoresIt) {
  oyunici& r = Load(1);
  Go();
  r.Pause();
  EXPECT_NEAR(rl::Time::timeScale(), 0.5f / 120, 1e-5f);
  EXPECT_GT(rl::Time::timeScale(), 0);
  EXPECT_TRUE(r.pause_panel->activeSelf());
  EXPECT_FALSE(r.gamePlayPanel->activeSelf());
  r.Pause_back();
  EXPECT_FLOAT_EQ(rl::Time::timeScale(), 1);
  EXPECT_TRUE(r.gamePlayPanel->activeSelf());
  EXPECT_FALSE(r.pause_panel->activeSelf());
  // Escape toggles the same way on the desktop.
  rl::Input::QueueKey(rl::Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(r.pause_panel->activeSelf());
  rl::Input::QueueKey(rl::Key::Escape, false);
  Frames(1);
  // The frame with the key up makes this a new press; one long hold would not show that Escape
  // toggles.
  rl::Input::QueueKey(rl::Key::Escape, true);
  Frames(1);
  EXPECT_FALSE(r.pause_panel->activeSelf());
}

// The run starts on track 0, so four presses go to 1, off (-1), 0 and 1 again. When off, the
// parent of the tracks is inactive and the line through the button shows.
TEST_F(RaceCountdown, MusicButtonCyclesTracksThenOff) {
  prefs::SetString("BackroundSoundStatus", "True");
  oyunici& r = Load(1);
  std::vector<rl::AudioSource*> tracks;
  for (rl::Transform* t : r.BackroundGameSounds->transform().children())
    tracks.push_back(t->gameObject().GetComponent<rl::AudioSource>());
  ASSERT_EQ(tracks.size(), 2u);
  const int expected[] = {1, -1, 0, 1};
  for (int want : expected) {
    r.SoundButton();
    Frames(1);
    EXPECT_EQ(r.gameSoundIndex, want);
    EXPECT_EQ(r.BackroundGameSounds->activeSelf(), want != -1);
    EXPECT_EQ(r.soundline->activeSelf(), want == -1);
    if (want >= 0) {
      EXPECT_TRUE(tracks[static_cast<size_t>(want)]->enabled());
      // With exactly two tracks, 1 - want is the index of the other one.
      EXPECT_FALSE(tracks[static_cast<size_t>(1 - want)]->enabled());
    }
  }
}

// Follows what is really playing, not just which sources are enabled. The coins are there so that
// ReviveWithCash can be paid for.
TEST_F(RaceCountdown, MusicFollowsTheRunAndACrashStopsItUntilARevival) {
  prefs::SetString("BackroundSoundStatus", "True");
  prefs::SetInt("Money", 20000);
  oyunici& r = Load(1);
  const auto track = [&](int i) {
    return r.BackroundGameSounds->transform().GetChild(i)->gameObject().GetComponent<rl::AudioSource>();
  };
  Go();
  EXPECT_TRUE(track(0)->isPlaying());
  // Setting the flag by hand begins the crash sequence without a real crash; 3.2 s is enough for
  // it to reach the point where the music stops.
  r.olme = true;
  Seconds(3.2f);
  EXPECT_FALSE(track(0)->isPlaying()) << "the crash sequence stops it";
  Seconds(2);
  EXPECT_FALSE(track(0)->isPlaying()) << "and the stop holds";
  r.ReviveWithCash();
  Frames(2);
  EXPECT_TRUE(track(0)->isPlaying()) << "a revival plays it again";
  // The music button: the next track plays, off is silent, and back to the first.
  r.SoundButton();
  Frames(2);
  EXPECT_TRUE(track(1)->isPlaying());
  EXPECT_FALSE(track(0)->isPlaying());
  r.SoundButton();
  Frames(2);
  EXPECT_FALSE(track(0)->isPlaying());
  EXPECT_FALSE(track(1)->isPlaying());
  r.SoundButton();
  Frames(2);
  EXPECT_TRUE(track(0)->isPlaying());
}

// Presses one button after another from the race's different panels, with game sound on and off.
// The press itself must succeed in both cases; only the click sound depends on the setting.
TEST_F(RaceCountdown, EveryRaceButtonClicks) {
  struct Case {
    const char* path; // below the canvas
    // Opens the panel the button sits on, since most of them are closed right after loading.
    void (*before)(oyunici& r);
  };
  const Case cases[] = {
      {"playButtonPanel/PlayButton", [](oyunici&) {}},
      {"playButtonPanel/MenuButton", [](oyunici&) {}},
      {"gamePlayPanel/PauseButton", [](oyunici& r) { r.gamePlayPanel->SetActive(true); }},
      {"gamePlayPanel/PowerUps/NitroButtonSlot/NitroButton", [](oyunici& r) { r.gamePlayPanel->SetActive(true); }},
      {"pause_panel/Menu/ResumeButton", [](oyunici& r) { r.pause_panel->SetActive(true); }},
      {"pause_panel/Shop/NitroBuy", [](oyunici& r) { r.pause_panel->SetActive(true); }},
      {"_powerBuyWarningPanel/Card/OkButton", [](oyunici& r) { r._powerBuyWarningPanel->SetActive(true); }},
      {"GasTankPanel/Card/NoThanksButton", [](oyunici& r) { r.GasTankPanel->SetActive(true); }},
      {"SingleModeGameOverPanel/Results/RestartButton", [](oyunici& r) { r.SingleModeGameOverPanel->SetActive(true); }},
  };
  for (const bool sound : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.path) + (sound ? "" : ", sound off"));
      SetUp();
      // Written before Load, because the scene's sound sources are set from the store when it
      // loads.
      prefs::SetString("GameSoundStatus", sound ? "True" : "False");
      oyunici& r = Load(1);
      c.before(r);
      Seconds(0.6f); // panels that come up by themselves take presses a moment later
      rl::GameObject* button = scene().FindPath(std::string("Canvas/") + c.path);
      ASSERT_NE(button, nullptr);
      // Silenced first, so that a sound playing after the click can only come from the click.
      r._clickSound->Stop();
      EXPECT_TRUE(button->GetComponent<rl::Button>()->Click());
      EXPECT_EQ(r._clickSound->isPlaying(), sound);
    }
  }
}

// Runs the same steps with Escape and with the controller's Start button. Each press may close
// only the topmost thing: first the warning, and then, with a second press, the pause.
TEST_F(RaceCountdown, EscapeClosesADialogBeforeItResumesTheRace) {
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "controller start" : "escape");
    SetUp();
    oyunici& r = Load(1);
    Go();
    bool pressed = false;
    // Press and release, one frame each, so that the next call counts as a new press. The
    // controller goes through the flag that the input hook reads; the key goes through the queue.
    const auto press = [&] {
      if (pad) {
        pressed = true;
        Frames(1);
        pressed = false;
        Frames(1);
      } else {
        rl::Input::QueueKey(rl::Key::Escape, true);
        Frames(1);
        rl::Input::QueueKey(rl::Key::Escape, false);
        Frames(1);
      }
    };
    engine_->onInput = [&] {
      rl::Input::BeginFrame();
      rl::Input::SetPadConnected(pad);
      rl::Input::SetPadButton(rl::PadButton::Start, pressed);
    };
    r.Pause();
    r.SpecialPowerBuyButton("Nitro"); // no coins: the warning over the pause panel
    ASSERT_TRUE(r._powerBuyWarningPanel->activeSelf());
    // Kept for comparison, to show that closing the warning leaves the time scale as the pause set
    // it.
    const float paused = rl::Time::timeScale();
    press();
    EXPECT_FALSE(r._powerBuyWarningPanel->activeSelf()) << "the warning goes first";
    EXPECT_TRUE(r.pause_panel->activeSelf());
    EXPECT_FLOAT_EQ(rl::Time::timeScale(), paused) << "the race stays paused under it";
    press();
    EXPECT_FALSE(r.pause_panel->activeSelf());
    EXPECT_FLOAT_EQ(rl::Time::timeScale(), 1);
    // A warning outside the pause (too few coins to refuel) is closed the same, and nothing else happens.
    vehicle().Benzin = 0;
    // With the fuel at zero the tank panel comes up within these frames, and paying without coins
    // then puts the warning over it.
    Frames(2);
    r.ReviveWithCash();
    ASSERT_TRUE(r._powerBuyWarningPanel->activeSelf());
    press();
    EXPECT_FALSE(r._powerBuyWarningPanel->activeSelf());
    EXPECT_FALSE(r.pause_panel->activeSelf());
    EXPECT_TRUE(r.GasTankPanel->activeSelf());
    // The hook refers to local variables of this pass, so it is replaced before they go out of
    // scope.
    engine_->onInput = [] { rl::Input::BeginFrame(); };
  }
}

// The settings are read as the scene loads: "False" disables the effect and music sources, and a
// text that is neither "True" nor "False" leaves them as the scene has them.
TEST_F(RaceCountdown, SoundSettingsSwitchTheSources) {
  prefs::SetString("GameSoundStatus", "False");
  prefs::SetString("BackroundSoundStatus", "False");
  oyunici& r = Load(1);
  EXPECT_FALSE(r.ses3->GetComponent<rl::AudioSource>()->enabled());
  EXPECT_FALSE(r._buySound->enabled());
  EXPECT_FALSE(vehicle().MovementSound->gameObject().GetComponent<rl::AudioSource>()->enabled());
  for (rl::Transform* t : r.BackroundGameSounds->transform().children())
    EXPECT_FALSE(t->gameObject().GetComponent<rl::AudioSource>()->enabled());
  // An unknown setting leaves the scene's sources alone.
  SetUp();
  prefs::SetString("GameSoundStatus", "maybe");
  oyunici& r2 = Load(1);
  EXPECT_TRUE(r2.ses3->GetComponent<rl::AudioSource>()->enabled());
}

// Switches from High to Low and back. The label, the stored setting, the view distance of every
// camera (200 or 90), the end of the fog (600 or 80) and the extra objects must change together.
TEST_F(RaceCountdown, QualityToggleSwitchesViewDistanceFogAndExtras) {
  oyunici& r = Load(1);
  ASSERT_EQ(r._qualityText->text(), "High");
  ASSERT_FALSE(r._qualityObject.empty());
  r.QualitySettingsButton();
  EXPECT_EQ(r._qualityText->text(), "Low");
  EXPECT_EQ(prefs::GetString("GameQuality"), "Low");
  for (rl::Camera* c : rl::Camera::allCameras(scene())) EXPECT_FLOAT_EQ(c->farClipPlane, 90);
  EXPECT_FLOAT_EQ(rl::RenderSettings::Of(scene()).fogStartDistance, 10);
  EXPECT_FLOAT_EQ(rl::RenderSettings::Of(scene()).fogEndDistance, 80);
  for (rl::GameObject* o : r._qualityObject) EXPECT_FALSE(o->activeSelf());
  r.QualitySettingsButton();
  EXPECT_EQ(r._qualityText->text(), "High");
  EXPECT_EQ(prefs::GetString("GameQuality"), "High");
  for (rl::Camera* c : rl::Camera::allCameras(scene())) EXPECT_FLOAT_EQ(c->farClipPlane, 200);
  EXPECT_FLOAT_EQ(rl::RenderSettings::Of(scene()).fogEndDistance, 600);
  for (rl::GameObject* o : r._qualityObject) EXPECT_TRUE(o->activeSelf());
  // Anything but "High" on the label selects "High".
  r._qualityText->SetText("");
  // The store already says "High" here and only the label is empty. Reading the store would switch
  // to "Low", so the result shows that the button goes by the label.
  r.QualitySettingsButton();
  EXPECT_EQ(r._qualityText->text(), "High");
}

} // namespace
} // namespace race_test
