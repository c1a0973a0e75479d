#pragma once
// Which vehicle parts collect which pickup, the coin values that count, and the ground-following lifts.
#include <algorithm>
#include <array>

namespace pickups {

/// The only coin values that add to the run's coins.
inline constexpr std::array<int, 7> kCoinValues = {5, 10, 25, 50, 100, 200, 500};
constexpr bool CountsAsCoin(int value) {
  return std::find(kCoinValues.begin(), kCoinValues.end(), value) != kCoinValues.end();
}

/// Layers of the vehicle parts a coin accepts.
constexpr bool CoinAccepts(int layer) { return layer == 1 || layer == 8 || layer == 9 || layer == 11 || layer == 22; }
/// Layers of the vehicle parts a gem accepts.
constexpr bool GemAccepts(int layer) { return layer == 1 || layer == 8 || layer == 9; }

/// Metres above the ground hit by the downward ray.
inline constexpr float kCoinLift = 0.7f;
inline constexpr float kGemLift = 0.35f;
/// Coins closer than this (metres) to the vehicle are pulled in while the magnet is on.
inline constexpr float kMagnetRange = 7;

} // namespace pickups
