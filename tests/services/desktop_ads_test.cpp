// The desktop advertising package with its cards, as the services object builds it: skipped without a
// window, a rewarded card that counts 5 s of real time and grants only when run to its end, one card at a
// time, the app-open card on a return to the foreground, and the data's "off" and "instant" modes.
#include <gtest/gtest.h>

#include <optional>

#include "content/splash/services_object.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "services/desktop_ads.h"
#include "services/my_mobile_ads_controller.h"

namespace {

constexpr float kFrame = 1.0f / 120;

class DesktopAdsTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    rl::Time::Reset();
    engine.RegisterScene(1, "One", [](rl::Scene& s) { BuildServices(s); });
    ASSERT_TRUE(engine.LoadSceneNow(1));
    ads = engine.activeScene()->FindObjectOfType<DesktopAds>();
    ASSERT_NE(ads, nullptr);
    Frames(2); // started; the banner has loaded
    rl::LogCapture::Take();
  }
  void TearDown() override { rl::Time::SetTimeScale(1); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  /// Asks for a rewarded video; the result lands in `result` once the package reports it.
  void AskRewarded() {
    result.reset();
    ads->ShowRewarded([this](bool completed) { result = completed; });
  }
  [[nodiscard]] bool Shown(const char* card) const {
    rl::GameObject* o = engine.activeScene()->FindPath(std::string("Services/AdsCanvas/") + card);
    return o && o->activeInHierarchy();
  }
  std::string Countdown() const {
    return engine.activeScene()
        ->FindPath("Services/AdsCanvas/RewardedCard/Panel/Countdown")
        ->GetComponent<rl::Text>()
        ->text();
  }

  rl::Engine engine;
  DesktopAds* ads = nullptr;
  std::optional<bool> result;
};

TEST_F(DesktopAdsTest, WithoutAWindowARewardedVideoIsSkippedAndGrantsNothing) {
  EXPECT_TRUE(Shown("Banner"));
  AskRewarded();
  EXPECT_FALSE(result.has_value()) << "the answer comes in a later frame, not inside the request";
  Frames(1);
  EXPECT_EQ(result, std::optional<bool>(false));
  EXPECT_FALSE(Shown("RewardedCard"));
  bool closed = false;
  ads->ShowInterstitial({[&] { closed = true; }});
  Frames(1);
  EXPECT_TRUE(closed) << "a skipped interstitial counts as closed at once";
  EXPECT_FALSE(Shown("InterstitialCard"));
}

TEST_F(DesktopAdsTest, ARewardedCardCountsFiveRealSecondsEvenWithTheGamePaused) {
  DesktopAds::showCards = true;
  rl::Time::SetTimeScale(0.0001f); // the pause
  AskRewarded();
  ASSERT_TRUE(Shown("RewardedCard"));
  EXPECT_EQ(Countdown(), "5");
  rl::Image* fill = ads->progressFill.get();
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0);
  Seconds(2.5);
  EXPECT_EQ(Countdown(), "3");
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
  EXPECT_FALSE(result.has_value());
  Seconds(2.4);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_FALSE(result.has_value());
  Seconds(0.2);
  EXPECT_EQ(result, std::optional<bool>(true));
  EXPECT_FALSE(Shown("RewardedCard"));
}

TEST_F(DesktopAdsTest, ClosingEarlyIsNotCompletedAndCompleteCardIs) {
  DesktopAds::showCards = true;
  AskRewarded();
  Seconds(4.9);
  rl::GameObject* skip = engine.activeScene()->FindPath("Services/AdsCanvas/RewardedCard/Panel/CloseButton");
  ASSERT_NE(skip, nullptr);
  ASSERT_TRUE(skip->GetComponent<rl::Button>()->Click());
  EXPECT_EQ(result, std::optional<bool>(false));
  EXPECT_FALSE(Shown("RewardedCard"));

  AskRewarded();
  ads->CompleteCard();
  EXPECT_EQ(result, std::optional<bool>(true));
  Seconds(6);
  EXPECT_EQ(result, std::optional<bool>(true)) << "reported once";
}

TEST_F(DesktopAdsTest, OneCardAtATime) {
  DesktopAds::showCards = true;
  int closed = 0;
  ads->ShowInterstitial({[&] { ++closed; }});
  ASSERT_TRUE(Shown("InterstitialCard"));
  AskRewarded();
  Frames(1);
  EXPECT_EQ(result, std::optional<bool>(false)) << "no video while a card is open";
  EXPECT_TRUE(Shown("InterstitialCard"));
  EXPECT_FALSE(Shown("RewardedCard"));
  EXPECT_FALSE(ads->IsAppOpenAvailable());
  ads->CloseCard();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown("InterstitialCard"));
  ads->CloseCard();
  EXPECT_EQ(closed, 1);
}

TEST_F(DesktopAdsTest, TheAppOpenCardComesBackWithTheFocusAfterItWasLost) {
  DesktopAds::showCards = true;
  ads->OnApplicationFocus(true);
  EXPECT_FALSE(Shown("AppOpenCard")) << "the window's first focus is no return";
  ads->OnApplicationFocus(false);
  EXPECT_FALSE(Shown("AppOpenCard"));
  ads->OnApplicationFocus(true);
  EXPECT_TRUE(Shown("AppOpenCard"));
  ads->CloseCard();
  EXPECT_FALSE(Shown("AppOpenCard"));
  DesktopAds::showCards = false;
  ads->OnApplicationFocus(false);
  ads->OnApplicationFocus(true);
  EXPECT_FALSE(Shown("AppOpenCard")) << "none available without a window";
}

// The data's modes: "off" grants rewards at once and shows no banner; "instant" completes every card at once.
TEST_F(DesktopAdsTest, OffAndInstantGrantRewardsWithoutACard) {
  DesktopAds::showCards = true;
  for (const char* mode : {"off", "instant"}) {
    ads->mode = mode;
    AskRewarded();
    Frames(1);
    EXPECT_EQ(result, std::optional<bool>(true)) << mode;
    EXPECT_FALSE(Shown("RewardedCard")) << mode;
  }
  const int before = ads->bannerRequests();
  ads->mode = "off";
  engine.activeScene()->FindPath("Services/AdsCanvas/Banner")->SetActive(false);
  ads->ShowBanner(ads::BannerPosition::Top, ads::BannerSize::Standard);
  Frames(1);
  EXPECT_EQ(ads->bannerRequests(), before + 1);
  EXPECT_FALSE(Shown("Banner"));
}

TEST_F(DesktopAdsTest, WithoutANetworkTheBannerFailsAndTheControllerWaits) {
  ads->bannerFails = true;
  MyMobileAdsController* c = MyMobileAdsController::Instance();
  ASSERT_NE(c, nullptr);
  const int before = ads->bannerRequests();
  c->OnBannerLoadFailed("test");
  Seconds(30);
  // 1 + 2 + 4 + 8 s of waits fit in 30 s (the fifth waits 16 s more): four more requests, not thousands.
  EXPECT_EQ(ads->bannerRequests(), before + 4);
}

} // namespace
