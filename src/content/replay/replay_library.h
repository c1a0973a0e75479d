#pragma once
// The player's replays: a folder beside the saved progress, files named by stage, mode, date and distance,
// and the best single run of each stage kept as its own file (the ghost drives it).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/replay.h"

class ReplayLibrary {
public:
  explicit ReplayLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  /// "village-single-2026-12-30-101502-532m.rlr", from the replay's info.
  [[nodiscard]] static std::string FileName(const rl::Replay& replay);
  /// Where the best single run of stage 1 to 5 is kept.
  [[nodiscard]] std::filesystem::path BestOf(int stage) const;
  /// Keeps the run as its stage's best when it is a single run that went further than the best kept so
  /// far (or the kept one cannot be read). The path kept, or nullopt; `error` says why writing failed.
  std::optional<std::filesystem::path> KeepIfBest(const rl::Replay& replay, std::string& error) const;
  /// Saves the run under its own name (the end panel's Save).
  std::optional<std::filesystem::path> Save(const rl::Replay& replay, std::string& error) const;

  struct Entry {
    std::filesystem::path file;
    std::optional<rl::Replay> head; // header and info only
    std::string error;              // why it cannot be read, when it cannot
  };
  /// Every replay in the folder, best runs first, then the newest first by name.
  [[nodiscard]] std::vector<Entry> List() const;

private:
  std::filesystem::path folder_;
};

/// The stage's name in file names ("village"); "stage" for an unknown number.
[[nodiscard]] std::string StageSlug(int stage);
/// "single", "vs" or "battle".
[[nodiscard]] std::string ModeSlug(int mode);
