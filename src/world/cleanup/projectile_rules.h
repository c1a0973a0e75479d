#pragma once
// What the two projectile kinds share: their life, their damage record and who they harm.
#include <array>
#include <string_view>
#include <vector>

namespace projectile {

/// A projectile hides itself this long (scaled seconds) after it was enabled.
inline constexpr float kLife = 3;
/// The damage record passed with a hit: seven numbers, of which only element 2 (a height) is written.
inline constexpr size_t kRecordSize = 7;
[[nodiscard]] inline std::vector<float> NewRecord() { return std::vector<float>(kRecordSize, 0.0f); }

/// Tags a player-side projectile (`Mermi`) harms.
inline constexpr std::array<std::string_view, 8> kEnemyTags = {"Enemy",           "Kukla",           "Enemy_Ranged",
                                                               "Enemy_Sniper",    "Enemy_FlamerMan", "Enemy_RocketMan",
                                                               "Enemy_Scientist", "EnemyBoss"};
[[nodiscard]] constexpr bool IsEnemyTag(std::string_view tag) {
  for (std::string_view t : kEnemyTags) {
    if (t == tag) return true;
  }
  return false;
}

} // namespace projectile
