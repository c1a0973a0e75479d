// World drawing, triangulation, particles, fills and headless screenshots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include "content/demo_scene.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/render/triangulate.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {

using rl::GameObject;

std::filesystem::path OutDir() {
  auto d = std::filesystem::temp_directory_path() / "ridgeline_render_test";
  std::filesystem::create_directories(d);
  return d;
}

double Area(const std::vector<glm::vec2>& poly) {
  double a = 0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    a += double(poly[j].x) * poly[i].y - double(poly[i].x) * poly[j].y;
  return std::abs(a) / 2;
}

bool Inside(glm::vec2 p, const std::vector<glm::vec2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  }
  return in;
}

TEST(Triangulate, ConcaveOutlinesInEitherWindingFillExactlyTheirArea) {
  std::vector<glm::vec2> comb;
  for (int i = 0; i < 6; ++i) comb.insert(comb.end(), {{i * 2.0f, 0}, {i * 2.0f + 1, 3}});
  comb.insert(comb.end(), {{11, -2}, {0, -2}});
  std::vector<glm::vec2> star;
  for (int i = 0; i < 10; ++i) {
    const float a = i * 0.6283185f, r = i % 2 ? 0.4f : 1.0f;
    star.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  std::vector<glm::vec2> terrain; // long flat runs full of collinear points
  for (int i = 0; i <= 40; ++i) terrain.push_back({float(i), i < 10 || i > 30 ? 0.0f : std::sin(i * 0.5f) * 2 + 2});
  terrain.insert(terrain.end(), {{40, -10}, {0, -10}});
  std::vector<glm::vec2> hills; // hilly enough that its slabs share no single band
  for (int i = 0; i <= 200; ++i) hills.push_back({i * 0.5f, std::sin(i * 0.13f) * 30 + std::sin(i * 1.7f) * 2});
  hills.insert(hills.end(), {{100, -40}, {0, -40}});
  const std::vector<std::vector<glm::vec2>> shapes = {{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, // L
                                                      comb,
                                                      star,
                                                      terrain,
                                                      hills,
                                                      {{0, 0}, {1, 0}, {1, 1}}};
  for (size_t k = 0; k < shapes.size(); ++k) {
    for (bool reversed : {false, true}) {
      std::vector<glm::vec2> poly = shapes[k];
      if (reversed) std::reverse(poly.begin(), poly.end());
      std::vector<glm::vec2> tris;
      rl::TriangulatePolygon(poly, tris);
      ASSERT_EQ(tris.size() % 3, 0u);
      double sum = 0;
      for (size_t i = 0; i < tris.size(); i += 3) {
        sum += Area({tris[i], tris[i + 1], tris[i + 2]});
        const glm::vec2 c = (tris[i] + tris[i + 1] + tris[i + 2]) / 3.0f;
        if (Area({tris[i], tris[i + 1], tris[i + 2]}) > 1e-6) {
          EXPECT_TRUE(Inside(c, poly)) << "shape " << k;
        }
      }
      EXPECT_NEAR(sum, Area(poly), 1e-3 * Area(poly)) << "shape " << k << (reversed ? " reversed" : "");
    }
  }
  std::vector<glm::vec2> none;
  rl::TriangulatePolygon(std::vector<glm::vec2>{{0, 0}, {1, 1}}, none);
  EXPECT_TRUE(none.empty());
}

TEST(Triangulate, ARoundedBoxFillCoversItsOutlineOnce) {
  struct Case {
    glm::vec2 size;
    float radius;
    int steps;
  };
  const Case cases[] = {{{200, 80}, 20, 4}, {{200, 80}, 40, 5}, {{80, 200}, 40, 3}, {{60, 60}, 30, 6},
                        {{300, 40}, 2, 1},  {{120, 50}, 0, 3},  {{50, 50}, 90, 2}};
  for (const Case& c : cases) {
    const std::vector<glm::vec2> outline = rl::RoundedBoxOutline(c.size, c.radius, c.steps);
    std::vector<glm::vec2> tris;
    rl::RoundedBoxFill(c.size, c.radius, c.steps, tris);
    ASSERT_EQ(tris.size() % 3, 0u);
    double sum = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
      const double a = Area({tris[i], tris[i + 1], tris[i + 2]});
      EXPECT_GT(a, 0) << "no empty triangles";
      sum += a;
      const glm::vec2 centre = (tris[i] + tris[i + 1] + tris[i + 2]) / 3.0f;
      EXPECT_TRUE(Inside(centre, outline)) << c.size.x << "x" << c.size.y << " r " << c.radius;
    }
    // Inside the outline and of its area: every part covered exactly once.
    EXPECT_NEAR(sum, Area(outline), 1e-4 * Area(outline)) << c.size.x << "x" << c.size.y << " r " << c.radius;
  }
}

TEST(ShapeRenderer, TrianglesAreCachedUntilTheOutlineChanges) {
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  auto& r = s.CreateObject("Hill").AddComponent<rl::ShapeRenderer>();
  r.SetPolygon({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});
  EXPECT_FALSE(r.triangles().empty());
  const uint32_t builds = r.geometryBuilds();
  r.color = {1, 0, 0, 1};
  (void)r.triangles();
  EXPECT_EQ(r.geometryBuilds(), builds);
  r.points[3] = {1, 1.5f};
  (void)r.triangles();
  EXPECT_EQ(r.geometryBuilds(), builds + 1);
  EXPECT_EQ(r.localBounds(), glm::vec4(0, 0, 2, 2));
  r.SetPolyline({{0, 0}, {4, 0}}, 0.5f);
  EXPECT_EQ(r.localBounds(), glm::vec4(0, -0.25f, 4, 0.25f));
}

/// A headless display and a scene with a camera at (0, 0, -10) looking at the origin, 90 degrees
/// vertical: one world metre at z = 0 is 36 pixels, the origin at pixel (640, 360).
class RenderTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::Screen::Reset();
    std::string error;
    display = rl::Display::Open(true, error);
    ASSERT_TRUE(display) << error;
    GameObject& cam = s.CreateObject("Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<rl::Camera>();
    camera->fieldOfView = 90;
    camera->backgroundColor = {0, 0, 0, 1};
  }

  rl::ShapeRenderer& Box(glm::vec3 at, glm::vec2 size, rl::Color c, int order = 0) {
    auto& r = s.CreateObject("Box").AddComponent<rl::ShapeRenderer>();
    r.transform().SetLocalPosition(at);
    r.SetRoundedBox(size, 0);
    r.color = c;
    r.sortingOrder = order;
    return r;
  }
  rl::FrameCapture Frame() {
    rl::FrameCapture f;
    EXPECT_TRUE(display->Capture(s, f));
    return f;
  }
  static uint32_t Rgb(const rl::FrameCapture& f, int x, int y) { return f.at(x, y) & 0xFFFFFFu; }

  std::unique_ptr<rl::Display> display;
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  rl::Camera* camera = nullptr;
};

TEST_F(RenderTest, ShapesLandWhereThePerspectiveCameraPutsThem) {
  Box({2, 1, 0}, {1, 1}, {1, 0, 0, 1});    // 2 m right, 1 m up at 10 m: pixel (712, 324)
  Box({-10, 0, 10}, {2, 2}, {0, 1, 0, 1}); // twice as far: half the pixels per metre
  const rl::FrameCapture f = Frame();
  EXPECT_EQ(Rgb(f, 712, 324), 0xFF0000u);
  EXPECT_EQ(Rgb(f, 640, 360), 0x000000u);
  EXPECT_EQ(Rgb(f, 712 + 20, 324), 0x000000u); // the box is 36 pixels wide
  EXPECT_EQ(Rgb(f, 640 - 180, 360), 0x00FF00u);
  EXPECT_EQ(Rgb(f, 640 - 180 + 15, 360), 0x00FF00u);
  EXPECT_EQ(Rgb(f, 640 - 180 + 22, 360), 0x000000u);
  // A turntable half turned about y shows half its width.
  auto& plate = Box({0, 0, 0}, {4, 1}, {0, 0, 1, 1});
  plate.transform().SetLocalEulerAngles({0, 60, 0});
  const rl::FrameCapture g = Frame();
  // As in the game's left-handed frame, a positive turn about y brings the right end (x = 1 m) toward the
  // camera (8.3 m away) and sends the left end back (11.7 m).
  EXPECT_EQ(Rgb(g, 640 + 40, 360), 0x0000FFu);
  EXPECT_EQ(Rgb(g, 640 + 47, 360), 0x000000u);
  EXPECT_EQ(Rgb(g, 640 - 27, 360), 0x0000FFu);
  EXPECT_EQ(Rgb(g, 640 - 34, 360), 0x000000u);
}

TEST_F(RenderTest, PaintersOrderByDepthThenSortingOrder) {
  // Created near first: depth, not creation order, puts the far one behind.
  Box({0, 0, 0}, {2, 2}, {1, 0, 0, 1});
  Box({0, 0, 5}, {6, 6}, {0, 1, 0, 1});
  // Equal depth: the higher sorting order is drawn on top, whatever the creation order.
  Box({-6, 0, 0}, {2, 2}, {1, 1, 1, 1}, 5);
  Box({-6, 0, 0}, {2, 2}, {0, 0, 1, 1}, 1);
  const rl::FrameCapture f = Frame();
  EXPECT_EQ(Rgb(f, 640, 360), 0xFF0000u);
  EXPECT_EQ(Rgb(f, 640 + 50, 360), 0x00FF00u);
  EXPECT_EQ(Rgb(f, 640 - 216, 360), 0xFFFFFFu);
}

TEST_F(RenderTest, HiddenShapesAreNotDrawn) {
  auto& a = Box({0, 0, 0}, {2, 2}, {1, 0, 0, 1});
  auto& b = Box({4, 0, 0}, {2, 2}, {1, 0, 0, 1});
  auto& c = Box({-4, 0, 0}, {2, 2}, {1, 0, 0, 1});
  auto& behind = Box({0, 4, -20}, {2, 2}, {1, 0, 0, 1});
  auto& beyond = Box({0, -4, 2000}, {500, 500}, {1, 0, 0, 1});
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  c.gameObject().SetLayer(3);
  camera->cullingMask = ~(1u << 3);
  (void)behind;
  (void)beyond;
  const rl::FrameCapture f = Frame();
  for (int x = 0; x < f.width; x += 8) {
    for (int y = 0; y < f.height; y += 8) ASSERT_EQ(Rgb(f, x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(display->stats().shapes, 0);
}

TEST_F(RenderTest, LinearFogBlendsTowardTheFogColourWithDistance) {
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(s);
  fog.fog = true;
  fog.fogColor = {0, 0, 1, 1};
  fog.fogStartDistance = 10;
  fog.fogEndDistance = 30;
  Box({-6, 0, 0}, {2, 2}, {1, 0, 0, 1});  // at the start distance: untouched
  Box({0, 0, 10}, {4, 4}, {1, 0, 0, 1});  // halfway
  Box({12, 0, 30}, {8, 8}, {1, 0, 0, 1}); // at the end: all fog
  const rl::FrameCapture f = Frame();
  EXPECT_EQ(Rgb(f, 640 - 216, 360), 0xFF0000u);
  const uint32_t mid = Rgb(f, 640, 360);
  EXPECT_NEAR(int(mid >> 16), 128, 2);
  EXPECT_NEAR(int(mid & 0xFF), 128, 2);
  EXPECT_EQ(Rgb(f, 640 + 108, 360), 0x0000FFu);
}

TEST_F(RenderTest, ShapesAcrossTheNearPlaneAreClippedNotDropped) {
  // A floor from behind the camera to far ahead, seen from above.
  camera->transform().SetLocalPosition({0, 3, -10});
  auto& floor = s.CreateObject("Floor").AddComponent<rl::ShapeRenderer>();
  floor.SetPolygon({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
  floor.color = {0, 1, 0, 1};
  floor.transform().SetLocalEulerAngles({90, 0, 0}); // lies in x-z, from z = -50 to 50
  const rl::FrameCapture f = Frame();
  EXPECT_EQ(Rgb(f, 640, 700), 0x00FF00u) << "the floor under the camera";
  EXPECT_EQ(Rgb(f, 640, 100), 0x000000u) << "sky above the horizon";
}

TEST_F(RenderTest, ASkyOverTheWholeViewHidesWhatIsBehindItAndKeepsItsGradient) {
  Box({0, 0, 60}, {40, 40}, {1, 0, 0, 1}); // behind the sky: never seen
  auto& sky = Box({0, 0, 40}, {400, 400}, {0, 0, 1, 1});
  sky.colorBottom = {0, 1, 0, 1};
  Box({18, 0, 0}, {2, 2}, {1, 1, 1, 1}); // half off the right edge: its left half still shows
  const rl::FrameCapture f = Frame();
  for (int x = 0; x < f.width; x += 16) {
    for (int y = 0; y < f.height; y += 16) ASSERT_NE(Rgb(f, x, y), 0xFF0000u) << x << "," << y;
  }
  // 50 m from the camera the view spans 100 m: its top row cuts the 400 m gradient three eighths down.
  const uint32_t top = Rgb(f, 640, 0), bottom = Rgb(f, 640, 719), mid = Rgb(f, 640, 200);
  EXPECT_NEAR(int((top >> 8) & 0xFF), 96, 3);
  EXPECT_NEAR(int(top & 0xFF), 159, 3);
  EXPECT_NEAR(int((bottom >> 8) & 0xFF), 159, 3);
  EXPECT_GT((mid >> 8) & 0xFF, (top >> 8) & 0xFF);
  EXPECT_EQ(Rgb(f, 1275, 360), 0xFFFFFFu);
  EXPECT_NE(Rgb(f, 1240, 360), 0xFFFFFFu);
}

TEST_F(RenderTest, AShapeInTheBackgroundColourStillPaintsOverOthers) {
  Box({0, 0, 5}, {10, 10}, {1, 0, 0, 1});
  Box({0, 0, 0}, {2, 2}, {0, 0, 0, 1}); // the clear colour, but over red
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(s);
  fog.fog = true;
  fog.fogColor = {0, 0, 1, 1};
  fog.fogStartDistance = 100;
  fog.fogEndDistance = 200;
  auto& far = Box({-200, 0, 300}, {100, 100}, {0, 1, 0, 1}); // all fog, over the black clear: blue
  (void)far;
  const rl::FrameCapture f = Frame();
  EXPECT_EQ(Rgb(f, 640, 360), 0x000000u);
  EXPECT_EQ(Rgb(f, 640 + 60, 360), 0xFF0000u);
  EXPECT_EQ(Rgb(f, 640 - 223, 360), 0x0000FFu);
  EXPECT_EQ(display->stats().shapes, 3);
  // Over a sky of the fog colour, a shape lost in fog changes no pixel and need not be drawn; one in
  // front of the fog's end still shows.
  auto& sky = Box({0, 0, 900}, {4000, 4000}, {0.5f, 0.5f, 0.5f, 1});
  (void)sky;
  Box({120, 0, 140}, {40, 40}, {0, 1, 0, 1}); // 150 m away: halfway into the fog
  const rl::FrameCapture g = Frame();
  EXPECT_EQ(Rgb(g, 640 - 223, 360), 0x0000FFu);
  EXPECT_EQ(Rgb(g, 1000, 100), 0x0000FFu);
  const uint32_t half = Rgb(g, 640 + 288, 360);
  EXPECT_NEAR(int((half >> 8) & 0xFF), 128, 2);
  EXPECT_NEAR(int(half & 0xFF), 128, 2);
  EXPECT_EQ(display->stats().shapes, 3) << "red, black and the half-fogged box; the sky is the clear";
}

TEST_F(RenderTest, OutlinesFarWiderThanTheViewDrawTheirPartOnScreen) {
  // A hill range 2 km wide, a tenth of it in view: its triangles go through the clipped path.
  std::vector<glm::vec2> hill;
  for (int i = 0; i <= 400; ++i) hill.push_back({-1000 + i * 5.0f, -2 + std::sin(i * 0.3f) * 0.5f});
  hill.insert(hill.end(), {{1000, -80}, {-1000, -80}});
  auto& h = s.CreateObject("Hills").AddComponent<rl::ShapeRenderer>();
  h.SetPolygon(hill);
  h.color = {0, 1, 0, 1};
  const rl::FrameCapture f = Frame();
  for (int x = 0; x < f.width; x += 40) {
    EXPECT_EQ(Rgb(f, x, 360 + 2 * 36 + 30), 0x00FF00u) << x;
    EXPECT_EQ(Rgb(f, x, 360 + 2 * 36 - 30), 0x000000u) << x;
    EXPECT_EQ(Rgb(f, x, 715), 0x00FF00u) << x;
  }
}

TEST_F(RenderTest, CirclesKeepTheirOutlineAtAnySizeOnScreen) {
  // 4 and 100 pixels in radius: fewer sides for the small one must not eat into it.
  for (float r : {4.0f / 36, 100.0f / 36}) {
    auto& c = s.CreateObject("Coin").AddComponent<rl::ShapeRenderer>();
    c.SetCircle(2 * r);
    c.color = {1, 1, 0, 1};
    c.transform().SetLocalPosition({0, 0, 0});
    const rl::FrameCapture f = Frame();
    const float px = r * 36;
    int lit = 0;
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) lit += Rgb(f, x, y) != 0;
    }
    EXPECT_NEAR(lit, 3.14159 * px * px, 0.03 * 3.14159 * px * px + 6) << px;
    for (int k = 0; k < 16; ++k) {
      const float a = k * 0.3926991f;
      const int xi = int(std::floor(640 + std::cos(a) * (px - 1.2f))),
                yi = int(std::floor(360 + std::sin(a) * (px - 1.2f)));
      const int xo = int(std::floor(640 + std::cos(a) * (px + 1.2f))),
                yo = int(std::floor(360 + std::sin(a) * (px + 1.2f)));
      EXPECT_EQ(Rgb(f, xi, yi), 0xFFFF00u) << px << " at " << k;
      EXPECT_EQ(Rgb(f, xo, yo), 0x000000u) << px << " at " << k;
    }
    c.gameObject().SetActive(false);
  }
}

/// A window without vsync or sound, for the tests that draw through the window's own renderer.
std::unique_ptr<rl::Display> OpenWindow(rl::DisplayOptions::Backend backend, bool hidden, std::string& error) {
  rl::DisplayOptions o;
  o.backend = backend;
  o.hiddenWindow = hidden;
  o.vsync = false;
  o.audio = false;
  return rl::Display::Open(o, error);
}

TEST(WindowedDisplay, InterfaceShapesOverLabelsStayOnTopOfThem) {
  // The OpenGL renderer gathers labels in a batch of their own: a panel drawn after a label must still
  // cover it, and a label after a panel must show on it.
  rl::Screen::Reset();
  std::string error;
  auto display = OpenWindow(rl::DisplayOptions::Backend::OpenGL, true, error);
  if (!display) GTEST_SKIP() << "no OpenGL window: " << error;
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  s.CreateObject("Camera").AddComponent<rl::Camera>().backgroundColor = {0, 0, 0, 1};
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  auto node = [&](glm::vec2 at, glm::vec2 size) -> GameObject& {
    GameObject& g = s.CreateObject("UI", &canvas.transform());
    g.AddComponent<rl::RectTransform>().Set({0, 0}, at, size, {0, 0});
    return g;
  };
  auto label = [&](glm::vec2 at) {
    auto& t = node(at, {200, 60}).AddComponent<rl::Text>();
    t.SetText("MMMM");
    t.fontSize = 40;
    t.bold = true;
  };
  label({100, 100}); // then covered
  node({100, 100}, {200, 60}).AddComponent<rl::Image>().color = {0, 0, 1, 1};
  node({500, 100}, {200, 60}).AddComponent<rl::Image>().color = {0, 0, 1, 1};
  label({500, 100}); // on the panel
  rl::FrameCapture f;
  ASSERT_TRUE(display->Capture(s, f));
  const int h = f.height;
  int covered = 0, shown = 0;
  for (int y = h - 160; y < h - 100; ++y) {
    for (int x = 100; x < 300; ++x) covered += (f.at(x, y) & 0xFFFFFFu) != 0x0000FFu;
    for (int x = 500; x < 700; ++x) shown += (f.at(x, y) & 0xFFFFFFu) != 0x0000FFu;
  }
  EXPECT_EQ(covered, 0) << display->rendererName();
  EXPECT_GT(shown, 200) << display->rendererName();
}

TEST_F(RenderTest, ImageFillAmountsCoverTheirShare) {
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  auto image = [&](glm::vec2 at, rl::FillMethod m, float amount) -> rl::Image& {
    GameObject& o = s.CreateObject("Fill", &canvas.transform());
    o.AddComponent<rl::RectTransform>().Set({0, 0}, at, {200, 200}, {0, 0});
    auto& i = o.AddComponent<rl::Image>();
    i.color = {1, 1, 1, 1};
    i.fillMethod = m;
    i.fillAmount = amount;
    return i;
  };
  image({0, 0}, rl::FillMethod::Horizontal, 0.25f);
  image({300, 0}, rl::FillMethod::Vertical, 0.75f);
  image({600, 0}, rl::FillMethod::Radial360, 0.25f);
  auto& faded = image({900, 0}, rl::FillMethod::None, 1);
  GameObject& group = s.CreateObject("Group", &canvas.transform());
  auto& groupRect = group.AddComponent<rl::RectTransform>();
  groupRect.anchorMin = {0, 0};
  groupRect.anchorMax = {1, 1};
  groupRect.sizeDelta = {0, 0};
  group.AddComponent<rl::CanvasGroup>().alpha = 0.5f;
  faded.transform().SetParent(&group.transform(), false);
  faded.color.a = 0.5f;
  const rl::FrameCapture f = Frame();
  const int bottom = 719;
  auto lit = [&](int x, int yUp) { return Rgb(f, x, bottom - yUp) != 0; };
  EXPECT_TRUE(lit(40, 100));
  EXPECT_FALSE(lit(60, 100));
  EXPECT_TRUE(lit(400, 140)); // vertical fills from the bottom
  EXPECT_FALSE(lit(400, 160));
  EXPECT_TRUE(lit(750, 150)); // radial: the first quarter clockwise from twelve o'clock
  EXPECT_FALSE(lit(650, 150));
  EXPECT_FALSE(lit(750, 50));
  // CanvasGroup alpha multiplies the image's own alpha: a quarter of white over black.
  EXPECT_NEAR(int(Rgb(f, 1000, bottom - 100) & 0xFF), 64, 2);
}

TEST_F(RenderTest, LabelsGrowAndShrinkWithTheirParents) {
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  // The same line in a plain panel on the left and in a panel at half scale on the right.
  auto line = [&](float x, float scale) {
    GameObject& panel = s.CreateObject("Panel", &canvas.transform());
    panel.AddComponent<rl::RectTransform>().Set({0, 0.5f}, {x, 0}, {560, 200});
    panel.transform().SetLocalScale({scale, scale, 1});
    GameObject& label = s.CreateObject("Label", &panel.transform());
    label.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {560, 200});
    auto& t = label.AddComponent<rl::Text>();
    t.SetText("WWWW");
    t.fontSize = 80;
    t.color = {1, 1, 1, 1};
  };
  line(320, 1);
  line(960, 0.5f);
  const rl::FrameCapture f = Frame();
  auto width = [&](int from, int to) {
    int lo = to, hi = from;
    for (int y = 200; y < 520; ++y) {
      for (int x = from; x < to; ++x) {
        if (Rgb(f, x, y) == 0) continue;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    return hi - lo;
  };
  const int plain = width(0, 640), half = width(640, 1280);
  ASSERT_GT(plain, 100);
  EXPECT_NEAR(static_cast<float>(half) / static_cast<float>(plain), 0.5f, 0.1f);
}

TEST_F(RenderTest, AShadowedLabelReadsOverItsOwnColour) {
  // White text over a white panel: only its shadow shows, down and to the right of the letters.
  camera->backgroundColor = {1, 1, 1, 1};
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  GameObject& label = s.CreateObject("Label", &canvas.transform());
  label.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {560, 200});
  auto& t = label.AddComponent<rl::Text>();
  t.SetText("WWWW");
  t.fontSize = 80;
  auto dark = [&](const rl::FrameCapture& f) {
    int n = 0;
    for (int y = 260; y < 460; ++y)
      for (int x = 360; x < 920; ++x) n += (Rgb(f, x, y) & 0xFF) < 200;
    return n;
  };
  EXPECT_EQ(dark(Frame()), 0) << "white on white";
  t.shadow = {0, 0, 0, 0.5f};
  EXPECT_GT(dark(Frame()), 500);
  t.color.a = 0; // a faded label takes its shadow with it
  EXPECT_EQ(dark(Frame()), 0);
}

TEST_F(RenderTest, ButtonImagesShowPressedAndDisabledStates) {
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  GameObject& o = s.CreateObject("Button", &canvas.transform());
  o.AddComponent<rl::RectTransform>().Set({0, 0}, {0, 0}, {100, 100}, {0, 0});
  o.AddComponent<rl::Image>().color = {1, 1, 1, 1};
  auto& b = o.AddComponent<rl::Button>();
  auto red = [&] { return int(Frame().at(50, 669) >> 16 & 0xFF); };
  EXPECT_EQ(red(), 255);
  b.OnPointerDown();
  EXPECT_NEAR(red(), 199, 1);
  b.OnPointerExit();
  b.interactable = false;
  EXPECT_NEAR(red(), 99, 2); // 0.78 tint at half alpha over black
}

TEST(Particles, EmitMoveAndDieByTheirSettings) {
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  GameObject& o = s.CreateObject("Smoke");
  o.transform().SetLocalEulerAngles({0, 0, 90}); // up axis points to -x
  auto& p = o.AddComponent<rl::ParticleSystem>();
  p.emissionRate = 60;
  p.startLifetime = 0.5f;
  p.startSpeed = 4;
  p.spreadDegrees = 10;
  p.maxParticles = 1000;
  p.burstOnPlay = 5;
  engine.Frame(1.0f / 120); // Start plays on awake
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 5);
  for (int i = 0; i < 24; ++i) engine.Frame(1.0f / 120); // 0.2 s
  EXPECT_NEAR(p.particleCount(), 5 + 12, 1);
  for (const auto& q : p.particles()) {
    EXPECT_LT(q.velocity.x, -3.9f); // within 10 degrees of the object's up
    EXPECT_LE(glm::length(q.velocity), 4.001f);
  }
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 120); // steady state: rate x lifetime
  EXPECT_NEAR(p.particleCount(), 30, 2);
  p.maxParticles = 10;
  p.Clear();
  for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 120);
  EXPECT_EQ(p.particleCount(), 10);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  for (int i = 0; i < 61; ++i) engine.Frame(1.0f / 120);
  EXPECT_EQ(p.particleCount(), 0) << "stopped systems run out";
  // Gravity pulls, and a burst comes with every Play.
  p.gravityModifier = 1;
  p.emissionRate = 0;
  p.startSpeed = 0;
  p.Play();
  EXPECT_EQ(p.particleCount(), 5);
  for (int i = 0; i < 12; ++i) engine.Frame(1.0f / 120);
  EXPECT_NEAR(p.particles()[0].velocity.y, -0.981f, 0.01f);
}

// ---- screenshots ----

class DemoShot : public ::testing::Test {
protected:
  void SetUp() override {
    rl::Screen::Reset();
    std::string error;
    display = rl::Display::Open(true, error);
    ASSERT_TRUE(display) << error;
    engine.RegisterScene(100, "demo", BuildDemoScene);
    ASSERT_TRUE(engine.LoadSceneNow(100));
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 120);
  }
  void TearDown() override { rl::Screen::Reset(); }
  std::unique_ptr<rl::Display> display;
  rl::Engine engine;
};

TEST_F(DemoShot, HeadlessScreenshotIsNotBlankAndShowsAChangedWidget) {
  rl::Scene& s = *engine.activeScene();
  const auto file = (OutDir() / "demo.png").string();
  ASSERT_TRUE(display->Screenshot(s, file));
  rl::FrameCapture before;
  ASSERT_TRUE(rl::Display::LoadPng(file, before));
  ASSERT_EQ(before.width, 1280);
  ASSERT_EQ(before.height, 720);
  std::set<uint32_t> colours(before.pixels.begin(), before.pixels.end());
  EXPECT_GT(colours.size(), 200u) << "a real picture, not a cleared frame";
  EXPECT_GT(display->stats().shapes, 20);
  EXPECT_GT(display->stats().particles, 0);
  EXPECT_GT(display->stats().labels, 8);

  // Press the demo button (no frame passes, so nothing else moves): only its own rectangle changes.
  GameObject* press = s.FindPath("Canvas/PressButton");
  ASSERT_TRUE(press);
  ASSERT_TRUE(press->GetComponent<rl::Button>()->Click());
  rl::FrameCapture after;
  ASSERT_TRUE(display->Capture(s, after));
  const glm::vec4 r = press->GetComponent<rl::RectTransform>()->screenRect();
  int inside = 0, outside = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      if (before.at(x, y) == after.at(x, y)) continue;
      const bool in = x >= r.x - 4 && x <= r.x + r.z + 4 && 719 - y >= r.y - 4 && 719 - y <= r.y + r.w + 4;
      ++(in ? inside : outside);
    }
  }
  EXPECT_GT(inside, 2000);
  EXPECT_EQ(outside, 0);
}

TEST_F(DemoShot, ScreenshotsFollowTheScreenSize) {
  rl::Screen::SetSize(1600, 720);
  rl::FrameCapture f;
  ASSERT_TRUE(display->Capture(*engine.activeScene(), f));
  EXPECT_EQ(f.width, 1600);
  // The pause button stays in the top-right corner of the wider frame.
  const glm::vec4 r =
      engine.activeScene()->FindPath("Canvas/PauseButton")->GetComponent<rl::RectTransform>()->screenRect();
  EXPECT_NEAR(r.x + r.z, 1580, 0.5);
}

TEST(WindowedDisplay, DrawsAndReadsBackThroughTheWindowRenderer) {
  // Under the test environment's offscreen (or dummy) video driver a window can be made; elsewhere
  // (no driver at all) there is nothing to check.
  rl::Screen::Reset();
  std::string error;
  auto display = OpenWindow(rl::DisplayOptions::Backend::Auto, true, error);
  if (!display) GTEST_SKIP() << "no window: " << error;
  EXPECT_FALSE(display->headless());
  rl::Engine engine;
  engine.RegisterScene(100, "demo", BuildDemoScene);
  ASSERT_TRUE(engine.LoadSceneNow(100));
  EXPECT_TRUE(display->PumpEvents());
  EXPECT_EQ(rl::Screen::width(), 1280) << "the window reports its size";
  engine.Frame(1.0f / 120);
  display->Render(*engine.activeScene());
  rl::FrameCapture f;
  ASSERT_TRUE(display->Capture(*engine.activeScene(), f));
  std::set<uint32_t> colours(f.pixels.begin(), f.pixels.end());
  EXPECT_GT(colours.size(), 200u) << display->rendererName();
}

TEST(WindowedDisplay, WithoutVsyncAFrameIsPresentedAsTheNextGoesOutAndNeverHeldOverAWait) {
  rl::Screen::Reset();
  std::string error;
  auto display = OpenWindow(rl::DisplayOptions::Backend::OpenGL, false, error);
  if (!display) GTEST_SKIP() << "no OpenGL window: " << error;
  if (display->rendererName() != "opengl") GTEST_SKIP() << "renderer " << display->rendererName();
  rl::Engine engine;
  engine.RegisterScene(100, "demo", BuildDemoScene);
  ASSERT_TRUE(engine.LoadSceneNow(100));
  EXPECT_TRUE(display->PumpEvents());
  rl::Scene& s = *engine.activeScene();
  const int cap = rl::Time::targetFrameRate();

  rl::Time::SetTargetFrameRate(-1); // uncapped: nothing waits between frames
  display->Render(s);
  EXPECT_EQ(display->presentedFrames(), 0) << "the first frame is still being rasterised";
  display->Render(s);
  EXPECT_EQ(display->presentedFrames(), 1) << "presented as the second one went out";
  display->PaceFrame();
  EXPECT_EQ(display->presentedFrames(), 1) << "no wait, so the second stays in flight";

  rl::Time::SetTargetFrameRate(1000);
  display->PaceFrame();
  EXPECT_EQ(display->presentedFrames(), 2) << "a frame in flight is presented before the loop waits";
  display->Render(s);
  rl::FrameCapture f;
  ASSERT_TRUE(display->Capture(s, f));
  EXPECT_EQ(display->presentedFrames(), 3) << "and before a screenshot is drawn";
  rl::Time::SetTargetFrameRate(cap);
}

} // namespace
