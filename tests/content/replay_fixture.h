#pragma once
// Recording real race runs for the replay tests: a fresh store set up for a stage and mode, a recorder on
// the engine, and a driver that plays the run through the input module as the window would (keys for the
// pedals, clicks on the race's buttons) with frame times that wobble like a real window's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "content/replay/replay_playback.h"
#include "content/replay/run_summary.h"
#include "content/scenes.h"
#include "foundation/dev_mode.h"
#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/replay_recorder.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "race/oyunici_class.h"

namespace replay_test {

/// What a recorded run ended with.
struct Recorded {
  rl::Replay replay;
  RunSummary summary;
  int crashes = 0;
  int revivals = 0;
  int nitros = 0;
};

/// The stage's saved values: a player with coins to revive and power-ups to use.
inline void SetUpStore(int mode, int vehicle = 0) {
  prefs::Use(nullptr);
  prefs::DeleteAll();
  prefs::SetInt("BonusMap", 1);
  prefs::SetInt("Oyun_modu", mode);
  prefs::SetInt("Varsayilan", vehicle);
  prefs::SetInt("Money", 200000);
  prefs::SetInt("TotalNitro", 3);
  prefs::SetString("GameSoundStatus", "True");
}

class Driver {
public:
  Driver(rl::Engine& engine, uint64_t seed) : engine_(engine), rng_(seed) {}
  /// Gas held with short brake stabs, which tips vehicles over on the hills.
  bool reckless = false;

  /// Plays `seconds` of the run: start, then gas with the odd brake, nitro when it can, revival after a crash.
  /// `from` is the frame of the run the drive goes on from (0: the run's first).
  void Drive(double seconds, Recorded& out, long from = 0) {
    const long frames = from + static_cast<long>(seconds * 120);
    for (long f = from; f < frames; ++f) {
      Decide(f, out);
      engine_.Frame(NextStep());
    }
  }

  /// A window's frame times: mostly 1/120 s on the tick grid, some slower frames, now and then a raw step.
  float NextStep() {
    if (rng_() % 97 == 0) return 1.0f / 120.0f;
    clock_ += 1.0 / 120 + std::uniform_real_distribution<double>(-0.0008, 0.0008)(rng_) + (rng_() % 50 == 0 ? 0.02 : 0);
    return ticks_.Step(clock_);
  }

private:
  oyunici* Race() const {
    rl::Scene* s = engine_.activeScene();
    return s ? FindRaceManager(*s) : nullptr;
  }
  void Click(rl::GameObject* o) {
    auto* b = o ? o->GetComponent<rl::Button>() : nullptr;
    if (!b || !b->IsInteractable() || !o->activeInHierarchy()) return;
    engine_.QueueInput([ref = rl::Ref<rl::Button>(b)] {
      if (ref) ref->Click();
    });
  }
  void Key(rl::Key k, bool down) {
    if (held_[static_cast<int>(k)] == down) return;
    held_[static_cast<int>(k)] = down;
    rl::Input::QueueKey(k, down);
  }

  void Decide(long f, Recorded& out) {
    oyunici* race = Race();
    if (!race) return;
    if (f == 3) Click(engine_.activeScene()->FindPath("Canvas/playButtonPanel/PlayButton"));
    if (!race->isgas) return;
    if (race->olme) {
      Key(rl::Key::Right, false);
      Key(rl::Key::Left, false);
      if (!wasDead_) ++out.crashes;
      wasDead_ = true;
      if (rl::GameObject* revive = engine_.activeScene()->Find("ReviveCash"); revive && f % 30 == 0) Click(revive);
      return;
    }
    if (wasDead_) ++out.revivals;
    wasDead_ = false;
    // Runs of gas, a short brake now and then, and nitro when the button offers it.
    if (--phase_ <= 0) {
      braking_ = !reckless && rng_() % 5 == 0;
      phase_ = reckless   ? (braking_ ? 12 : 90) + static_cast<int>(rng_() % 30)
               : braking_ ? 40 + static_cast<int>(rng_() % 60)
                          : 200 + static_cast<int>(rng_() % 400);
    }
    Key(rl::Key::Right, !braking_);
    Key(rl::Key::Left, braking_);
    if (f % (reckless ? 240 : 600) == 200 && race->NitroButton && race->NitroButton->activeInHierarchy()) {
      Click(race->NitroButton);
      ++out.nitros;
    }
  }

  rl::Engine& engine_;
  std::mt19937_64 rng_;
  rl::FrameTicks ticks_;
  double clock_ = 0;
  bool held_[static_cast<int>(rl::Key::Count)] = {};
  bool wasDead_ = false;
  bool braking_ = false;
  int phase_ = 0;
};

/// Records `seconds` of a run on stage `stage` in `mode`; with `warmUp` the recorded run is the second one
/// of the session, after a first run of the stage was driven and restarted.
inline Recorded Record(int stage, int mode, uint64_t seed, double seconds, bool warmUp = false, bool reckless = false,
                       int vehicle = 0) {
  SetUpStore(mode, vehicle);
  rl::Random::Seed(seed);
  Recorded out;
  auto engine = std::make_unique<rl::Engine>();
  engine->onInput = [] { rl::Input::BeginFrame(); };
  RegisterAllScenes(*engine);
  rl::ReplayRecorder recorder(*engine, [] { return prefs::Current(); });
  recorder.wants = [](std::string_view, int n) { return n >= 1 && n <= 5; };
  std::optional<rl::Replay> last;
  int finishedRuns = 0;
  recorder.onFinished = [&](rl::Replay& r, rl::Scene& s) {
    ++finishedRuns;
    DescribeReplay(r, s);
    NoteSessionSettings(r);
    if (auto sum = SummarizeRun(s)) out.summary = *sum;
    last = std::move(r);
  };
  EXPECT_TRUE(engine->LoadSceneNow(stage));
  Driver driver(*engine, seed);
  driver.reckless = reckless;
  if (warmUp) {
    Recorded ignored;
    driver.Drive(4, ignored);
    FindRaceManager(*engine->activeScene())->Restart();
    for (int n = 0; finishedRuns == 0 && n < 1000; ++n) engine->Frame(driver.NextStep());
    EXPECT_EQ(finishedRuns, 1) << "the restart never reloaded the stage";
  }
  driver.Drive(seconds, out);
  recorder.Finish();
  engine.reset();
  rl::Input::Reset();
  EXPECT_TRUE(last.has_value());
  if (last) out.replay = std::move(*last);
  return out;
}

} // namespace replay_test
