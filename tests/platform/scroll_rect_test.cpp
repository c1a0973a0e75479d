// A sideways-dragging row of buttons: a press that stays put clicks its button; one that turns into a drag
// moves the row's scroll bar, carries the content along, and clicks nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scroll_rect.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace {

// Counts button presses. The button names its handler as the string "Hit", so the name bound here
// must match that text.
class clicks final : public rl::Component {
  RL_COMPONENT(clicks)
  int count = 0;
  void Hit() { ++count; }
  static void Bind(rl::Binder<clicks>& b) { b.handler("Hit", &clicks::Hit); }
};

class ScrollRow : public ::testing::Test {
protected:
  void SetUp() override {
    rl::Screen::Reset();
    engine_ = std::make_unique<rl::Engine>();
    s = &engine_->NewEmptyScene("Row", 0);
    rl::GameObject& canvas = s->CreateObject("Canvas");
    canvas.AddComponent<rl::RectTransform>();
    canvas.AddComponent<rl::Canvas>();
    rl::GameObject& row = s->CreateObject("Row", &canvas.transform());
    row.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {1280, 400});
    // Lets the row itself take a press where no button lies, which the drag from the empty row
    // depends on.
    row.AddComponent<rl::Image>().raycastTarget = true;
    rl::GameObject& content = s->CreateObject("Content", &row.transform());
    content.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {0, 0});
    rl::GameObject& card = s->CreateObject("Card", &content.transform());
    // At value 0.5 the content sits at -0.5 * 1000 = -500, which cancels the card's offset of 500.
    card.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {500, 0}, {200, 300}); // centred at value 0.5
    card.AddComponent<rl::Image>();
    auto& button = card.AddComponent<rl::Button>();
    button.handler = "Hit";
    hits = &card.AddComponent<clicks>();
    rl::GameObject& bar = s->CreateObject("Bar", &canvas.transform());
    bar.AddComponent<rl::RectTransform>().Set({0.5f, 0}, {0, 50}, {400, 10});
    scrollbar = &bar.AddComponent<rl::Scrollbar>();
    auto& drag = row.AddComponent<rl::ScrollRect>();
    drag.content = &content;
    drag.horizontalScrollbar = scrollbar;
    drag.contentTravel = 1000;
    contentRect = content.GetComponent<rl::RectTransform>();
    engine_->Frame(1.0f / 120);
  }
  // The raw pointers below are filled in by SetUp and refer to objects in this engine's scene, so
  // they must not be used once it is gone.
  std::unique_ptr<rl::Engine> engine_;
  rl::Scene* s = nullptr;
  clicks* hits = nullptr;
  rl::Scrollbar* scrollbar = nullptr;
  rl::RectTransform* contentRect = nullptr;
};

TEST_F(ScrollRow, ATapClicksAndASwipeDrags) {
  struct Case {
    float dx;
    int clicked;
    float value;
  };
  // Dragging left raises the value by distance over contentTravel: -300 gives 0.5 + 0.3 = 0.8 and
  // 250 gives 0.25. A move of 900 would give -0.4 and stops at 0. Five pixels is too little for a
  // drag, so it still clicks and the value stays put.
  const Case cases[] = {{0, 1, 0.5f}, {5, 1, 0.5f}, {-300, 0, 0.8f}, {250, 0, 0.25f}, {900, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    hits->count = 0;
    // Brings the card back under the pointer, since the previous case may have left it off to one
    // side.
    scrollbar->SetValue(0.5f);
    engine_->Frame(1.0f / 120);
    rl::UiEvents::PointerDown(*s, {640, 360});
    rl::UiEvents::PointerMove(*s, {640 + c.dx / 2, 360});
    rl::UiEvents::PointerMove(*s, {640 + c.dx, 360});
    rl::UiEvents::PointerUp(*s, {640 + c.dx, 360});
    engine_->Frame(1.0f / 120);
    EXPECT_EQ(hits->count, c.clicked);
    EXPECT_NEAR(scrollbar->value(), c.value, 1e-4) << "clamped to the row's ends";
    EXPECT_NEAR(contentRect->anchoredPosition.x, -c.value * 1000, 1e-2);
  }
}

TEST_F(ScrollRow, ADragFromTheEmptyRowMovesItToo) {
  // At value 0 the card is centred 500 to the right of the middle, far from the press at x = 100.
  // Dragging 100 to the left then gives 100 / 1000 = 0.1.
  scrollbar->SetValue(0);
  engine_->Frame(1.0f / 120);
  rl::UiEvents::PointerDown(*s, {100, 360});
  rl::UiEvents::PointerMove(*s, {0, 360});
  rl::UiEvents::PointerUp(*s, {0, 360});
  EXPECT_NEAR(scrollbar->value(), 0.1f, 1e-4);
}

} // namespace
