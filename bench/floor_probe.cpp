// The display path's floor: what a presented frame costs with nothing in it (clear + present), and with
// one full-screen opaque layer, through the same window, renderer and settings as the timedemo. The
// timedemo's frame time over this floor says how much of a frame is ours.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/timedemo.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

constexpr int kWarmUp = 120;
constexpr int kFrames = 1500;

/// Milliseconds a presented frame of this scene takes.
double PresentedFrameMs(rl::Display& display, rl::Scene& scene) {
  for (int i = 0; i < kWarmUp; ++i) display.Render(scene);
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  for (int i = 0; i < kFrames; ++i) display.Render(scene);
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kFrames;
}

void Print(const char* what, double ms) { std::printf("floor: %s %.1f fps (%.3f ms)\n", what, 1000.0 / ms, ms); }

} // namespace

int main() {
  rl::LogCapture::SetEcho(false);
  std::string error;
  auto display = rl::app::OpenTimedemoDisplay(error);
  if (!display) {
    std::fprintf(stderr, "floor_probe: no display: %s\n", error.c_str());
    return 1;
  }
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene("floor");
  auto& cam = s.CreateObject("Camera").AddComponent<rl::Camera>();
  cam.transform().SetLocalPosition({0, 0, -10});
  std::printf("floor: renderer %s, %d x %d\n", display->rendererName().c_str(), rl::Screen::width(),
              rl::Screen::height());
  Print("clear + present", PresentedFrameMs(*display, s));

  // A gradient over the whole view: one opaque full-screen layer (a flat one would become the clear).
  auto& layer = s.CreateObject("Layer").AddComponent<rl::ShapeRenderer>();
  layer.SetRoundedBox({400, 300}, 0);
  layer.color = {0.3f, 0.55f, 0.9f, 1};
  layer.colorBottom = {0.85f, 0.92f, 1, 1};
  Print("clear + present + one opaque layer", PresentedFrameMs(*display, s));

  layer.color.a = layer.colorBottom.a = 0.5f;
  Print("clear + present + one blended layer", PresentedFrameMs(*display, s));
  return 0;
}
