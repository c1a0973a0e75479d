/*
 * Turns the game's requests into calls on the advertising package, and the package's callbacks
 * into timestamps, retries and notifications. Awake() settles which controller survives and must
 * run before Start(), which initialises the package; the first banner is requested when that
 * reports back. A failed banner is asked for again by a coroutine, after a delay taken from the
 * failure count. The rewarded videos all go through ShowRewardedAdFor() and end in Complete(),
 * which posts the outcome to the active scene's hub.
 */
#include "services/my_mobile_ads_controller.h"

#include "foundation/notification_center.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui.h"

void MyMobileAdsController::Awake() {
  // A later controller destroys its own object and leaves `_instance` pointing at the first.
  // Start() tests `duplicate_`, so the package is not initialised a second time even if the doomed
  // copy still gets that call.
  if (Instance() && Instance() != this) {
    duplicate_ = true;
    scene().Destroy(gameObject());
    return;
  }
  _instance = rl::Ref<MyMobileAdsController>(this);
  scene().DontDestroyOnLoad(gameObject());
  // Counts as if an interstitial had been shown kLaunchBacklog seconds ago, so the wait for the
  // first one is measured from that moment.
  interstitialAdShownTime = rl::Time::realtimeSinceStartup() - ads::kLaunchBacklog;
  rl::Screen::sleepTimeout = -1; // the screen stays on while the game runs
  if (!package) return;          // the wiring check names the missing package
  package->SubscribeAppStateChanged([this](ads::AppState s) { OnAppStateChanged(s); });
}

void MyMobileAdsController::Start() {
  if (duplicate_ || !package) return;
  package->Initialize([this] { OnInitialized(); });
  // Does not wait for OnInitialized(), which the package may call later.
  selectedAdvertiser = &package->SelectedAdvertiser();
  selectedAdvertiser->LoadAdsOnResume();
}

void MyMobileAdsController::OnInitialized() {
  package->ShowBanner(ads::BannerPosition::Top, ads::BannerSize::Standard);
  package->SubscribeBannerFailed([this](const std::string& m) { OnBannerLoadFailed(m); });
  package->SubscribeBannerLoaded([this] { OnBannerLoadSucces(); });
  // The controller's own close handlers join the lists only now; an interstitial shown earlier
  // would not restart the interval when it closes.
  m_interstitialClosed.emplace_back([this] { interstitialClosed(); });
  m_openAdClosed.emplace_back([this] { openAdClosed(); });
}

void MyMobileAdsController::OnBannerLoadSucces() {
  // Ends the run of failures, so the next one starts again from the delay for a count of 1. A
  // retry already waiting is not cancelled.
  bannerFailures = 0;
  rl::Log("Banner Load Success");
}

void MyMobileAdsController::OnBannerLoadFailed(const std::string& message) {
  // Asked again at once with no limit, a banner that cannot load would be requested every frame.
  ++bannerFailures;
  // Failures reported during the wait raise the count but start no second coroutine. If two more
  // follow the first, the count is 3, and a failure of the retried request then uses the delay for
  // 4.
  if (retryPending_) return;
  const double delay = ads::BannerRetryDelay(bannerFailures);
  // The cast drops fractions of a second in the log text only; the coroutine gets the delay
  // itself.
  rl::Log("Banner failed to load (" + message + "); asking again in " + std::to_string(static_cast<int>(delay)) + " s");
  retryPending_ = true;
  StartCoroutine(RetryBanner(delay));
}

rl::Task MyMobileAdsController::RetryBanner(double delay) {
  co_await rl::WaitForSecondsRealtime(static_cast<float>(delay));
  // Cleared before the request, so that its failure can schedule the next retry even when reported
  // from inside the call.
  retryPending_ = false;
  package->ShowBanner(ads::BannerPosition::Top, ads::BannerSize::Standard);
}

void MyMobileAdsController::ShowInterstitialAd() {
  const double now = rl::Time::realtimeSinceStartup();
  // A refused request leaves the timestamp alone, so asking repeatedly does not push the next
  // interstitial back.
  if (!ads::InterstitialAllowed(now, interstitialAdShownTime)) return;
  interstitialAdShownTime = now;
  if (package) package->ShowInterstitial(m_interstitialClosed);
}

// Moves the start of the interval from opening to closing: for a card opened at 100 s and closed
// at 130 s, the next request is measured from 130 s.
void MyMobileAdsController::interstitialClosed() { interstitialAdShownTime = rl::Time::realtimeSinceStartup(); }

// Awake() subscribes this only when there is a package, which is why `package` is not tested here.
void MyMobileAdsController::OnAppStateChanged(ads::AppState state) {
  if (state != ads::AppState::Foreground || !package->IsAppOpenAvailable()) return;
  package->ShowAppOpen(m_openAdClosed);
}

void MyMobileAdsController::ShowRewardedAdNitro() { ShowRewardedAdFor(ads::Reward::Nitro); }
void MyMobileAdsController::ShowRewardedAdMagnet() { ShowRewardedAdFor(ads::Reward::Magnet); }
void MyMobileAdsController::ShowRewardedAd4WD() { ShowRewardedAdFor(ads::Reward::FourWD); }
void MyMobileAdsController::ShowRewardedAdGet2X() { ShowRewardedAdFor(ads::Reward::Get2X); }
void MyMobileAdsController::ShowRewardedAdBenzin() { ShowRewardedAdFor(ads::Reward::Benzin); }
void MyMobileAdsController::ShowRewardedAdRandomReward() { ShowRewardedAdFor(ads::Reward::RandomReward); }
void MyMobileAdsController::ShowRewardedAd() { ShowRewardedAdFor(ads::Reward::None); }

// The callback holds its own copy of `reward`, so the result of one video cannot be credited to
// the reward of another.
void MyMobileAdsController::ShowRewardedAdFor(ads::Reward reward) {
  if (!package) return;
  package->ShowRewarded([this, reward](bool completed) { Complete(reward, completed); });
}

// Shared end of the callback above and of the RewardedAdCompleteMethod handlers, so both routes
// post the same messages.
void MyMobileAdsController::Complete(ads::Reward reward, bool completed) {
  const std::string_view message = ads::RewardMessage(reward);
  // Tested before the outcome is looked at, so such a video posts no failure message either.
  if (message.empty()) return; // a video whose result nobody waits for
  // A video that was not completed grants nothing; the one who asked hears that it failed.
  const std::string_view post = completed ? message : ads::kRewardFailedMessage;
  // The hub of the scene loaded now: the race that asked, or none (the hub then logs the missing list).
  if (rl::Engine* e = rl::Engine::TryGet(); e && e->activeScene()) {
    NotificationCenter::DefaultCenter(*e->activeScene())->PostNotification(this, std::string(post));
  }
}

// The completion handlers are bound beside the show handlers, so an outcome can be delivered by
// name without playing a video.
void MyMobileAdsController::Bind(rl::Binder<MyMobileAdsController>& b) {
  b.field("bannerFailures", &MyMobileAdsController::bannerFailures)
      .handler("ShowInterstitialAd", &MyMobileAdsController::ShowInterstitialAd)
      .handler("ShowRewardedAdNitro", &MyMobileAdsController::ShowRewardedAdNitro)
      .handler("ShowRewardedAdMagnet", &MyMobileAdsController::ShowRewardedAdMagnet)
      .handler("ShowRewardedAd4WD", &MyMobileAdsController::ShowRewardedAd4WD)
      .handler("ShowRewardedAdGet2X", &MyMobileAdsController::ShowRewardedAdGet2X)
      .handler("ShowRewardedAdBenzin", &MyMobileAdsController::ShowRewardedAdBenzin)
      .handler("ShowRewardedAdRandomReward", &MyMobileAdsController::ShowRewardedAdRandomReward)
      .handler("ShowRewardedAd", &MyMobileAdsController::ShowRewardedAd)
      .handler("OnBannerLoadSucces", &MyMobileAdsController::OnBannerLoadSucces)
      .handler("interstitialClosed", &MyMobileAdsController::interstitialClosed)
      .handler("RewardedAdCompleteMethodNitro", &MyMobileAdsController::RewardedAdCompleteMethodNitro)
      .handler("RewardedAdCompleteMethodMagnet", &MyMobileAdsController::RewardedAdCompleteMethodMagnet)
      .handler("RewardedAdCompleteMethod4WD", &MyMobileAdsController::RewardedAdCompleteMethod4WD)
      .handler("RewardedAdCompleteMethodGet2X", &MyMobileAdsController::RewardedAdCompleteMethodGet2X)
      .handler("RewardedAdCompleteMethodBenzin", &MyMobileAdsController::RewardedAdCompleteMethodBenzin)
      .handler("RewardedAdCompleteMethodRandomReward", &MyMobileAdsController::RewardedAdCompleteMethodRandomReward)
      .handler("RewardedAdCompleteMethod", &MyMobileAdsController::RewardedAdCompleteMethod);
}
