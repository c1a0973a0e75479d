// Automation scripts: passing and failing lines, quoting, paths through fields, the summary and exit code.
#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "platform/ui.h"

namespace {

// A component with one field of each kind the scripts read or write: integer, float, flag, text
// and object. The starting values matter, as one script expects label GO and another finds count
// still 0.
struct Board final : rl::Component {
  RL_COMPONENT(Board)
  int count = 0;
  float speed = 1.5f;
  bool running = false;
  std::string label = "GO";
  rl::GameObject* panel = nullptr;
  void Add(int n) { count += n; }
  void Shout() { rl::Log("board says hello"); }
  // Scripts reach members by the strings given here, so a renamed string breaks the script lines
  // that use it.
  static void Bind(rl::Binder<Board>& b) {
    b.field("count", &Board::count).field("speed", &Board::speed).field("running", &Board::running);
    b.field("label", &Board::label).field("panel", &Board::panel);
    b.handler("Add", &Board::Add).handler("Shout", &Board::Shout);
  }
};

// Gives each test an empty in-memory store, an engine that knows the Board scene, and a runner.
// The store is declared before the engine and so outlives it, and TearDown detaches prefs before
// the store is destroyed.
class ScriptTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    store = rl::SaveStore::OpenInMemory();
    prefs::Use(store.get());
    // Registered under both a number and a name, so the script can check the same scene as 3 and
    // as Board.
    engine.RegisterScene(3, "Board", [](rl::Scene& s) {
      rl::GameObject& canvas = s.CreateObject("Canvas");
      rl::GameObject& panel = s.CreateObject("Panel", &canvas.transform());
      // Inactive but present, so a script can tell an object that is switched off from one that
      // does not exist.
      panel.SetActive(false);
      canvas.AddComponent<Board>().panel = &panel;
    });
  }
  void TearDown() override { prefs::Use(nullptr); }
  // Captures what the runner prints into out and returns the exit code. The name t.rls is what the
  // FAIL lines show before the line number.
  int Run(const std::string& text) {
    testing::internal::CaptureStdout();
    const int code = runner.RunText(text, "t.rls", context);
    out = testing::internal::GetCapturedStdout();
    return code;
  }
  std::unique_ptr<rl::SaveStore> store;
  rl::Engine engine;
  rl::app::ScriptContext context{engine, nullptr, 1.0f / 120};
  rl::app::ScriptRunner runner;
  std::string out;
};

TEST_F(ScriptTest, PassingScriptCountsExpectations) {
  const int code = Run(R"(# a comment
scene Board
erase-all
set-int Money 250
expect-int Money 250
expect-int Money >= 200
set-str OyuncuAdi "Ada Lovelace"
expect-str OyuncuAdi "Ada Lovelace"
set-str GameQuality ""
expect-str GameQuality ""
expect-scene 3
expect-scene Board
expect-active Canvas true
expect-active Canvas/Panel false
expect-active Canvas#Board.panel false
expect-exists Canvas/Nope false
call Canvas Board Add 5
expect-field Canvas Board count 5
set-field Canvas Board speed 2.25
expect-field Canvas Board speed 2.25
expect-field Canvas Board speed > 2
set-field Canvas Board running true
expect-field Canvas Board running true
expect-field Canvas Board label GO
expect-field Canvas Board panel Canvas/Panel
call Canvas Board Shout
expect-log "says hello"
seconds 0.5
frames 3
)");
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(runner.passed(), 17);
  EXPECT_EQ(runner.failed(), 0);
  EXPECT_NE(out.find("17 passed, 0 failed"), std::string::npos) << out;
}

TEST_F(ScriptTest, FailuresNameFileLineAndWhatWasFound) {
  const int code = Run(R"(scene Board
expect-int Money 5
bogus-command 1
expect-active Canvas/Missing true
call Canvas Nope Add
expect-log "never logged"
set-str Key "unterminated
expect-field Canvas Board count 1
)");
  // The exit code is 1 however many lines failed, not the number of failures.
  EXPECT_EQ(code, 1);
  EXPECT_EQ(runner.failed(), 7);
  EXPECT_EQ(runner.passed(), 0);
  // The store is new for this test, so a key that was not set reads as 0.
  EXPECT_NE(out.find("FAIL t.rls:2: \"Money\" == 5, found 0"), std::string::npos) << out;
  EXPECT_NE(out.find("FAIL t.rls:3:"), std::string::npos);
  EXPECT_NE(out.find("FAIL t.rls:4:"), std::string::npos);
  EXPECT_NE(out.find("FAIL t.rls:8: Board.count == 1, found 0"), std::string::npos) << out;
  EXPECT_NE(out.find("0 passed, 7 failed"), std::string::npos);
}

struct Door final : rl::Component {
  RL_COMPONENT(Door)
  std::vector<int> scores{3, 4};
  std::vector<rl::GameObject*> slots{nullptr, nullptr};
  bool openedInFrame = false;
  bool immediateRefused = false;
  // Records the engine's state first, then tries an immediate load, and last asks for the ordinary
  // one. The results are kept in fields because the script can read those while the Door's scene
  // is still current.
  void Open() {
    openedInFrame = rl::Engine::Get().inFrame();
    immediateRefused = !rl::Engine::Get().LoadSceneNow("Hall");
    rl::SceneManager::LoadScene("Hall");
  }
  static void Bind(rl::Binder<Door>& b) {
    b.field("scores", &Door::scores).field("slots", &Door::slots).field("openedInFrame", &Door::openedInFrame);
    b.field("immediateRefused", &Door::immediateRefused).handler("Open", &Door::Open);
  }
};

// A vector field read without an index gives its size, and setting it resizes the vector; indexes
// start at 0, so scores[1] is 4. A handler run by call is outside a frame and its load waits for
// the frames 1 line, so Porch is still current in between. After click no such line is needed.
TEST_F(ScriptTest, ClicksRunInsideAFrameAndTheirLoadsAtItsEnd) {
  engine.RegisterScene("Porch", [](rl::Scene& s) {
    rl::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
    canvas.AddComponent<rl::Canvas>();
    canvas.AddComponent<Door>();
    rl::GameObject& b = s.CreateObject("OpenButton", &canvas.transform());
    b.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& button = b.AddComponent<rl::Button>();
    // The target is the canvas, where the Door component sits, and the handler text must match the
    // name given in Door::Bind.
    button.target = &canvas;
    button.handler = "Open";
    // Exists so that the script has an object to put into slots[1], while slots[0] stays null and
    // counts as not existing.
    s.CreateObject("Slot", &canvas.transform());
  });
  engine.RegisterScene("Hall", [](rl::Scene& s) { s.CreateObject("Hall"); });
  const int code = Run(R"(scene Porch
expect-field Canvas Door scores 2
expect-field Canvas Door scores[1] 4
set-field Canvas Door scores[1] 9
expect-field Canvas Door scores[1] 9
set-field Canvas Door scores 3
expect-field Canvas Door scores.size 3
set-field Canvas Door slots[1] Canvas/Slot
expect-field Canvas Door slots[1] Canvas/Slot
expect-active Canvas#Door.slots[1] true
expect-exists Canvas#Door.slots[0] false
call Canvas Door Open
expect-field Canvas Door openedInFrame false
expect-field Canvas Door immediateRefused true
expect-scene Porch
frames 1
expect-scene Hall
scene Porch
click Canvas/OpenButton
expect-scene Hall
)");
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(runner.passed(), 12) << out;
}

// Counts frames through Update and button presses through Press, so a script can measure how long
// a wait took and which button was hit.
struct Ticker final : rl::Component {
  RL_COMPONENT(Ticker)
  int frames = 0;
  int presses = 0;
  void Update() { ++frames; }
  void Press() { ++presses; }
  static void Bind(rl::Binder<Ticker>& b) {
    b.field("frames", &Ticker::frames).field("presses", &Ticker::presses).handler("Press", &Ticker::Press);
  }
};

TEST_F(ScriptTest, WithinWaitsForACheckAndPressLandsOnWhatIsOnTop) {
  engine.RegisterScene("Yard", [](rl::Scene& s) {
    rl::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
    canvas.AddComponent<rl::Canvas>();
    canvas.AddComponent<Ticker>();
    for (const char* name : {"Open", "Covered"}) {
      rl::GameObject& b = s.CreateObject(name, &canvas.transform());
      // The first letter picks the side: Open is centred at x = -300 and Covered at 300.
      b.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {name[0] == 'O' ? -300.0f : 300.0f, 0}, {200, 100});
      b.AddComponent<rl::Image>();
      auto& button = b.AddComponent<rl::Button>();
      button.target = &canvas;
      button.handler = "Press";
    }
    // A picture over the second button takes its taps.
    rl::GameObject& cover = s.CreateObject("Cover", &canvas.transform());
    // Created after the buttons, at the same centre as Covered. It spans x 100 to 500 against the
    // button's 200 to 400, and ends well short of Open, which spans -400 to -200. A press on
    // Covered therefore leaves the count at 1.
    cover.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {300, 0}, {400, 300});
    cover.AddComponent<rl::Image>();
  });
  const int code = Run(R"(scene Yard
within 1 expect-field Canvas Ticker frames >= 60
expect-field Canvas Ticker frames < 70
within 0.1 expect-field Canvas Ticker frames > 100000
within 1 scene Yard
press Canvas/Open
release Canvas/Open
expect-field Canvas Ticker presses == 1
press Canvas/Covered
release Canvas/Covered
expect-field Canvas Ticker presses == 1
)");
  EXPECT_EQ(code, 1);
  EXPECT_EQ(runner.passed(), 4) << out;
  EXPECT_EQ(runner.failed(), 2) << out;
  EXPECT_NE(out.find("FAIL t.rls:4: within 0.1 s, Ticker.frames > 100000"), std::string::npos) << out;
  EXPECT_NE(out.find("FAIL t.rls:5: arguments within SECONDS expect-"), std::string::npos) << out;
}

TEST(ScriptTokenize, QuotesGroupAndEmptyQuotesAreEmptyText) {
  bool ok = false;
  EXPECT_EQ(rl::app::ScriptRunner::Tokenize(R"(set-str A "two words" "" x)", ok),
            (std::vector<std::string>{"set-str", "A", "two words", "", "x"}));
  EXPECT_TRUE(ok);
  // The tokens are ignored here: for an unclosed quote, the flag is what tells the caller to
  // reject the line.
  rl::app::ScriptRunner::Tokenize(R"(a "open)", ok);
  EXPECT_FALSE(ok);
}

} // namespace
