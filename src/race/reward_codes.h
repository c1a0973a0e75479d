#pragma once
// The reward codes the race's continue choices, the double-coins button, the fuel offer and the pre-race
// bonus pass around, what each grants and which rewarded video pays for it. Pure, so tests can walk it.
#include <array>
#include <string_view>

#include "foundation/prefs.h"
#include "services/ads_rules.h"

namespace race {

enum class Grant {
  PowerUpRevival, // revive where the vehicle stands, then one charge of a power-up
  FuelRevival,    // revive, then one of the two fuel offers is used up
  DoubleCoins,    // the run's coins once more, once per run
  RandomPowerUp,  // one charge of a power-up drawn at random; no revival
};

struct RewardCode {
  std::string_view code;
  Grant grant;
  ads::Reward video;
  /// the controller operation that shows the video, also written to the log when it is asked for
  std::string_view adOperation;
  /// the saved count of the charge a power-up revival adds ("" for none)
  std::string_view chargeKey;
};

inline constexpr std::array<RewardCode, 6> kRewardCodes{{
    {"Nitro", Grant::PowerUpRevival, ads::Reward::Nitro, "ShowRewardedAdNitro", prefs::keys::TotalNitro},
    {"Magnet", Grant::PowerUpRevival, ads::Reward::Magnet, "ShowRewardedAdMagnet", prefs::keys::TotalMagnet},
    {"_4WD", Grant::PowerUpRevival, ads::Reward::FourWD, "ShowRewardedAd4WD", prefs::keys::Total4WD},
    {"Benzin", Grant::FuelRevival, ads::Reward::Benzin, "ShowRewardedAdBenzin", ""},
    {"Get2X", Grant::DoubleCoins, ads::Reward::Get2X, "ShowRewardedAdGet2X", ""},
    {"RandomReward", Grant::RandomPowerUp, ads::Reward::RandomReward, "ShowRewardedAdRandomReward", ""},
}};

/// The entry of `code`, or null for a code nobody knows (which grants nothing and shows no video).
[[nodiscard]] constexpr const RewardCode* FindRewardCode(std::string_view code) {
  for (const RewardCode& r : kRewardCodes) {
    if (r.code == code) return &r;
  }
  return nullptr;
}

/// The saved power-up counts a random reward draws among, in the order of the draw (0, 1, 2).
inline constexpr std::array<std::string_view, 3> kRandomPowerUps{prefs::keys::TotalNitro, prefs::keys::TotalMagnet,
                                                                 prefs::keys::Total4WD};

} // namespace race
