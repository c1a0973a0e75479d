// The ads controller: the class-wide instance that survives loads, the interval rule, the banner's retry
// delays, the app-open card and the reward messages it posts on the active scene's hub.
#include <gtest/gtest.h>

#include "foundation/notification_center.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "services/fake_ads_package.h"
#include "services/my_mobile_ads_controller.h"

namespace {

constexpr float kFrame = 1.0f / 120;

/// The race manager's side of the reward messages.
struct RewardListener final : rl::Component {
  RL_COMPONENT(RewardListener)
  std::vector<std::string> got;
  void OyuniciNitro() { got.emplace_back("OyuniciNitro"); }
  void OyuniciMagnet() { got.emplace_back("OyuniciMagnet"); }
  void Oyunici4WD() { got.emplace_back("Oyunici4WD"); }
  void OyuniciGet2X() { got.emplace_back("OyuniciGet2X"); }
  void OyuniciBenzin() { got.emplace_back("OyuniciBenzin"); }
  void OyuniciRandomReward() { got.emplace_back("OyuniciRandomReward"); }
  void OnFailedAd() { got.emplace_back("OnFailedAd"); }
  static void Bind(rl::Binder<RewardListener>& b) {
    // The names here must match those passed to AddObserver in SetUp, since the hub is given only
    // a listener and a name.
    b.handler("OyuniciNitro", &RewardListener::OyuniciNitro)
        .handler("OyuniciMagnet", &RewardListener::OyuniciMagnet)
        .handler("Oyunici4WD", &RewardListener::Oyunici4WD)
        .handler("OyuniciGet2X", &RewardListener::OyuniciGet2X)
        .handler("OyuniciBenzin", &RewardListener::OyuniciBenzin)
        .handler("OyuniciRandomReward", &RewardListener::OyuniciRandomReward)
        .handler("OnFailedAd", &RewardListener::OnFailedAd);
  }
};

// Builds three scenes on two fake packages: scene 1 uses first, scenes 2 and 3 use second. The
// controller of scene 1 survives the loads, so requests keep landing in first, and a count in
// second would show that a later copy had started.
class AdsController : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    // The clock is shared by the whole process; without the reset, time from an earlier test would
    // carry into the interval and retry checks.
    rl::Time::Reset();
    // Preset to something other than the -1 the first test expects, so that the test can tell the
    // controller has set it.
    rl::Screen::sleepTimeout = -2;
    // Each scene holds a controller, as every scene of the game may; the packages outlive the scenes.
    auto build = [this](FakeAdsPackage& pkg) {
      return [&pkg](rl::Scene& s) { s.CreateObject("Ads").AddComponent<MyMobileAdsController>().package = &pkg; };
    };
    engine.RegisterScene(1, "First", build(first));
    engine.RegisterScene(2, "Second", build(second));
    engine.RegisterScene(3, "Race", [this](rl::Scene& s) {
      s.CreateObject("Ads").AddComponent<MyMobileAdsController>().package = &second;
      auto& l = s.CreateObject("Canvas").AddComponent<RewardListener>();
      NotificationCenter* hub = NotificationCenter::DefaultCenter(s);
      for (const char* m : {"OyuniciNitro", "OyuniciMagnet", "Oyunici4WD", "OyuniciGet2X", "OyuniciBenzin",
                            "OyuniciRandomReward", "OnFailedAd"})
        hub->AddObserver(&l, m);
    });
    ASSERT_TRUE(engine.LoadSceneNow(1));
    Frames(1);
    // Drops the start-up lines, so that Logged finds only what the test itself caused.
    rl::LogCapture::Take();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Rounds to the nearest frame: 10 / kFrame is about 1199.9999, which a bare cast would cut to
  // 1199; adding 0.5 gives 1200.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  MyMobileAdsController& Ads() { return *MyMobileAdsController::Instance(); }
  // Plays the package reporting that it is ready. SetUp leaves this out so that a test can look at
  // the state before it. A fatal failure in here ends this helper only, not the calling test.
  void Initialize() {
    ASSERT_TRUE(first.onInitialized);
    first.onInitialized();
  }
  // Takes the captured lines out of the log while searching, so a second call sees only what was
  // written since.
  static bool Logged(const std::string& text) {
    for (const auto& l : rl::LogCapture::Take()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the engine and so destroyed after it, because the controllers in its scenes
  // are given the addresses of these packages.
  FakeAdsPackage first, second;
  rl::Engine engine;
};

TEST_F(AdsController, StartsThePackageKeepsItselfAndKeepsTheScreenOn) {
  ASSERT_NE(MyMobileAdsController::Instance(), nullptr);
  EXPECT_EQ(first.initializeCalls, 1);
  EXPECT_EQ(first.network.loadOnResume, 1);
  EXPECT_EQ(Ads().selectedAdvertiser, &first.network);
  EXPECT_EQ(first.appState.size(), 1u);
  EXPECT_EQ(rl::Screen::sleepTimeout, -1);
  // Before the package is ready: no banner, and an interstitial is asked for with no closed handler.
  EXPECT_EQ(first.bannerRequests, 0);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(first.interstitials, 1);
  EXPECT_TRUE(first.interstitialClosed.empty());

  Initialize();
  EXPECT_EQ(first.bannerRequests, 1);
  EXPECT_EQ(first.lastBannerPosition, ads::BannerPosition::Top);
  EXPECT_EQ(Ads().m_interstitialClosed.size(), 1u);
  EXPECT_EQ(Ads().m_openAdClosed.size(), 1u);
  first.LoadBanner();
  EXPECT_TRUE(Logged("Banner Load Success"));
}

TEST_F(AdsController, TheFirstSurvivesLoadsAndALaterCopyRemovesItself) {
  MyMobileAdsController* original = MyMobileAdsController::Instance();
  engine.LoadScene(2);
  Frames(2);
  EXPECT_EQ(engine.activeScene()->name(), "Second");
  EXPECT_EQ(MyMobileAdsController::Instance(), original);
  // The search covers the active scene, now Second, so the one hit is the original carried over
  // and not the copy built there.
  const auto all = engine.activeScene()->FindObjectsOfType<MyMobileAdsController>();
  ASSERT_EQ(all.size(), 1u) << "the copy in the new scene destroyed its object";
  EXPECT_EQ(all.front(), original);
  EXPECT_EQ(second.initializeCalls, 0) << "the copy never started its package";
  EXPECT_TRUE(second.appState.empty());
  EXPECT_EQ(first.initializeCalls, 1);
}

// The interval rule: 15 s from the last interstitial shown or closed; the first request passes.
TEST(InterstitialInterval, AllowsFifteenSecondsAfterTheLastOne) {
  struct Case {
    double now, last;
    bool allowed;
  };
  // The bound is inclusive: 15 - 0 passes and 14.99 - 0 does not. The rows with 90 show that the
  // difference counts, not the clock: 100 - 90 is 10 s, 105.5 - 90 is 15.5 s.
  const Case cases[] = {
      {0, -ads::kLaunchBacklog, true}, // the first request after launch
      {10, 0, false},
      {14.99, 0, false},
      {15, 0, true},
      {100, 90, false},
      {105.5, 90, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ads::InterstitialAllowed(c.now, c.last), c.allowed) << c.now << " after " << c.last;
  }
}

TEST_F(AdsController, InterstitialsKeepFifteenSecondsFromTheEndOfTheLast) {
  Initialize();
  Ads().ShowInterstitialAd();
  EXPECT_EQ(first.interstitials, 1) << "the first request is shown";
  Seconds(10);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(first.interstitials, 1) << "10 s later it is refused";
  first.CloseInterstitial(); // closed 10 s after it was shown
  Seconds(10);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(first.interstitials, 1) << "20 s after showing, but 10 s after closing";
  // This brings the clock to 25.1 s after showing and 15.1 s after closing. The request refused at
  // 20 s must not have restarted the interval, or only 5.1 s would have passed.
  Seconds(5.1);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(first.interstitials, 2);
}

TEST(BannerRetry, WaitsOneSecondDoublingUpToAMinute) {
  // No failure and one failure both give 1 s; from there the wait is 2 to the power of failures -
  // 1, so 6 gives 32, and 7 would give 64 but is held at 60. The row with 50 checks the cap where
  // the doubled value would no longer fit a 32-bit int.
  const std::pair<int, double> cases[] = {{0, 1},  {1, 1},  {2, 2},  {3, 4},  {4, 8},
                                          {5, 16}, {6, 32}, {7, 60}, {8, 60}, {50, 60}};
  for (const auto& [failures, delay] : cases) EXPECT_EQ(ads::BannerRetryDelay(failures), delay) << failures;
}

TEST_F(AdsController, AFailedBannerIsAskedForAgainAfterAGrowingDelay) {
  Initialize();
  ASSERT_EQ(first.bannerRequests, 1);
  // Fail every request: the requests come 1, 2, 4, 8 ... s apart, never in a busy loop.
  std::vector<double> gaps;
  double lastAt = rl::Time::realtimeSinceStartup();
  int seen = first.bannerRequests;
  first.FailBanner();
  // Runs about 200 s, enough for the eight expected waits, which add up to 183 s. Stepping one
  // frame at a time dates each request to its frame, and failing it at once starts the next wait
  // from there.
  for (int frame = 0; frame < static_cast<int>(200 / kFrame); ++frame) {
    Frames(1);
    if (first.bannerRequests == seen) continue;
    seen = first.bannerRequests;
    const double now = rl::Time::realtimeSinceStartup();
    gaps.push_back(now - lastAt);
    lastAt = now;
    first.FailBanner();
  }
  const std::vector<double> want = {1, 2, 4, 8, 16, 32, 60, 60};
  ASSERT_GE(gaps.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(gaps[i], want[i], 2 * kFrame) << "retry " << i + 1;
  EXPECT_TRUE(Logged("asking again in 60 s"));

  // A banner that loads starts the count again.
  first.LoadBanner();
  EXPECT_EQ(Ads().bannerFailures, 0);
  // The failure at about 183 s left a 60 s wait that ends near 243 s. Moving on from about 200 s
  // to 261 s puts that moment in the past, so it cannot disturb the count taken next.
  Seconds(61);
  const int before = first.bannerRequests;
  first.FailBanner();
  Seconds(0.9);
  EXPECT_EQ(first.bannerRequests, before);
  Seconds(0.2);
  EXPECT_EQ(first.bannerRequests, before + 1);
}

TEST_F(AdsController, FailuresWhileARetryWaitsDoNotStackRetries) {
  Initialize();
  first.FailBanner();
  first.FailBanner();
  first.FailBanner();
  // The first failure sets a retry for 1 s later. At 1.1 s the total is 2: the request made by
  // Initialize and that one retry. A retry for each failure would have pushed the count higher,
  // and a wait restarted for three failures would last 4 s.
  Seconds(1.1);
  EXPECT_EQ(first.bannerRequests, 2) << "one retry for the failures in a row";
}

TEST_F(AdsController, TheAppOpenCardShowsOnlyOnReturnWhenOneIsAvailable) {
  Initialize();
  first.ChangeState(ads::AppState::Foreground);
  EXPECT_EQ(first.appOpens, 0) << "none available";
  first.appOpenAvailable = true;
  first.ChangeState(ads::AppState::Background);
  EXPECT_EQ(first.appOpens, 0);
  first.ChangeState(ads::AppState::Foreground);
  EXPECT_EQ(first.appOpens, 1);
  EXPECT_EQ(first.appOpenClosed.size(), 1u);
}

// Each rewarded request posts its own message when completed; one not completed grants nothing and says
// that it failed, unless nobody waits for its result.
TEST_F(AdsController, CompletedRewardsReachTheRaceThroughItsHub) {
  engine.LoadScene(3);
  Frames(2);
  auto* listener = engine.activeScene()->FindObjectOfType<RewardListener>();
  ASSERT_NE(listener, nullptr);
  struct Case {
    void (MyMobileAdsController::*show)();
    bool completed;
    const char* message; // "" = nothing delivered
  };
  const Case cases[] = {
      {&MyMobileAdsController::ShowRewardedAdNitro, true, "OyuniciNitro"},
      {&MyMobileAdsController::ShowRewardedAdMagnet, true, "OyuniciMagnet"},
      {&MyMobileAdsController::ShowRewardedAd4WD, true, "Oyunici4WD"},
      {&MyMobileAdsController::ShowRewardedAdGet2X, true, "OyuniciGet2X"},
      {&MyMobileAdsController::ShowRewardedAdBenzin, true, "OyuniciBenzin"},
      {&MyMobileAdsController::ShowRewardedAdRandomReward, true, "OyuniciRandomReward"},
      {&MyMobileAdsController::ShowRewardedAd, true, ""},
      {&MyMobileAdsController::ShowRewardedAdNitro, false, "OnFailedAd"},
      {&MyMobileAdsController::ShowRewardedAdGet2X, false, "OnFailedAd"},
      {&MyMobileAdsController::ShowRewardedAdBenzin, false, "OnFailedAd"},
      {&MyMobileAdsController::ShowRewardedAd, false, ""},
  };
  for (const Case& c : cases) {
    listener->got.clear();
    (Ads().*c.show)();
    // The surviving controller of scene 1 still uses first, although the copy in scene 3 was given
    // second.
    ASSERT_FALSE(first.rewarded.empty());
    first.rewarded.back()(c.completed);
    // An empty message becomes an empty list. Comparing whole lists also catches a message posted
    // twice or an unwanted second one.
    const std::vector<std::string> want = *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(listener->got, want) << c.message << " completed " << c.completed;
  }
}

TEST(RewardCodes, EachHandlerPostsItsMessage) {
  const std::pair<ads::Reward, std::string_view> cases[] = {{ads::Reward::Nitro, "OyuniciNitro"},
                                                            {ads::Reward::Magnet, "OyuniciMagnet"},
                                                            {ads::Reward::FourWD, "Oyunici4WD"},
                                                            {ads::Reward::Get2X, "OyuniciGet2X"},
                                                            {ads::Reward::Benzin, "OyuniciBenzin"},
                                                            {ads::Reward::RandomReward, "OyuniciRandomReward"},
                                                            {ads::Reward::None, ""}};
  for (const auto& [reward, message] : cases) EXPECT_EQ(ads::RewardMessage(reward), message);
}

TEST_F(AdsController, ARewardWithNoRaceLoadedReachesNoOneAndTheHubSaysSo) {
  // Scene 1 registers no observer, so the message has nowhere to go, and the hub's log line is the
  // trace to check.
  Ads().ShowRewardedAdNitro();
  first.rewarded.back()(true);
  EXPECT_TRUE(Logged("Notify list not found in PostNotification: OyuniciNitro"));
}

TEST_F(AdsController, AVideoCompletedAfterTheRaceWasLeftGoesToTheSceneLoadedThen) {
  engine.LoadScene(3);
  Frames(2);
  Ads().ShowRewardedAdMagnet();
  engine.LoadScene(2);
  Frames(2);
  // The hub has to be looked up when the video completes, not when it is asked for: scene 3 and
  // its listener are gone by now, and scene 2 has no observer for the message.
  first.rewarded.back()(true);
  EXPECT_TRUE(Logged("Notify list not found in PostNotification: OyuniciMagnet"));
}

} // namespace
