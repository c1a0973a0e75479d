/*
 * Turns a row of the mission table into the store writes that set up a race and into the card's
 * instruction. Both return an empty result for a number outside the table.
 */
#include "menu/mission_rules.h"

#include "platform/ui.h"

namespace menu_rules {

std::vector<rl::StoreWrite> MissionWrites(int i) {
  if (!IsMission(i)) return {};
  const MissionRow& row = kMissions[static_cast<size_t>(i)];
  // Mission 0 gives "Tur" 2, the rival 1, then the reward 5000.
  std::vector<rl::StoreWrite> out{{prefs::keys::Tur, row.tur}};
  for (int j = 0; j < row.count; ++j)
    out.push_back({row.keys[static_cast<size_t>(j)].key, row.keys[static_cast<size_t>(j)].value});
  out.push_back({prefs::keys::Kazanil_money, row.reward});
  return out;
}

std::string MissionText(int i, std::string_view rival) {
  if (!IsMission(i)) return {};
  const MissionRow& row = kMissions[static_cast<size_t>(i)];
  namespace k = prefs::keys;
  // Race rows hold no time, so this reads -1 there, but their text does not use it.
  const std::string in = " in " + std::to_string(RowValue(row, k::oyun_zaman)) + " s";
  switch (row.tur) {
    case 1:
      return "Collect " + rl::FormatN0(RowValue(row, k::coins)) + " coins" + in;
    case 2:
      return "Beat the " + std::string(rival) + " to the finish";
    case 3:
      return "Drive " + rl::FormatN0(RowValue(row, k::yol_metre)) + " m" + in;
    case 5:
      return "Collect " + rl::FormatN0(RowValue(row, k::particle)) + " gems" + in;
    default:
      return {};
  }
}

} // namespace menu_rules
