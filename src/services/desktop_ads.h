#pragma once
// The advertising package of the desktop build. It sends nothing anywhere: its "advertisements" are cards
// of the game's own interface, built by the scene with this component: a banner strip at the top, an
// interstitial and an app-open card that the player closes, and a rewarded "video" that counts 5 s down
// with a progress bar and may be closed early (then it is not completed and grants nothing).
//
// Cards pause nothing. Without a window (headless runs, tests) no card opens and a rewarded video ends
// not completed, unless `showCards` is set (scripts set it to play a card through). `mode` comes from the
// data: "cards"; "instant" (every card completes at once); "off" (no banner or cards, rewards at once).
#include <functional>
#include <string>
#include <vector>

#include "platform/class_field.h"
#include "platform/game_object.h"
#include "services/ads_package.h"

namespace rl {
class Image;
class Text;
} // namespace rl

class DesktopAds final : public rl::Component, public ads::AdsPackage {
  RL_COMPONENT(DesktopAds)
  static constexpr float kRewardedSeconds = 5;
  /// True when there is a window to show cards in; the program sets it for windowed runs.
  static inline rl::ClassField<bool> showCards{false};

  std::string mode = "cards";
  /// Stands for a machine without a network: every banner request fails.
  bool bannerFails = false;
  rl::Ref<rl::GameObject> banner;
  rl::Ref<rl::GameObject> interstitialCard;
  rl::Ref<rl::GameObject> rewardedCard;
  rl::Ref<rl::GameObject> appOpenCard;
  rl::Ref<rl::Text> countdownText;
  rl::Ref<rl::Image> progressFill;

  enum class Card { None, Interstitial, Rewarded, AppOpen };
  [[nodiscard]] Card openCard() const { return open_; }
  /// Seconds the open rewarded card has run.
  [[nodiscard]] float rewardedElapsed() const { return elapsed_; }

  void Awake();
  void Update();
  /// The card's close button: an interstitial or app-open card closes; a rewarded one ends not completed
  /// unless it had run its 5 s.
  void CloseCard();
  /// Runs the open card to its end at once (a rewarded one completes): for scripts.
  void CompleteCard();
  /// The window gained or lost the keyboard focus. Regaining it after losing it is a return to the
  /// foreground; the first focus of a new window is not.
  void OnApplicationFocus(bool hasFocus);

  // ads::AdsPackage
  void Initialize(std::function<void()> onInitialized) override;
  ads::AdNetwork& SelectedAdvertiser() override { return network_; }
  void ShowBanner(ads::BannerPosition position, ads::BannerSize size) override;
  void SubscribeBannerLoaded(std::function<void()> handler) override;
  void SubscribeBannerFailed(std::function<void(const std::string&)> handler) override;
  void ShowInterstitial(const ads::ClosedHandlers& closed) override;
  void ShowRewarded(ads::RewardDone done) override;
  [[nodiscard]] bool IsAppOpenAvailable() const override;
  void ShowAppOpen(const ads::ClosedHandlers& closed) override;
  void SubscribeAppStateChanged(std::function<void(ads::AppState)> handler) override;

  [[nodiscard]] int bannerRequests() const { return bannerRequests_; }
  static void Bind(rl::Binder<DesktopAds>& b);

private:
  class LocalNetwork final : public ads::AdNetwork {
  public:
    [[nodiscard]] std::string name() const override { return "local cards"; }
    void LoadAdsOnResume() override { loadOnResume = true; }
    bool loadOnResume = false;
  };
  [[nodiscard]] bool CardsShown() const;
  void Open(Card card);
  void Finish(bool completed);
  void ShowRewardedProgress();
  /// Handlers run in the next frame, as a package's callbacks arrive after the call that asked.
  void Later(std::function<void()> f) { later_.push_back(std::move(f)); }

  LocalNetwork network_;
  std::vector<std::function<void()>> later_;
  std::vector<std::function<void()>> bannerLoaded_;
  std::vector<std::function<void(const std::string&)>> bannerFailed_;
  std::vector<std::function<void(ads::AppState)>> appState_;
  ads::ClosedHandlers closed_;
  ads::RewardDone rewardDone_;
  Card open_ = Card::None;
  float elapsed_ = 0;
  int bannerRequests_ = 0;
  bool initialized_ = false;
  bool lostFocus_ = false;
};
