#pragma once
// What a race run came to, as the player would tell it: the figures a replay must reproduce and the lines
// `--replay --headless` prints.
#include <array>
#include <optional>
#include <string>

namespace rl {
class Scene;
struct Replay;
} // namespace rl

struct RunSummary {
  int stage = 0;    // 1 to 5
  int mode = 0;     // 0 single, 1 against one, 2 against three
  int distance = 0; // metres
  int coins = 0;
  float frontFlips = 0, backFlips = 0;
  bool crashed = false;
  bool finished = false;
  std::array<float, 4> placeTimes{}; // seconds, by place
  float fuel = 0;                    // the player's tank, 0 to 100

  bool operator==(const RunSummary&) const = default;
  /// One "name value" line per figure.
  [[nodiscard]] std::string Describe() const;
};

/// The run of the scene's race; nullopt when the scene holds no race.
[[nodiscard]] std::optional<RunSummary> SummarizeRun(rl::Scene& scene);
/// Writes what a list and a file name need into the replay's info: stage, mode, vehicle, upgrades, date,
/// distance, coins, crash, finish.
void DescribeReplay(rl::Replay& replay, rl::Scene& scene);
