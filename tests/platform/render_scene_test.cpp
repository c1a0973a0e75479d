// What a scene draws belongs to the scene: its fog, its cameras, shapes, particles and canvases, kept
// as they are enabled and disabled; and the world matrices the renderer keeps between frames.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/render/triangulate.h"
#include "platform/ui.h"

namespace {

using rl::GameObject;

constexpr uint32_t kRed = 0xFF0000u, kGreen = 0x00FF00u, kBlue = 0x0000FFu, kBlack = 0u;

/// A camera at (0, 0, -10) looking at the origin, 90 degrees vertical, on a 1280 x 720 headless display:
/// one metre at z = 0 is 36 pixels and the origin is pixel (640, 360).
void AddCamera(rl::Scene& s, const char* name = "Camera") {
  GameObject& cam = s.CreateObject(name);
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& c = cam.AddComponent<rl::Camera>();
  c.fieldOfView = 90;
  c.backgroundColor = {0, 0, 0, 1};
}

rl::ShapeRenderer& Box(rl::Scene& s, glm::vec3 at, glm::vec2 size, rl::Color c, rl::Transform* parent = nullptr) {
  auto& r = s.CreateObject("Box", parent).AddComponent<rl::ShapeRenderer>();
  r.transform().SetLocalPosition(at);
  r.SetRoundedBox(size, 0);
  r.color = c;
  return r;
}

class RenderSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::Screen::Reset();
    std::string error;
    display = rl::Display::Open(true, error);
    ASSERT_TRUE(display) << error;
  }
  uint32_t Pixel(rl::Scene& s, int x, int y) {
    rl::FrameCapture f;
    EXPECT_TRUE(display->Capture(s, f));
    return f.pixels.empty() ? 0xDEADu : f.at(x, y) & 0xFFFFFFu;
  }
  std::unique_ptr<rl::Display> display;
  rl::Engine engine;
};

// ---- fog ----

TEST_F(RenderSceneTest, EachSceneHasItsOwnFogAndANewSceneStartsWithoutFog) {
  engine.RegisterScene(1, "plain", [](rl::Scene& s) {
    AddCamera(s);
    Box(s, {0, 0, 10}, {4, 4}, {1, 0, 0, 1});
  });
  rl::Scene& first = engine.NewEmptyScene("foggy");
  AddCamera(first);
  Box(first, {0, 0, 10}, {4, 4}, {1, 0, 0, 1});
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(first);
  fog.fog = true;
  fog.fogColor = {0, 0, 1, 1};
  fog.fogStartDistance = 0;
  fog.fogEndDistance = 20; // the box is 20 m from the camera: all fog
  EXPECT_EQ(Pixel(first, 640, 360), kBlue);

  ASSERT_TRUE(engine.LoadSceneNow(1));
  rl::Scene& second = *engine.activeScene();
  EXPECT_FALSE(rl::RenderSettings::Of(second).fog);
  EXPECT_EQ(Pixel(second, 640, 360), kRed);
}

TEST_F(RenderSceneTest, ShapesFollowTheirEnabledStateActivationAndDestruction) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  auto& box = Box(s, {0, 0, 0}, {2, 2}, {1, 0, 0, 1});
  struct Case {
    const char* what;
    void (*change)(rl::ShapeRenderer&);
    uint32_t expected;
  };
  const Case cases[] = {
      {"drawn", [](rl::ShapeRenderer&) {}, kRed},
      {"disabled", [](rl::ShapeRenderer& b) { b.SetEnabled(false); }, kBlack},
      {"enabled again", [](rl::ShapeRenderer& b) { b.SetEnabled(true); }, kRed},
      {"object inactive", [](rl::ShapeRenderer& b) { b.gameObject().SetActive(false); }, kBlack},
      {"object active again", [](rl::ShapeRenderer& b) { b.gameObject().SetActive(true); }, kRed},
      // Destroyed objects stay until the end of the frame, but that frame no longer shows them.
      {"destroyed this frame", [](rl::ShapeRenderer& b) { b.scene().Destroy(b.gameObject()); }, kBlack},
  };
  for (const Case& c : cases) {
    c.change(box);
    EXPECT_EQ(Pixel(s, 640, 360), c.expected) << c.what;
  }
}

TEST_F(RenderSceneTest, ParentsSwitchedOffHideWhatIsBelowThem) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  GameObject& car = s.CreateObject("Car");
  Box(s, {0, 0, 0}, {2, 2}, {0, 1, 0, 1}, &car.transform());
  car.SetActive(false);
  EXPECT_EQ(Pixel(s, 640, 360), kBlack);
  car.SetActive(true);
  EXPECT_EQ(Pixel(s, 640, 360), kGreen);
  // Made later under an active parent, in a live scene.
  Box(s, {4, 0, -0.5f}, {2, 2}, {1, 0, 0, 1}, &car.transform());
  EXPECT_EQ(Pixel(s, 640 + 144, 360), kRed);
}

TEST_F(RenderSceneTest, EqualDepthsDrawInCreationOrderHoweverTheyWereSwitchedOn) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  auto& under = Box(s, {0, 0, 0}, {2, 2}, {1, 0, 0, 1});
  Box(s, {0, 0, 0}, {2, 2}, {0, 1, 0, 1});
  EXPECT_EQ(Pixel(s, 640, 360), kGreen);
  // Switched off and on again, the first keeps its place below the second.
  under.gameObject().SetActive(false);
  under.gameObject().SetActive(true);
  EXPECT_EQ(Pixel(s, 640, 360), kGreen);
  // A copy counts as made when copied: on top.
  s.Instantiate(under.gameObject());
  EXPECT_EQ(Pixel(s, 640, 360), kRed);
}

TEST_F(RenderSceneTest, CamerasOfASceneAreItsOwnInSceneOrder) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s, "First");
  GameObject& second = s.CreateObject("Second");
  auto& tagged = second.AddComponent<rl::Camera>();
  second.SetTag("MainCamera");
  auto& off = s.CreateObject("Off").AddComponent<rl::Camera>();
  off.SetEnabled(false);

  std::vector<rl::Camera*> all = rl::Camera::allCameras(s);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->gameObject().name(), "First");
  EXPECT_EQ(all[1], &tagged);
  EXPECT_EQ(rl::Camera::main(s), &tagged);
  second.SetActive(false);
  EXPECT_EQ(rl::Camera::main(s)->gameObject().name(), "First");
  off.SetEnabled(true);
  EXPECT_EQ(rl::Camera::allCameras(s).size(), 2u);

  // A scene being built lists what its builder made so far, and other scenes' cameras never show.
  engine.RegisterScene(1, "next", [](rl::Scene& n) {
    AddCamera(n, "Built");
    ASSERT_EQ(rl::Camera::allCameras(n).size(), 1u);
    EXPECT_EQ(rl::Camera::main(n)->gameObject().name(), "Built");
  });
  ASSERT_TRUE(engine.LoadSceneNow(1));
  ASSERT_EQ(rl::Camera::allCameras(*engine.activeScene()).size(), 1u);
  EXPECT_EQ(rl::Camera::main(*engine.activeScene())->gameObject().name(), "Built");
}

TEST_F(RenderSceneTest, ObjectsKeptAcrossALoadAreStillDrawn) {
  engine.RegisterScene(1, "next", [](rl::Scene& s) { AddCamera(s); });
  rl::Scene& first = engine.NewEmptyScene();
  AddCamera(first);
  auto& kept = Box(first, {0, 0, 0}, {2, 2}, {0, 0, 1, 1});
  first.DontDestroyOnLoad(kept.gameObject());
  GameObject& canvas = first.CreateObject("Overlay");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  first.DontDestroyOnLoad(canvas);
  GameObject& card = first.CreateObject("Card", &canvas.transform());
  card.AddComponent<rl::RectTransform>().Set({0, 0}, {50, 50}, {40, 40});
  card.AddComponent<rl::Image>().color = {0, 1, 0, 1};
  ASSERT_TRUE(engine.LoadSceneNow(1));
  rl::Scene& next = *engine.activeScene();
  EXPECT_EQ(Pixel(next, 640, 360), kBlue);
  EXPECT_EQ(Pixel(next, 50, 720 - 50), kGreen);
  kept.SetEnabled(false);
  EXPECT_EQ(Pixel(next, 640, 360), kBlack);
}

TEST_F(RenderSceneTest, CanvasesFollowTheirEnabledStateAndSortingOrder) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  auto panel = [&](const char* name, rl::Color c, int order) -> rl::Canvas& {
    GameObject& root = s.CreateObject(name);
    root.AddComponent<rl::RectTransform>();
    auto& canvas = root.AddComponent<rl::Canvas>();
    canvas.sortingOrder = order;
    GameObject& img = s.CreateObject("Image", &root.transform());
    img.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {100, 100});
    img.AddComponent<rl::Image>().color = c;
    return canvas;
  };
  rl::Canvas& top = panel("Top", {1, 0, 0, 1}, 5);
  rl::Canvas& low = panel("Low", {0, 1, 0, 1}, 0);
  EXPECT_EQ(Pixel(s, 640, 360), kRed);
  top.SetEnabled(false);
  EXPECT_EQ(Pixel(s, 640, 360), kGreen);
  low.gameObject().SetActive(false);
  EXPECT_EQ(Pixel(s, 640, 360), kBlack);
  top.SetEnabled(true);
  low.gameObject().SetActive(true);
  top.sortingOrder = -1;
  EXPECT_EQ(Pixel(s, 640, 360), kGreen);
}

// ---- kept world matrices ----

TEST_F(RenderSceneTest, KeptWorldMatricesFollowEveryChangeUpTheParentChain) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  GameObject& grand = s.CreateObject("Grand");
  GameObject& parent = s.CreateObject("Parent", &grand.transform());
  GameObject& other = s.CreateObject("Other");
  other.transform().SetLocalPosition({-8, 0, 0});
  Box(s, {0, 0, 0}, {1, 1}, {1, 0, 0, 1}, &parent.transform());
  struct Case {
    const char* what;
    void (*change)(GameObject& grand, GameObject& parent, GameObject& other);
    int x, y; // where the box is now
  };
  const Case cases[] = {
      {"at the origin", [](GameObject&, GameObject&, GameObject&) {}, 640, 360},
      {"grandparent moved",
       [](GameObject& g, GameObject&, GameObject&) {
         g.transform().SetLocalPosition({4, 0, 0});
       },
       640 + 144, 360},
      {"parent moved",
       [](GameObject&, GameObject& p, GameObject&) {
         p.transform().SetLocalPosition({0, 2, 0});
       },
       640 + 144, 360 - 72},
      {"grandparent scaled",
       [](GameObject& g, GameObject&, GameObject&) {
         g.transform().SetLocalScale({0.5f, 0.5f, 1});
       },
       640 + 144, 360 - 36},
      {"grandparent turned",
       [](GameObject& g, GameObject&, GameObject&) {
         g.transform().SetLocalEulerAngles({0, 0, 90});
       },
       640 + 144 - 36, 360},
      {"parent moved to another grandparent",
       [](GameObject&, GameObject& p, GameObject& o) { p.transform().SetParent(&o.transform(), false); }, 640 - 288,
       360 - 72},
      {"new grandparent scaled",
       [](GameObject&, GameObject&, GameObject& o) {
         o.transform().SetLocalScale({2, 2, 1});
       },
       640 - 288, 360 - 144},
  };
  for (const Case& c : cases) {
    c.change(grand, parent, other);
    EXPECT_EQ(Pixel(s, c.x, c.y), kRed) << c.what;
  }
}

} // namespace

namespace {

// ---- what a frame costs ----

TEST_F(RenderSceneTest, LabelsOffScreenOrEdgeOnCostNoDrawCall) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  Box(s, {0, 0, 0}, {2, 2}, {1, 0, 0, 1});
  auto label = [&](glm::vec3 at) -> rl::ShapeRenderer& {
    auto& t = s.CreateObject("Label").AddComponent<rl::ShapeRenderer>();
    t.transform().SetLocalPosition(at);
    t.SetText("F", 1);
    return t;
  };
  (void)Pixel(s, 0, 0);
  const int base = display->stats().drawCalls;
  label({60, 0, 0});                                            // far off to the right
  label({0, -40, 0});                                           // below
  label({0, 4, 0}).transform().SetLocalEulerAngles({0, 90, 0}); // edge on
  (void)Pixel(s, 0, 0);
  EXPECT_EQ(display->stats().drawCalls, base);
  EXPECT_EQ(display->stats().labels, 0);
  label({3, 0, 0});
  (void)Pixel(s, 0, 0);
  EXPECT_EQ(display->stats().labels, 1);
  EXPECT_GT(display->stats().drawCalls, base);
}

TEST_F(RenderSceneTest, CornersTooSmallToSeeAreDrawnSquare) {
  rl::Scene& s = engine.NewEmptyScene();
  AddCamera(s);
  // A tread block: a tenth of a metre at 10 m is under four pixels, its corners a fraction of one.
  auto& tread = Box(s, {0, 0, 0}, {0.1f, 0.1f}, {1, 1, 1, 1});
  tread.cornerRadius = 0.01f;
  EXPECT_EQ(Pixel(s, 640, 360), 0xFFFFFFu);
  EXPECT_EQ(display->stats().triangles, 2);
  // Close up the corners are round again.
  tread.transform().SetLocalScale({100, 100, 1});
  EXPECT_EQ(Pixel(s, 640, 360), 0xFFFFFFu);
  EXPECT_GT(display->stats().triangles, 20);
  EXPECT_EQ(Pixel(s, 640 - 179, 360 - 179), kBlack) << "a rounded corner leaves its very corner empty";
}

} // namespace

namespace {

TEST_F(RenderSceneTest, TranslucentOutlinesAreTheSameAllRound) {
  rl::Scene& s = engine.NewEmptyScene();
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  struct Case {
    const char* what;
    float radius;
  };
  for (const Case c : {Case{"square", 0}, Case{"rounded", 20}}) {
    GameObject& o = s.CreateObject("Panel", &canvas.transform());
    o.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {400, 200});
    auto& img = o.AddComponent<rl::Image>();
    img.color = {0, 0, 0, 0};
    img.cornerRadius = c.radius;
    img.outlineColor = {1, 1, 1, 0.5f};
    img.outlineWidth = 6;
    rl::FrameCapture f;
    ASSERT_TRUE(display->Capture(s, f));
    // Half white over black on every side: no side drawn twice.
    const int left = 640 - 200, right = 640 + 200, top = 360 - 100, bottom = 360 + 100;
    const uint32_t sides[] = {f.at(640, top) & 0xFF, f.at(640, bottom) & 0xFF, f.at(left, 360) & 0xFF,
                              f.at(right, 360) & 0xFF};
    for (uint32_t v : sides) EXPECT_NEAR(static_cast<int>(v), 128, 2) << c.what;
    s.Destroy(o);
    engine.Frame(0);
  }
}

} // namespace

namespace {

TEST(StrokeRing, RepeatedPointsChangeNothing) {
  // A round button's outline: its four arcs meet with no straight edge between, so points repeat.
  const std::vector<glm::vec2> round = rl::RoundedBoxOutline({100, 100}, 50, 5);
  std::vector<glm::vec2> unique;
  for (glm::vec2 p : round) {
    if (unique.empty() || glm::length(p - unique.back()) > 1e-6f) unique.push_back(p);
  }
  if (glm::length(unique.front() - unique.back()) <= 1e-6f) unique.pop_back();
  ASSERT_LT(unique.size(), round.size());
  std::vector<glm::vec2> a, b;
  rl::StrokeRing(round, 4, a);
  rl::StrokeRing(unique, 4, b);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(glm::length(a[i] - b[i]), 1e-4f) << i;
  // Every point of the band lies within its half width (a mitre of at most twice that) of the circle.
  for (glm::vec2 p : a) EXPECT_NEAR(glm::length(p), 50, 2 * 2 + 0.1f);
}

} // namespace
