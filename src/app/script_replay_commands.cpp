// Script commands for replays: record the next race the script drives and save it, the way the replay
// fixtures in tests/ are made.
#include <filesystem>
#include <memory>

#include "app/script_runner.h"
#include "content/replay/replay_playback.h"
#include "content/replay/run_summary.h"
#include "foundation/prefs.h"
#include "platform/class_field.h"
#include "platform/engine.h"
#include "platform/replay_recorder.h"
#include "platform/scene.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

// One recorder for the script's engine, made by `record`.
ClassField<std::shared_ptr<ReplayRecorder>> g_recorder{};

ScriptResult Record(ScriptContext& c, const Args& a) {
  if (!a.empty()) return ScriptResult::Fail("usage: record");
  auto recorder = std::make_shared<ReplayRecorder>(c.engine, [] { return prefs::Current(); });
  recorder->wants = [](std::string_view, int buildIndex) { return buildIndex >= 1 && buildIndex <= 5; };
  g_recorder = recorder;
  return ScriptResult::Ok();
}

/// save-replay FILE: the run recorded so far, as it stands between frames.
ScriptResult SaveReplay(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return ScriptResult::Fail("usage: save-replay FILE");
  ReplayRecorder* recorder = g_recorder.value().get();
  if (!recorder || !recorder->current() || !c.engine.activeScene())
    return ScriptResult::Fail("a run being recorded (record, then load a stage), found none");
  Replay r = *recorder->current();
  Scene& scene = *c.engine.activeScene();
  r.finalDigest = BodiesDigest(scene, &r.finalBodies);
  DescribeReplay(r, scene);
  NoteSessionSettings(r);
  r.SetInfo("date", "fixture");
  std::string error;
  if (!SaveReplayFile(a[0], r, error)) return ScriptResult::Fail("the replay saved, got: " + error);
  return ScriptResult::Ok();
}

} // namespace

void RegisterReplayCommands(ScriptRunner& runner) {
  runner.AddCommand("record", Record);
  runner.AddCommand("save-replay", SaveReplay);
}

} // namespace rl::app
