// The scene list: scenes registered by name alone, builders made of named steps, and stepped asynchronous
// loads that report their progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

class SceneLoading : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    // Drops lines left by earlier tests, since the log is shared and one test below compares its
    // whole content.
    rl::LogCapture::Take();
  }
  /// A builder of three named steps that note when they run.
  rl::SceneBuilder Stepped(const char* tag) {
    rl::SceneBuilder b;
    for (const char* step : {"world", "hud", "vehicles"}) {
      // The step captures this, so a scene made from the builder may only be built while the
      // fixture lives. tag and step are copied as pointers, which is fine for string literals.
      b.Step(step, [this, tag, step](rl::Scene& s) {
        ran.push_back(std::string(tag) + ":" + step);
        s.CreateObject(step);
      });
    }
    return b;
  }
  rl::Engine engine;
  std::vector<std::string> ran;
};

TEST_F(SceneLoading, ScenesByNameAloneNeedNoBuildNumber) {
  engine.RegisterScene(0, "Splash", [](rl::Scene& s) { s.CreateObject("splash"); });
  engine.RegisterScene("MainMenu", [](rl::Scene& s) { s.CreateObject("menu"); });
  EXPECT_TRUE(engine.HasScene("MainMenu"));
  EXPECT_EQ(engine.FindScene("MainMenu"), -1) << "no number to hand out";
  // A name made of digits is looked up as a build number: "0" finds Splash, while "7" matches
  // nothing.
  EXPECT_EQ(engine.FindScene("0"), 0);
  EXPECT_FALSE(engine.HasScene("7"));
  EXPECT_EQ(engine.sceneNames(), (std::vector<std::string>{"Splash", "MainMenu"}));
  ASSERT_TRUE(engine.LoadSceneNow("MainMenu"));
  EXPECT_EQ(engine.activeScene()->buildIndex(), -1);
  ASSERT_NE(engine.activeScene()->FindPath("menu"), nullptr);
  engine.LoadScene("Splash");
  engine.Frame(0.01f);
  EXPECT_EQ(engine.activeScene()->name(), "Splash");
  auto op = engine.LoadSceneAsync("MainMenu");
  // Two frames are needed even for a one-step scene: the first builds it and the second makes it
  // active.
  engine.Frame(0.01f);
  engine.Frame(0.01f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.activeScene()->name(), "MainMenu");
  // Registering a name again replaces the scene.
  engine.RegisterScene("MainMenu", [](rl::Scene& s) { s.CreateObject("menu2"); });
  // Still 2, because the second registration took over the existing entry; the load below must run
  // the new builder.
  EXPECT_EQ(engine.sceneCount(), 2);
  ASSERT_TRUE(engine.LoadSceneNow("MainMenu"));
  EXPECT_NE(engine.activeScene()->FindPath("menu2"), nullptr);
  EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
  EXPECT_TRUE(engine.LoadSceneAsync("Nowhere")->isDone()) << "an unknown scene is over at once";
}

TEST_F(SceneLoading, SynchronousLoadsRunEveryStepInOrder) {
  engine.RegisterScene("Race", Stepped("race"));
  ASSERT_TRUE(engine.LoadSceneNow("Race"));
  EXPECT_EQ(ran, (std::vector<std::string>{"race:world", "race:hud", "race:vehicles"}));
  EXPECT_NE(engine.activeScene()->FindPath("vehicles"), nullptr);
}

TEST_F(SceneLoading, AsynchronousLoadsRunAStepPerFrameAndReportProgress) {
  engine.RegisterScene("Menu", [](rl::Scene& s) { s.CreateObject("menu"); });
  engine.RegisterScene(3, "Race", Stepped("race"));
  ASSERT_TRUE(engine.LoadSceneNow("Menu"));
  auto op = engine.LoadSceneAsync(3);
  // Set before the first frame, so the finished scene waits instead of replacing Menu.
  op->allowSceneActivation = false;
  EXPECT_EQ(op->progress(), 0);
  EXPECT_EQ(op->nextStep(), "world");
  // Building accounts for 0.9 of the progress, shared equally by the steps: 0.3, 0.6 and 0.9 for
  // three. The rest comes with activation.
  const float third = 0.9f / 3;
  const struct {
    float progress;
    const char* next;
  } frames[] = {{third, "hud"}, {2 * third, "vehicles"}, {0.9f, ""}, {0.9f, ""}};
  for (const auto& f : frames) {
    engine.Frame(0.01f);
    EXPECT_NEAR(op->progress(), f.progress, 1e-6) << f.next;
    EXPECT_EQ(op->nextStep(), f.next);
    EXPECT_EQ(engine.activeScene()->name(), "Menu") << "held back while building";
  }
  // Four frames have passed but only three steps ran, so waiting does not run a step again.
  EXPECT_EQ(ran.size(), 3u);
  op->allowSceneActivation = true;
  engine.Frame(0.01f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1);
  EXPECT_EQ(engine.activeScene()->name(), "Race");
  EXPECT_EQ(engine.activeScene()->buildIndex(), 3);
  EXPECT_NE(engine.activeScene()->FindPath("hud"), nullptr);
}

// A component whose panel is never assigned, which gives the wiring check something to report;
// awoken records that Awake ran.
class Needs final : public rl::Component {
  RL_COMPONENT(Needs)
public:
  rl::Ref<rl::GameObject> panel;
  bool awoken = false;
  void Awake() { awoken = true; }
  static void Bind(rl::Binder<Needs>& b) { b.field("panel", &Needs::panel); }
};

TEST_F(SceneLoading, SteppedScenesWakeOnActivationAndAreCheckedOnceBuilt) {
  // The second step creates an object called panel but does not assign it to the field, so the
  // report is still expected once both steps have run.
  rl::SceneBuilder b{{"first", [](rl::Scene& s) { s.CreateObject("needs").AddComponent<Needs>(); }},
                     {"second", [](rl::Scene& s) { s.CreateObject("panel"); }}};
  engine.RegisterScene("Stepped", b);
  engine.NewEmptyScene("Before");
  auto op = engine.LoadSceneAsync("Stepped");
  engine.Frame(0.01f);
  EXPECT_TRUE(rl::LogCapture::Take().empty()) << "not checked half built";
  engine.Frame(0.01f);
  // The second frame ran the last step, so the check comes now, a frame before the scene becomes
  // active.
  EXPECT_EQ(rl::LogCapture::Take(), (std::vector<std::string>{"Wiring (Stepped): Needs.panel is not set on needs."}));
  engine.Frame(0.01f);
  ASSERT_EQ(engine.activeScene()->name(), "Stepped");
  EXPECT_TRUE(engine.activeScene()->FindPath("needs")->GetComponent<Needs>()->awoken);
}

TEST_F(SceneLoading, ASynchronousRequestCancelsAsynchronousLoads) {
  engine.RegisterScene("A", Stepped("a"));
  engine.RegisterScene("B", [](rl::Scene& s) { s.CreateObject("b"); });
  engine.NewEmptyScene("Before");
  auto op = engine.LoadSceneAsync("A");
  engine.Frame(0.01f);
  engine.LoadScene("B");
  // The cancelled load would need three more frames, two for its remaining steps and one to
  // activate, so five are enough to show it if it carried on.
  for (int i = 0; i < 5; ++i) engine.Frame(0.01f);
  EXPECT_EQ(engine.activeScene()->name(), "B");
  EXPECT_EQ(ran, (std::vector<std::string>{"a:world"}));
}

} // namespace
