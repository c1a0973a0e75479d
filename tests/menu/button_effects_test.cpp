// The menu's small effects on a fixture canvas: the hover and press scale of buttons, the panel that drops
// in from above, and the rival names filled from a list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "menu/gradient_kontrol.h"
#include "menu/hoverbutton.h"
#include "menu/isim_ac.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace {

class Effects : public ::testing::Test {
protected:
  void SetUp() override {
    // The screen is shared between tests, and the drop-in panel's start height of 1440 depends on
    // the default height of 720.
    rl::Screen::Reset();
    engine_ = std::make_unique<rl::Engine>();
    s = &engine_->NewEmptyScene("Effects", 0);
    canvas = &s->CreateObject("Canvas");
    canvas->AddComponent<rl::RectTransform>();
    canvas->AddComponent<rl::Canvas>();
  }
  rl::GameObject& Button(glm::vec2 at, glm::vec3 scale) {
    rl::GameObject& b = s->CreateObject("Button", &canvas->transform());
    b.AddComponent<rl::RectTransform>().Set({0, 0}, at, {100, 60});
    b.AddComponent<rl::Image>();
    b.AddComponent<rl::Button>();
    // The scale is set before the effect is added, so whenever the effect reads its rest size it
    // finds the caller's scale.
    b.transform().SetLocalScale(scale);
    b.AddComponent<hoverbutton>();
    return b;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 120);
  }
  std::unique_ptr<rl::Engine> engine_;
  // Owned by the engine's scene, as is the canvas, so both pointers are good only while engine_
  // lives.
  rl::Scene* s = nullptr;
  rl::GameObject* canvas = nullptr;
};

// Through the pointer as a player moves it: in, press, release, out.
TEST_F(Effects, HoverPressAndReleaseScaleFromTheRestSize) {
  // The three axes differ so that mixing them up would show. Hovering multiplies x and y by 1.05
  // and leaves z alone: 2 becomes 2.1, 1 becomes 1.05.
  rl::GameObject& b = Button({200, 200}, {2, 1, 0.5f});
  Frames(1);
  const auto scale = [&] { return b.transform().localScale(); };
  rl::UiEvents::PointerMove(*s, {200, 200});
  EXPECT_FLOAT_EQ(scale().x, 2.1f);
  EXPECT_FLOAT_EQ(scale().y, 1.05f);
  EXPECT_FLOAT_EQ(scale().z, 0.5f);
  rl::UiEvents::PointerDown(*s, {200, 200});
  // Pressing takes 0.95 of the rest size, 2 x 0.95 = 1.9. Working from the hovered size would give
  // 1.995 instead.
  EXPECT_FLOAT_EQ(scale().x, 1.9f);
  EXPECT_FLOAT_EQ(scale().y, 0.95f);
  // The pointer is still over the button, so releasing returns to the hover size and not to rest.
  rl::UiEvents::PointerUp(*s, {200, 200});
  EXPECT_FLOAT_EQ(scale().x, 2.1f);
  EXPECT_FLOAT_EQ(scale().y, 1.05f);
  rl::UiEvents::PointerMove(*s, {600, 600});
  EXPECT_EQ(scale(), glm::vec3(2, 1, 0.5f)) << "leaving restores the rest size exactly";
}

TEST_F(Effects, APanelDropsInFromAboveAndStopsAtRest) {
  rl::GameObject& panel = s->CreateObject("Panel", &canvas->transform());
  panel.AddComponent<rl::RectTransform>();
  // Hidden while it is set up, because the component acts on being shown: the height is already
  // 1440 when SetActive(true) returns, before any frame runs. The x of 30 is kept.
  panel.SetActive(false);
  panel.AddComponent<gradientKontrol>().speed = 3000;
  panel.transform().SetLocalPosition({30, 0, 0});
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 1440) << "twice the screen's height above";
  Frames(1);
  const glm::vec3 p = panel.transform().localPosition();
  // 3000 units a second for 1/120 s is a step of 25, measured along the slanted line to the
  // origin.
  EXPECT_NEAR(glm::length(glm::vec3(30, 1440, 0) - p), 25, 1e-2) << "speed x frame time, straight at rest";
  // The path is about 1440.3 long, or 58 steps of 25. Running 120 frames leaves plenty of time for
  // an overshoot to show, and the exact comparison needs the last, shorter step to land on the
  // origin.
  Frames(120);
  EXPECT_EQ(panel.transform().localPosition(), glm::vec3(0.0f)) << "never past it";
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 1440) << "each time it is shown";
}

TEST_F(Effects, RivalNamesAreConsecutiveFromARandomStart) {
  struct Case {
    std::vector<std::string> names;
    uint64_t seed;
  };
  const Case cases[] = {
      {{"A", "B", "C", "D"}, 1}, {{"A", "B", "C", "D"}, 99}, {{"A", "B", "C", "D", "E", "F", "G"}, 3}};
  for (const Case& c : cases) {
    rl::GameObject& panel = s->CreateObject("Names", &canvas->transform());
    // Kept hidden until the names and labels are in place, since showing the panel is what lets
    // the component fill them.
    panel.SetActive(false);
    auto& names = panel.AddComponent<isim_ac>();
    names.isimler = c.names;
    std::vector<rl::Text*> labels;
    for (int i = 0; i < 6; ++i) labels.push_back(&s->CreateObject("L", &panel.transform()).AddComponent<rl::Text>());
    names.isimler_text_vs = {labels[0], labels[1]};
    names.isimler_text_bat = {labels[2], labels[3], labels[4], labels[5]};
    // Seeded just before the panel is shown, so the random start is the same on every run.
    rl::Random::Seed(c.seed);
    panel.SetActive(true);
    Frames(1);
    const auto at = [&](int i) { return labels[static_cast<size_t>(i)]->text(); };
    const int a = static_cast<int>(std::find(c.names.begin(), c.names.end(), at(0)) - c.names.begin());
    // Four names are shown from index a, so a + 3 must still be inside the list: at most 3 for
    // seven names. A name that isn't in the list makes a equal to the size and fails here too.
    ASSERT_LT(a, static_cast<int>(c.names.size()) - 3);
    if (c.names.size() == 4) EXPECT_EQ(a, 0) << "four names always show names 0 to 3";
    EXPECT_EQ(at(1), c.names[static_cast<size_t>(a + 1)]);
    // The two groups share one start: with a = 2 the first shows names 2 and 3, the second names 2
    // to 5.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(2 + i), c.names[static_cast<size_t>(a + i)]);
  }
}

} // namespace
