#pragma once
// The game's one contact with the advertising package: a top banner, interstitials at most once per
// 15 s, an app-open advertisement on returning to the foreground, and rewarded videos whose reward goes to
// the race through the active scene's hub. It lives for the whole process, across scene loads.
#include <string>

#include "platform/class_field.h"
#include "platform/game_object.h"
#include "services/ads_package.h"
#include "services/ads_rules.h"

class MyMobileAdsController final : public rl::Component {
  RL_COMPONENT(MyMobileAdsController)
  /// The one live controller; a destroyed one no longer counts.
  static inline rl::ClassField<rl::Ref<MyMobileAdsController>> _instance{};
  [[nodiscard]] static MyMobileAdsController* Instance() { return _instance->get(); }

  /// The package, wired by the scene's builder (the desktop one sits on the same object).
  ads::AdsPackage* package = nullptr;
  /// Engine real time (seconds) of the last interstitial shown or closed.
  double interstitialAdShownTime = 0;
  ads::ClosedHandlers m_interstitialClosed;
  ads::ClosedHandlers m_openAdClosed;
  ads::AdNetwork* selectedAdvertiser = nullptr;
  /// Banner failures since the last banner that loaded; sets the wait before the next request.
  int bannerFailures = 0;

  void Awake();
  void Start();

  void ShowInterstitialAd();
  void ShowRewardedAdNitro();
  void ShowRewardedAdMagnet();
  void ShowRewardedAd4WD();
  void ShowRewardedAdGet2X();
  void ShowRewardedAdBenzin();
  void ShowRewardedAdRandomReward();
  void ShowRewardedAd();
  /// The rewarded video of `reward`: what the named operations above call.
  void ShowRewardedAdFor(ads::Reward reward);

  // The package's handlers.
  void OnInitialized();
  void OnBannerLoadSucces();
  void OnBannerLoadFailed(const std::string& message);
  void interstitialClosed();
  void openAdClosed() {}
  void RewardedAdCompleteMethodNitro(bool completed) { Complete(ads::Reward::Nitro, completed); }
  void RewardedAdCompleteMethodMagnet(bool completed) { Complete(ads::Reward::Magnet, completed); }
  void RewardedAdCompleteMethod4WD(bool completed) { Complete(ads::Reward::FourWD, completed); }
  void RewardedAdCompleteMethodGet2X(bool completed) { Complete(ads::Reward::Get2X, completed); }
  void RewardedAdCompleteMethodBenzin(bool completed) { Complete(ads::Reward::Benzin, completed); }
  void RewardedAdCompleteMethodRandomReward(bool completed) { Complete(ads::Reward::RandomReward, completed); }
  void RewardedAdCompleteMethod(bool completed) { Complete(ads::Reward::None, completed); }
  void OnAppStateChanged(ads::AppState state);

  [[nodiscard]] bool duplicate() const { return duplicate_; }
  static void Bind(rl::Binder<MyMobileAdsController>& b);

private:
  void Complete(ads::Reward reward, bool completed);
  rl::Task RetryBanner(double delay);
  bool duplicate_ = false;
  bool retryPending_ = false;
};
