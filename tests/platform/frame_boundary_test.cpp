// Nothing is freed mid-dispatch: scene loads, destruction and quit are carried out at the frame boundary,
// and the immediate load is refused while a frame or a dispatch runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace {

// Where Note writes. Both fixtures point it at their own vector in SetUp and clear it in TearDown,
// before engine and notes are destroyed; while it is null, notes are dropped.
std::vector<std::string>* g_notes = nullptr;
void Note(const std::string& n) {
  if (g_notes) g_notes->push_back(n);
}

/// Loads "Next" from whatever calls it, then keeps using itself, as game handlers do.
class SceneLoader final : public rl::Component {
  RL_COMPONENT(SceneLoader)
public:
  bool immediate = false;     // LoadSceneNow instead of the request
  int loads = 0;              // calls that went on after asking
  bool refused = false;       // LoadSceneNow said no
  std::string sceneAfterCall; // what was active right after asking

  void Load() {
    if (immediate)
      refused = !rl::Engine::Get().LoadSceneNow("Next");
    else
      rl::SceneManager::LoadScene("Next");
    // Under the old immediate load this object was gone by now.
    sceneAfterCall = rl::Engine::Get().activeScene()->name();
    // Raised after the load call returns, so a nonzero value means the handler carried on. This
    // line and the next use the object itself, which is valid only if the scene has not been freed
    // underneath it.
    ++loads;
    Note(gameObject().name() + ":after-load");
  }
  // The guard keeps it to one load, however often the callback fires.
  void OnTriggerEnter(rl::Collider&) {
    if (loads == 0) Load();
  }
  // The first wait moves the load out of StartCoroutine and into a resume by the engine. The
  // second leaves the sequence suspended when a requested swap destroys its component.
  rl::Task LoadInASequence() {
    co_await rl::NextFrame();
    Load();
    co_await rl::NextFrame();
    Note("sequence:resumed");
  }
  void OnDestroy() { Note(gameObject().name() + ":OnDestroy"); }
  // Registers the name through which the button, SendMessage and Invoke reach Load. The trigger
  // callback and the sequence call it directly.
  static void Bind(rl::Binder<SceneLoader>& b) { b.handler("Load", &SceneLoader::Load); }
};

/// Gets the same message after the loader, on the same object: the dispatch loop goes on past the load.
class Witness final : public rl::Component {
  RL_COMPONENT(Witness)
public:
  // Stays 0 if the dispatch stops at the loader.
  int heard = 0;
  void Load() { ++heard; }
  static void Bind(rl::Binder<Witness>& b) { b.handler("Load", &Witness::Load); }
};

/// Sends "Load" by name from its Update, once.
class Sender final : public rl::Component {
  RL_COMPONENT(Sender)
public:
  // Must be set before the first Update, which uses it unchecked.
  rl::GameObject* target = nullptr;
  bool sent = false;
  void Update() {
    if (sent) return;
    sent = true;
    target->SendMessage("Load");
  }
};

// The ways game code can be entered. ButtonBetweenFrames differs from the rest in that no frame is
// running, only the dispatch of the click.
enum class Trigger { ButtonInFrame, ButtonBetweenFrames, TriggerCallback, MessageByName, DelayedCall, Sequence };

struct Case {
  const char* name;
  Trigger how;
};

// Has to fall inside the 200 by 100 button that BuildStart centres on the canvas.
const glm::vec2 kButtonAt{640, 360};

/// A start scene whose loader is reached the way the case says.
void BuildStart(rl::Scene& s, Trigger how, bool immediate) {
  rl::GameObject& holder = s.CreateObject("holder");
  // Added before the Witness so that a message to the holder reaches the loader first.
  holder.AddComponent<SceneLoader>().immediate = immediate;
  holder.AddComponent<Witness>();
  switch (how) {
    // Both button cases build the same scene; Start decides when the click is sent.
    case Trigger::ButtonInFrame:
    case Trigger::ButtonBetweenFrames: {
      rl::GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
      canvas.AddComponent<rl::Canvas>();
      rl::GameObject& b = s.CreateObject("Button", &canvas.transform());
      b.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {200, 100});
      auto& button = b.AddComponent<rl::Button>();
      button.target = &holder;
      button.handler = "Load";
      break;
    }
    case Trigger::TriggerCallback: {
      // The box and the ball are both left at their default position, so the ball of radius 0.5
      // lies within the 4 by 4 trigger from the start.
      holder.AddComponent<rl::BoxCollider>().SetSize({4, 4});
      holder.GetComponent<rl::BoxCollider>()->SetTrigger(true);
      rl::GameObject& ball = s.CreateObject("ball");
      ball.AddComponent<rl::CircleCollider>().SetRadius(0.5f);
      ball.AddComponent<rl::Rigidbody>().SetUseGravity(false); // stays inside the trigger
      break;
    }
    case Trigger::MessageByName:
      s.CreateObject("sender").AddComponent<Sender>().target = &holder;
      break;
    case Trigger::DelayedCall:
    case Trigger::Sequence:
      break; // started once the scene is active
  }
}

// Runs each test once per Trigger. A test calls Start, sets loaderRef, then calls RunUntilLoaded.
class FrameBoundary : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    // Empties the capture so that the later search for "refused" sees this test's lines only.
    rl::LogCapture::Take();
    g_notes = &notes;
  }
  void TearDown() override { g_notes = nullptr; }

  void Start(bool immediate) {
    const Trigger how = GetParam().how;
    // Captures by value because the engine keeps the builder after Start has returned.
    engine.RegisterScene("Start", [how, immediate](rl::Scene& s) { BuildStart(s, how, immediate); });
    engine.RegisterScene("Next", [](rl::Scene& s) { s.CreateObject("next"); });
    // Allowed here because no frame or dispatch is running.
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    // Plain pointers, good only while "Start" is loaded. After a swap, loaderRef is the one to
    // ask.
    loader = engine.activeScene()->FindPath("holder")->GetComponent<SceneLoader>();
    witness = loader->GetComponent<Witness>();
    // Started here and not in BuildStart, so the scene is already active when the timer or the
    // sequence begins.
    if (how == Trigger::DelayedCall) loader->Invoke("Load", 0.05f);
    if (how == Trigger::Sequence) loader->StartCoroutine(loader->LoadInASequence());
    if (how == Trigger::ButtonInFrame) {
      // The queued click is delivered during the next Frame call, not now.
      engine.QueueInput([this] {
        rl::UiEvents::PointerDown(*engine.activeScene(), kButtonAt);
        rl::UiEvents::PointerUp(*engine.activeScene(), kButtonAt);
      });
    }
    if (how == Trigger::ButtonBetweenFrames) {
      // What the window did before events were read inside the frame.
      rl::UiEvents::PointerDown(*engine.activeScene(), kButtonAt);
      // Load has already run when this returns, so RunUntilLoaded finds loads at 1 and skips its
      // loop.
      rl::UiEvents::PointerUp(*engine.activeScene(), kButtonAt);
    }
  }
  /// Frames until the loader has run (or a second), then one more.
  void RunUntilLoaded() {
    // Ends on a scene change, a dead loader or a finished call, and after 100 frames at the
    // latest. loaderRef is tested before it is read, as the last frame may have destroyed the
    // loader.
    for (int i = 0; i < 100 && engine.activeScene()->name() == "Start" && loaderRef && loaderRef->loads == 0; ++i) {
      engine.Frame(0.01f);
    }
    // Carries out a request made between frames, which waits for the next frame to begin.
    engine.Frame(0.01f);
  }

  rl::Engine engine;
  std::vector<std::string> notes;
  SceneLoader* loader = nullptr;
  Witness* witness = nullptr;
  rl::Ref<SceneLoader> loaderRef;
};

TEST_P(FrameBoundary, LoadRequestedFromAHandlerSwapsTheSceneAfterTheDispatch) {
  Start(false);
  // Set after Start, which creates the loader. Left null, it would end the loop in RunUntilLoaded
  // at once.
  loaderRef = loader;
  RunUntilLoaded();
  EXPECT_EQ(engine.activeScene()->name(), "Next") << GetParam().name;
  EXPECT_FALSE(loaderRef) << "the old scene is gone";
  const auto after = std::find(notes.begin(), notes.end(), "holder:after-load");
  const auto destroyed = std::find(notes.begin(), notes.end(), "holder:OnDestroy");
  ASSERT_NE(after, notes.end()) << GetParam().name;
  // Compares positions in the note list: the handler's last note must stand before the note of its
  // own destruction.
  EXPECT_LT(after, destroyed) << "the handler finished before its scene went away";
}

TEST_P(FrameBoundary, ImmediateLoadIsRefusedInsideTheDispatch) {
  Start(true);
  loaderRef = loader;
  RunUntilLoaded();
  // Has to stop the test on failure, since the lines below read through the plain loader pointer.
  ASSERT_TRUE(loaderRef) << GetParam().name;
  EXPECT_EQ(loader->loads, 1);
  EXPECT_TRUE(loader->refused) << GetParam().name;
  EXPECT_EQ(loader->sceneAfterCall, "Start");
  EXPECT_EQ(engine.activeScene()->name(), "Start");
  const auto log = rl::LogCapture::Take();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("refused") != l.npos; }));
  // The trigger and the sequence call Load directly, and the delayed call is made on the loader
  // itself. Just the button and message cases send "Load" to the holder, where the Witness can
  // hear it.
  if (GetParam().how != Trigger::TriggerCallback && GetParam().how != Trigger::DelayedCall &&
      GetParam().how != Trigger::Sequence) {
    EXPECT_EQ(witness->heard, 1) << "the message went on to the next component";
  }
}

// The last argument names each run after its case; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Handlers, FrameBoundary,
                         ::testing::Values(Case{"button_in_frame", Trigger::ButtonInFrame},
                                           Case{"button_between_frames", Trigger::ButtonBetweenFrames},
                                           Case{"trigger", Trigger::TriggerCallback},
                                           Case{"message_by_name", Trigger::MessageByName},
                                           Case{"delayed_call", Trigger::DelayedCall},
                                           Case{"sequence", Trigger::Sequence}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the order at the boundary ----

class Ender final : public rl::Component {
  RL_COMPONENT(Ender)
public:
  // Test code to run inside the callback. Both hooks may stay empty and are checked first, because
  // calling an empty std::function throws.
  std::function<void(Ender&)> onUpdate;
  std::function<void(Ender&)> onLateUpdate;
  void Update() {
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() {
    if (onLateUpdate) onLateUpdate(*this);
  }
  void OnDestroy() { Note(gameObject().name() + ":OnDestroy"); }
};

class Boundary : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    g_notes = &notes;
    // Three objects with an Ender each, so every way of going away leaves its own name in the
    // notes: a destroyed component, a destroyed object, and the scene swap for "stays".
    engine.RegisterScene("One", [](rl::Scene& s) {
      s.CreateObject("stays").AddComponent<Ender>();
      s.CreateObject("object").AddComponent<Ender>();
      rl::GameObject& c = s.CreateObject("component");
      c.AddComponent<Ender>();
    });
    engine.RegisterScene("Two", [](rl::Scene& s) { s.CreateObject("two").AddComponent<Ender>(); });
    engine.RegisterScene("Three", [](rl::Scene& s) { s.CreateObject("three"); });
    ASSERT_TRUE(engine.LoadSceneNow("One"));
  }
  void TearDown() override { g_notes = nullptr; }
  // The path must exist in the active scene and hold an Ender, as neither is checked. The
  // reference is good until that scene is swapped out.
  Ender& At(const char* path) { return *engine.activeScene()->FindPath(path)->GetComponent<Ender>(); }
  rl::Engine engine;
  std::vector<std::string> notes;
};

TEST_F(Boundary, ComponentsThenObjectsThenTheSceneSwapThenQuit) {
  // Starts true, so a false below proves that LateUpdate ran and saw no quit yet.
  bool quitSeenInFrame = true;
  At("stays").onUpdate = [this](Ender& self) {
    // Destroys just the Ender and not its object, unlike the next line. All four requests are made
    // in one Update and none takes effect there.
    self.scene().Destroy(*engine.activeScene()->FindPath("component")->GetComponent<Ender>());
    self.scene().Destroy(*engine.activeScene()->FindPath("object"));
    engine.LoadScene("Two");
    engine.Quit();
  };
  At("stays").onLateUpdate = [&](Ender&) { quitSeenInFrame = engine.quitRequested(); };
  engine.Frame(0.01f);
  EXPECT_FALSE(quitSeenInFrame) << "quit is carried out after the frame";
  EXPECT_TRUE(engine.quitRequested());
  // The requested quit does not cancel the load: both are carried out in the same Frame call.
  EXPECT_EQ(engine.activeScene()->name(), "Two");
  // "stays" comes last because nothing destroys it but the scene swap.
  EXPECT_EQ(notes, (std::vector<std::string>{"component:OnDestroy", "object:OnDestroy", "stays:OnDestroy"}));
}

TEST_F(Boundary, TheLastRequestOfAFrameWins) {
  At("stays").onUpdate = [this](Ender&) {
    engine.LoadScene("Two");
    // Replaces the request for "Two" made just before.
    engine.LoadScene("Three");
  };
  engine.Frame(0.01f);
  EXPECT_EQ(engine.activeScene()->name(), "Three");
}

TEST_F(Boundary, RequestsBetweenFramesAreCarriedOutAsTheNextFrameBegins) {
  int oldUpdates = 0;
  At("stays").onUpdate = [&](Ender&) { ++oldUpdates; };
  engine.LoadScene("Two");
  EXPECT_EQ(engine.activeScene()->name(), "One") << "a request, not a load";
  engine.Frame(0.01f);
  EXPECT_EQ(engine.activeScene()->name(), "Two");
  // The swap comes before the first Update of that frame, so the old scene's hook is not called
  // even once.
  EXPECT_EQ(oldUpdates, 0) << "the old scene runs no more frames";
  engine.Quit();
  EXPECT_TRUE(engine.quitRequested()) << "between frames there is nothing to finish first";
}

TEST_F(Boundary, QueuedInputRunsInsideTheFrameAfterTheWindowsInput) {
  std::vector<std::string> order;
  // The window's hook runs in every frame, while a queued call runs once. That is why the second
  // frame adds just "window:in-frame" and "update". Both lambdas refer to the local order, so no
  // frame may run after this test returns.
  engine.onInput = [&] { order.push_back(engine.inFrame() ? "window:in-frame" : "window:outside"); };
  engine.QueueInput([&] { order.push_back(engine.inFrame() ? "queued:in-frame" : "queued:outside"); });
  At("stays").onUpdate = [&](Ender&) { order.push_back("update"); };
  engine.Frame(0.01f);
  engine.Frame(0.01f);
  EXPECT_EQ(order,
            (std::vector<std::string>{"window:in-frame", "queued:in-frame", "update", "window:in-frame", "update"}));
}

TEST_F(Boundary, ImmediateLoadsAreRefusedWhileAFrameOrAnActivationRuns) {
  // Starts true, so the false checked below must come from the refused call.
  bool inFrame = true;
  At("stays").onUpdate = [&](Ender&) { inFrame = engine.LoadSceneNow("Two"); };
  engine.Frame(0.01f);
  EXPECT_FALSE(inFrame);
  EXPECT_EQ(engine.activeScene()->name(), "One");
  // An unknown name also gives false, here with no frame running to blame.
  EXPECT_FALSE(engine.LoadSceneNow("Nowhere")) << "an unknown scene";
  EXPECT_TRUE(engine.LoadSceneNow("Two")) << "between frames, from outside any dispatch";
  // The builder runs inside LoadSceneNow("Four"), so its own call is a load within a load.
  engine.RegisterScene("Four", [this](rl::Scene& s) {
    s.CreateObject("four");
    EXPECT_FALSE(engine.LoadSceneNow("Three")) << "refused while a scene is being built";
  });
  // The inner refusal leaves the outer load unharmed: it succeeds and "Four" becomes active.
  EXPECT_TRUE(engine.LoadSceneNow("Four"));
  EXPECT_EQ(engine.activeScene()->name(), "Four");
}

} // namespace
