// The engine's side of replays: what a recorder hears, the build seed that makes a scene's draws its own,
// contact events in creation order, the player holding its scene, and the window's frame ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics_test_util.h"
#include "platform/random.h"
#include "platform/replay_recorder.h"
#include "platform/save_store.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl::test {
namespace {

/// Draws from the random source every frame, as a menu's sparkle or a loading tip would.
class Drawer final : public Component {
  RL_COMPONENT(Drawer)
  void Update() { (void)Random::Range(0, 1000); }
};

/// Notes the draws its scene's build made, one per step, and one more as it wakes.
std::vector<int> g_draws;

SceneBuilder DrawingBuild() {
  SceneBuilder b;
  for (const char* step : {"a", "b", "c"}) b.Step(step, [](Scene&) { g_draws.push_back(Random::Range(0, 1 << 30)); });
  return b;
}

class ReplayEngine : public ::testing::Test {
protected:
  void SetUp() override {
    LogCapture::SetEcho(false);
    Input::Reset();
    engine.onInput = [] { Input::BeginFrame(); };
    g_draws.clear();
  }
  void TearDown() override { Input::Reset(); }
  Engine engine;
};

TEST_F(ReplayEngine, ABuildOverSeveralFramesDrawsTheSameWhateverTheOldSceneDraws) {
  engine.RegisterScene(1, "Busy", [](Scene& s) { s.CreateObject("busy").AddComponent<Drawer>(); });
  engine.RegisterScene(2, "Stage", DrawingBuild());
  // The same seed, built at once and built a step a frame while the old scene draws every frame.
  Random::Seed(99);
  const std::string start = Random::SaveState();
  ASSERT_TRUE(engine.LoadSceneNow("Stage"));
  const std::vector<int> atOnce = g_draws;
  const int after = Random::Range(0, 1 << 30);
  g_draws.clear();
  ASSERT_TRUE(engine.LoadSceneNow("Busy"));
  engine.Frame(0.01f);
  engine.SetNextBuildRandom(start);
  auto op = engine.LoadSceneAsync("Stage");
  for (int i = 0; i < 10 && !op->isDone(); ++i) engine.Frame(0.01f);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(g_draws, atOnce);
  EXPECT_EQ(Random::Range(0, 1 << 30), after) << "the new scene draws on where its build left off";
  EXPECT_EQ(engine.lastBuildRandom(), start);
}

TEST_F(ReplayEngine, RecorderKeepsTheRunOfTheScenesItWants) {
  engine.RegisterScene(1, "Menu", [](Scene& s) { s.CreateObject("menu"); });
  engine.RegisterScene(2, "Stage", [](Scene& s) { s.CreateObject("stage"); });
  auto store = SaveStore::OpenInMemory();
  store->SetInt("Money", 42);
  store->SetString("Name", "Ada");
  ReplayRecorder recorder(engine, [&] { return store.get(); });
  recorder.wants = [](std::string_view name, int) { return name == "Stage"; };
  std::vector<Replay> done;
  recorder.onFinished = [&](Replay& r, Scene& s) {
    EXPECT_EQ(s.name(), "Stage") << "told while the run's scene still stands";
    done.push_back(r);
  };
  ASSERT_TRUE(engine.LoadSceneNow("Menu"));
  engine.Frame(0.01f);
  EXPECT_FALSE(recorder.recording());
  Input::QueueKey(Key::Right, true);
  engine.Frame(0.01f);
  engine.LoadScene("Stage"); // between frames: swapped as the next frame begins, the key still held
  engine.Frame(0.01f);
  ASSERT_TRUE(recorder.recording());
  Input::QueueKey(Key::Right, false);
  engine.Frame(0.02f);
  Input::SetKey(Key::Space, true); // between frames: not the frame's input
  engine.Frame(0.03f);
  engine.LoadScene("Menu");
  engine.Frame(0.04f);
  ASSERT_EQ(done.size(), 1u);
  const Replay& r = done[0];
  EXPECT_EQ(r.start.scene, "Stage");
  EXPECT_EQ(r.start.ints, (std::vector<std::pair<std::string, int>>{{"Money", 42}}));
  EXPECT_EQ(r.start.strings, (std::vector<std::pair<std::string, std::string>>{{"Name", "Ada"}}));
  EXPECT_EQ(r.start.heldInput.front(), InputEvent(InputEvent::Kind::Key, static_cast<uint8_t>(Key::Right), true));
  ASSERT_EQ(r.frames.size(), 3u);
  EXPECT_EQ(r.frames[1].dt, 0.02f);
  EXPECT_TRUE(r.EventsOf(r.frames[0]).empty());
  ASSERT_EQ(r.EventsOf(r.frames[1]).size(), 1u);
  EXPECT_EQ(r.EventsOf(r.frames[1])[0], InputEvent(InputEvent::Kind::Key, static_cast<uint8_t>(Key::Right), false));
  EXPECT_TRUE(r.EventsOf(r.frames[2]).empty()) << "a key set between frames is not the player's input";
}

/// A button whose click presses a key: the game's doing, not the player's.
TEST_F(ReplayEngine, OnlyTheOutermostFeedIsThePlayers) {
  engine.RegisterScene(1, "Stage", [](Scene& s) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& b = s.CreateObject("Go", &canvas.transform());
    b.AddComponent<Image>();
    b.AddComponent<Button>().onClick = [] { Input::SetKey(Key::Space, true); };
  });
  ReplayRecorder recorder(engine, {});
  recorder.wants = [](std::string_view, int) { return true; };
  std::optional<Replay> got;
  recorder.onFinished = [&](Replay& r, Scene&) { got = r; };
  ASSERT_TRUE(engine.LoadSceneNow("Stage"));
  engine.QueueInput([&] { engine.activeScene()->FindPath("Canvas/Go")->GetComponent<Button>()->Click(); });
  engine.Frame(0.01f);
  recorder.Finish();
  ASSERT_TRUE(got);
  ASSERT_EQ(got->events.size(), 1u);
  EXPECT_EQ(got->events[0], InputEvent(InputEvent::Kind::Click, 0, false, {}, "Canvas/Go"));
}

TEST_F(ReplayEngine, PlayerFeedsTheRecordedFramesAndHoldsItsScene) {
  engine.RegisterScene(1, "Stage", [](Scene& s) { s.CreateObject("stage"); });
  engine.RegisterScene(2, "Menu", [](Scene& s) { s.CreateObject("menu"); });
  Replay r;
  r.start.scene = "Stage";
  r.start.clock.time = 12.5;
  r.start.clock.frameCount = 900;
  r.events = {{InputEvent::Kind::Key, static_cast<uint8_t>(Key::Left), true}};
  r.frames = {{0.015f, 0, 1}, {0.02f, 1, 0}};
  ReplayPlayer player(engine, r);
  std::string error;
  ASSERT_TRUE(player.Begin(error)) << error;
  EXPECT_EQ(Time::frameCount(), 900);
  ASSERT_TRUE(player.Step());
  EXPECT_TRUE(Input::GetKeyDown(Key::Left));
  EXPECT_DOUBLE_EQ(Time::time(), 12.5 + 0.015f);
  engine.LoadScene("Menu"); // what the run asks for at its end
  ASSERT_TRUE(player.Step());
  EXPECT_FALSE(player.Step());
  EXPECT_EQ(engine.activeScene()->name(), "Stage") << "the replay keeps its scene";
  EXPECT_TRUE(engine.loadPending());

  Replay unknown = r;
  unknown.start.scene = "Moon";
  ReplayPlayer lost(engine, unknown);
  EXPECT_FALSE(lost.Begin(error));
  EXPECT_NE(error.find("Moon"), std::string::npos);
}

// Trigger stays reach their objects in the colliders' creation order, not in the order of their memory.
TEST_F(ReplayEngine, ContactEventsFollowCreationOrder) {
  Scene& s = engine.NewEmptyScene();
  std::vector<std::string> order;
  GameObject& ball = s.CreateObject("ball");
  ball.AddComponent<Rigidbody>().SetUseGravity(false);
  ball.AddComponent<CircleCollider>();
  for (int i = 0; i < 24; ++i) {
    GameObject& zone = s.CreateObject("zone" + std::to_string(i));
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({4, 4});
    box.SetTrigger(true);
    zone.AddComponent<EventLog>().react = [&order](EventLog& log, const std::string& kind, GameObject&) {
      if (kind == "stay") order.push_back(log.gameObject().name());
    };
  }
  for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
  ASSERT_GE(order.size(), 48u);
  for (size_t i = 0; i < 24; ++i) EXPECT_EQ(order[i], "zone" + std::to_string(i));
}

TEST(FrameTicks, StepsAreWholeTicksThatAddUpToTheClock) {
  FrameTicks ticks;
  double clock = 0, sum = 0;
  for (double step : {0.0083, 0.0084, 0.0169, 0.0001, 0.0, 0.5}) {
    clock += step;
    const float dt = ticks.Step(clock);
    sum += dt;
    const double inTicks = static_cast<double>(dt) * FrameTicks::kTicksPerSecond;
    EXPECT_NEAR(inTicks, std::round(inTicks), 1e-3) << step;
    EXPECT_NEAR(sum, clock, 0.5 / FrameTicks::kTicksPerSecond + 1e-6) << "rounding never piles up";
  }
  EXPECT_EQ(ticks.Step(clock - 1), 0.0f) << "a clock that goes back gives no negative step";
  EXPECT_EQ(FrameTicks::FromTicks(10), 1.0f / 120.0f) << "the headless step is a whole number of ticks";
}

} // namespace
} // namespace rl::test
