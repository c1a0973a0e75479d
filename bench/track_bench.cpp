// Loading a stage for a race: reading its data, building its world and its race track, and laying the
// track when the scene starts (the first frame). Part of loading a stage scene.
#include <benchmark/benchmark.h>

#include "content/pieces/race_track.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

void BM_StageWorldWithRaceTrack(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  prefs::Use(nullptr);
  prefs::SetInt("Oyun_modu", 1);
  const int stage = static_cast<int>(state.range(0));
  for (auto _ : state) {
    rl::Engine engine;
    engine.RegisterScene(stage, "Race", [stage](rl::Scene& s) {
      const StageWorldDef def = LoadStageWorldDef(stage);
      const StageWorld world = BuildStageWorld(s, def);
      BuildRaceTrack(s, world, def);
    });
    engine.LoadSceneNow(stage);
    engine.Frame(1.0f / 120);
    benchmark::DoNotOptimize(engine.activeScene()->objectCount());
  }
}
BENCHMARK(BM_StageWorldWithRaceTrack)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
