// The icon: drawn by the game's renderer with true transparency, smooth edges, and at every size a
// vehicle on a hill inside a rounded tile.
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "app/icon_render.h"
#include "platform/ui.h"

namespace {

using rl::FrameCapture;

// Pixels are packed as 0xAARRGGBB, so 0x8000FF00 is green at alpha 128.
uint32_t A(uint32_t p) { return p >> 24; }
uint32_t R(uint32_t p) { return (p >> 16) & 0xFF; }
uint32_t G(uint32_t p) { return (p >> 8) & 0xFF; }
uint32_t B(uint32_t p) { return p & 0xFF; }

// Both the width and the height are `size`, and each pixel gets the same packed colour.
FrameCapture Flat(int size, uint32_t argb) {
  FrameCapture f;
  f.width = f.height = size;
  f.pixels.assign(static_cast<size_t>(size * size), argb);
  return f;
}

// Coverage shows in how far the two drawings differ. For the green case, red is 0 on black and
// 0x80 on white, so 128 of 255 of the background shows through and alpha is about 127. Green 0x80
// at that alpha stands for a full 0xFF.
TEST(IconRender, CoverageFromTheTwoBackgrounds) {
  const struct {
    const char* what;
    uint32_t onBlack, onWhite, want;
  } cases[] = {
      {"opaque red", 0xFFFF0000, 0xFFFF0000, 0xFFFF0000},
      {"nothing drawn", 0xFF000000, 0xFFFFFFFF, 0x00000000},
      {"half-transparent green", 0xFF008000, 0xFF80FF80, 0x8000FF00},
  };
  for (const auto& c : cases) {
    // A 4 x 4 drawing at 2 drawn pixels per icon pixel gives a 2 x 2 icon.
    const FrameCapture out = rl::app::ResolveCoverage(Flat(4, c.onBlack), Flat(4, c.onWhite), 2);
    ASSERT_EQ(out.width, 2) << c.what;
    for (uint32_t p : out.pixels) {
      EXPECT_NEAR(A(p), A(c.want), 1) << c.what;
      EXPECT_NEAR(R(p), R(c.want), 2) << c.what;
      EXPECT_NEAR(G(p), G(c.want), 2) << c.what;
      EXPECT_NEAR(B(p), B(c.want), 2) << c.what;
    }
  }
}

TEST(IconRender, AnEdgeCoveringHalfAPixelComesOutHalfTransparentInItsOwnColour) {
  // 2 x 2 drawn pixels per icon pixel: the left column blue, the right one empty.
  FrameCapture black = Flat(2, 0xFF000000), white = Flat(2, 0xFFFFFFFF);
  // In a 2-wide image, index y * 2 is the left column. The same colour on both backgrounds means
  // fully covered, so two of four pixels give alpha 127.5. The colour must stay 0x2040C0;
  // averaging in the empty pixels would halve it to 0x102060.
  for (int y = 0; y < 2; ++y) black.pixels[y * 2] = white.pixels[y * 2] = 0xFF2040C0;
  const FrameCapture out = rl::app::ResolveCoverage(black, white, 2);
  ASSERT_EQ(out.pixels.size(), 1u);
  EXPECT_NEAR(A(out.pixels[0]), 128, 1);
  EXPECT_NEAR(R(out.pixels[0]), 0x20, 2);
  EXPECT_NEAR(G(out.pixels[0]), 0x40, 2);
  EXPECT_NEAR(B(out.pixels[0]), 0xC0, 2);
}

TEST(IconRender, SmallIconsAreDrawnLargerFirst) {
  for (int size : {8, 16, 48, 256, 1024}) {
    const int f = rl::app::IconSupersampling(size);
    EXPECT_GE(f, 1) << size;
    // The drawing may not exceed 1024 pixels a side, so 1024 allows a factor of 1 at most and 256
    // a factor of 4.
    EXPECT_LE(size * f, 1024) << size;
  }
  EXPECT_GE(rl::app::IconSupersampling(16), 8);
}

class IconAtSize : public ::testing::TestWithParam<int> {};

TEST_P(IconAtSize, RoundedTileWithAVehicleOnAHill) {
  const int size = GetParam();
  // A size unlike any icon size tested, so a screen left at the icon's size would show in the
  // width check after rendering.
  rl::Screen::SetSize(800, 600);
  FrameCapture icon;
  std::string error;
  ASSERT_TRUE(rl::app::RenderIcon(size, icon, error)) << error;
  EXPECT_EQ(rl::Screen::width(), 800); // the screen's size is given back
  ASSERT_EQ(icon.width, size);
  ASSERT_EQ(icon.height, size);
  // Rounded corners are see-through; the tile's middle is solid.
  for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
    EXPECT_EQ(A(icon.at(x, y)), 0u) << x << "," << y;
  }
  EXPECT_EQ(A(icon.at(size / 2, size / 2)), 255u);
  int sky = 0, hill = 0, body = 0, tyre = 0, partial = 0;
  for (uint32_t p : icon.pixels) {
    if (A(p) > 0 && A(p) < 255) ++partial;
    // Blended edge pixels are left out of the colour counts, since their mixed colours could fall
    // into the wrong class.
    if (A(p) < 250) continue;
    // The channels are unsigned, so the margin is added to one side; subtracting it from a small
    // value would wrap round to a huge one.
    if (B(p) > R(p) + 40 && B(p) > G(p))
      ++sky;
    else if (G(p) > R(p) + 40 && G(p) > B(p) + 40)
      ++hill;
    else if (R(p) > 160 && G(p) < 110 && B(p) < 90)
      ++body;
    else if (R(p) < 60 && G(p) < 60 && B(p) < 60)
      ++tyre;
  }
  // The shares scale with the icon. At 16 pixels the area is 256, so integer division asks for
  // more than 42 sky, 32 hill, 6 body and 2 tyre pixels.
  const int area = size * size;
  EXPECT_GT(sky, area / 6) << "sky";
  EXPECT_GT(hill, area / 8) << "hill";
  EXPECT_GT(body, area / 40) << "vehicle body";
  EXPECT_GT(tyre, area / 200 + 1) << "tyres";
  EXPECT_GT(partial, 0) << "edges are smoothed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconAtSize, ::testing::Values(16, 48, 256));

TEST(IconRender, SavedPngReadsBackWithItsAlpha) {
  app_test::TempDir t;
  FrameCapture icon;
  std::string error;
  ASSERT_TRUE(rl::app::RenderIcon(32, icon, error)) << error;
  ASSERT_TRUE(rl::app::SavePng(icon, t / "icon.png", error)) << error;
  FrameCapture back;
  ASSERT_TRUE(rl::Display::LoadPng((t / "icon.png").string(), back));
  // PNG is lossless, so the pixels must match exactly, alpha included, with no tolerance.
  EXPECT_EQ(back.pixels, icon.pixels);
  // The parent folders do not exist, so saving must fail and give a reason.
  EXPECT_FALSE(rl::app::SavePng(icon, t / "no" / "such" / "folder.png", error));
  EXPECT_FALSE(error.empty());
}

} // namespace
