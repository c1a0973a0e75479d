#pragma once
// Modes, stages and their locks as tables: what each lock number opens, which locks cover a stage in a
// mode, and the stage keys the stage cards show. Mainmenu applies them; tests read them as tables.
#include <array>
#include <string_view>

#include "foundation/prefs.h"

namespace menu_rules {

/// The race scenes that are stages: scene numbers 1 to 5, the same scene in every mode.
inline constexpr int kFirstStage = 1;
inline constexpr int kLastStage = 5;
[[nodiscard]] constexpr bool IsStage(int scene) { return scene >= kFirstStage && scene <= kLastStage; }

using prefs::modes::kBattle;
using prefs::modes::kMission;
using prefs::modes::kSingle;
using prefs::modes::kVs;

struct Lock {
  std::string_view key;     // reads 1 once bought
  std::string_view overlay; // the overlay field of Mainmenu that is hidden then
};

/// By lock number, the number an unlock button hands to deger_gir.
inline constexpr std::array<Lock, 14> kLocks{{
    {prefs::keys::kilit_vs, "kilit_vs"},
    {prefs::keys::kilit_bat, "kilit_bat"},
    {prefs::keys::kilit_speed_sin, "kilit_speed_sin"},
    {prefs::keys::kilit_hills_sin, "kilit_hills_sin"},
    {prefs::keys::kilit_snow_sin, "kilit_snow_sin"},
    {prefs::keys::kilit_house_sin, "kilit_city_sin"},
    {prefs::keys::kilit_speed_vs, "kilit_speed_vs"},
    {prefs::keys::kilit_hills_vs, "kilit_hills_vs"},
    {prefs::keys::kilit_snow_vs, "kilit_snow_vs"},
    {prefs::keys::kilit_house_vs, "kilit_city_vs"},
    {prefs::keys::kilit_speed_bat, "kilit_speed_bat"},
    {prefs::keys::kilit_hills_bat, "kilit_hills_bat"},
    {prefs::keys::kilit_snow_bat, "kilit_snow_bat"},
    {prefs::keys::kilit_house_bat, "kilit_city_bat"},
}};
inline constexpr int kNoLock = -1;
[[nodiscard]] constexpr bool IsLock(int n) { return n >= 0 && n < static_cast<int>(kLocks.size()); }

/// The lock on a whole mode: vs 0, battle 1; single mode has none.
[[nodiscard]] constexpr int ModeLock(int mode) { return mode == kVs ? 0 : mode == kBattle ? 1 : kNoLock; }
/// The lock on a stage in single, vs or battle mode; the village (stage 1) has none.
[[nodiscard]] constexpr int StageLock(int mode, int stage) {
  if (mode < kSingle || mode > kBattle || stage <= kFirstStage || stage > kLastStage) return kNoLock;
  return 2 + mode * 4 + (stage - 2);
}

/// The store keys a stage card shows: the best distance and the next milestone of stage 1 to 5.
[[nodiscard]] constexpr std::string_view BestDistanceKey(int stage) {
  return prefs::keys::kSkor[static_cast<size_t>(stage - kFirstStage)];
}
[[nodiscard]] constexpr std::string_view MilestoneKey(int stage) {
  return prefs::keys::kLaspositionmap[static_cast<size_t>(stage - kFirstStage)];
}

/// The missions panel's price: the balance must be strictly more than this.
inline constexpr int kMissionsPanelPrice = 200000;
[[nodiscard]] constexpr bool CanBuyMissionsPanel(int balance, int bought) {
  return balance > kMissionsPanelPrice && bought == 0;
}

} // namespace menu_rules
