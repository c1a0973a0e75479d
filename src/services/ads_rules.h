#pragma once
// The ads controller's numbers and its table of rewards, kept apart so they can be checked on their own.
#include <algorithm>
#include <array>
#include <string_view>

namespace ads {

/// Interstitials are shown at most once per this many seconds, counted from the last one's end.
inline constexpr double kInterstitialInterval = 15.0;
/// The controller's first request passes: its last interstitial counts as this long ago.
inline constexpr double kLaunchBacklog = 1000.0;

[[nodiscard]] constexpr bool InterstitialAllowed(double now, double lastShown) {
  return now - lastShown >= kInterstitialInterval;
}

/// A failed banner is asked for again after 1 s, doubling with each failure in a row up to 60 s, so a
/// desktop without a network does not spin asking.
inline constexpr double kBannerRetryFirst = 1.0;
inline constexpr double kBannerRetryMax = 60.0;
[[nodiscard]] constexpr double BannerRetryDelay(int failuresInARow) {
  double d = kBannerRetryFirst;
  for (int i = 1; i < failuresInARow && d < kBannerRetryMax; ++i) d *= 2;
  return std::min(d, kBannerRetryMax);
}

/// Which rewarded video the player asked for, and what a completed one posts on the hub ("" posts nothing).
/// Benzin (the fuel offer) and RandomReward (the pre-race bonus) go through a video like the others, so no
/// reward is ever granted without one.
enum class Reward { Nitro, Magnet, FourWD, Get2X, Benzin, RandomReward, None };
struct RewardEntry {
  Reward reward;
  std::string_view completeHandler;
  std::string_view message;
};
inline constexpr std::array<RewardEntry, 7> kRewards{{
    {Reward::Nitro, "RewardedAdCompleteMethodNitro", "OyuniciNitro"},
    {Reward::Magnet, "RewardedAdCompleteMethodMagnet", "OyuniciMagnet"},
    {Reward::FourWD, "RewardedAdCompleteMethod4WD", "Oyunici4WD"},
    {Reward::Get2X, "RewardedAdCompleteMethodGet2X", "OyuniciGet2X"},
    {Reward::Benzin, "RewardedAdCompleteMethodBenzin", "OyuniciBenzin"},
    {Reward::RandomReward, "RewardedAdCompleteMethodRandomReward", "OyuniciRandomReward"},
    {Reward::None, "RewardedAdCompleteMethod", ""},
}};
/// Posted on the hub when a video asked for a reward ends without being completed, so the one who asked
/// can tell the player why nothing was granted.
inline constexpr std::string_view kRewardFailedMessage = "OnFailedAd";
[[nodiscard]] constexpr std::string_view RewardMessage(Reward r) {
  for (const RewardEntry& e : kRewards) {
    if (e.reward == r) return e.message;
  }
  return "";
}

} // namespace ads
