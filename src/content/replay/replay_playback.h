#pragma once
// Playing a recorded race back: whether this game can, and a headless playback to its end in an engine of
// its own, reading the replay's saved values from a store in memory so nothing the player keeps is written.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/replay/run_summary.h"

namespace rl {
class SaveStore;
struct Replay;
} // namespace rl

/// What this game cannot play in the replay (a vehicle or a stage it does not have), naming `name`; empty
/// when it can play it.
[[nodiscard]] std::string ReplayUnplayable(const rl::Replay& replay, std::string_view name);
/// The replay's saved values, in a store of their own in memory.
[[nodiscard]] std::unique_ptr<rl::SaveStore> StoreOf(const rl::Replay& replay);
/// The settings of the session a replay was recorded in that change what a run does (developer keys,
/// advertisement cards), put back for playing it; `Restore` gives back the ones before.
class RecordedSettings {
public:
  explicit RecordedSettings(const rl::Replay& replay);
  ~RecordedSettings();
  RecordedSettings(const RecordedSettings&) = delete;
  RecordedSettings& operator=(const RecordedSettings&) = delete;

private:
  bool dev_;
  bool cards_;
};
/// Notes the settings of this session in the replay's info (see RecordedSettings).
void NoteSessionSettings(rl::Replay& replay);

struct PlaybackResult {
  std::optional<RunSummary> summary;
  uint64_t digest = 0;
  uint32_t bodies = 0;
  /// every body ended where the recording's did
  [[nodiscard]] bool SameEnd(const rl::Replay& r) const;
};
/// Plays the whole replay headless in an engine of its own (which replaces any running one); the process's
/// saved-progress store is given back afterwards, untouched. Nullopt with `error` set when it cannot play.
[[nodiscard]] std::optional<PlaybackResult> PlayHeadless(const rl::Replay& replay, std::string& error);
