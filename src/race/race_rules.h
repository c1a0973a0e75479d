#pragma once
// The race manager's fixed tables and small pure rules, kept apart so tests can walk them row by row.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace race {

/// Inclusive range of computer vehicle indices an opponent is drawn from.
struct DrawRow {
  int lo;
  int hi;
};

/// Opponent draw rows by player vehicle index 0 to 10. The vs and battle columns differ only for vehicle 10.
inline constexpr std::array<DrawRow, 11> kVsDraw = {
    {{0, 3}, {0, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 9}, {7, 10}, {8, 10}}};
inline constexpr std::array<DrawRow, 11> kBattleDraw = {
    {{0, 3}, {0, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 9}, {7, 10}, {7, 10}}};

/// Offsets (from the player vehicle's unupgraded values) an opponent's tuning is drawn between.
struct OffsetRow {
  float angLo, angHi;   // MaxAngularVel
  float kuvLo, kuvHi;   // kuvvet
  float fricLo, fricHi; // dynamicFrictionValue
  bool setsCarId;       // carID := drawn index
};
inline constexpr OffsetRow kVsOffsets{-3.0f, 2.0f, -6.5f, 8.0f, 0.12f, 0.3f, true};
inline constexpr OffsetRow kBattleFirstOffsets{-3.5f, 4.5f, -6.0f, 7.5f, 0.12f, 0.3f, false};
inline constexpr OffsetRow kBattleOtherOffsets{-3.5f, 4.5f, -6.0f, 7.5f, 0.12f, 0.3f, true};
inline constexpr OffsetRow kMissionRaceOffsets{-3.5f, 4.5f, -6.0f, 7.5f, -0.1f, 0.12f, false};

/// Amount of each upgrade track (1 engine, 2 suspension damper, 3 grip, 4 fuel use) at levels 1 to 8.
inline constexpr std::array<std::array<float, 8>, 4> kUpgradeAmounts = {{
    {3, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f},
    {2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000},
    {0.1f, 0.15f, 0.2f, 0.5f, 0.8f, 1.0f, 1.2f, 1.5f},
    {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f},
}};

/// The amount of exactly `level` on `track` (1 to 4); 0 for level 0, above 8, or a bad track.
constexpr float UpgradeAmount(int track, int level) {
  if (track < 1 || track > 4 || level < 1 || level > 8) return 0;
  return kUpgradeAmounts[static_cast<size_t>(track - 1)][static_cast<size_t>(level - 1)];
}

/// The suspension track's damper amounts are sized for a reference corner: a sprung mass whose critical
/// damping on its spring is this many N s/m. A vehicle gets the amount scaled to its own corner, so level 8
/// brings every hull's bounce close to critical (a damping ratio of about 0.9) and each level is a step of
/// about 0.06; a fixed amount overdamped light hulls from level 2 and barely touched heavy ones.
inline constexpr float kReferenceCornerDamping = 16000;

/// Critical damping (N s/m) of a sprung mass (kg) on a spring (N/m): 0 when either is not positive.
inline float CriticalDamping(float stiffness, float sprungMass) {
  return stiffness > 0 && sprungMass > 0 ? 2 * std::sqrt(stiffness * sprungMass) : 0;
}

/// What suspension level `level` adds to the damper of a corner whose critical damping is `criticalDamping`.
inline float SuspensionDamperStep(int level, float criticalDamping) {
  return UpgradeAmount(2, level) * criticalDamping / kReferenceCornerDamping;
}

/// Coins added for finishing a vs (mode 1) or battle (mode 2) race on stages 1 to 5.
inline constexpr std::array<int, 5> kVsStageBonus = {10000, 15000, 20000, 25000, 35000};
inline constexpr std::array<int, 5> kBattleStageBonus = {15000, 25000, 30000, 35000, 35000};
constexpr int StageBonus(int mode, int stage) {
  if (stage < 1 || stage > 5) return 0;
  if (mode == 1) return kVsStageBonus[static_cast<size_t>(stage - 1)];
  if (mode == 2) return kBattleStageBonus[static_cast<size_t>(stage - 1)];
  return 0;
}

/// Nitro lasts this long, seconds of game time.
inline constexpr float kNitroSeconds = 1.7f;
/// seconds a magnet and a four-wheel drive run
inline constexpr float kMagnetSeconds = 30.0f;
inline constexpr float k4WDSeconds = 15.0f;

/// What a frame with a dry tank leads to, given how many dry-tank outcomes were handled (w).
enum class FuelOutcome { Offer, GameOver, FinalGameOver };
constexpr FuelOutcome DecideFuelOut(int w, bool noThanks, bool finished, int mode, int missionType) {
  if (w == 2) return FuelOutcome::FinalGameOver;
  if (w < 0 || w > 2) return FuelOutcome::GameOver; // a negative count cannot happen; treat it as used up
  if (noThanks || finished) return FuelOutcome::GameOver;
  const bool offersFuel = mode == 0 || (mode == 6 && missionType != 2);
  return offersFuel ? FuelOutcome::Offer : FuelOutcome::GameOver;
}

/// What the buy warning says when a purchase of `price` coins is refused for want of coins.
std::string ShortOfCoinsText(int price, int money);
/// What the buy warning says when the player already holds the most the shop sells of a kind.
std::string HeldLimitText(std::string_view kind, int held);

/// A number in its shortest plain decimal form: 200 -> "200", 12.5 -> "12.5".
inline std::string PlainNumber(float v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 2e9f) return std::to_string(static_cast<long long>(v));
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

/// Two digits with a leading zero below 10 (mission clock parts).
inline std::string TwoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

/// The longest clock or timer shown, seconds: the store's largest whole number.
inline constexpr float kLongestClock = 2147483520.0f;

/// Whole minutes, whole seconds of the minute and hundredths of a clock showing `seconds` (clamped at 0).
struct ClockParts {
  std::string minutes, seconds, hundredths;
};
inline ClockParts MissionClock(float seconds) {
  // A clock that just ran out shows zeros, never "-1"; one past the store's range is held there.
  const float s = seconds > 0 ? std::min(seconds, kLongestClock) : 0.0f;
  const int m = static_cast<int>(s / 60.0f);
  const int sec = static_cast<int>(std::fmod(s, 60.0f));
  const int h = static_cast<int>((s - std::floor(s)) * 100.0f);
  return {TwoDigits(m), TwoDigits(sec), TwoDigits(h)};
}

/// Description of mission number `n` (1-based) of type `type` with its targets.
inline std::string MissionDescription(int type, int n, int coins, float seconds, int metres, int gems) {
  const std::string head = "#" + std::to_string(n);
  switch (type) {
    case 1:
      return head + "-COLLECT " + std::to_string(coins) + " COINS IN " + PlainNumber(seconds) + " SECONDS !";
    case 2:
      return head + "-BE THE FIRST TO FINISH THE RACE !";
    case 3:
      return head + "-DRIVE " + std::to_string(metres) + " METERS IN " + PlainNumber(seconds) + " SECONDS !";
    case 4:
      return head + "-DRIVE " + std::to_string(metres) + " METER WITH FULL TANK FUEL !";
    case 5:
      return head + "-COLLECT " + std::to_string(gems) + " GEMS IN " + PlainNumber(seconds) + " SECONDS !";
    default:
      return {};
  }
}

} // namespace race
