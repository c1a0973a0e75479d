// Frame overhead of the engine core: idle and active components, and resuming timed sequences.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

struct Idle final : rl::Component {
  RL_COMPONENT(Idle)
  int value = 0;
};

struct Active final : rl::Component {
  RL_COMPONENT(Active)
  float acc = 0;
  void Update() { acc += 1.0f; }
  // One Update followed by one LateUpdate takes acc from 0 to 0.5, 0.75, 0.875 and on towards 1,
  // so the value stays bounded however many frames run.
  void LateUpdate() { acc *= 0.5f; }
};

struct Sequencer final : rl::Component {
  RL_COMPONENT(Sequencer)
  long resumes = 0;
  rl::Task Loop() {
    // Never returns, so the sequence is still there to resume however many iterations the
    // benchmark picks.
    for (;;) {
      co_await rl::NextFrame();
      ++resumes;
    }
  }
};

void BM_FrameIdleAndActive(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  for (int i = 0; i < 2000; ++i) s.CreateObject("idle").AddComponent<Idle>();
  for (int i = 0; i < 200; ++i) s.CreateObject("active").AddComponent<Active>();
  for (auto _ : state) engine.Frame(1.0f / 120);
  // 2200 is the 2000 idle plus 200 active objects above and must change with those loops. The
  // inverted rate is seconds per component: a 22 us frame gives 1e-8, or 10 ns.
  state.counters["ns_per_component"] =
      benchmark::Counter(2200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameIdleAndActive);

void BM_ResumeSequence(benchmark::State& state) {
  rl::LogCapture::SetEcho(false);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  constexpr int kSequences = 1000;
  for (int i = 0; i < kSequences; ++i) {
    auto& q = s.CreateObject("q").AddComponent<Sequencer>();
    q.StartCoroutine(q.Loop());
  }
  // Only this loop is timed; creating the objects and starting their coroutines stays outside the
  // measurement.
  for (auto _ : state) engine.Frame(1.0f / 120);
  state.counters["ns_per_resume"] =
      benchmark::Counter(kSequences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeSequence);

} // namespace

BENCHMARK_MAIN();
