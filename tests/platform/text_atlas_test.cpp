// Labels in the shared atlas on the OpenGL renderer: a label tweened through many sizes must neither fill
// the atlas nor disturb the labels drawn beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

using rl::GameObject;

rl::Text& AddLabel(rl::Scene& s, rl::Transform& parent, const std::string& text, glm::vec2 at, int size) {
  GameObject& o = s.CreateObject("Label", &parent);
  o.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, at, {900, 200});
  auto& t = o.AddComponent<rl::Text>();
  t.SetText(text);
  t.fontSize = size;
  return t;
}

/// The pixels around the title at the top of the screen.
std::vector<uint32_t> TitleOf(const rl::FrameCapture& c) {
  std::vector<uint32_t> px;
  for (int y = 80; y < 140; ++y)
    for (int x = 400; x < 880; ++x) px.push_back(c.at(x, y));
  return px;
}

/// A hidden OpenGL window (its renderer has the atlas) and a canvas whose first label is a hint's title.
class TextAtlas : public ::testing::Test {
protected:
  void SetUp() override {
    rl::DisplayOptions o;
    o.backend = rl::DisplayOptions::Backend::OpenGL;
    o.hiddenWindow = true;
    o.audio = false;
    std::string error;
    display = rl::Display::Open(o, error);
    if (!display) GTEST_SKIP() << "no OpenGL window: " << error;
    rl::Screen::SetSize(1280, 720);
    GameObject& c = s.CreateObject("Canvas");
    c.AddComponent<rl::RectTransform>();
    c.AddComponent<rl::Canvas>();
    canvas = &c.transform();
    AddLabel(s, *canvas, "TAP NITRO", {0, 250}, 42);
  }
  void TearDown() override { rl::Screen::Reset(); }

  std::unique_ptr<rl::Display> display;
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  rl::Transform* canvas = nullptr;
};

TEST_F(TextAtlas, TweenedLabelsLeaveTheirNeighboursIntact) {
  // Badges popping in through every size over two seconds, after the title.
  std::vector<GameObject*> badges;
  for (int i = 0; i < 4; ++i) {
    GameObject& badge = s.CreateObject("Badge", canvas);
    badge.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, -60.0f * i}, {900, 200});
    AddLabel(s, badge.transform(), "BADGE " + std::to_string(i), {0, 0}, 60 + 10 * i);
    badges.push_back(&badge);
  }
  rl::FrameCapture first, f;
  ASSERT_TRUE(display->Capture(s, first));
  const int before = display->stats().textsRasterized;
  for (int frame = 0; frame <= 240; ++frame) {
    const float k = 0.02f + 1.5f * static_cast<float>(frame) / 240;
    for (GameObject* b : badges) b->transform().SetLocalScale({k, k, 1});
    ASSERT_TRUE(display->Capture(s, f));
    ASSERT_EQ(TitleOf(f), TitleOf(first)) << "the title changed at frame " << frame;
  }
  // Each badge is made again once it has held a size, not at every size it passed through.
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_LE(display->stats().textsRasterized - before, 2 * static_cast<int>(badges.size()));
}

TEST_F(TextAtlas, AFullAtlasStartsOverOnlyBetweenFrames) {
  rl::FrameCapture alone, f;
  ASSERT_TRUE(display->Capture(s, alone));
  // More large labels in one frame than the atlas holds, all below the title.
  std::vector<rl::Text*> many;
  for (int i = 0; i < 120; ++i)
    many.push_back(&AddLabel(s, *canvas, "LABEL NUMBER " + std::to_string(i), {0, -250.0f + i}, 80));
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(display->Capture(s, f));
    EXPECT_EQ(TitleOf(f), TitleOf(alone)) << "frame " << frame;
    for (rl::Text* t : many) t->SetText(t->text() + "!");
  }
}

TEST_F(TextAtlas, ALabelTooWideForTheAtlasShowsFromItsFirstFrame) {
  // Wider than half the atlas: it gets a texture of its own, made when the frame is handed over.
  rl::Text& wide = AddLabel(s, *canvas, "WWWWWWWWWWWWWWWWWWWW", {0, -150}, 96);
  wide.GetComponent<rl::RectTransform>()->Set({0.5f, 0.5f}, {0, -150}, {2600, 200});
  auto lit = [&] {
    rl::FrameCapture f;
    EXPECT_TRUE(display->Capture(s, f));
    int n = 0;
    for (int y = 450; y < 570; ++y)
      for (int x = 0; x < 1280; ++x) n += (f.at(x, y) & 0xFF) > 128;
    return n;
  };
  EXPECT_GT(lit(), 5000);
  wide.SetText("MMMMMMMMMMMMMMMMMMMM"); // the old texture goes, a new one is made
  EXPECT_GT(lit(), 5000);
}

TEST_F(TextAtlas, AShadowGoesUnderItsLabelInTheBatch) {
  // White letters over a white panel: what shows is the shadow alone.
  GameObject& panel = s.CreateObject("Panel", canvas);
  panel.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, -150}, {600, 220});
  panel.AddComponent<rl::Image>().color = {1, 1, 1, 1};
  rl::Text& t = AddLabel(s, panel.transform(), "WWWW", {0, 0}, 80);
  auto dark = [&] {
    rl::FrameCapture f;
    EXPECT_TRUE(display->Capture(s, f));
    int n = 0;
    for (int y = 420; y < 600; ++y)
      for (int x = 360; x < 920; ++x) n += (f.at(x, y) & 0xFF) < 200;
    return n;
  };
  EXPECT_EQ(dark(), 0) << "white on white";
  t.shadow = {0, 0, 0, 0.5f};
  EXPECT_GT(dark(), 500);
}

} // namespace
