// The race screen in real windows of every shape, driven through the window's own events: the pause
// button is found and pressed where it is drawn, the pause panel opens centred, and every label drawn
// stays inside its box (a power-up's caption inside its circle).
#include <gtest/gtest.h>

#include <string>

#include "app/real_window.h"
#include "platform/time.h"

namespace {

using app_test::RealWindow;

struct Shape {
  int w, h;
};
constexpr Shape kShapes[] = {{400, 900}, {720, 1280}, {1280, 720}, {1680, 720}, {2560, 1080}};

glm::vec4 Rect(const rl::GameObject& o) { return o.GetComponent<rl::RectTransform>()->rect(); }

/// Every label drawn below `root` lies inside its own box, across; `where` names the window.
void ExpectLabelsInsideTheirBoxes(const rl::GameObject& root, const std::string& where) {
  const float px = 1 / rl::Canvas::scaleFactor(); // one window pixel of rounding
  int checked = 0;
  for (const rl::Text* t : root.GetComponentsInChildren<rl::Text>()) {
    const glm::vec4 d = t->drawnRect();
    if (!t->gameObject().activeInHierarchy() || t->text().empty() || d.z <= 0) continue;
    const glm::vec4 box = Rect(t->gameObject());
    EXPECT_GE(d.x, box.x - px) << where << ": '" << t->text() << "' spills left of " << t->gameObject().path();
    EXPECT_LE(d.x + d.z, box.x + box.z + px)
        << where << ": '" << t->text() << "' spills right of " << t->gameObject().path();
    ++checked;
  }
  EXPECT_GT(checked, 0) << where;
}

/// A caption's drawn box lies inside the circle of the button beside it.
void ExpectCaptionInsideItsCircle(const rl::GameObject& slot, const char* button, const std::string& where) {
  const rl::Text* caption = slot.transform().Find("Caption")->gameObject().GetComponent<rl::Text>();
  const glm::vec4 c = Rect(slot.transform().Find(button)->gameObject());
  const glm::vec2 centre{c.x + c.z / 2, c.y + c.w / 2};
  const glm::vec4 d = caption->drawnRect();
  ASSERT_GT(d.z, 0) << where;
  // The glyphs sit well inside the text box's height; its full width at mid-height must fit.
  const float halfWidth = std::max(std::abs(d.x - centre.x), std::abs(d.x + d.z - centre.x));
  EXPECT_LT(halfWidth, c.z / 2) << where << ": '" << caption->text() << "' spills out of its circle";
}

TEST(WindowShapes, RaceScreenIsUsableThroughTheWindowAtEveryShape) {
  for (const Shape& shape : kShapes) {
    const std::string where = std::to_string(shape.w) + "x" + std::to_string(shape.h);
    RealWindow w;
    ASSERT_TRUE(w.display) << where;
    for (const char* done : {"first", "BonusMap", "Kayit"}) prefs::SetInt(done, 1);
    ASSERT_TRUE(w.engine.LoadSceneNow(1));
    w.Frames(2);
    RealWindow::Resize(shape.w, shape.h);
    w.Frames(3);
    ASSERT_EQ(rl::Screen::width(), shape.w) << "the window reports its own size";
    ASSERT_EQ(rl::Screen::height(), shape.h);
    rl::Scene& s = *w.engine.activeScene();
    RealWindow::PushClick(*s.FindPath("Canvas/playButtonPanel/PlayButton"));
    w.Seconds(2.5f);

    ExpectLabelsInsideTheirBoxes(*s.FindPath("Canvas/HUD"), where);
    ExpectLabelsInsideTheirBoxes(*s.FindPath("Canvas/gamePlayPanel"), where);
    for (const char* slot : {"NitroButtonSlot", "magnetButtonSlot", "_4WDButtonSlot"}) {
      const std::string name(slot);
      ExpectCaptionInsideItsCircle(*s.FindPath("Canvas/gamePlayPanel/PowerUps/" + name),
                                   name.substr(0, name.size() - 4).c_str(), where);
    }

    // The pause button works where it is drawn, and the panel opens in the middle of the window.
    RealWindow::PushClick(*s.FindPath("Canvas/gamePlayPanel/PauseButton"));
    w.Frames(2);
    rl::GameObject* pause = s.FindPath("Canvas/pause_panel");
    ASSERT_TRUE(pause->activeSelf()) << where << ": the pause button missed";
    const glm::vec4 menu = Rect(*s.FindPath("Canvas/pause_panel/Menu"));
    const glm::vec4 shop = Rect(*s.FindPath("Canvas/pause_panel/Shop"));
    const float k = rl::Canvas::scaleFactor();
    const float left = std::min(menu.x, shop.x), right = std::max(menu.x + menu.z, shop.x + shop.z);
    const float bottom = std::min(menu.y, shop.y), top = std::max(menu.y + menu.w, shop.y + shop.w);
    EXPECT_NEAR((left + right) / 2 * k, shape.w / 2.0f, 1) << where;
    EXPECT_NEAR((bottom + top) / 2 * k, shape.h / 2.0f, 1) << where;
    ExpectLabelsInsideTheirBoxes(*pause, where);

    // RESUME, pressed where it is drawn, closes it again.
    RealWindow::PushClick(*s.FindPath("Canvas/pause_panel/Menu/ResumeButton"));
    w.Frames(2);
    EXPECT_FALSE(pause->activeSelf()) << where << ": the resume button missed";
  }
}

} // namespace
