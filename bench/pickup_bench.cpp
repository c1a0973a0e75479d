// What pickups cost a frame: a stage scene (Village, single run, the vehicle standing at the start) with
// 0 or 300 extra active pickups lying ahead, of one kind or a third of each. The difference between the
// two counts is the pickups' share of a frame.
#include <benchmark/benchmark.h>

#include "content/pieces/pickup_art.h"
#include "drive_report_stages.h"
#include "platform/log.h"

namespace {

enum Kind { kCoins, kGems, kCans, kMixed };

void AddPickups(stage_report::StageScene& w, Kind kind, int count) {
  rl::Scene& s = w.scene();
  rl::GameObject& holder = s.CreateObject("BenchPickups");
  const rl::GameObject* can = s.FindWithTag(tags::benzin);
  const glm::vec3 start = w.race->ilk_pos;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at{start.x + 20 + 0.6f * static_cast<float>(i), start.y + 3, 0};
    const Kind k = kind == kMixed ? static_cast<Kind>(i % 3) : kind;
    if (k == kCoins) pieces::BuildCoin(s, holder.transform(), 10, at);
    if (k == kGems) pieces::BuildGem(s, holder.transform(), at);
    if (k == kCans && can) s.Instantiate(*can, at, glm::identity<glm::quat>(), &holder.transform());
  }
}

void BM_FrameWithPickups(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  stage_report::StageScene w(1, 0, 0);
  w.driver->SetEnabled(false); // the vehicle stands still, so the pickups stay where they are
  AddPickups(w, static_cast<Kind>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 360; ++i) w.Step(); // past GO, first rays cast
  for (auto _ : state) w.Step();
  state.SetLabel(state.range(0) == kCoins  ? "coins"
                 : state.range(0) == kGems ? "gems"
                 : state.range(0) == kCans ? "fuel cans"
                                           : "a third of each");
}
BENCHMARK(BM_FrameWithPickups)
    ->ArgsProduct({{kCoins, kGems, kCans, kMixed}, {0, 300}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

/// The ground rays alone: 300 casts straight down from where the pickups lie, as the cans and gems cast
/// them each frame (all layers, and the terrain layer only).
void BM_GroundRays(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  stage_report::StageScene w(1, 0, 0);
  w.driver->SetEnabled(false);
  for (int i = 0; i < 360; ++i) w.Step();
  const glm::vec3 start = w.race->ilk_pos;
  const uint32_t mask = state.range(0) ? layers::Mask(layers::kTerrain) : rl::Physics::kAllLayers;
  auto& physics = rl::Physics::Of(w.scene());
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i)
      benchmark::DoNotOptimize(
          physics.Raycast({start.x + 20 + 0.6f * static_cast<float>(i), start.y + 3, 0}, {0, -1, 0}, 1000, mask));
  }
  state.SetLabel(state.range(0) ? "terrain layer" : "all layers");
}
BENCHMARK(BM_GroundRays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
