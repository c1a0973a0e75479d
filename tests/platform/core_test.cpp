// Scene objects, run points, timed sequences, delayed calls, destruction and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mathf.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {

// Note appends here. The CoreTest fixture points it at its own vector in SetUp and clears it in
// TearDown; tests outside that fixture leave it null, and then notes are dropped.
std::vector<std::string>* g_events = nullptr;

void Note(const std::string& e) {
  if (g_events) g_events->push_back(e);
}

// Writes one "id:Callback" line per engine callback, so a test can compare a whole frame's order
// with a single vector. An id assigned after AddComponent comes too late for Awake and OnEnable on
// an active object: those two are noted under the default "p".
class Probe final : public rl::Component {
  RL_COMPONENT(Probe)
  std::string id = "p";
  // Counts Tick calls. Tick writes no note, so timed calls leave the event list alone.
  int calls = 0;
  int value = 0;
  rl::GameObject* friendObject = nullptr;
  void Awake() { Note(id + ":Awake"); }
  void OnEnable() { Note(id + ":OnEnable"); }
  void Start() { Note(id + ":Start"); }
  void FixedUpdate() { Note(id + ":FixedUpdate"); }
  void Update() { Note(id + ":Update"); }
  void LateUpdate() { Note(id + ":LateUpdate"); }
  void OnDisable() { Note(id + ":OnDisable"); }
  void OnDestroy() { Note(id + ":OnDestroy"); }
  void Tick() { ++calls; }
  void SetValue(int v) { value = v; }
  // The strings registered here are the names that SendMessage, Invoke and FindField are given in
  // the tests below. Renaming one breaks those lookups at run time, not at compile time.
  static void Bind(rl::Binder<Probe>& b) {
    b.field("value", &Probe::value).field("friendObject", &Probe::friendObject);
    b.handler("Tick", &Probe::Tick).handler("SetValue", &Probe::SetValue);
  }
};

class CoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    g_events = &events;
  }
  // Runs before the fixture's members are destroyed. Events is declared after engine and so dies
  // first; with the pointer null, a callback during engine teardown cannot write to a dead vector.
  void TearDown() override { g_events = nullptr; }
  // With the default step, 100 frames make about one second. Summed floats are not exact, so the
  // timing tests check a frame or so on either side of a deadline, not on it.
  void Frames(int n, float dt = 0.01f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  rl::Engine engine;
  std::vector<std::string> events;
};

TEST_F(CoreTest, RunPointsFollowTheFrameOrder) {
  rl::Scene& s = engine.NewEmptyScene();
  s.CreateObject("a").AddComponent<Probe>();
  // Awake and OnEnable have already run inside AddComponent because the object is active; Start
  // waits for the first frame.
  EXPECT_EQ(events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  events.clear();
  engine.Frame(0.02f); // exactly one fixed step
  EXPECT_EQ(events, (std::vector<std::string>{"p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate"}));
  events.clear();
  engine.Frame(0.01f); // no fixed step this frame
  EXPECT_EQ(events, (std::vector<std::string>{"p:Update", "p:LateUpdate"}));
}

TEST_F(CoreTest, ActivationOfAParentEnablesAndDisablesChildren) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& parent = s.CreateObject("parent");
  rl::GameObject& child = s.CreateObject("child", &parent.transform());
  child.AddComponent<Probe>().id = "c";
  // Drops the Awake and OnEnable notes, which were written as "p" before the id became "c".
  events.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"c:OnDisable"}));
  events.clear();
  // 0.02 s is long enough for a fixed step, so an empty list rules out FixedUpdate as well as
  // Update.
  engine.Frame(0.02f);
  EXPECT_TRUE(events.empty()) << "an inactive object gets no run points";
  parent.SetActive(true);
  engine.Frame(0.01f);
  // Start appears only now because the object was switched off before its first frame. There is no
  // FixedUpdate, since 0.01 s is less than a fixed step.
  EXPECT_EQ(events, (std::vector<std::string>{"c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(CoreTest, ObjectsCreatedInactiveAwakeOnFirstActivation) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& go = s.CreateObject("later");
  // Must come before AddComponent: on an active object Awake would run at once and leave nothing
  // to test.
  go.SetActive(false);
  go.AddComponent<Probe>();
  EXPECT_TRUE(events.empty());
  go.SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(CoreTest, DisabledComponentAwakesButDoesNotRun) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& go = s.CreateObject("a");
  // The object is inactive while the component is added and disabled, so the enabled flag is
  // already false when activation reaches it.
  go.SetActive(false);
  auto& p = go.AddComponent<Probe>();
  p.SetEnabled(false);
  go.SetActive(true);
  engine.Frame(0.02f);
  // Activation runs Awake whatever the enabled flag says, while OnEnable, Start and the per-frame
  // callbacks wait until the component is enabled.
  EXPECT_EQ(events, (std::vector<std::string>{"p:Awake"}));
  events.clear();
  p.SetEnabled(true);
  engine.Frame(0.01f);
  EXPECT_EQ(events, (std::vector<std::string>{"p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(CoreTest, LookupsByNameTagAndPath) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& canvas = s.CreateObject("Canvas");
  rl::GameObject& panel = s.CreateObject("GasTankPanel", &canvas.transform());
  rl::GameObject& label = s.CreateObject("Label", &panel.transform());
  label.SetTag("benzin");
  // Hides the label too: its own flag stays true, but it is no longer active in the hierarchy, so
  // the tag lookup below misses it.
  panel.SetActive(false);
  EXPECT_EQ(s.Find("Canvas"), &canvas);
  EXPECT_EQ(s.Find("GasTankPanel"), nullptr) << "finding by name sees active objects only";
  EXPECT_EQ(s.FindWithTag("benzin"), nullptr);
  EXPECT_EQ(s.FindPath("Canvas/GasTankPanel/Label"), &label) << "paths reach inactive objects";
  // A path given to a transform starts at its children, so the canvas's own name is left out.
  EXPECT_EQ(canvas.transform().Find("GasTankPanel/Label"), &label.transform());
  EXPECT_EQ(s.FindPath("Canvas/Nope"), nullptr);
  EXPECT_EQ(label.path(), "Canvas/GasTankPanel/Label");
  panel.SetActive(true);
  EXPECT_EQ(s.FindWithTag("benzin"), &label);
  EXPECT_EQ(canvas.transform().GetChild(0), &panel.transform());
  // An index past the last child gives null.
  EXPECT_EQ(canvas.transform().GetChild(5), nullptr);
}

TEST_F(CoreTest, SiblingOrderAndWorldTransforms) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& root = s.CreateObject("root");
  rl::GameObject& a = s.CreateObject("a", &root.transform());
  rl::GameObject& b = s.CreateObject("b", &root.transform());
  // Moving b to the front pushes a from index 0 to 1.
  b.transform().SetSiblingIndex(0);
  EXPECT_EQ(root.transform().GetChild(0), &b.transform());
  EXPECT_EQ(a.transform().siblingIndex(), 1);
  root.transform().SetPosition({10, 0, 0});
  root.transform().SetEulerAngles({0, 0, 90});
  // The root's 90 degree turn about z carries local (1, 0, 0) to (0, 1, 0), and its position adds
  // (10, 0, 0), so the world position is (10, 1, 0).
  a.transform().SetLocalPosition({1, 0, 0});
  const glm::vec3 p = a.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4);
  a.transform().SetParent(nullptr, true);
  EXPECT_NEAR(a.transform().position().y, 1, 1e-4) << "re-parenting keeps the world pose";
}

TEST_F(CoreTest, EulerAnglesReadInZeroTo360) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::Transform& t = s.CreateObject("t").transform();
  // Angle set and angle expected back; a negative one wraps by a full turn, -10 + 360 = 350.
  struct Case {
    float z;
    float expect;
  } cases[] = {{-10, 350}, {0, 0}, {90, 90}, {190, 190}, {359.5f, 359.5f}};
  for (const auto& c : cases) {
    t.SetEulerAngles({0, 0, c.z});
    EXPECT_NEAR(t.eulerAngles().z, c.expect, 1e-3) << c.z;
    // One rotation can be written in more than one way: z = 190 is also (180, 180, 10). Checking x
    // as well catches a read that flips to the other form.
    EXPECT_NEAR(t.eulerAngles().x, 0, 1e-3);
  }
}

TEST_F(CoreTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& go = s.CreateObject("doomed");
  // The probe sits on the child, so the events show that destroying the parent takes its whole
  // subtree along.
  s.CreateObject("child", &go.transform()).AddComponent<Probe>().id = "c";
  // A Ref tests false once its target has been destroyed, where a plain pointer would dangle.
  rl::Ref<rl::GameObject> ref(&go);
  s.Destroy(go);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  events.clear();
  engine.Frame(0.01f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(s.FindPath("doomed"), nullptr);
  // The doomed child still gets its whole last frame, even its first Start, before OnDisable and
  // OnDestroy.
  EXPECT_EQ(events, (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
}

TEST_F(CoreTest, DelayedDestroyWaitsScaledTime) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::Ref<rl::GameObject> ref(&s.CreateObject("later"));
  s.Destroy(*ref, 0.5f);
  Frames(40); // 0.4 s
  EXPECT_TRUE(ref);
  // 51 frames make 0.51 s, one frame past the 0.5 s delay, which leaves room for rounding.
  Frames(11);
  EXPECT_FALSE(ref);
}

TEST_F(CoreTest, MessagesReachHandlersByNameAndMissingOnesPassOver) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& go = s.CreateObject("a");
  auto& p = go.AddComponent<Probe>();
  go.SendMessage("Tick");
  go.SendMessage("SetValue", 42);
  // The handler takes an int, so the text "17" is converted on the way in and replaces the 42.
  go.SendMessage("SetValue", std::string("17"));
  go.SendMessage("NoSuchHandler", 3);
  EXPECT_EQ(p.calls, 1);
  EXPECT_EQ(p.value, 17);
  // Reads and writes the member through the entry made in Bind. Writing to it reports whether the
  // value fits: 5 is taken, "text" is turned down.
  const rl::FieldInfo* f = p.type().FindField("value");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::get<int>(f->get(p)), 17);
  EXPECT_TRUE(f->set(p, 5));
  EXPECT_EQ(p.value, 5);
  EXPECT_FALSE(f->set(p, std::string("text")));
}

TEST_F(CoreTest, InstantiateCopiesChildrenAndPointsReferencesAtTheCopy) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& tpl = s.CreateObject("can");
  rl::GameObject& part = s.CreateObject("part", &tpl.transform());
  auto& p = tpl.AddComponent<Probe>();
  p.value = 9;
  // This reference points inside the template, while the one on the part points at an object
  // outside it. The copy has to treat the two differently.
  p.friendObject = &part;
  rl::GameObject* outside = &s.CreateObject("outside");
  part.AddComponent<Probe>().friendObject = outside;
  tpl.SetActive(false);
  events.clear();
  rl::GameObject& copy = s.Instantiate(tpl, {5, 6, 0}, glm::identity<glm::quat>());
  EXPECT_EQ(copy.name(), "can(Clone)");
  EXPECT_FALSE(copy.activeSelf()) << "a copy of an inactive template stays inactive";
  copy.SetActive(true);
  auto* cp = copy.GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->value, 9);
  ASSERT_EQ(copy.transform().childCount(), 1);
  // The inner reference now names the copy's own child; the outer one, checked next, still names
  // the same outside object.
  EXPECT_EQ(cp->friendObject, &copy.transform().GetChild(0)->gameObject());
  EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<Probe>()->friendObject, outside);
  EXPECT_NEAR(copy.transform().position().x, 5, 1e-5);
}

// Each counter goes up just after a wait ends, so its value tells whether and how often the
// sequence was resumed.
struct SequenceProbe final : public rl::Component {
  RL_COMPONENT(SequenceProbe)
  int scaledDone = 0, realDone = 0, frames = 0, untilDone = 0;
  bool flag = false;
  rl::Task Scaled(float s) {
    co_await rl::WaitForSeconds(s);
    ++scaledDone;
  }
  rl::Task Real(float s) {
    co_await rl::WaitForSecondsRealtime(s);
    ++realDone;
  }
  // Has no end of its own: it runs until it is stopped by handle or its component is destroyed.
  rl::Task Counter() {
    for (;;) {
      co_await rl::NextFrame();
      ++frames;
    }
  }
  rl::Task Until() {
    // The condition reads a member through this, so it must not be tested once the component is
    // gone.
    co_await rl::WaitUntil([this] { return flag; });
    ++untilDone;
  }
};

TEST_F(CoreTest, SequencesInScaledAndRealTime) {
  // Both waits last 1 s and a frame is 0.01 s, so the scaled one needs 1 / (0.01 * scale) frames:
  // 1000 at 0.1 and 25000 at 0.004. The real one needs 100 at any scale.
  struct Case {
    float scale;
    int framesForReal;
    int framesForScaled;
  } cases[] = {{1.0f, 100, 100}, {0.1f, 100, 1000}, {0.004f, 100, 25000}};
  for (const auto& c : cases) {
    // A new scene and component for each case, so the counters start from zero.
    rl::Scene& s = engine.NewEmptyScene();
    auto& p = s.CreateObject("p").AddComponent<SequenceProbe>();
    rl::Time::SetTimeScale(c.scale);
    p.StartCoroutine(p.Scaled(1.0f));
    p.StartCoroutine(p.Real(1.0f));
    Frames(c.framesForReal - 1);
    EXPECT_EQ(p.realDone, 0) << c.scale;
    // Takes the total from 99 frames to 101, across the 1 s mark with a frame to spare.
    Frames(2);
    EXPECT_EQ(p.realDone, 1) << "real-time waits ignore the time scale " << c.scale;
    if (c.framesForScaled > c.framesForReal) {
      EXPECT_EQ(p.scaledDone, 0) << c.scale;
      // Stops one frame short of the scaled deadline. At scale 0.1 that is 101 + 898 = 999 frames,
      // and the 4 that follow pass 1000. At scale 1 both waits are already over, so the block is
      // skipped.
      Frames(c.framesForScaled - c.framesForReal - 2);
      EXPECT_EQ(p.scaledDone, 0) << c.scale;
      Frames(4);
    }
    EXPECT_EQ(p.scaledDone, 1) << "scaled waits stretch with the time scale " << c.scale;
    rl::Time::SetTimeScale(1);
  }
}

TEST_F(CoreTest, SequencesStopByHandleAndDieWithTheirComponent) {
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& go = s.CreateObject("p");
  auto& p = go.AddComponent<SequenceProbe>();
  rl::CoroutineHandle h = p.StartCoroutine(p.Counter());
  p.StartCoroutine(p.Until());
  Frames(3);
  // One resume per frame, so three frames count three.
  EXPECT_EQ(p.frames, 3);
  EXPECT_TRUE(s.IsRunning(h));
  p.StopCoroutine(h);
  // Stopping also clears the caller's handle.
  EXPECT_FALSE(h);
  Frames(3);
  EXPECT_EQ(p.frames, 3);
  // Set between frames; the next frame tests the condition and lets Until finish.
  p.flag = true;
  Frames(1);
  EXPECT_EQ(p.untilDone, 1);
  auto& q = s.CreateObject("q").AddComponent<SequenceProbe>();
  q.StartCoroutine(q.Counter());
  // Destruction waits for the end of the next frame, so the later frames are the ones that would
  // resume a Counter whose this is gone.
  s.Destroy(q.gameObject());
  Frames(3); // must not resume a sequence whose component is gone
}

TEST_F(CoreTest, DelayedAndRepeatingCallsByName) {
  rl::Scene& s = engine.NewEmptyScene();
  auto& p = s.CreateObject("p").AddComponent<Probe>();
  // First call after 1 s, then one every 0.5 s.
  p.InvokeRepeating("Tick", 1.0f, 0.5f);
  p.Invoke("NoSuchMethod", 0.1f); // passed over silently
  Frames(99);
  EXPECT_EQ(p.calls, 0);
  Frames(2);
  EXPECT_EQ(p.calls, 1);
  Frames(100); // 1.01 .. 2.01 s: calls at 1.5 and 2.0
  EXPECT_EQ(p.calls, 3);
  EXPECT_TRUE(p.IsInvoking("Tick"));
  p.CancelInvoke("Tick");
  // Runs on to about 3.01 s, where calls at 2.5 and 3.0 would have raised the count had the cancel
  // failed.
  Frames(100);
  EXPECT_EQ(p.calls, 3);
  EXPECT_FALSE(p.IsInvoking("Tick"));
}

// Asks for scene "Two" from Update and records whether LateUpdate of the same frame still ran. The
// flag is static because the component goes away with its scene before the test reads it.
struct Loader final : rl::Component {
  RL_COMPONENT(Loader)
  static inline bool ran = false;
  void Update() { rl::SceneManager::LoadScene("Two"); }
  void LateUpdate() { ran = true; }
};

TEST_F(CoreTest, LoadRequestedDuringAFrameReplacesTheSceneAfterIt) {
  int built = 0;
  engine.RegisterScene(1, "One", [&](rl::Scene& s) { s.CreateObject("one").AddComponent<Probe>().id = "one"; });
  engine.RegisterScene(2, "Two", [&](rl::Scene& s) {
    ++built;
    s.CreateObject("two");
  });
  ASSERT_TRUE(engine.LoadSceneNow(1));
  engine.activeScene()->CreateObject("loader").AddComponent<Loader>();
  // The static flag outlives any one Loader, so it is reset before the frame under test.
  Loader::ran = false;
  events.clear();
  engine.Frame(0.01f);
  EXPECT_TRUE(Loader::ran) << "handlers later in the same frame still run";
  EXPECT_EQ(engine.activeScene()->name(), "Two");
  EXPECT_EQ(built, 1);
  // The old scene is torn down within the same Frame call. Just the presence of the note is
  // checked, as the list holds the probe's other callbacks too.
  EXPECT_NE(std::find(events.begin(), events.end(), "one:OnDestroy"), events.end());
}

TEST_F(CoreTest, AsyncLoadHoldsActivationAndKeepsMarkedObjects) {
  engine.RegisterScene(1, "One", [](rl::Scene& s) { s.CreateObject("one"); });
  engine.RegisterScene(2, "Two", [](rl::Scene& s) { s.CreateObject("two"); });
  engine.LoadSceneNow(1);
  rl::GameObject& keeper = engine.activeScene()->CreateObject("keeper");
  auto& kp = keeper.AddComponent<Probe>();
  kp.InvokeRepeating("Tick", 0.0f, 0.01f);
  engine.activeScene()->DontDestroyOnLoad(keeper);
  auto op = rl::SceneManager::LoadSceneAsync(2);
  // Set before any frame runs, so the load cannot activate first.
  op->allowSceneActivation = false;
  Frames(5);
  // While activation is held, progress stops at 0.9 and the operation is not done, however many
  // frames pass.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.activeScene()->name(), "One");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.activeScene()->name(), "Two");
  // Comparing addresses shows that the object itself moved to the new scene and was not rebuilt
  // there; kp therefore stays valid below.
  EXPECT_EQ(engine.activeScene()->FindPath("keeper"), &keeper);
  const int before = kp.calls;
  Frames(3);
  EXPECT_GT(kp.calls, before) << "a kept object's repeating call goes on in the new scene";
}

TEST_F(CoreTest, TimeClampsLongFramesAndScalesFixedSteps) {
  rl::Scene& s = engine.NewEmptyScene();
  s.CreateObject("p").AddComponent<Probe>();
  events.clear();
  // 0.3333 / 0.02 = 16.67, and only whole steps run.
  engine.Frame(2.0f); // clamped to 1/3 s: 16 fixed steps
  EXPECT_EQ(std::count(events.begin(), events.end(), "p:FixedUpdate"), 16);
  EXPECT_NEAR(rl::Time::deltaTime(), 1.0f / 3.0f, 1e-6);
  rl::Time::SetTimeScale(0.5f);
  engine.Frame(0.1f);
  // The scale halves deltaTime, 0.1 * 0.5 = 0.05, and leaves the unscaled value at 0.1.
  EXPECT_NEAR(rl::Time::deltaTime(), 0.05f, 1e-6);
  EXPECT_NEAR(rl::Time::unscaledDeltaTime(), 0.1f, 1e-6);
  EXPECT_EQ(rl::Time::frameCount(), 2);
}

TEST(LogTest, OnceMeansOncePerEngine) {
  rl::LogCapture::SetEcho(false);
  // Empties the capture so that lines from earlier tests are not counted.
  rl::LogCapture::Take();
  // Logs the same key twice and returns how many lines came through. Take also empties the
  // capture, so each call counts its own lines only.
  auto heard = [] {
    rl::LogOnce("core-test-once", "bad input");
    rl::LogOnce("core-test-once", "bad input");
    return rl::LogCapture::Take().size();
  };
  {
    // The inner block ends this engine before the second is built; the key is heard again because
    // a new engine starts with a fresh record of what was said.
    rl::Engine first;
    EXPECT_EQ(heard(), 1u);
    EXPECT_EQ(heard(), 0u);
  }
  rl::Engine second;
  EXPECT_EQ(heard(), 1u) << "a new run hears about its own bad input";
}

TEST(RandomTest, WholeNumbersExcludeTheUpperBoundRealsIncludeIt) {
  rl::Random::Seed(3);
  // Bounds checks alone would pass for a generator stuck on 6, so both ends of the whole-number
  // range, 5 and 7, must also turn up.
  bool sawLow = false, sawHighInt = false;
  for (int i = 0; i < 5000; ++i) {
    const int n = rl::Random::Range(5, 8);
    ASSERT_GE(n, 5);
    ASSERT_LT(n, 8);
    sawLow |= n == 5;
    sawHighInt |= n == 7;
    // Float arguments pick the real-number overload, where the upper bound itself is allowed.
    const float f = rl::Random::Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_TRUE(sawLow && sawHighInt);
  // An empty range gives back its lower bound.
  EXPECT_EQ(rl::Random::Range(4, 4), 4);
  rl::Random::Seed(11);
  const int a = rl::Random::Range(0, 1000);
  rl::Random::Seed(11);
  EXPECT_EQ(rl::Random::Range(0, 1000), a) << "a seed repeats its draws";
}

} // namespace
