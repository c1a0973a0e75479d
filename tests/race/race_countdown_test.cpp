// The start countdown, pause, music and quality.
#include "platform/render.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceCountdown = RaceFixture;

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
  Seconds(1.1f);
  EXPECT_FALSE(r.gameTimerGo->activeSelf()) << "no gas: the GO banner goes after a second";
}

TEST_F(RaceCountdown, GasWithinTheSecondAfterGoKeepsTheBanner) {
  oyunici& r = Load(1);
  r.PlayToGamebutton("PlayButton");
  Seconds(2.2f);
  ASSERT_TRUE(r.isgas);
  r.GasDown();
  Seconds(1.2f);
  EXPECT_TRUE(r.gameTimerGo->activeSelf());
}

TEST_F(RaceCountdown, JustBeforeTwoPointOneSecondsTheRaceHasNotStarted) {
  oyunici& r = Load(1);
  r.PlayToGamebutton("PlayButton");
  Seconds(2.05f);
  EXPECT_FALSE(r.isgas);
  EXPECT_TRUE(r.gameTimerOne->activeSelf());
  Frames(12);
  EXPECT_TRUE(r.isgas);
}

TEST_F(RaceCountdown, RewardedPlayButtonAlsoStartsTheRace) {
  oyunici& r = Load(1);
  r.PlayToGamebutton("RewardedAdButton");
  Seconds(2.2f);
  EXPECT_TRUE(r.isgas);
}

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
  rl::Input::QueueKey(rl::Key::Escape, true);
  Frames(1);
  EXPECT_FALSE(r.pause_panel->activeSelf());
}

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
      EXPECT_FALSE(tracks[static_cast<size_t>(1 - want)]->enabled());
    }
  }
}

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

TEST_F(RaceCountdown, QualityToggleSwitchesViewDistanceFogAndExtras) {
  oyunici& r = Load(1);
  ASSERT_EQ(r._qualityText->text(), "High");
  ASSERT_FALSE(r._qualityObject.empty());
  r.QualitySettingsButton();
  EXPECT_EQ(r._qualityText->text(), "Low");
  EXPECT_EQ(prefs::GetString("GameQuality"), "Low");
  for (rl::Camera* c : rl::Camera::allCameras()) EXPECT_FLOAT_EQ(c->farClipPlane, 90);
  EXPECT_FLOAT_EQ(rl::RenderSettings::fogStartDistance, 10);
  EXPECT_FLOAT_EQ(rl::RenderSettings::fogEndDistance, 80);
  for (rl::GameObject* o : r._qualityObject) EXPECT_FALSE(o->activeSelf());
  r.QualitySettingsButton();
  EXPECT_EQ(r._qualityText->text(), "High");
  EXPECT_EQ(prefs::GetString("GameQuality"), "High");
  for (rl::Camera* c : rl::Camera::allCameras()) EXPECT_FLOAT_EQ(c->farClipPlane, 200);
  EXPECT_FLOAT_EQ(rl::RenderSettings::fogEndDistance, 600);
  for (rl::GameObject* o : r._qualityObject) EXPECT_TRUE(o->activeSelf());
  // Anything but "High" on the label selects "High".
  r._qualityText->SetText("");
  r.QualitySettingsButton();
  EXPECT_EQ(r._qualityText->text(), "High");
}

} // namespace
} // namespace race_test
