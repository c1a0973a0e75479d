#pragma once
// The eighteen missions as a table: each one's type ("Tur"), the keys it writes in order and its reward,
// and the instruction its card shows. Mainmenu writes a row when a mission is chosen; the race reads it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/prefs.h"
#include "platform/save_store.h"

namespace menu_rules {

/// Mission types the race plays: 1 coins in time, 2 beat a computer car, 3 distance in time, 4 distance
/// on one tank, 5 gems in time. No mission uses 4.
[[nodiscard]] constexpr bool PlayableMissionType(int tur) { return tur >= 1 && tur <= 5; }

struct MissionKey {
  std::string_view key;
  int value = 0;
};
struct MissionRow {
  int tur = 0;
  std::array<MissionKey, 3> keys{}; // written after "Tur", in this order; `count` of them
  int count = 0;
  int reward = 0; // "Kazanil_money"
};

namespace detail {
namespace k = prefs::keys;
constexpr MissionRow Race(int rival, int reward) { return {2, {{{k::Yapay_select, rival}}}, 1, reward}; }
constexpr MissionRow Coins(int seconds, int coins, int reward) {
  return {1, {{{k::oyun_zaman, seconds}, {k::coins, coins}}}, 2, reward};
}
constexpr MissionRow Distance(int seconds, int metres, int reward) {
  return {3, {{{k::oyun_zaman, seconds}, {k::yol_metre, metres}}}, 2, reward};
}
} // namespace detail

inline constexpr std::array<MissionRow, 18> kMissions{{
    detail::Race(1, 5000),
    detail::Coins(120, 1500, 7000),
    detail::Distance(40, 265, 10000),
    {5, {{{prefs::keys::particle, 10}, {prefs::keys::oyun_zaman, 150}}}, 2, 13000},
    detail::Race(3, 16000),
    detail::Distance(40, 450, 18000),
    detail::Coins(120, 3500, 20000),
    // The metres are written too, though a gem mission does not use them.
    {5, {{{prefs::keys::oyun_zaman, 200}, {prefs::keys::particle, 20}, {prefs::keys::yol_metre, 300}}}, 3, 22000},
    detail::Race(5, 24000),
    detail::Coins(120, 5000, 26000),
    detail::Coins(100, 4500, 28000),
    {5, {{{prefs::keys::oyun_zaman, 120}, {prefs::keys::particle, 23}}}, 2, 30000},
    detail::Race(7, 32000),
    detail::Race(8, 35000),
    {5, {{{prefs::keys::oyun_zaman, 120}, {prefs::keys::particle, 32}}}, 2, 38000},
    detail::Race(9, 42000),
    detail::Coins(120, 8000, 45000),
    detail::Race(10, 50000),
}};
inline constexpr int kMissionCount = static_cast<int>(kMissions.size());
[[nodiscard]] constexpr bool IsMission(int i) { return i >= 0 && i < kMissionCount; }

/// What choosing mission `i` writes after "SaveMap", "Oyun_modu" and "Mission": "Tur", the row's keys,
/// then "Kazanil_money". Nothing for a number past the table.
[[nodiscard]] std::vector<rl::StoreWrite> MissionWrites(int i);

/// The value a row gives `key`, or -1 when it does not write it.
[[nodiscard]] constexpr int RowValue(const MissionRow& row, std::string_view key) {
  for (int j = 0; j < row.count; ++j) {
    if (row.keys[static_cast<size_t>(j)].key == key) return row.keys[static_cast<size_t>(j)].value;
  }
  return -1;
}

/// The instruction on mission i's card ("Collect 1,500 coins in 120 s"); `rival` names the computer car
/// of a race mission.
[[nodiscard]] std::string MissionText(int i, std::string_view rival);

/// The card the mission carousel shows for a "Completed_mission" count: the newest open mission, or the
/// last one once all are done.
[[nodiscard]] constexpr int NewestMissionCard(int completed) {
  return completed < 0 ? 0 : completed >= kMissionCount ? kMissionCount - 1 : completed;
}

} // namespace menu_rules
