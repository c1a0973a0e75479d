// Interface layout, clicks and pointer dispatch, widgets, number formats and the UI script commands.
#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "content/demo_scene.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace {

using rl::GameObject;

/// Records handler calls and their arguments.
class Recorder final : public rl::Component {
  RL_COMPONENT(UiTestRecorder)
public:
  int calls = 0;
  int lastInt = -1;
  std::string lastText;
  void Hit() { ++calls; }
  void HitInt(int v) { ++calls, lastInt = v; }
  void HitText(std::string v) { ++calls, lastText = std::move(v); }
  static void Bind(rl::Binder<Recorder>& b) {
    b.handler("Hit", &Recorder::Hit).handler("HitInt", &Recorder::HitInt).handler("HitText", &Recorder::HitText);
  }
};

class UiTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::Screen::Reset();
    rl::Input::Reset();
  }
  void TearDown() override { rl::Screen::Reset(); }

  GameObject& MakeCanvas() {
    GameObject& c = s.CreateObject("Canvas");
    c.AddComponent<rl::RectTransform>();
    c.AddComponent<rl::Canvas>();
    return c;
  }
  GameObject& MakeRect(GameObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pos,
                       glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    GameObject& o = s.CreateObject(name, &parent.transform());
    auto& r = o.AddComponent<rl::RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.pivot = pivot;
    return o;
  }
  /// A button calling `handler` on a recorder object, with an image so the pointer can hit it.
  GameObject& MakeButton(GameObject& parent, const char* name, glm::vec2 pos, glm::vec2 size, const char* handler,
                         rl::MessageArg arg = {}) {
    GameObject& o = MakeRect(parent, name, {0, 0}, {0, 0}, pos, size, {0, 0});
    o.AddComponent<rl::Image>();
    auto& b = o.AddComponent<rl::Button>();
    b.target = &target;
    b.handler = handler;
    b.argument = std::move(arg);
    return o;
  }

  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  GameObject& target = s.CreateObject("Target");
  Recorder& rec = target.AddComponent<Recorder>();
};

void ExpectRect(glm::vec4 got, glm::vec4 want, const std::string& what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << what << " component " << i;
}

// ---- layout ----

TEST_F(UiTest, AnchorsAndPivotsAtTwoWindowSizes) {
  GameObject& canvas = MakeCanvas();
  struct Case {
    const char* name;
    glm::vec2 aMin, aMax, pos, size, pivot;
    glm::vec4 at1280x720, at2560x1080; // window pixels, y from the bottom
  };
  // At 2560x1080 the scale is 1.5 and the canvas 1706.67 x 720: corners follow the real edges.
  const Case cases[] = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {0.5f, 0.5f},
       {590, 335, 100, 50},
       {1205, 502.5f, 150, 75}},
      {"top-right corner", {1, 1}, {1, 1}, {-20, -20}, {64, 64}, {1, 1}, {1196, 636, 64, 64}, {2434, 954, 96, 96}},
      {"bottom-left pivot", {0, 0}, {0, 0}, {10, 30}, {200, 40}, {0, 0}, {10, 30, 200, 40}, {15, 45, 300, 60}},
      {"stretch with margins",
       {0, 0},
       {1, 1},
       {0, 0},
       {-40, -20},
       {0.5f, 0.5f},
       {20, 10, 1240, 700},
       {30, 15, 2500, 1050}},
      {"top strip", {0, 1}, {1, 1}, {0, -5}, {0, 60}, {0.5f, 1}, {0, 655, 1280, 60}, {0, 982.5f, 2560, 90}},
  };
  std::vector<rl::RectTransform*> rects;
  for (const Case& c : cases)
    rects.push_back(MakeRect(canvas, c.name, c.aMin, c.aMax, c.pos, c.size, c.pivot).GetComponent<rl::RectTransform>());
  for (int size = 0; size < 2; ++size) {
    rl::Screen::SetSize(size == 0 ? 1280 : 2560, size == 0 ? 720 : 1080);
    for (size_t i = 0; i < std::size(cases); ++i) {
      ExpectRect(rects[i]->screenRect(), size == 0 ? cases[i].at1280x720 : cases[i].at2560x1080,
                 std::string(cases[i].name) + (size == 0 ? " at 1280x720" : " at 2560x1080"));
    }
  }
  // A narrow window keeps the whole reference width and makes the canvas taller.
  rl::Screen::SetSize(1024, 768);
  EXPECT_FLOAT_EQ(rl::Canvas::scaleFactor(), 0.8f);
  EXPECT_NEAR(rl::Canvas::canvasSize().x, 1280, 1e-3);
  EXPECT_NEAR(rl::Canvas::canvasSize().y, 960, 1e-3);
}

TEST_F(UiTest, CanvasKeepsAUsableSizeAtEveryAspect) {
  // A scene laid out for landscape only keeps the whole reference width on a portrait window.
  rl::Screen::SetSize(400, 900);
  EXPECT_NEAR(rl::Canvas::canvasSize().x, 1280, 0.5f);
  EXPECT_FALSE(rl::Canvas::narrow());
  // One with narrow layouts: from 21:9 down to 4:3 the canvas keeps the reference width or height;
  // narrower windows narrow it smoothly to 720 at 9:16 and no further, so nothing shrinks with the width.
  s.system<rl::CanvasScaler>().narrowestWidth = rl::kNarrowestCanvasWidth;
  struct Case {
    int w, h;
    glm::vec2 canvas;
    bool narrow;
  };
  const Case cases[] = {
      {1280, 720, {1280, 720}, false}, {2560, 1080, {2560 / 1.5f, 720}, false}, {1680, 720, {1680, 720}, false},
      {1024, 768, {1280, 960}, false}, {720, 1280, {720, 1280}, true},          {1080, 1920, {720, 1280}, true},
      {400, 900, {720, 1620}, true},   {900, 2100, {720, 1680}, true},
  };
  for (const Case& c : cases) {
    rl::Screen::SetSize(c.w, c.h);
    const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_NEAR(rl::Canvas::canvasSize().x, c.canvas.x, 0.5f) << at;
    EXPECT_NEAR(rl::Canvas::canvasSize().y, c.canvas.y, 0.5f) << at;
    EXPECT_EQ(rl::Canvas::narrow(), c.narrow) << at;
  }
  // Between 4:3 and 9:16 the width falls steadily, with no jump, and the height never drops under 720.
  float last = 1280;
  for (int w = 1400; w >= 560; w -= 4) {
    rl::Screen::SetSize(w, 1000);
    const glm::vec2 c = rl::Canvas::canvasSize();
    EXPECT_LE(c.x, last + 0.01f) << w;
    EXPECT_GT(c.x, last - 12) << w;
    EXPECT_GE(c.x, 720 - 0.01f) << w;
    EXPECT_GE(c.y, 720 - 0.01f) << w;
    last = c.x;
  }
}

TEST_F(UiTest, NarrowPlacementAndFitFollowTheCanvas) {
  s.system<rl::CanvasScaler>().narrowestWidth = rl::kNarrowestCanvasWidth;
  GameObject& canvas = MakeCanvas();
  // Two cards side by side on a wide canvas; on a narrow one stacked, hanging from the gap at the centre
  // so that both shrink alike toward it when the canvas is short.
  GameObject& left = MakeRect(canvas, "Left", {0.5f, 0.5f}, {0.5f, 0.5f}, {-340, 0}, {400, 520});
  GameObject& right = MakeRect(canvas, "Right", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 0}, {640, 520});
  GameObject& inner = MakeRect(right, "Inner", {0, 1}, {0, 1}, {20, -20}, {100, 40}, {0, 1});
  auto* l = left.GetComponent<rl::RectTransform>();
  auto* r = right.GetComponent<rl::RectTransform>();
  l->SetNarrow({0.5f, 0.5f}, {0, 10}, {400, 520}, {0.5f, 0});
  r->SetNarrow({0.5f, 0.5f}, {0, -10}, {640, 520}, {0.5f, 1});
  l->fitMargin = r->fitMargin = 16;

  rl::Screen::SetSize(1280, 720);
  ExpectRect(l->rect(), {100, 100, 400, 520}, "wide: left card as placed");
  ExpectRect(r->rect(), {540, 100, 640, 520}, "wide: right card as placed");

  rl::Screen::SetSize(720, 1280); // canvas 720 x 1280: room for the stack at full size
  ExpectRect(l->rect(), {160, 650, 400, 520}, "tall: left card on top");
  ExpectRect(r->rect(), {40, 110, 640, 520}, "tall: right card below");

  rl::Screen::SetSize(1000, 1000); // canvas about 1056 square: too short, the stack shrinks
  const glm::vec2 c = rl::Canvas::canvasSize();
  const float f = (c.y / 2 - 26) / 520;
  ASSERT_LT(f, 1);
  ExpectRect(l->rect(), {c.x / 2 - 200 * f, c.y / 2 + 10, 400 * f, 520 * f}, "square: left card shrunk");
  ExpectRect(r->rect(), {c.x / 2 - 320 * f, 16, 640 * f, 520 * f}, "square: right card shrunk to the margin");
  ExpectRect(inner.GetComponent<rl::RectTransform>()->rect(), {c.x / 2 - 300 * f, 16 + 460 * f, 100 * f, 40 * f},
             "children shrink with their card");
  // Hits follow the drawn rectangle.
  EXPECT_TRUE(r->Contains({c.x / 2, 20}));
  EXPECT_FALSE(r->Contains({c.x / 2, 12}));

  // Without a margin a rectangle spills; with one it shrinks about its pivot and stays where it was put.
  rl::Screen::SetSize(400, 900);
  GameObject& wide = MakeRect(canvas, "Wide", {0.5f, 1}, {0.5f, 1}, {0, -50}, {800, 40});
  ExpectRect(wide.GetComponent<rl::RectTransform>()->rect(), {-40, 1550, 800, 40}, "no fit asked: spills");
  wide.GetComponent<rl::RectTransform>()->fitMargin = 20;
  ExpectRect(wide.GetComponent<rl::RectTransform>()->rect(), {20, 1570 - 17, 680, 34}, "fit: shrunk in place");
}

TEST_F(UiTest, BackdropShrinksItsDialogAsOneToFit) {
  s.system<rl::CanvasScaler>().narrowestWidth = rl::kNarrowestCanvasWidth;
  GameObject& canvas = MakeCanvas();
  GameObject& backdrop = MakeRect(canvas, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  backdrop.GetComponent<rl::RectTransform>()->contentFitMargin = 16;
  GameObject& a = MakeRect(backdrop, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {-340, 0}, {400, 520});
  GameObject& b = MakeRect(backdrop, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 0}, {640, 520});
  GameObject& button = MakeRect(b, "Button", {0.5f, 0}, {0.5f, 0}, {0, 40}, {200, 60});

  rl::Screen::SetSize(1280, 720); // it fits: nothing moves
  ExpectRect(a.GetComponent<rl::RectTransform>()->rect(), {100, 100, 400, 520}, "wide: as placed");
  ExpectRect(b.GetComponent<rl::RectTransform>()->rect(), {540, 100, 640, 520}, "wide: as placed");

  rl::Screen::SetSize(720, 1280); // canvas 720 x 1280: the pair, 1080 across, shrinks about the centre
  const float f = (360.0f - 16) / 540;
  ExpectRect(backdrop.GetComponent<rl::RectTransform>()->rect(), {0, 0, 720, 1280}, "the backdrop keeps its size");
  ExpectRect(a.GetComponent<rl::RectTransform>()->rect(), {360 - 540 * f, 640 - 260 * f, 400 * f, 520 * f}, "A");
  ExpectRect(b.GetComponent<rl::RectTransform>()->rect(), {360 - 100 * f, 640 - 260 * f, 640 * f, 520 * f}, "B");
  ExpectRect(button.GetComponent<rl::RectTransform>()->rect(), {360 + 120 * f, 640 - 260 * f + 10 * f, 200 * f, 60 * f},
             "B's button follows");
  EXPECT_TRUE(button.GetComponent<rl::RectTransform>()->Contains({360 + 220 * f, 640 - 200 * f}));
}

TEST_F(UiTest, ChildrenLayOutInsideScaledAndMovedParents) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  GameObject& child = MakeRect(panel, "Child", {1, 1}, {1, 1}, {-10, -10}, {50, 20}, {1, 1});
  auto* r = child.GetComponent<rl::RectTransform>();
  ExpectRect(r->rect(), {780, 430, 50, 20}, "unscaled");
  // Half scale about the panel's centre pulls the child in and halves it; a shake offset moves both.
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(r->rect(), {710, 395, 25, 10}, "panel at half scale");
  panel.transform().SetLocalPosition({100, -50, 0});
  ExpectRect(r->rect(), {810, 345, 25, 10}, "panel moved");
  // Contains follows the resolved rect.
  EXPECT_TRUE(r->Contains({820, 350}));
  EXPECT_FALSE(r->Contains({780, 430}));
}

TEST_F(UiTest, NotchedSafeAreaKeepsCornerButtonsClearOfTheNotch) {
  rl::Screen::SetSize(2400, 1080);
  rl::Screen::SetSafeArea({132, 0, 2136, 1047}); // a notch on each side, a home bar on top
  GameObject& canvas = MakeCanvas();
  // What the game's safe-area fit does: anchors from the safe area in screen fractions.
  GameObject& safe = MakeRect(canvas, "Safe", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* sr = safe.GetComponent<rl::RectTransform>();
  const glm::vec4 a = rl::Screen::safeArea();
  sr->anchorMin = {a.x / 2400, a.y / 1080};
  sr->anchorMax = {(a.x + a.z) / 2400, (a.y + a.w) / 1080};
  ExpectRect(sr->screenRect(), a, "safe panel covers the safe area");
  ExpectRect(rl::Canvas::safeRect() * rl::Canvas::scaleFactor(), a, "safe rect in canvas pixels");
  GameObject& pause = MakeRect(safe, "Pause", {1, 1}, {1, 1}, {-10, -10}, {64, 64}, {1, 1});
  ExpectRect(pause.GetComponent<rl::RectTransform>()->screenRect(), {2268 - 15 - 96, 1047 - 15 - 96, 96, 96},
             "pause button inside the notch");
  // A window of another size forgets the simulated notch.
  rl::Screen::SetSize(1280, 720);
  ExpectRect(rl::Screen::safeArea(), {0, 0, 1280, 720}, "whole screen again");
}

TEST_F(UiTest, WindowAndCanvasPointsRoundTrip) {
  rl::Screen::SetSize(1920, 1080);
  const glm::vec2 c = rl::Canvas::WindowToCanvas({1920, 0}); // top-right pixel, window rows go down
  EXPECT_NEAR(c.x, 1280, 1e-3);
  EXPECT_NEAR(c.y, 720, 1e-3);
  const glm::vec2 back = rl::Canvas::CanvasToWindow({320, 180});
  EXPECT_NEAR(back.x, 480, 1e-3);
  EXPECT_NEAR(back.y, 810, 1e-3);
}

// ---- clicks ----

TEST_F(UiTest, ClickReachesItsHandlerWithItsArgument) {
  GameObject& canvas = MakeCanvas();
  auto* plain = MakeButton(canvas, "Plain", {0, 0}, {10, 10}, "Hit").GetComponent<rl::Button>();
  auto* withInt = MakeButton(canvas, "Int", {0, 0}, {10, 10}, "HitInt", 7).GetComponent<rl::Button>();
  auto* withText =
      MakeButton(canvas, "Text", {0, 0}, {10, 10}, "HitText", std::string("Open")).GetComponent<rl::Button>();
  EXPECT_TRUE(plain->Click());
  EXPECT_TRUE(withInt->Click());
  EXPECT_TRUE(withText->Click());
  EXPECT_EQ(rec.calls, 3);
  EXPECT_EQ(rec.lastInt, 7);
  EXPECT_EQ(rec.lastText, "Open");
  // No target: the handler is looked up on the button's own object.
  GameObject& self = MakeButton(canvas, "Self", {0, 0}, {10, 10}, "Hit");
  self.GetComponent<rl::Button>()->target.reset();
  auto& own = self.AddComponent<Recorder>();
  EXPECT_TRUE(self.GetComponent<rl::Button>()->Click());
  EXPECT_EQ(own.calls, 1);
  EXPECT_EQ(rec.calls, 3);
}

TEST_F(UiTest, ClickDoesNothingWhenTheButtonCannotBeUsed) {
  GameObject& canvas = MakeCanvas();
  struct Case {
    const char* name;
    std::function<void(GameObject& button, GameObject& group)> disable;
  };
  const Case cases[] = {
      {"object inactive", [](GameObject& b, GameObject&) { b.SetActive(false); }},
      {"parent inactive", [](GameObject&, GameObject& g) { g.SetActive(false); }},
      {"component disabled", [](GameObject& b, GameObject&) { b.GetComponent<rl::Button>()->SetEnabled(false); }},
      {"not interactable", [](GameObject& b, GameObject&) { b.GetComponent<rl::Button>()->interactable = false; }},
      {"group not interactable",
       [](GameObject&, GameObject& g) { g.GetComponent<rl::CanvasGroup>()->interactable = false; }},
  };
  for (const Case& c : cases) {
    GameObject& group = MakeRect(canvas, "Group", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    group.AddComponent<rl::CanvasGroup>();
    GameObject& b = MakeButton(group, "Button", {100, 100}, {50, 50}, "Hit");
    c.disable(b, group);
    const int before = rec.calls;
    EXPECT_FALSE(b.GetComponent<rl::Button>()->Click()) << c.name;
    // Neither does a real press and release over it.
    rl::UiEvents::PointerDown(s, {120, 120});
    rl::UiEvents::PointerUp(s, {120, 120});
    EXPECT_EQ(rec.calls, before) << c.name;
    s.Destroy(group);
    engine.Frame(1.0f / 120);
  }
}

// ---- pointer dispatch ----

TEST_F(UiTest, PointerPressAndReleaseOverTheSameButtonClicks) {
  GameObject& canvas = MakeCanvas();
  MakeButton(canvas, "A", {100, 100}, {100, 50}, "HitInt", 1);
  MakeButton(canvas, "B", {300, 100}, {100, 50}, "HitInt", 2);
  rl::UiEvents::PointerDown(s, {150, 120});
  EXPECT_EQ(rec.calls, 0) << "a press alone does not click";
  rl::UiEvents::PointerUp(s, {150, 120});
  EXPECT_EQ(rec.calls, 1);
  EXPECT_EQ(rec.lastInt, 1);
  // Pressed on A, dragged off and released over B: neither fires.
  rl::UiEvents::PointerDown(s, {150, 120});
  rl::UiEvents::PointerMove(s, {250, 120});
  rl::UiEvents::PointerUp(s, {350, 120});
  EXPECT_EQ(rec.calls, 1);
  // Released over empty space without a move event in between: still no click.
  rl::UiEvents::PointerDown(s, {150, 120});
  rl::UiEvents::PointerUp(s, {600, 600});
  EXPECT_EQ(rec.calls, 1);
}

TEST_F(UiTest, TopmostTargetTakesThePointer) {
  GameObject& canvas = MakeCanvas();
  MakeButton(canvas, "Under", {100, 100}, {200, 200}, "HitInt", 1);
  GameObject& over = MakeButton(canvas, "Over", {150, 150}, {50, 50}, "HitInt", 2); // later sibling: on top
  auto click = [&](glm::vec2 p) {
    rl::UiEvents::PointerDown(s, p);
    rl::UiEvents::PointerUp(s, p);
  };
  click({160, 160});
  EXPECT_EQ(rec.lastInt, 2);
  click({110, 110});
  EXPECT_EQ(rec.lastInt, 1);

  // A label child (image without raycast target) lets the press through to its button...
  GameObject& icon = MakeRect(over, "Icon", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  icon.AddComponent<rl::Image>().raycastTarget = false;
  click({160, 160});
  EXPECT_EQ(rec.lastInt, 2);
  // ...and a plain image child that is a target hands the press to the button above it.
  icon.GetComponent<rl::Image>()->raycastTarget = true;
  rec.lastInt = 0;
  click({160, 160});
  EXPECT_EQ(rec.lastInt, 2);

  // An overlay panel on top blocks; letting raycasts through (group) or disabling its canvas unblocks.
  GameObject& overlay = MakeRect(canvas, "Overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  overlay.AddComponent<rl::Image>();
  auto& group = overlay.AddComponent<rl::CanvasGroup>();
  rec.calls = 0;
  click({160, 160});
  EXPECT_EQ(rec.calls, 0);
  group.blocksRaycasts = false;
  click({160, 160});
  EXPECT_EQ(rec.calls, 1);
  group.blocksRaycasts = true;
  overlay.AddComponent<rl::Canvas>().SetEnabled(false);
  click({160, 160});
  EXPECT_EQ(rec.calls, 2);
}

/// Counts pointer run points to check enter and exit.
class Hover final : public rl::Component {
  RL_COMPONENT(UiTestHover)
public:
  int enter = 0, exit = 0, down = 0, up = 0;
  void OnPointerEnter() { ++enter; }
  void OnPointerExit() { ++exit; }
  void OnPointerDown() { ++down; }
  void OnPointerUp() { ++up; }
};

TEST_F(UiTest, PointerEnterExitDownUpReachGameComponents) {
  GameObject& canvas = MakeCanvas();
  GameObject& pedal = MakeRect(canvas, "Pedal", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
  pedal.AddComponent<rl::Image>();
  auto& h = pedal.AddComponent<Hover>();
  rl::UiEvents::PointerMove(s, {50, 50});
  rl::UiEvents::PointerMove(s, {60, 50});
  rl::UiEvents::PointerDown(s, {60, 50});
  EXPECT_EQ(rl::UiEvents::pressed(s), &pedal);
  rl::UiEvents::PointerMove(s, {500, 500});
  rl::UiEvents::PointerUp(s, {500, 500});
  EXPECT_EQ(h.enter, 1);
  EXPECT_EQ(h.exit, 1);
  EXPECT_EQ(h.down, 1);
  EXPECT_EQ(h.up, 1) << "the release goes to what was pressed, wherever it happens";
  EXPECT_EQ(rl::UiEvents::pressed(s), nullptr);
}

// ---- widgets ----

TEST_F(UiTest, SliderAndScrollbarValuesDriveTheirParts) {
  GameObject& canvas = MakeCanvas();
  GameObject& slider = MakeRect(canvas, "Slider", {0, 0}, {0, 0}, {100, 100}, {400, 20}, {0, 0});
  GameObject& fill = MakeRect(slider, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& fillImage = fill.AddComponent<rl::Image>();
  GameObject& handle = MakeRect(slider, "Handle", {0, 0.5f}, {0, 0.5f}, {0, 0}, {20, 20});
  auto& sl = slider.AddComponent<rl::Slider>();
  sl.minValue = 10;
  sl.maxValue = 20;
  sl.fillRect = &fill;
  sl.handleRect = &handle;
  float reported = -1;
  sl.onValueChanged = [&](float v) { reported = v; };
  const struct { float set, value, fill; } cases[] = {{15, 15, 0.5f}, {12.5f, 12.5f, 0.25f}, {-3, 10, 0}, {99, 20, 1}};
  for (const auto& c : cases) {
    sl.SetValue(c.set);
    EXPECT_FLOAT_EQ(sl.value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(fillImage.fillAmount, c.fill) << c.set;
    EXPECT_FLOAT_EQ(handle.GetComponent<rl::RectTransform>()->anchorMin.x, c.fill) << c.set;
    EXPECT_FLOAT_EQ(reported, c.value);
  }
  EXPECT_EQ(fillImage.fillMethod, rl::FillMethod::Horizontal);
  // Dragging: press at a quarter of the track, move to three quarters.
  rl::UiEvents::PointerDown(s, {200, 110});
  EXPECT_NEAR(sl.value(), 12.5f, 1e-4);
  rl::UiEvents::PointerMove(s, {400, 110});
  EXPECT_NEAR(sl.value(), 17.5f, 1e-4);
  rl::UiEvents::PointerUp(s, {400, 110});
  rl::UiEvents::PointerMove(s, {150, 110});
  EXPECT_NEAR(sl.value(), 17.5f, 1e-4) << "no drag after release";

  GameObject& bar = MakeRect(canvas, "Bar", {0, 0}, {0, 0}, {100, 300}, {500, 20}, {0, 0});
  bar.AddComponent<rl::Image>();
  GameObject& knob = MakeRect(bar, "Knob", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  auto& sb = bar.AddComponent<rl::Scrollbar>();
  sb.size = 0.2f;
  sb.handleRect = &knob;
  sb.SetValue(0.5f);
  EXPECT_FLOAT_EQ(knob.GetComponent<rl::RectTransform>()->anchorMin.x, 0.4f);
  EXPECT_FLOAT_EQ(knob.GetComponent<rl::RectTransform>()->anchorMax.x, 0.6f);
  sb.SetValue(2);
  EXPECT_FLOAT_EQ(sb.value(), 1);
  rl::UiEvents::PointerDown(s, {150, 310}); // left of the first half-handle: the start
  EXPECT_FLOAT_EQ(sb.value(), 0);
  rl::UiEvents::PointerMove(s, {350, 310}); // the middle
  EXPECT_NEAR(sb.value(), 0.5f, 1e-4);
  rl::UiEvents::PointerUp(s, {350, 310});
}

TEST_F(UiTest, TextVersionGrowsOnlyOnChange) {
  GameObject& o = s.CreateObject("Label");
  auto& t = o.AddComponent<rl::Text>();
  t.SetText("12");
  const uint64_t v = t.version();
  t.SetText("12");
  EXPECT_EQ(t.version(), v);
  t.SetText("13");
  EXPECT_GT(t.version(), v);
}

// ---- number formats ----

TEST(NumberFormat, N0AndF2) {
  const struct {
    double v;
    const char* n0;
    const char* f2;
  } cases[] = {
      {0, "0", "0.00"},
      {7, "7", "7.00"},
      {999, "999", "999.00"},
      {1000, "1,000", "1000.00"},
      {12345, "12,345", "12345.00"},
      {1234567, "1,234,567", "1234567.00"},
      {-1234.6, "-1,235", "-1234.60"},
      {-999.5, "-1,000", "-999.50"},
      {2.5, "3", "2.50"}, // halves away from zero, not to even
      {-2.5, "-3", "-2.50"},
      {0.125, "0", "0.13"},
      {75.5, "76", "75.50"},
      {59.999, "60", "60.00"},
      {-0.4, "0", "-0.40"},
      {-0.001, "0", "0.00"}, // no negative zero
      {1e12, "1,000,000,000,000", "1000000000000.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rl::FormatN0(c.v), c.n0) << c.v;
    EXPECT_EQ(rl::FormatF2(c.v), c.f2) << c.v;
  }
}

// ---- labels and the script commands ----

TEST(TextCache, UnchangedLabelsAreNotRasterisedAgain) {
  rl::Screen::Reset();
  std::string error;
  auto display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  std::vector<rl::Text*> labels;
  for (int i = 0; i < 5; ++i) {
    GameObject& o = s.CreateObject("Label", &canvas.transform());
    o.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, i * 40.0f}, {300, 40});
    labels.push_back(&o.AddComponent<rl::Text>());
    labels.back()->SetText("Label " + std::to_string(i));
  }
  rl::FrameCapture f;
  ASSERT_TRUE(display->Capture(s, f));
  const int first = display->stats().textsRasterized;
  EXPECT_EQ(display->stats().labels, 5);
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_EQ(display->stats().textsRasterized, first) << "nothing changed";
  labels[0]->color = {1, 0, 0, 0.5f}; // colour is applied when drawn
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_EQ(display->stats().textsRasterized, first);
  labels[1]->SetText("changed");
  labels[2]->fontSize = 40;
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_EQ(display->stats().textsRasterized, first + 2);
}

TEST(UiScript, ClickKeysPointerAndTexts) {
  rl::Screen::Reset();
  rl::Input::Reset();
  rl::Engine engine;
  engine.RegisterScene(100, "demo", BuildDemoScene);
  ASSERT_TRUE(engine.LoadSceneNow(100));
  rl::app::ScriptRunner runner;
  rl::app::ScriptContext context(engine, nullptr, 1.0f / 120);
  const char* script =
      "click Canvas/PressButton\n"
      "expect-text Canvas/PressButton/Label \"PRESSED 1\"\n"
      "expect-text Canvas/CoinPanel/CoinText 12,345\n"
      "pointer-down 640 150\n"
      "pointer-up 640 150\n"
      "expect-text Canvas/PressButton/Label \"PRESSED 2\"\n"
      "expect-text Canvas/PressButton/Label \"PRESSED 3\"\n" // fails: a wrong text is caught
      "click Canvas/HiddenCanvas\n";                         // fails: no button there
  runner.RunText(script, "ui.rls", context);
  EXPECT_EQ(runner.passed(), 3);
  EXPECT_EQ(runner.failed(), 2);

  // Keys land in the next frame, whole: down edge, held, then the up edge after the hold.
  rl::app::ScriptRunner keys;
  keys.RunText("key-down space\n", "k.rls", context);
  EXPECT_FALSE(rl::Input::GetKey(rl::Key::Space)) << "not before the frame";
  context.StepFrame();
  EXPECT_TRUE(rl::Input::GetKeyDown(rl::Key::Space));
  context.StepFrame();
  EXPECT_TRUE(rl::Input::GetKey(rl::Key::Space));
  EXPECT_FALSE(rl::Input::GetKeyDown(rl::Key::Space));
  keys.RunText("key-up space\nhold right 0.05\n", "k.rls", context);
  EXPECT_TRUE(rl::Input::GetKey(rl::Key::Right));
  EXPECT_FALSE(rl::Input::GetKey(rl::Key::Space));
  context.StepFrame();
  EXPECT_TRUE(rl::Input::GetKeyUp(rl::Key::Right));
  EXPECT_EQ(keys.failed(), 0);
  keys.RunText("key-down f1\nhold left -1\n", "k.rls", context);
  EXPECT_EQ(keys.failed(), 2);

  // A relative pointer move shows as "Mouse X" in the next frame.
  keys.RunText("pointer-down 100 100\npointer-move 50 0\n", "p.rls", context);
  context.StepFrame();
  EXPECT_TRUE(rl::Input::GetMouseButton());
  EXPECT_FLOAT_EQ(rl::Input::GetAxis("Mouse X"), 5);
  EXPECT_EQ(rl::Input::mousePosition(), glm::vec2(150, 100));
}

} // namespace
