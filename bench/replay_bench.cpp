// Replays: what recording costs a race frame, how big a run's file is, and how long a long one takes to
// read. Run: build/release/bench/replay_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "content/scenes.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/replay_recorder.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

/// A single run on stage 1, started and driven with the gas, recorded or not.
struct Race {
  // The order matters: preferences and the random seed are set before any scene loads, so each
  // race starts from the same state, and the recorder is attached before the stage is loaded.
  explicit Race(bool record) {
    rl::LogCapture::SetEcho(false);
    prefs::Use(nullptr);
    prefs::DeleteAll();
    prefs::SetInt("BonusMap", 1);
    rl::Random::Seed(1);
    engine = std::make_unique<rl::Engine>();
    engine->onInput = [] { rl::Input::BeginFrame(); };
    RegisterAllScenes(*engine);
    if (record) {
      recorder = std::make_unique<rl::ReplayRecorder>(*engine, [] { return prefs::Current(); });
      recorder->wants = [](std::string_view, int n) { return n == 1; };
    }
    engine->LoadSceneNow(1);
    // The click is queued, not made here, so it runs within the frames below. It captures this, so
    // the object must stay where it is until then.
    engine->QueueInput([this] {
      engine->activeScene()->FindPath("Canvas/playButtonPanel/PlayButton")->GetComponent<rl::Button>()->Click();
    });
    // 300 frames are 2.5 s of game time. The gas goes down after them and is held for the rest of
    // the race.
    for (int i = 0; i < 300; ++i) engine->Frame(1.0f / 120);
    rl::Input::QueueKey(rl::Key::Right, true);
  }
  ~Race() {
    // The recorder was built on a reference to the engine, so it goes first. Input is reset last,
    // so the held gas key does not carry over into the next race.
    recorder.reset();
    engine.reset();
    rl::Input::Reset();
  }
  std::unique_ptr<rl::Engine> engine;
  std::unique_ptr<rl::ReplayRecorder> recorder;
};

void RaceFrame(benchmark::State& state) {
  Race race(state.range(0) != 0);
  std::mt19937 rng(1);
  rl::FrameTicks ticks; // as the window loop steps
  long frame = 0;
  for (auto _ : state) {
    // Left goes down at frame 300 and up at 360, then again every 300 frames: half a second of
    // braking in every 2.5 s.
    if (++frame % 60 == 0) rl::Input::QueueKey(rl::Key::Left, (frame / 60) % 5 == 0); // brake stabs: events
    // The jitter of up to 0.5 ms either way is small against the 8.33 ms frame, so the clock keeps
    // rising. The fixed seed gives both variants the same frame times.
    const double clock = static_cast<double>(frame) / 120 + std::uniform_real_distribution<double>(-5e-4, 5e-4)(rng);
    race.engine->Frame(ticks.Step(clock));
  }
  if (race.recorder && race.recorder->current()) {
    const rl::Replay& r = *race.recorder->current();
    const double bytes = static_cast<double>(rl::EncodeReplay(r).size());
    // Scales the encoded size by the recorded duration to 600 s.
    state.counters["file_bytes_per_10_min"] = bytes / r.Duration() * 600;
  }
}
// The fixed 6000 iterations, 50 s of driving, make both variants time the same stretch of the
// race.
BENCHMARK(RaceFrame)->Arg(0)->Arg(1)->ArgNames({"recording"})->Iterations(6000)->Unit(benchmark::kMicrosecond);

/// A run of `minutes` at 120 frames a second on a paced window's clock, a pedal change every 0.75 s.
rl::Replay LongRun(double minutes) {
  rl::Replay r;
  r.start.scene = "Village";
  std::mt19937 rng(5);
  rl::FrameTicks ticks;
  const auto frames = static_cast<size_t>(minutes * 60 * 120);
  for (size_t i = 0; i < frames; ++i) {
    const double clock = static_cast<double>(i + 1) / 120 + std::uniform_real_distribution<double>(-5e-4, 5e-4)(rng);
    // The event index is taken before any push, so it points at this frame's first event; the
    // count stays 0 unless one is added below.
    rl::ReplayFrame f{ticks.Step(clock), static_cast<uint32_t>(r.events.size()), 0};
    // Even multiples of 90 press the key and odd ones release it. Ten minutes give 72000 frames
    // and 800 events.
    if (i % 90 == 0) {
      r.events.push_back({rl::InputEvent::Kind::Key, static_cast<uint8_t>(rl::Key::Right), (i / 90) % 2 == 0});
      f.eventCount = 1;
    }
    r.frames.push_back(f);
  }
  return r;
}

void EncodeTenMinutes(benchmark::State& state) {
  const rl::Replay r = LongRun(10);
  size_t bytes = 0;
  for (auto _ : state) bytes = rl::EncodeReplay(r).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeTenMinutes)->Unit(benchmark::kMillisecond);

void LoadTwentyMinutes(benchmark::State& state) {
  // The replay is encoded once, outside the timing, and decoded from memory, so no disk access is
  // counted. Freeing each decoded result is part of the measured time.
  const std::vector<uint8_t> bytes = rl::EncodeReplay(LongRun(20));
  for (auto _ : state) {
    rl::ReplayError error;
    auto r = rl::DecodeReplay(bytes, "bench", error);
    benchmark::DoNotOptimize(r);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(LoadTwentyMinutes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
