/*
 * Recovers transparency from a renderer that gives opaque pictures, by drawing one scene over
 * black and over white and comparing them. RenderIcon makes the two captures at a multiple of the
 * wanted size, ResolveCoverage turns them into one smaller image with alpha, and SavePng can write
 * that to disk.
 */
#include "app/icon_render.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_image.h>

#include "content/icon/icon_scene.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace rl::app {
namespace {

constexpr int kMaxDrawn = 1024;

uint32_t Channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

/// Screen's size follows whichever display drew last: the icon borrows it and gives it back.
class ScreenSizeKept {
public:
  ScreenSizeKept() : w_(Screen::width()), h_(Screen::height()) {}
  ~ScreenSizeKept() { Screen::SetSize(w_, h_); }

private:
  int w_, h_;
};

} // namespace

// Size 300 gives factor 3 and draws 900 pixels a side; 48 would give 21 but is capped at 16. Sizes
// above 1024 give 0, raised to 1, so they are drawn at full size without smoothing.
int IconSupersampling(int size) { return std::clamp(kMaxDrawn / std::max(size, 1), 1, 16); }

// Both captures must have the same dimensions. Rows or columns left over when factor does not
// divide them are dropped.
FrameCapture ResolveCoverage(const FrameCapture& onBlack, const FrameCapture& onWhite, int factor) {
  FrameCapture out;
  out.width = onBlack.width / factor;
  out.height = onBlack.height / factor;
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Over black a pixel shows alpha x colour; over white it shows that plus (1 - alpha) x white.
      std::array<uint32_t, 3> premultiplied{};
      uint32_t alpha = 0;
      for (int sy = 0; sy < factor; ++sy) {
        for (int sx = 0; sx < factor; ++sx) {
          const uint32_t b = onBlack.at(x * factor + sx, y * factor + sy);
          const uint32_t w = onWhite.at(x * factor + sx, y * factor + sy);
          uint32_t lift = 0;
          for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            premultiplied[c] += Channel(b, shift);
            // The min keeps the unsigned subtraction from wrapping when the white capture is
            // darker than the black one.
            lift += Channel(w, shift) - std::min(Channel(w, shift), Channel(b, shift));
          }
          // A half-covered white sample reads about 128 over black and 255 over white: the lift is
          // 127, so alpha is 128.
          alpha += 255 - std::min(lift / 3, 255u);
        }
      }
      const uint32_t n = static_cast<uint32_t>(factor * factor);
      const uint32_t a = (alpha + n / 2) / n;
      uint32_t px = a << 24;
      for (int c = 0; c < 3; ++c) {
        // Dividing by summed alpha, not by the sample count, keeps edge colours from darkening.
        // With factor 2 and one opaque red sample of four, alpha becomes 64 while red stays 255.
        const uint32_t v = alpha == 0 ? 0 : std::min((premultiplied[c] * 255 + alpha / 2) / alpha, 255u);
        px |= v << (16 - 8 * c);
      }
      out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] = px;
    }
  }
  return out;
}

bool RenderIcon(int size, FrameCapture& out, std::string& error) {
  const int factor = IconSupersampling(size);
  const int drawn = size * factor;
  // Must come before SetSize below; its destructor then restores the old size on every return
  // path.
  const ScreenSizeKept keep;
  DisplayOptions o;
  o.headless = true;
  o.width = o.height = drawn;
  std::unique_ptr<Display> display = Display::Open(o, error);
  if (!display) return false;
  Screen::SetSize(drawn, drawn);

  Scene scene("Icon", -1);
  icon::BuildIconScene(scene, size);
  RenderSettings::Of(scene).fog = false;
  scene.Awaken();
  Camera* camera = scene.FindObjectOfType<Camera>();
  FrameCapture onBlack, onWhite;
  // No frame runs between the captures, so only the background differs and the pixels can be
  // compared one to one.
  camera->backgroundColor = {0, 0, 0, 1};
  bool ok = display->Capture(scene, onBlack);
  camera->backgroundColor = {1, 1, 1, 1};
  ok = ok && display->Capture(scene, onWhite);
  // ResolveCoverage indexes both captures by the same coordinates, so a capture of another width
  // is refused.
  if (!ok || onBlack.width != drawn || onWhite.width != drawn) {
    error = "the icon could not be drawn offscreen";
    return false;
  }
  out = ResolveCoverage(onBlack, onWhite, factor);
  return true;
}

bool SavePng(const FrameCapture& image, const std::filesystem::path& file, std::string& error) {
  // The surface borrows the image's pixels without copying, so the image must outlive it; freeing
  // the surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

} // namespace rl::app
