/*
 * Plays the part of an ad package with cards from the game's own interface, at most one open at a
 * time, tracked in open_. A request either opens a card and keeps the caller's callback, or has
 * its answer queued for Update to run. Cards close through Finish, which hides the card and then
 * calls back. A rewarded card also runs on elapsed_, which Update advances until the video
 * completes by itself; the other cards wait for CloseCard or CompleteCard.
 */
#include "services/desktop_ads.h"

#include <algorithm>
#include <cmath>

#include "foundation/scene_helpers.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui.h"

void DesktopAds::Awake() {
  safe::SetActive(banner.get(), false);
  safe::SetActive(interstitialCard.get(), false);
  safe::SetActive(rewardedCard.get(), false);
  safe::SetActive(appOpenCard.get(), false);
}

void DesktopAds::Update() {
  // Taken out first: a handler may ask for more, which waits for the next frame.
  const std::vector<std::function<void()>> due = std::move(later_);
  later_.clear();
  for (const auto& f : due) f();
  // The queued handlers have already run, so a video opened by one of them gets this frame's time
  // counted too.
  if (open_ != Card::Rewarded) return;
  elapsed_ += rl::Time::unscaledDeltaTime(); // the countdown runs in real time, paused game or not
  if (elapsed_ >= kRewardedSeconds)
    Finish(true);
  else
    ShowRewardedProgress();
}

// Banners do not depend on this: they show in any mode but "off", unless bannerFails is set.
bool DesktopAds::CardsShown() const { return mode == "cards" && showCards; }

void DesktopAds::Initialize(std::function<void()> onInitialized) {
  initialized_ = true;
  Later(std::move(onInitialized));
}

void DesktopAds::ShowBanner(ads::BannerPosition, ads::BannerSize) {
  ++bannerRequests_;
  // The request is counted, but neither the loaded nor the failed handlers hear of it.
  if (mode == "off") return;
  if (bannerFails) {
    // The list is read when the queue runs, so a handler subscribed after this request but before
    // then is called as well.
    Later([this] {
      for (const auto& h : bannerFailed_) h("no network");
    });
    return;
  }
  safe::SetActive(banner.get(), true);
  Later([this] {
    for (const auto& h : bannerLoaded_) h();
  });
}

void DesktopAds::SubscribeBannerLoaded(std::function<void()> handler) { bannerLoaded_.push_back(std::move(handler)); }
void DesktopAds::SubscribeBannerFailed(std::function<void(const std::string&)> handler) {
  bannerFailed_.push_back(std::move(handler));
}
void DesktopAds::SubscribeAppStateChanged(std::function<void(ads::AppState)> handler) {
  appState_.push_back(std::move(handler));
}

void DesktopAds::ShowInterstitial(const ads::ClosedHandlers& closed) {
  if (open_ != Card::None) return; // one card at a time; the one on screen stays
  if (!CardsShown()) {
    // With no card to close, the closed handlers still run, so a caller that waits for them can go
    // on.
    Later([closed] {
      for (const auto& h : closed) h();
    });
    return;
  }
  closed_ = closed;
  Open(Card::Interstitial);
}

void DesktopAds::ShowRewarded(ads::RewardDone done) {
  if (!done) return;
  // Tested before the window and open card checks: these two modes grant the reward without a
  // card, even with showCards off.
  if (mode == "off" || mode == "instant") {
    Later([done] { done(true); });
    return;
  }
  if (open_ != Card::None || !CardsShown()) {
    rl::Log(open_ != Card::None ? "Ads: a card is open; the rewarded video is not shown"
                                : "Ads: no window; the rewarded video is skipped, no reward");
    Later([done] { done(false); });
    return;
  }
  rewardDone_ = std::move(done);
  // Reset before the card opens, so the countdown starts in full and not where the last video
  // ended.
  elapsed_ = 0;
  Open(Card::Rewarded);
  ShowRewardedProgress();
}

bool DesktopAds::IsAppOpenAvailable() const { return initialized_ && CardsShown() && open_ == Card::None; }

void DesktopAds::ShowAppOpen(const ads::ClosedHandlers& closed) {
  if (!IsAppOpenAvailable()) return;
  closed_ = closed;
  Open(Card::AppOpen);
}

// Switches all three cards to match, so Card::None hides whichever one is up.
void DesktopAds::Open(Card card) {
  open_ = card;
  safe::SetActive(interstitialCard.get(), card == Card::Interstitial);
  safe::SetActive(rewardedCard.get(), card == Card::Rewarded);
  safe::SetActive(appOpenCard.get(), card == Card::AppOpen);
}

void DesktopAds::ShowRewardedProgress() {
  const float left = std::max(0.0f, kRewardedSeconds - elapsed_);
  // Rounded up, so 0.2 s left still reads 1 and 0 appears only when the time is up.
  safe::SetText(countdownText.get(), std::to_string(static_cast<int>(std::ceil(left))));
  if (rl::Image* fill = progressFill.get()) fill->fillAmount = std::clamp(elapsed_ / kRewardedSeconds, 0.0f, 1.0f);
}

void DesktopAds::Finish(bool completed) {
  const Card was = open_;
  // The card is closed and its callbacks are moved out before any of them runs, so a handler that
  // opens another card does not have its new callbacks cleared here.
  Open(Card::None);
  if (was == Card::Rewarded) {
    ads::RewardDone done = std::move(rewardDone_);
    rewardDone_ = nullptr;
    if (done) done(completed);
    return;
  }
  // Interstitial and app open cards share closed_, which works because only one card is open at a
  // time; `completed` makes no difference to them.
  const ads::ClosedHandlers closed = std::move(closed_);
  closed_.clear();
  for (const auto& h : closed) h();
}

void DesktopAds::CloseCard() {
  if (open_ == Card::None) return;
  // A video closed before its full time reports false, so it earns no reward.
  Finish(open_ == Card::Rewarded && elapsed_ >= kRewardedSeconds);
}

void DesktopAds::CompleteCard() {
  if (open_ == Card::None) return;
  // Ends a video as completed whatever time is left; for the other cards this is the same as
  // closing.
  Finish(true);
}

void DesktopAds::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    lostFocus_ = true;
    for (const auto& h : appState_) h(ads::AppState::Background);
    return;
  }
  // Gaining focus without having lost it first is not a return, so no Foreground is sent.
  if (!lostFocus_) return;
  lostFocus_ = false;
  for (const auto& h : appState_) h(ads::AppState::Foreground);
}

void DesktopAds::Bind(rl::Binder<DesktopAds>& b) {
  b.classField("showCards", &DesktopAds::showCards)
      .field("mode", &DesktopAds::mode)
      .field("bannerFails", &DesktopAds::bannerFails)
      .field("banner", &DesktopAds::banner)
      .field("interstitialCard", &DesktopAds::interstitialCard)
      .field("rewardedCard", &DesktopAds::rewardedCard)
      .field("appOpenCard", &DesktopAds::appOpenCard)
      .field("countdownText", &DesktopAds::countdownText)
      .field("progressFill", &DesktopAds::progressFill)
      .property<int>(
          "openCard", [](const DesktopAds& d) { return static_cast<int>(d.open_); }, nullptr)
      .handler("CloseCard", &DesktopAds::CloseCard)
      .handler("CompleteCard", &DesktopAds::CompleteCard)
      .handler("OnApplicationFocus", &DesktopAds::OnApplicationFocus);
}
