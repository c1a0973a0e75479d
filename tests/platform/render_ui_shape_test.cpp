// Interface outlines drawn headless: a triangle in its rectangle's unit square lands in the right corner,
// upright, and follows its parents' scale as the rest of the interface does.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_shape.h"

namespace {

TEST(UiShapeRender, ATriangleFillsItsCornerOfTheRectangleAndScalesWithItsParent) {
  rl::Screen::Reset();
  std::string error;
  std::unique_ptr<rl::Display> display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  s.CreateObject("Camera").AddComponent<rl::Camera>().backgroundColor = {0, 0, 0, 1};
  rl::GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  rl::GameObject& card = s.CreateObject("Card", &canvas.transform());
  card.AddComponent<rl::RectTransform>().Set({0, 0}, {100, 100}, {200, 200}, {0, 0});
  rl::GameObject& art = s.CreateObject("Art", &card.transform());
  auto& r = art.AddComponent<rl::RectTransform>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  auto& shape = art.AddComponent<rl::UiShape>();
  shape.points = {{0, 0}, {1, 0}, {0, 1}}; // the lower-left half
  shape.color = {1, 1, 1, 1};

  const auto lit = [&](const rl::FrameCapture& f, int x, int yUp) { return (f.at(x, 719 - yUp) & 0xFFFFFFu) != 0; };
  rl::FrameCapture f;
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_TRUE(lit(f, 120, 120)) << "near the rectangle's bottom-left corner";
  EXPECT_FALSE(lit(f, 280, 280)) << "the top-right half stays empty";
  EXPECT_FALSE(lit(f, 320, 120)) << "nothing outside the rectangle";

  card.transform().SetLocalScale({2, 2, 1}); // grows from its pivot, the bottom-left corner
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_TRUE(lit(f, 320, 120));
  EXPECT_TRUE(lit(f, 120, 420));
  EXPECT_FALSE(lit(f, 420, 420));
}

} // namespace
