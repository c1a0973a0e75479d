// Loading a stage for a race: reading its data, building its world and its race track, and laying the
// track when the scene starts (the first frame); then the whole race scene around it.
#include <benchmark/benchmark.h>

#include "content/pieces/race_track.h"
#include "content/scenes.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/save_store.h"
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

/// The whole race scene of a stage in a vs (1) or battle (2) race, from nothing to its first frame run:
/// every region built, the vehicles placed and the track laid. This is what a player waits for.
void BM_RaceSceneReady(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  auto store = rl::SaveStore::OpenInMemory();
  prefs::Use(store.get());
  prefs::SetInt("first", 1);
  prefs::SetInt("Oyun_modu", static_cast<int>(state.range(1)));
  const int stage = static_cast<int>(state.range(0));
  for (auto _ : state) {
    rl::Engine engine;
    RegisterAllScenes(engine);
    engine.LoadSceneNow(stage);
    engine.Frame(1.0f / 120);
    benchmark::DoNotOptimize(engine.activeScene()->objectCount());
  }
  prefs::Use(nullptr);
}
BENCHMARK(BM_RaceSceneReady)->ArgsProduct({{1, 2, 3, 4, 5}, {1, 2}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
