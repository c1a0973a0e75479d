// The race screen on windows from 9:21 portrait to 21:9: the controls and read-outs stay apart and on
// screen, the panels stay centred and whole, and the follow camera keeps the vehicle in view.
#include <string>
#include <vector>

#include "helpers/ui_rects.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// A window size in pixels, as handed to Screen::SetSize.
struct Shape {
  int w, h;
};
// Portrait phones, a tall tablet, the reference, 4:3, and two ultrawides.
constexpr Shape kShapes[] = {{400, 900},  {900, 2100}, {720, 1280}, {1000, 1000},
                             {1024, 768}, {1280, 720}, {1680, 720}, {2560, 1080}};

std::string Name(const Shape& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

using ui_rects::Overlap;
using ui_rects::RectOf;

// Layout checks resize the window under a loaded race, then compare rectangles in canvas units,
// whose extent is read again for each shape.
class RaceLayout : public RaceFixture {
protected:
  void TearDown() override {
    // The window size is global and the fixture's SetUp leaves it alone, so without this the last
    // shape would carry over into the next test.
    rl::Screen::Reset();
    RaceFixture::TearDown();
  }
  // Finds an object below the canvas. A missing path fails the test by name and yields the canvas
  // itself, so the caller still has a valid reference and the remaining checks run.
  rl::GameObject& At(const std::string& path) {
    rl::GameObject* o = scene().FindPath("Canvas/" + path);
    EXPECT_NE(o, nullptr) << path;
    return o ? *o : *scene().Find("Canvas");
  }
};

TEST_F(RaceLayout, ControlsAndReadOutsStayApartAndOnScreen) {
  // What shows together: a single run with its mission read-outs, and a race with its progress bar.
  struct Mode {
    int mode;
    std::vector<std::string> shown; // switched on for the check, as the run would
  };
  const Mode modes[] = {{0, {"HUD/gasTankWarning", "HUD/toplanan_particle", "HUD/missionTimerPanel"}},
                        {1, {"HUD/gasTankWarning", "HUD/vs_yaris_mesafeleri"}}};
  const std::vector<std::string> always = {"gamePlayPanel/PauseButton",
                                           "gamePlayPanel/PowerUps/NitroButtonSlot",
                                           "gamePlayPanel/PowerUps/magnetButtonSlot",
                                           "gamePlayPanel/PowerUps/_4WDButtonSlot",
                                           "gamePlayPanel/gas_ust",
                                           "gamePlayPanel/fren_ust",
                                           "HUD/SpeedBox",
                                           "HUD/CoinPill",
                                           "HUD/FuelBox",
                                           "HUD/Distance",
                                           "HUD/RecordBox",
                                           "HUD/MissionPlate"};
  for (const Mode& m : modes) {
    // Clears the previous mode's preferences. The new mode has to be stored before Load, which
    // builds the scene and runs its first frame.
    SetUp();
    prefs::SetInt("Oyun_modu", m.mode);
    Load(1);
    std::vector<std::string> paths = always;
    for (const std::string& p : m.shown) {
      At(p).SetActive(true);
      paths.push_back(p);
    }
    // The scene is built once per mode and only the window changes, so this also covers resizing
    // during a race.
    for (const Shape& shape : kShapes) {
      rl::Screen::SetSize(shape.w, shape.h);
      const glm::vec2 canvas = rl::Canvas::canvasSize();
      std::vector<glm::vec4> rects;
      for (const std::string& p : paths) {
        const glm::vec4 r = RectOf(At(p));
        rects.push_back(r);
        const std::string where = "mode " + std::to_string(m.mode) + " at " + Name(shape) + ": " + p;
        // A rectangle is x, y, width, height, so its far edges are x + z and y + w. Half a canvas
        // unit is allowed for rounding.
        EXPECT_GE(r.x, -0.5f) << where;
        EXPECT_GE(r.y, -0.5f) << where;
        EXPECT_LE(r.x + r.z, canvas.x + 0.5f) << where;
        EXPECT_LE(r.y + r.w, canvas.y + 0.5f) << where;
      }
      for (size_t i = 0; i < rects.size(); ++i) {
        // Starting at i + 1 compares each pair once and nothing with itself: 15 rectangles in mode
        // 0 give 105 pairs, 14 in mode 1 give 91.
        for (size_t j = i + 1; j < rects.size(); ++j) {
          EXPECT_FALSE(Overlap(rects[i], rects[j]))
              << "mode " << m.mode << " at " << Name(shape) << ": " << paths[i] << " overlaps " << paths[j];
        }
      }
    }
  }
}

TEST_F(RaceLayout, PausePanelAndWarningStayCentredAndWhole) {
  oyunici& r = Load(1);
  r.pause_panel->SetActive(true);
  r._powerBuyWarningPanel->SetActive(true);
  for (const Shape& shape : kShapes) {
    rl::Screen::SetSize(shape.w, shape.h);
    const glm::vec2 canvas = rl::Canvas::canvasSize();
    struct Group {
      const char* name;
      std::vector<std::string> cards;
      float share; // the least part of the window it covers: a panel, not a stamp
    };
    const Group groups[] = {{"pause", {"pause_panel/Menu", "pause_panel/Shop"}, 0.3f},
                            {"warning", {"_powerBuyWarningPanel/Card"}, 0.1f}};
    for (const Group& g : groups) {
      // The corners start inside out, so the first card sets both. The box then grows around the
      // group's cards: the pause menu and shop are centred as a pair, not singly.
      glm::vec2 lo{1e9f}, hi{-1e9f};
      for (const std::string& c : g.cards) {
        const glm::vec4 rc = RectOf(At(c));
        lo = glm::min(lo, glm::vec2(rc.x, rc.y));
        hi = glm::max(hi, glm::vec2(rc.x + rc.z, rc.y + rc.w));
      }
      const std::string where = std::string(g.name) + " at " + Name(shape);
      // Canvas units times the scale factor give window pixels: at 1280x720 the middle must lie
      // within one pixel of (640, 360).
      EXPECT_NEAR((lo.x + hi.x) / 2 * rl::Canvas::scaleFactor(), static_cast<float>(shape.w) / 2, 1) << where;
      EXPECT_NEAR((lo.y + hi.y) / 2 * rl::Canvas::scaleFactor(), static_cast<float>(shape.h) / 2, 1) << where;
      EXPECT_GE(lo.x, 0) << where;
      EXPECT_GE(lo.y, 0) << where;
      EXPECT_LE(hi.x, canvas.x) << where;
      EXPECT_LE(hi.y, canvas.y) << where;
      // This is the share of the box around the cards, so a gap between them counts as covered.
      EXPECT_GT((hi.x - lo.x) * (hi.y - lo.y) / (canvas.x * canvas.y), g.share) << where;
    }
  }
}

TEST_F(RaceLayout, EveryDialogStaysWholeOnScreen) {
  // Whatever panel the run opens (pause, shop warning, fuel offers, results), its cards stay on screen.
  Load(1);
  int dialogs = 0;
  for (const Shape& shape : kShapes) {
    rl::Screen::SetSize(shape.w, shape.h);
    const glm::vec2 canvas = rl::Canvas::canvasSize();
    for (rl::Transform* panel : scene().Find("Canvas")->transform().children()) {
      const auto* backdrop = panel->gameObject().GetComponent<rl::RectTransform>();
      // Direct children of the canvas with a margin of zero or more are taken as dialogs. Whether
      // the panel is open is not asked, so closed ones are measured too.
      if (!backdrop || backdrop->contentFitMargin < 0) continue;
      // Just one shape is 400 wide, so each dialog is counted once, not once per shape.
      dialogs += shape.w == 400;
      for (rl::Transform* card : panel->children()) {
        // A card that is switched off itself is skipped; activeSelf ignores whether its panel is
        // closed.
        if (!card->gameObject().GetComponent<rl::RectTransform>() || !card->gameObject().activeSelf()) continue;
        const glm::vec4 r = RectOf(card->gameObject());
        const std::string where = Name(shape) + ": " + card->gameObject().path();
        EXPECT_GE(r.x, -0.5f) << where;
        EXPECT_GE(r.y, -0.5f) << where;
        EXPECT_LE(r.x + r.z, canvas.x + 0.5f) << where;
        EXPECT_LE(r.y + r.w, canvas.y + 0.5f) << where;
      }
    }
  }
  // Keeps the test from passing with nothing measured, should the margin filter match no panel.
  EXPECT_GE(dialogs, 2) << "the pause panel and the shop warning at least";
}

TEST_F(RaceLayout, FollowCameraKeepsTheVehicleInView) {
  for (const Shape& shape : kShapes) {
    SetUp();
    // Set before Load, so that the camera runs in this shape from the first frame.
    rl::Screen::SetSize(shape.w, shape.h);
    oyunici& r = Load(1);
    Go();
    vehicle().gas = true;
    Seconds(4);
    rl::Camera* cam = rl::Camera::main(scene());
    ASSERT_NE(cam, nullptr);
    const glm::vec3 eye = cam->transform().position();
    const float aspect = static_cast<float>(shape.w) / static_cast<float>(shape.h);
    // Half the view's height at depth 1. With a 60 degree field of view it is about 0.577, so at
    // depth 10 the view reaches 5.8 up and down, and at 1280x720 about 10.3 to each side.
    const float t = std::tan(glm::radians(cam->fieldOfView) / 2);
    std::vector<glm::vec3> points{r.player->transform().GetChild(0)->position()};
    for (rl::Transform* w : vehicle().Wheels) points.push_back(w->position());
    for (const glm::vec3& p : points) {
      const float depth = p.z - eye.z;
      ASSERT_GT(depth, 0) << Name(shape);
      // Projects by hand for a camera looking straight along +z; 0 is the middle of the view and 1
      // its edge. The limit of 0.9 leaves a margin because the points are positions, not outlines:
      // a wheel reaches beyond its own.
      const glm::vec2 ndc{(p.x - eye.x) / (depth * t * aspect), (p.y - eye.y) / (depth * t)};
      EXPECT_LT(std::abs(ndc.x), 0.9f) << Name(shape) << ": part of the vehicle leaves the side of the view";
      EXPECT_LT(std::abs(ndc.y), 0.9f) << Name(shape) << ": part of the vehicle leaves the top or bottom";
    }
  }
}

} // namespace
} // namespace race_test
