#pragma once
// What the ads controller needs from an advertising package. The game builds against this alone; the
// desktop build has one implementation (DesktopAds) that draws its advertisements with the game's interface.
//
// Every handler is called on the main thread, inside a frame, never from inside the call that asked for it.
#include <functional>
#include <string>
#include <vector>

namespace ads {

enum class AppState { Background, Foreground };
enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard };

using Closed = std::function<void()>;
using ClosedHandlers = std::vector<Closed>;
using RewardDone = std::function<void(bool completed)>;

/// The ad network the package selected.
class AdNetwork {
public:
  virtual ~AdNetwork() = default;
  [[nodiscard]] virtual std::string name() const = 0;
  /// Loads fresh advertisements whenever the app comes back to the foreground.
  virtual void LoadAdsOnResume() = 0;
};

class AdsPackage {
public:
  virtual ~AdsPackage() = default;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  [[nodiscard]] virtual AdNetwork& SelectedAdvertiser() = 0;

  virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
  virtual void SubscribeBannerLoaded(std::function<void()> handler) = 0;
  virtual void SubscribeBannerFailed(std::function<void(const std::string& message)> handler) = 0;

  /// Shows an interstitial whether or not one is ready; each closed handler runs once it is closed.
  virtual void ShowInterstitial(const ClosedHandlers& closed) = 0;
  /// `done(true)` when the video ran to its end; false when it was closed early, skipped or not available.
  virtual void ShowRewarded(RewardDone done) = 0;
  [[nodiscard]] virtual bool IsAppOpenAvailable() const = 0;
  virtual void ShowAppOpen(const ClosedHandlers& closed) = 0;
  virtual void SubscribeAppStateChanged(std::function<void(AppState)> handler) = 0;
};

} // namespace ads
