// Hidden-surface trimming: terrain and hill ranges in front hide what lies below their top edges, and
// the frame must look exactly as if everything had been painted in full.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

using rl::GameObject;

rl::ShapeRenderer& Shape(rl::Scene& s, glm::vec3 at) {
  auto& r = s.CreateObject("Shape").AddComponent<rl::ShapeRenderer>();
  r.transform().SetLocalPosition(at);
  return r;
}

/// A top edge y(x) from x0 to x1 over a flat bottom, as terrain and ridges are built.
std::vector<glm::vec2> HeightField(float x0, float x1, float step, float bottom, float (*y)(float)) {
  std::vector<glm::vec2> p;
  for (float x = x0; x <= x1 + 1e-3f; x += step) p.push_back({x, y(x)});
  p.push_back({x1, bottom});
  p.push_back({x0, bottom});
  return p;
}

/// An outline along the top edge y(x) from x0 to x1, back along the bottom edge under the same points.
std::vector<glm::vec2> Band(float x0, float x1, float step, float (*top)(float), float (*bottom)(float)) {
  std::vector<glm::vec2> p;
  for (float x = x0; x <= x1 + 1e-3f; x += step) p.push_back({x, top(x)});
  for (size_t i = p.size(); i-- > 0;) p.push_back({p[i].x, bottom(p[i].x)});
  return p;
}

/// Sky, three ridges (one floating clear of the screen's bottom, one with a slanted end), a tree, a
/// near ground with fog, and in front of it a ground's cross-section (bands sharing their top edge, a
/// verge behind them) and a slab whose bottom edge is in view; seen by a camera at (0, 0, -10) with
/// 90 degrees vertical.
struct Layers {
  std::vector<rl::ShapeRenderer*> trimmable;
  void Build(rl::Scene& s) {
    GameObject& cam = s.CreateObject("Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<rl::Camera>().fieldOfView = 90;
    rl::SceneRenderSettings& fog = rl::RenderSettings::Of(s);
    fog.fog = true;
    fog.fogColor = {0.7f, 0.8f, 0.9f, 1};
    fog.fogStartDistance = 15;
    fog.fogEndDistance = 120;

    auto& sky = Shape(s, {0, 0, 400});
    sky.SetRoundedBox({5000, 3000}, 0);
    sky.color = {0.2f, 0.4f, 0.9f, 1};
    sky.colorBottom = {0.9f, 0.95f, 1, 1};
    auto& far = Shape(s, {0, 0, 60});
    far.SetPolygon(HeightField(-200, 200, 9, -120, [](float x) { return 8 + 5 * std::sin(x / 17); }));
    far.color = {0.35f, 0.45f, 0.6f, 1};
    far.colorBottom = {0.5f, 0.6f, 0.7f, 1};
    // Its right end slants down to a bottom corner well past the last top point.
    auto& slanted = Shape(s, {-20, 0, 35});
    std::vector<glm::vec2> pts = HeightField(-30, 10, 4, -80, [](float x) { return 3 + 2 * std::sin(x / 5); });
    pts[pts.size() - 2].x = 25;
    slanted.SetPolygon(pts);
    slanted.color = {0.3f, 0.55f, 0.35f, 1};
    // A floating island: what is below its bottom stays in view.
    auto& island = Shape(s, {6, 0, 20});
    island.SetPolygon(HeightField(-6, 6, 0.5f, -3, [](float x) { return 1 + std::cos(x); }));
    island.color = {0.6f, 0.5f, 0.3f, 1};
    auto& tree = Shape(s, {-3, 1, 5});
    tree.SetCircle(3);
    tree.color = {0.1f, 0.5f, 0.2f, 1};
    auto& ground = Shape(s, {0, 0, 0});
    ground.SetPolygon(HeightField(-40, 40, 0.5f, -60, [](float x) { return -3 + 1.5f * std::sin(x * 0.7f); }));
    ground.color = {0.55f, 0.38f, 0.22f, 1};
    ground.colorBottom = {0.3f, 0.2f, 0.12f, 1};
    // A mirrored copy of a ridge: left as it is drawn, not trimmed, and nothing may go missing.
    auto& mirrored = Shape(s, {0, 0, 28});
    mirrored.SetPolygon(HeightField(-50, 50, 5, -70, [](float x) { return 1 + std::sin(x / 4); }));
    mirrored.transform().SetLocalScale({-1, 1, 1});
    mirrored.color = {0.45f, 0.35f, 0.5f, 1};
    // Bands of one cross-section at one depth, drawn in sorting order over each other, and a verge
    // behind them that shows above their top edge.
    auto& verge = Shape(s, {0, 0, -1});
    verge.SetPolygon(Band(
        -14, 14, 0.5f, [](float x) { return -4.2f + std::sin(x * 0.9f); },
        [](float x) { return -8 + std::sin(x * 0.9f); }));
    verge.color = {0.4f, 0.5f, 0.25f, 1};
    auto top = [](float x) { return -5 + std::sin(x * 0.9f); };
    struct Layer {
      float (*bottom)(float);
      rl::Color color;
    };
    const Layer layers[] = {
        {[](float) { return -40.0f; }, {0.35f, 0.25f, 0.15f, 1}},
        {[](float x) { return -7.5f + std::sin(x * 0.9f) - 0.5f * std::sin(x); }, {0.5f, 0.35f, 0.2f, 1}},
        {[](float x) { return -6 + std::sin(x * 0.9f) - 0.3f * std::cos(x); }, {0.6f, 0.45f, 0.3f, 1}},
    };
    trimmable = {&sky, &far, &slanted, &island, &ground, &verge};
    for (int k = 0; k < 3; ++k) {
      auto& band = Shape(s, {0, 0, -2});
      band.SetPolygon(Band(-12, 12, 0.5f, top, layers[k].bottom));
      band.color = layers[k].color;
      if (k == 0) band.colorBottom = {0.2f, 0.12f, 0.08f, 1};
      band.sortingOrder = k;
      trimmable.push_back(&band);
    }
    // A tilted piece of ground, as track pieces are laid on a slope: its face and a band over it, one
    // colour each, cut into columns on screen; and a tilted hill far behind it.
    for (float angle : {0.05f, -0.08f}) {
      GameObject& piece = s.CreateObject("Piece");
      piece.transform().SetLocalPosition({angle > 0 ? 9.0f : 20.0f, angle > 0 ? -6.0f : 4.0f, angle > 0 ? -3 : 45});
      piece.transform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
      auto add = [&](std::vector<glm::vec2> pts, rl::Color c, int order) {
        auto& r = s.CreateObject("Band", &piece.transform()).AddComponent<rl::ShapeRenderer>();
        r.SetPolygon(std::move(pts));
        r.color = c;
        r.sortingOrder = order;
        trimmable.push_back(&r);
      };
      add(Band(-6, 6, 0.5f, [](float x) { return 0.6f * std::sin(x); }, [](float) { return -30.0f; }),
          {0.3f, 0.22f, 0.14f, 1}, 0);
      add(Band(-6, 6, 0.5f, [](float x) { return 0.6f * std::sin(x); }, [](float x) { return 0.6f * std::sin(x) - 1; }),
          {0.3f, 0.6f, 0.25f, 1}, 1);
      add(HeightField(-7, 7, 0.7f, -20, [](float x) { return 2 + 0.8f * std::cos(x); }), {0.5f, 0.4f, 0.3f, 1}, -1);
    }
    // A slab clear of everything else: what is behind it shows above and below it.
    auto& slab = Shape(s, {-5, 0, -4});
    slab.SetPolygon(Band(
        -2, 2, 0.25f, [](float x) { return 3 + 0.2f * std::sin(3 * x); },
        [](float x) { return -1.5f + 0.2f * std::cos(2 * x); }));
    slab.color = {0.5f, 0.5f, 0.55f, 1};
    trimmable.push_back(&slab);
  }
  /// The same picture painted in full: just short of opaque, nothing counts as hiding anything, yet every
  /// colour still rounds to full opacity.
  void PaintEverything() {
    for (rl::ShapeRenderer* r : trimmable) {
      r->color.a = 0.999f;
      if (r->colorBottom.x >= 0) r->colorBottom.a = 0.999f;
    }
  }
};

struct Compared {
  int differing = 0, far = 0; // pixels off at all, and off by more than gradient rounding
};

Compared Compare(const rl::FrameCapture& a, const rl::FrameCapture& b) {
  Compared c;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16}) {
      d = std::max(d, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                               static_cast<int>((b.pixels[i] >> shift) & 0xFF)));
    }
    if (d > 0) ++c.differing;
    if (d > 2) ++c.far;
  }
  return c;
}

void ExpectSamePictureAsPaintedInFull(rl::Display& display) {
  rl::Screen::SetSize(1280, 720);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  Layers layers;
  layers.Build(s);
  rl::FrameCapture trimmed, full;
  ASSERT_TRUE(display.Capture(s, trimmed));
  const double trimmedPainted = display.stats().painted;
  layers.PaintEverything();
  ASSERT_TRUE(display.Capture(s, full));
  ASSERT_EQ(trimmed.pixels.size(), full.pixels.size());
  const Compared c = Compare(trimmed, full);
  // Gradients may round a step or two apart where a strip ends at another row than the full outline, and
  // a tilted edge cut where a column starts may take or leave a pixel it passes through the centre of;
  // anything missing or painted over would be thousands of pixels far off.
  EXPECT_LE(c.far, 20) << display.rendererName() << ", " << c.differing << " pixels differ";
  // On a GPU what is hidden is not painted: under half the pixels of the picture painted in full (the
  // sky as the only thing trimmed would leave about two thirds).
  if (display.rendererName() != "software") EXPECT_LT(trimmedPainted, 0.5 * display.stats().painted);
  // The floating island leaves the far ridge in view below it, the tree stands over the ridge.
  const uint32_t belowIsland = trimmed.at(640 + 6 * 36 / 3, 360 + 3 * 36 / 3 + 12) & 0xFFFFFF;
  const uint32_t island = trimmed.at(640 + 6 * 36 / 3, 360 - 36 / 3) & 0xFFFFFF;
  EXPECT_NE(belowIsland, island);
}

TEST(RenderOcclusion, HeadlessPictureIsTheSameAsPaintedInFull) {
  std::string error;
  auto display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  ExpectSamePictureAsPaintedInFull(*display);
}

TEST(RenderOcclusion, WindowPictureIsTheSameAsPaintedInFull) {
  rl::DisplayOptions o;
  o.backend = rl::DisplayOptions::Backend::OpenGL;
  o.hiddenWindow = true;
  o.audio = false;
  std::string error;
  auto display = rl::Display::Open(o, error);
  if (!display) GTEST_SKIP() << "no OpenGL window: " << error;
  ExpectSamePictureAsPaintedInFull(*display);
}

TEST(RenderOcclusion, WindowAndHeadlessRenderersDrawTheSamePicture) {
  rl::DisplayOptions o;
  o.backend = rl::DisplayOptions::Backend::OpenGL;
  o.hiddenWindow = true;
  o.audio = false;
  std::string error;
  auto window = rl::Display::Open(o, error);
  if (!window) GTEST_SKIP() << "no OpenGL window: " << error;
  auto headless = rl::Display::Open(true, error);
  ASSERT_TRUE(headless) << error;
  rl::Screen::SetSize(1280, 720);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  Layers layers;
  layers.Build(s);
  rl::FrameCapture gpu, software;
  ASSERT_TRUE(window->Capture(s, gpu));
  ASSERT_TRUE(headless->Capture(s, software));
  ASSERT_EQ(gpu.pixels.size(), software.pixels.size());
  // The rasterisers may round edges and gradients apart, never whole areas.
  int far = 0;
  for (size_t i = 0; i < gpu.pixels.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16}) {
      d = std::max(d, std::abs(static_cast<int>((gpu.pixels[i] >> shift) & 0xFF) -
                               static_cast<int>((software.pixels[i] >> shift) & 0xFF)));
    }
    if (d > 6) ++far;
  }
  EXPECT_LT(far, static_cast<int>(gpu.pixels.size()) / 2000) << far << " pixels far apart";
}

TEST(RenderOcclusion, OnlyTheirOwnOutlinesAreHeightFieldsOrBands) {
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  auto& r = Shape(s, {0, 0, 0});
  struct Case {
    const char* what;
    std::vector<glm::vec2> points;
    bool heightField, band;
  };
  const Case cases[] = {
      {"terrain", {{0, 1}, {1, 2}, {2, 1.5f}, {2, -5}, {0, -5}}, true, false},
      {"bottom corners past the ends", {{0, 1}, {1, 2}, {2, 1.5f}, {3, -5}, {-1, -5}}, true, false},
      {"bottom corner short of an end", {{0, 1}, {1, 2}, {2, 1.5f}, {1.5f, -5}, {0, -5}}, false, false},
      {"bottom corners a rounding error short",
       {{-170, 1}, {0, 2}, {170.00003f, 1.5f}, {170, -5}, {-169.99997f, -5}},
       true,
       false},
      {"top edge turning back", {{0, 1}, {1, 2}, {0.5f, 1.5f}, {2, -5}, {0, -5}}, false, false},
      {"top edge below the bottom", {{0, 1}, {1, -6}, {2, 1.5f}, {2, -5}, {0, -5}}, false, false},
      {"sloping bottom", {{0, 1}, {1, 2}, {2, 1.5f}, {2, -5}, {0, -4}}, false, false},
      {"right to left", {{2, 1.5f}, {1, 2}, {0, 1}, {0, -5}, {2, -5}}, false, false},
      {"a quad", {{0, 0}, {1, 0}, {1, -1}, {0, -1}}, false, true},
      {"a band of ground", {{0, 1}, {1, 2}, {2, 1.5f}, {2, 0.5f}, {1, 1}, {0, -1}}, false, true},
      {"a band of no thickness at a point", {{0, 1}, {1, 2}, {2, 1.5f}, {2, 0.5f}, {1, 2}, {0, -1}}, false, true},
      {"bottom edge over the top", {{0, 1}, {1, 2}, {2, 1.5f}, {2, 0.5f}, {1, 2.5f}, {0, -1}}, false, false},
      {"bottom edge off the top's points", {{0, 1}, {1, 2}, {2, 1.5f}, {2, 0.5f}, {1.2f, 1}, {0, -1}}, false, false},
      {"top edge turning back over a bottom", {{0, 1}, {2, 2}, {1, 1.5f}, {1, 0.5f}, {2, 1}, {0, -1}}, false, false},
      {"odd number of points", {{0, 1}, {1, 2}, {2, 1.5f}, {1, 1}, {0, -1}}, false, false},
  };
  for (const Case& c : cases) {
    r.SetPolygon(c.points);
    EXPECT_EQ(r.isHeightField(), c.heightField) << c.what;
    EXPECT_EQ(r.isBand(), c.band) << c.what;
  }
  r.SetPolyline({{0, 1}, {1, 2}, {2, 1.5f}, {2, -5}, {0, -5}}, 0.1f);
  EXPECT_FALSE(r.isHeightField()) << "a line";
  EXPECT_FALSE(r.isBand()) << "a line";
}

} // namespace
