// One frame of a race-like scene at 1280 x 720: 2 km of terrain within the far plane, 4 vehicles,
// 200 coins, about 100 live particles and 60 interface elements whose texts keep changing.
// Drawn with the OpenGL renderer on the offscreen driver (Mesa's software rasteriser) and with the
// software renderer; each frame counts until the GPU has finished it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

using rl::GameObject;

struct RaceScene {
  rl::Camera* camera = nullptr;
  std::vector<rl::Transform*> vehicles;
  std::vector<rl::Text*> everyFrame; // speed, distance, timer, coins, fuel, frame rate
  std::vector<rl::Text*> sometimes;  // the rest change every 30 frames
  std::vector<rl::Image*> bars;
  int frame = 0;
};

rl::ShapeRenderer& Shape(rl::Scene& s, const char* name, glm::vec3 at, rl::Transform* parent = nullptr) {
  GameObject& o = s.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  return o.AddComponent<rl::ShapeRenderer>();
}

float Ground(float x) { return 3 * std::sin(x * 0.05f) + 1.2f * std::sin(x * 0.21f + 1) + 0.3f * std::sin(x * 0.9f); }

void BuildWorld(rl::Scene& s, RaceScene& r) {
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(s);
  fog.fog = true;
  fog.fogColor = {0.75f, 0.85f, 0.95f, 1};
  fog.fogStartDistance = 30;
  fog.fogEndDistance = 400;
  GameObject& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  r.camera = &cam.AddComponent<rl::Camera>();
  r.camera->fieldOfView = 60;
  r.camera->farClipPlane = 2000;
  auto& sky = Shape(s, "Sky", {0, 40, 900});
  sky.SetRoundedBox({4000, 1400}, 0);
  sky.color = {0.3f, 0.55f, 0.9f, 1};
  sky.colorBottom = {0.85f, 0.92f, 1, 1};
  // Terrain: 20 pieces of 100 m, a point every half metre, each a filled outline with a grass edge.
  for (int piece = 0; piece < 20; ++piece) {
    std::vector<glm::vec2> top;
    for (int i = 0; i <= 200; ++i) {
      const float x = piece * 100.0f + i * 0.5f;
      top.push_back({x, Ground(x)});
    }
    auto& grass = Shape(s, "Grass", {0, 0, -0.05f});
    grass.SetPolyline(top, 0.4f);
    grass.color = {0.35f, 0.75f, 0.25f, 1};
    top.push_back({piece * 100.0f + 100, -30});
    top.push_back({piece * 100.0f, -30});
    auto& dirt = Shape(s, "Terrain", {0, 0, 0});
    dirt.SetPolygon(top);
    dirt.color = {0.55f, 0.38f, 0.22f, 1};
    dirt.colorBottom = {0.3f, 0.2f, 0.12f, 1};
  }
  // Two parallax ranges over the same 2 km.
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<glm::vec2> hills;
    for (int i = 0; i <= 400; ++i) {
      const float x = -200 + i * 6.0f;
      hills.push_back({x, (layer ? 8.0f : 25.0f) + (layer ? 6.0f : 18.0f) * std::sin(x * (layer ? 0.03f : 0.011f))});
    }
    hills.push_back({2200, -80});
    hills.push_back({-200, -80});
    auto& h = Shape(s, "Hills", {0, 0, layer ? 120.0f : 400.0f});
    h.SetPolygon(hills);
    h.color = layer ? rl::Color{0.3f, 0.55f, 0.3f, 1} : rl::Color{0.4f, 0.5f, 0.65f, 1};
  }
  // 200 coins along the track.
  for (int i = 0; i < 200; ++i) {
    const float x = 10 + i * 9.5f;
    auto& coin = Shape(s, "Coin", {x, Ground(x) + 2, -0.3f});
    coin.SetCircle(0.6f);
    coin.color = {1, 0.8f, 0.1f, 1};
    auto& shine = Shape(s, "Shine", {0, 0, -0.01f}, &coin.transform());
    shine.SetCircle(0.35f);
    shine.color = {1, 0.92f, 0.45f, 1};
  }
  // Four vehicles close together, as at a start, each with exhaust smoke.
  for (int v = 0; v < 4; ++v) {
    GameObject& car = s.CreateObject("Vehicle");
    r.vehicles.push_back(&car.transform());
    const float x = 4 + v * 5.0f;
    car.transform().SetLocalPosition({x, Ground(x) + 1.1f, v * 0.5f});
    auto& body = Shape(s, "Body", {0, 0.3f, 0}, &car.transform());
    body.SetRoundedBox({3.4f, 0.8f}, 0.25f);
    body.color = {0.8f, 0.2f + v * 0.2f, 0.2f, 1};
    auto& cabin = Shape(s, "Cabin", {0, 0, 0.01f}, &car.transform());
    cabin.SetPolygon({{-0.6f, 0.7f}, {0.7f, 0.7f}, {1.1f, 1.4f}, {-0.4f, 1.45f}});
    cabin.color = {0.65f, 0.85f, 0.95f, 1};
    auto& driver = Shape(s, "Head", {-0.1f, 1.1f, 0.02f}, &car.transform());
    driver.SetCircle(0.35f);
    driver.color = {0.95f, 0.8f, 0.6f, 1};
    for (float wx : {-1.1f, 1.15f}) {
      for (float wz : {-0.05f, 0.1f}) {
        auto& tyre = Shape(s, "Wheel", {wx, -0.2f, wz}, &car.transform());
        tyre.SetCircle(0.9f);
        tyre.color = {0.1f, 0.1f, 0.12f, 1};
        auto& hub = Shape(s, "Hub", {0, 0, -0.01f}, &tyre.transform());
        hub.SetCircle(0.4f);
        hub.color = {0.7f, 0.7f, 0.75f, 1};
      }
    }
    auto& line = Shape(s, "Stripe", {0, 0.3f, -0.01f}, &car.transform());
    line.SetPolyline({{-1.5f, 0}, {-0.5f, 0.15f}, {0.5f, 0.15f}, {1.5f, 0}}, 0.08f);
    line.color = {1, 1, 1, 1};
    GameObject& pipe = s.CreateObject("Exhaust", &car.transform());
    pipe.transform().SetLocalPosition({-1.8f, 0.1f, 0});
    auto& smoke = pipe.AddComponent<rl::ParticleSystem>();
    smoke.emissionRate = 25;
    smoke.startLifetime = 1;
    smoke.maxParticles = 25;
    smoke.startSize = 0.4f;
    smoke.endSize = 0.9f;
    smoke.startColor = {0.8f, 0.8f, 0.82f, 0.5f};
  }
}

GameObject& Rect(rl::Scene& s, rl::Transform& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  GameObject& o = s.CreateObject("UI", &parent);
  o.AddComponent<rl::RectTransform>().Set(anchor, pos, size);
  return o;
}

void BuildInterface(rl::Scene& s, RaceScene& r) {
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  int images = 0, texts = 0;
  // 12 panels, each an image with a label, and an icon or bar: 36 images and 24 labels.
  for (int i = 0; i < 12; ++i) {
    const glm::vec2 anchor{(i % 6) / 5.0f, i < 6 ? 1.0f : 0.0f};
    const glm::vec2 pos{(i % 6 == 0 ? 120 : i % 6 == 5 ? -120 : 0), i < 6 ? -50.0f : 60.0f};
    GameObject& panel = Rect(s, canvas.transform(), anchor, pos, {200, 70});
    auto& bg = panel.AddComponent<rl::Image>();
    bg.color = {0.05f, 0.08f, 0.12f, 0.7f};
    bg.cornerRadius = 14;
    bg.outlineColor = {1, 1, 1, 0.6f};
    bg.outlineWidth = 2;
    auto& icon = Rect(s, panel.transform(), {0, 0.5f}, {30, 0}, {36, 36}).AddComponent<rl::Image>();
    icon.color = {1, 0.8f, 0.2f, 1};
    icon.cornerRadius = 18;
    auto& bar = Rect(s, panel.transform(), {0.5f, 0}, {10, 10}, {150, 10}).AddComponent<rl::Image>();
    bar.color = {0.3f, 0.9f, 0.4f, 1};
    bar.fillMethod = i % 3 == 0 ? rl::FillMethod::Radial360 : rl::FillMethod::Horizontal;
    r.bars.push_back(&bar);
    images += 3;
    for (int k = 0; k < 2; ++k) {
      GameObject& l = Rect(s, panel.transform(), {0.5f, 0.5f}, {20, k ? -12.0f : 14.0f}, {150, 26});
      auto& t = l.AddComponent<rl::Text>();
      t.fontSize = k ? 16 : 24;
      t.bold = k == 0;
      t.SetText("0");
      (k == 0 && i < 6 ? r.everyFrame : r.sometimes).push_back(&t);
      ++texts;
    }
  }
  if (images + texts != 60) std::abort();
}

void Advance(rl::Engine& engine, RaceScene& r) {
  engine.Frame(1.0f / 120);
  ++r.frame;
  const float x = 8 + std::fmod(r.frame * 0.25f, 1800.0f);
  r.camera->transform().SetLocalPosition({x, Ground(x) + 3, -14});
  // The field drives along with the camera, the player in the middle.
  for (size_t v = 0; v < r.vehicles.size(); ++v) {
    const float vx = x - 7 + 4.5f * static_cast<float>(v);
    r.vehicles[v]->SetLocalPosition({vx, Ground(vx) + 1.1f, 0.5f * static_cast<float>(v)});
    r.vehicles[v]->SetLocalEulerAngles({0, 0, glm::degrees(std::atan(Ground(vx + 1) - Ground(vx - 1)) * 0.5f)});
  }
  for (size_t i = 0; i < r.everyFrame.size(); ++i) r.everyFrame[i]->SetText(rl::FormatN0(r.frame * 7 + i * 13));
  if (r.frame % 30 == 0) {
    for (size_t i = 0; i < r.sometimes.size(); ++i) r.sometimes[i]->SetText(rl::FormatF2(r.frame / 120.0 + i));
  }
  for (size_t i = 0; i < r.bars.size(); ++i) r.bars[i]->fillAmount = 0.5f + 0.5f * std::sin(r.frame * 0.05f + i);
}

void RunFrames(benchmark::State& state, const rl::DisplayOptions& options) {
  rl::LogCapture::SetEcho(false);
  std::string error;
  auto display = rl::Display::Open(options, error);
  if (!display) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  rl::Screen::SetSize(1280, 720);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene("race");
  RaceScene r;
  BuildWorld(s, r);
  BuildInterface(s, r);
  for (int i = 0; i < 130; ++i) Advance(engine, r);        // smoke reaches its steady count
  for (int i = 0; i < 5; ++i) display->RenderAndFinish(s); // warm the label cache and the driver
  // RENDER_BENCH_SHOTS=folder keeps a picture of the frame per renderer, to compare by eye. Only the first
  // run in the process: particles take their seeds from a process-wide stream, so later runs differ.
  static bool shot = false;
  if (const char* dir = std::getenv("RENDER_BENCH_SHOTS"); dir && !shot) {
    shot = true;
    display->Screenshot(s, std::string(dir) + "/" + display->rendererName() + ".png");
  }
  rl::RenderStats sum;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Advance(engine, r);
    state.ResumeTiming();
    display->RenderAndFinish(s);
    const rl::RenderStats& st = display->stats();
    sum.triangles += st.triangles, sum.drawCalls += st.drawCalls, sum.shapes += st.shapes,
        sum.particles += st.particles;
    ++frames;
  }
  // The shares, from frames where the renderer waits for the GPU after each part.
  display->SetProfiling(true);
  double world = 0, particles = 0, ui = 0;
  constexpr int kProfiled = 60;
  for (int i = 0; i < kProfiled; ++i) {
    Advance(engine, r);
    display->RenderAndFinish(s);
    world += display->stats().worldMs, particles += display->stats().particlesMs, ui += display->stats().interfaceMs;
  }
  const double total = world + particles + ui;
  state.counters["world%"] = 100 * world / total;
  state.counters["particles%"] = 100 * particles / total;
  state.counters["interface%"] = 100 * ui / total;
  state.counters["triangles"] = frames ? double(sum.triangles) / frames : 0;
  state.counters["drawCalls"] = frames ? double(sum.drawCalls) / frames : 0;
  state.counters["shapes"] = frames ? double(sum.shapes) / frames : 0;
  state.counters["particles"] = frames ? double(sum.particles) / frames : 0;
  state.SetLabel(display->rendererName());
}

void BM_RaceFrameOpenGL(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1); // Mesa's software rasteriser behind EGL, no display needed
  rl::DisplayOptions o;
  o.backend = rl::DisplayOptions::Backend::OpenGL;
  o.hiddenWindow = true;
  o.vsync = false;
  o.audio = false;
  RunFrames(state, o);
}

void BM_RaceFrameSoftware(benchmark::State& state) {
  rl::DisplayOptions o;
  o.headless = true;
  RunFrames(state, o);
}

// The fixed cost of a finished frame with nothing but a cleared screen, for reference.
void BM_EmptyFrameOpenGL(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  rl::DisplayOptions o;
  o.backend = rl::DisplayOptions::Backend::OpenGL;
  o.hiddenWindow = true;
  o.vsync = false;
  o.audio = false;
  std::string error;
  auto display = rl::Display::Open(o, error);
  if (!display) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene("empty");
  s.CreateObject("Camera").AddComponent<rl::Camera>();
  for (auto _ : state) display->RenderAndFinish(s);
}

BENCHMARK(BM_EmptyFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RaceFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RaceFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
