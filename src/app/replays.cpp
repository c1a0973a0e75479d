/*
 * Connects the race recorder, the replay library and the hooks through which the screens ask for
 * replays. The hooks that save or watch only note the request; AfterFrame carries it out between
 * frames, when the scene can be digested or replaced. A finished run is described, offered to the
 * library as the stage's best and then held in lastRun_, from which it can still be saved or
 * watched.
 */
#include "app/replays.h"

#include <cstdlib>

#include "content/replay/replay_playback.h"
#include "content/replay/run_summary.h"
#include "foundation/prefs.h"
#include "foundation/replay_hooks.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace rl::app {

// For saves/progress.db this gives saves/replays; a bare file name gives a replays folder relative
// to the working directory.
std::filesystem::path ReplaysFolder(const std::filesystem::path& progressFile) {
  return progressFile.parent_path() / "replays";
}

GameReplays::GameReplays(Engine& engine, std::filesystem::path folder)
    : engine_(engine), library_(std::move(folder)), recorder_(engine, [] { return prefs::Current(); }) {
  // Only scenes with build index 1 to 5 are recorded.
  recorder_.wants = [](std::string_view, int buildIndex) { return buildIndex >= 1 && buildIndex <= 5; };
  // The move into lastRun_ must come last, because the steps before it still use r.
  recorder_.onFinished = [this](Replay& r, Scene& scene) {
    DescribeReplay(r, scene);
    NoteSessionSettings(r);
    Kept(r);
    lastRun_ = std::move(r);
  };
  replay_hooks::saveRun = [this] { saveAsked_ = true; };
  replay_hooks::watchRun = [this] { watchRunAsked_ = true; };
  replay_hooks::watchFile = [this](const std::string& file) { watchFile_ = file; };
  replay_hooks::folder = [this] { return library_.folder().string(); };
  replay_hooks::bestTrack = [this](int stage) -> std::string {
    // With the ghost switched off no track is given, whether or not a best run exists.
    if (prefs::GetString(prefs::keys::GhostStatus) == "False") return {};
    ReplayError error;
    const auto best = PeekReplayFile(library_.BestOf(stage), error);
    return best ? best->Info("track") : std::string();
  };
  replay_hooks::list = [this] {
    std::vector<replay_hooks::Listed> out;
    for (const ReplayLibrary::Entry& e : library_.List()) {
      if (!e.head) continue;
      const Replay& h = *e.head;
      // rfind with position 0 tests for a prefix, so "best-" elsewhere in the name does not count.
      const bool best = e.file.filename().string().rfind("best-", 0) == 0;
      out.push_back({std::string(best ? "BEST  " : "") + StageSlug(std::atoi(h.Info("stage").c_str())) + "  " +
                         ModeSlug(std::atoi(h.Info("mode").c_str())) + "  " + h.Info("distance") + " m  " +
                         h.Info("date"),
                     e.file.string()});
    }
    return out;
  };
}

// The hooks capture this object, so a call after its destruction would reach freed memory.
GameReplays::~GameReplays() {
  replay_hooks::saveRun = nullptr;
  replay_hooks::watchRun = nullptr;
  replay_hooks::watchFile = nullptr;
  replay_hooks::folder = nullptr;
  replay_hooks::list = nullptr;
  replay_hooks::bestTrack = nullptr;
}

void GameReplays::Kept(const Replay& r) {
  std::string error;
  // No path and no error means the run was not the best, which is not logged.
  if (const auto best = library_.KeepIfBest(r, error))
    Log("Replays: the stage's best run is kept in " + best->string());
  if (!error.empty()) Log("Replays: cannot keep the best run: " + error);
}

std::optional<Replay> GameReplays::RunSoFar() const {
  const Replay* current = recorder_.current();
  Scene* scene = engine_.activeScene();
  if (!current || !scene) return std::nullopt;
  // Works on a copy, so the recording goes on unchanged while the copy gets an end state taken
  // from the scene as it is now.
  Replay r = *current;
  r.finalDigest = BodiesDigest(*scene, &r.finalBodies);
  DescribeReplay(r, *scene);
  NoteSessionSettings(r);
  return r;
}

// Saving comes first, so it sees the run before a watch request ends it. If a run and a file are
// both asked for, the run is returned and the file waits for the next call.
std::optional<Replay> GameReplays::AfterFrame() {
  if (saveAsked_) {
    saveAsked_ = false;
    std::string error;
    if (auto r = RunSoFar()) {
      if (const auto file = library_.Save(*r, error))
        Log("Replays: saved " + file->string());
      else
        Log("Replays: cannot save the run: " + error);
    } else if (lastRun_) {
      if (const auto file = library_.Save(*lastRun_, error))
        Log("Replays: saved " + file->string());
      else
        Log("Replays: cannot save the run: " + error);
    }
  }
  if (watchRunAsked_) {
    watchRunAsked_ = false;
    recorder_.Finish(); // the run ends here; what follows is watching it
    // Read after Finish, which can deliver a new run through onFinished. The caller gets a copy,
    // so the run can be watched again.
    if (lastRun_) return lastRun_;
  }
  if (watchFile_) {
    const std::filesystem::path file = *watchFile_;
    watchFile_.reset();
    ReplayError error;
    auto r = LoadReplayFile(file, error);
    if (!r) {
      Log("Replays: " + error.message);
      return std::nullopt;
    }
    if (std::string why = ReplayUnplayable(*r, file.string()); !why.empty()) {
      Log("Replays: " + why);
      return std::nullopt;
    }
    // The recording ends only once the file has loaded and proved playable; a bad file is logged
    // and the race continues.
    recorder_.Finish();
    return r;
  }
  return std::nullopt;
}

} // namespace rl::app
