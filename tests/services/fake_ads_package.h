/*
 * Turns each request into a counter or a stored callback and answers none by itself. The outcome
 * comes when the test calls FailBanner, LoadBanner, ChangeState or CloseInterstitial, or runs
 * onInitialized or an entry of rewarded, so the test decides in which frame the controller hears
 * of it. Handlers run directly inside those calls, on the caller's thread.
 */
#pragma once
// An advertising package that records what the controller asks and lets the test answer.
#include <string>
#include <vector>

#include "services/ads_package.h"

struct FakeNetwork final : ads::AdNetwork {
  [[nodiscard]] std::string name() const override { return "fake"; }
  void LoadAdsOnResume() override { ++loadOnResume; }
  int loadOnResume = 0;
};

struct FakeAdsPackage final : ads::AdsPackage {
  void Initialize(std::function<void()> done) override {
    ++initializeCalls;
    onInitialized = std::move(done);
  }
  ads::AdNetwork& SelectedAdvertiser() override { return network; }
  void ShowBanner(ads::BannerPosition p, ads::BannerSize) override {
    ++bannerRequests;
    lastBannerPosition = p;
  }
  void SubscribeBannerLoaded(std::function<void()> h) override { bannerLoaded.push_back(std::move(h)); }
  void SubscribeBannerFailed(std::function<void(const std::string&)> h) override {
    bannerFailed.push_back(std::move(h));
  }
  void ShowInterstitial(const ads::ClosedHandlers& closed) override {
    ++interstitials;
    // Replaces the list of the request before, so CloseInterstitial runs the handlers of the
    // latest one; with an empty list it does nothing.
    interstitialClosed = closed;
  }
  void ShowRewarded(ads::RewardDone done) override { rewarded.push_back(std::move(done)); }
  [[nodiscard]] bool IsAppOpenAvailable() const override { return appOpenAvailable; }
  void ShowAppOpen(const ads::ClosedHandlers& closed) override {
    ++appOpens;
    appOpenClosed = closed;
  }
  void SubscribeAppStateChanged(std::function<void(ads::AppState)> h) override { appState.push_back(std::move(h)); }

  void FailBanner() {
    // Loops over a copy, because a handler that subscribed another one during the call could
    // reallocate the vector under the loop.
    for (const auto& h : std::vector(bannerFailed)) h("no fill");
  }
  void LoadBanner() {
    for (const auto& h : std::vector(bannerLoaded)) h();
  }
  void ChangeState(ads::AppState s) {
    for (const auto& h : appState) h(s);
  }
  void CloseInterstitial() {
    for (const auto& h : interstitialClosed) h();
  }

  FakeNetwork network;
  std::function<void()> onInitialized;
  int initializeCalls = 0;
  int bannerRequests = 0;
  // Starts as Bottom, so that a Top seen by a test can only come from a request.
  ads::BannerPosition lastBannerPosition = ads::BannerPosition::Bottom;
  std::vector<std::function<void()>> bannerLoaded;
  std::vector<std::function<void(const std::string&)>> bannerFailed;
  int interstitials = 0;
  ads::ClosedHandlers interstitialClosed;
  std::vector<ads::RewardDone> rewarded;
  bool appOpenAvailable = false;
  int appOpens = 0;
  ads::ClosedHandlers appOpenClosed;
  std::vector<std::function<void(ads::AppState)>> appState;
};
