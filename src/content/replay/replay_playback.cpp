/*
 * Plays a recorded run from start to end in an engine of its own and reports how it ended, so that
 * the result can be compared with the recording. The run reads its preferences from an in-memory
 * store filled from the replay. Preferences, screen, dev mode and ad cards are shared by the whole
 * program, so their present values are noted first and put back afterwards.
 */
#include "content/replay/replay_playback.h"

#include "content/data/loader.h"
#include "content/scenes.h"
#include "foundation/dev_mode.h"
#include "foundation/prefs.h"
#include "foundation/replay_hooks.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/replay_recorder.h"
#include "platform/save_store.h"
#include "platform/ui.h"
#include "services/desktop_ads.h"

// An empty answer means the replay can be played; otherwise it is a message starting with `name`.
std::string ReplayUnplayable(const rl::Replay& replay, std::string_view name) {
  const std::string n(name);
  if (replay.vehicleId < 0 || replay.vehicleId >= kPlayerVehicleCount) {
    return n + ": recorded with vehicle " + std::to_string(replay.vehicleId) + ", which this game does not have";
  }
  for (int i = 0; i < 5; ++i) {
    if (replay.start.scene == scenes::kRaces[i]) return {};
  }
  return n + ": recorded on '" + replay.start.scene + "', which is not a stage of this game";
}

std::unique_ptr<rl::SaveStore> StoreOf(const rl::Replay& replay) {
  auto store = rl::SaveStore::OpenInMemory();
  std::vector<rl::StoreWrite> writes;
  writes.reserve(replay.start.ints.size() + replay.start.strings.size());
  for (const auto& [k, v] : replay.start.ints) writes.push_back({k, v});
  // The view points into the replay's own string, so the loop must bind by reference: a copy would
  // be gone before SetBatch reads it.
  for (const auto& [k, v] : replay.start.strings) writes.push_back({k, std::string_view(v)});
  store->SetBatch(writes);
  return store;
}

// The initialisers note the present values before the body overwrites them. Anything but "yes"
// counts as off.
RecordedSettings::RecordedSettings(const rl::Replay& replay)
    : dev_(dev_mode::Enabled()), cards_(DesktopAds::showCards) {
  dev_mode::Set(replay.Info("dev") == "yes");
  DesktopAds::showCards = replay.Info("ad_cards") == "yes";
}

RecordedSettings::~RecordedSettings() {
  dev_mode::Set(dev_);
  DesktopAds::showCards = cards_;
}

// The writing half of RecordedSettings: both must use the same keys and the same "yes".
void NoteSessionSettings(rl::Replay& replay) {
  replay.SetInfo("dev", dev_mode::Enabled() ? "yes" : "no");
  replay.SetInfo("ad_cards", DesktopAds::showCards ? "yes" : "no");
}

bool PlaybackResult::SameEnd(const rl::Replay& r) const { return digest == r.finalDigest && bodies == r.finalBodies; }

std::optional<PlaybackResult> PlayHeadless(const rl::Replay& replay, std::string& error) {
  if (std::string why = ReplayUnplayable(replay, "replay"); !why.empty()) {
    error = why;
    return std::nullopt;
  }
  rl::SaveStore* before = prefs::Current();
  const glm::ivec2 screen{rl::Screen::width(), rl::Screen::height()};
  const glm::vec4 safeArea = rl::Screen::safeArea();
  // Declared outside the block below so that it outlives the engine, which may use the preferences
  // until it is destroyed.
  const std::unique_ptr<rl::SaveStore> store = StoreOf(replay);
  prefs::Use(store.get());
  std::optional<PlaybackResult> out;
  {
    // First in the block, so it is destroyed last and the hooks stay suspended until the engine is
    // gone.
    const replay_hooks::Suspended hooksOff;
    rl::Engine engine;
    RegisterAllScenes(engine);
    const RecordedSettings settings(replay); // after the engine, which puts class-wide fields back
    rl::ReplayPlayer player(engine, replay);
    // When Begin fails, `out` stays empty, but the restoring steps after the block still run.
    if (player.Begin(error)) {
      player.RunToEnd();
      PlaybackResult r;
      // The digest and summary have to be taken here, while the engine and its scene still exist.
      r.digest = rl::BodiesDigest(*engine.activeScene(), &r.bodies);
      r.summary = SummarizeRun(*engine.activeScene());
      out = r;
    }
  }
  prefs::Use(before);
  rl::Screen::SetSize(screen.x, screen.y); // the run was laid out for its own window
  rl::Screen::SetSafeArea(safeArea);
  return out;
}
