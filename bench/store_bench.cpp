// Save store costs: reads come from memory and run every frame; writes go to
// disk on every change, so their typical (median) latency is what matters.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/prefs.h"
#include "platform/save_store.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
public:
  BenchDir() {
    std::string tmpl = (fs::temp_directory_path() / "ridgeline-store-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path db() const { return path_ / "progress.db"; }

private:
  fs::path path_;
};

// A save about the size the game produces: a few hundred keys.
void Fill(rl::SaveStore& store) {
  for (int i = 0; i < 400; ++i) store.SetInt(prefs::Indexed(prefs::keys::Upg1, i), i);
  store.SetInt("Money", 123456);
}

void BM_GetIntHit(benchmark::State& state) {
  BenchDir dir;
  rl::SaveStore store(dir.db());
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Money"));
}
BENCHMARK(BM_GetIntHit);

void BM_GetIntMiss(benchmark::State& state) {
  BenchDir dir;
  rl::SaveStore store(dir.db());
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("CurrentUpg4999"));
}
BENCHMARK(BM_GetIntMiss);

// Times each write on its own so the median and tail can be reported next
// to the mean.
template <class Write>
void TimeWrites(benchmark::State& state, Write write) {
  std::vector<double> us;
  us.reserve(1 << 16);
  int i = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    write(i++);
    auto t1 = std::chrono::steady_clock::now();
    if (us.size() < us.capacity()) us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
}

void BM_SetIntFile(benchmark::State& state) {
  BenchDir dir;
  rl::SaveStore store(dir.db());
  Fill(store);
  TimeWrites(state, [&](int i) { store.SetInt("Money", i); }); // a new value each time: no skipped writes
}
BENCHMARK(BM_SetIntFile);

void BM_SetStringFile(benchmark::State& state) {
  BenchDir dir;
  rl::SaveStore store(dir.db());
  Fill(store);
  std::string name = "Player 0000000";
  TimeWrites(state, [&](int i) {
    name.replace(7, 7, std::to_string(1000000 + i % 1000000));
    store.SetString("OyuncuAdi", name);
  });
}
BENCHMARK(BM_SetStringFile);

// The first-run defaults (22 keys) written one at a time, then as one batch.
// Each round changes every value so that nothing is skipped as unchanged.
std::vector<std::string> DefaultKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 22; ++i) keys.push_back(prefs::Indexed("default", i));
  return keys;
}

void BM_FirstRunDefaultsOneByOne(benchmark::State& state) {
  BenchDir dir;
  rl::SaveStore store(dir.db());
  Fill(store);
  const std::vector<std::string> keys = DefaultKeys();
  TimeWrites(state, [&](int i) {
    for (const std::string& k : keys) store.SetInt(k, i);
  });
}
BENCHMARK(BM_FirstRunDefaultsOneByOne);

void BM_FirstRunDefaultsBatch(benchmark::State& state) {
  BenchDir dir;
  rl::SaveStore store(dir.db());
  Fill(store);
  const std::vector<std::string> keys = DefaultKeys();
  std::vector<rl::StoreWrite> batch;
  TimeWrites(state, [&](int i) {
    batch.clear();
    for (const std::string& k : keys) batch.push_back({k, i});
    store.SetBatch(batch);
  });
}
BENCHMARK(BM_FirstRunDefaultsBatch);

} // namespace

BENCHMARK_MAIN();
