/*
 * Builds a scene out of plain shapes and interface widgets, in four named steps that share one
 * DemoScene component. The director step creates that component on an object called "Demo". The
 * world and interface steps then find it by name and store pointers to the parts that change, so
 * the director has to come first. While the scene runs, Update moves the clock label and the
 * turning plate, and the press button reaches OnPress through its registered name.
 */
#include "content/demo_scene.h"

#include <cmath>

#include "content/kit/ui_kit.h"
#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

using rl::Color;
using rl::GameObject;
using rl::Scene;

/// Counts presses of the demo button and keeps the live labels moving.
class DemoScene final : public rl::Component {
  RL_COMPONENT(DemoScene)
public:
  // These pointers are borrowed and start out null. BuildWorld and BuildInterface set them after
  // the component exists, which is why the methods test them before use.
  rl::Text* pressLabel = nullptr;
  rl::Text* timerLabel = nullptr;
  rl::Image* pressFace = nullptr;
  rl::Transform* turntable = nullptr;
  rl::Image* radial = nullptr;
  int presses = 0;

  // Called by the press button through the name given in Bind; `amount` is the button's argument,
  // 1 in this scene.
  void OnPress(int amount) {
    presses += amount;
    if (pressLabel) pressLabel->SetText("PRESSED " + rl::FormatN0(presses));
    // Odd counts are orange and even ones blue. BuildInterface gives the face the same blue for a
    // count of 0, so the very first press already shows a change.
    if (pressFace) pressFace->color = presses % 2 ? Color{0.95f, 0.45f, 0.2f, 1} : Color{0.2f, 0.6f, 0.95f, 1};
    // Looks for the source on the component's own object, where BuildDirector puts the one that
    // also plays the music.
    if (auto* a = GetComponent<rl::AudioSource>()) a->PlayOneShot(rl::GetClip("click"));
  }
  void Update() {
    if (timerLabel) timerLabel->SetText(rl::FormatF2(rl::Time::time()) + " s");
    // The angle is worked out from the total time, not added up frame by frame, so it cannot
    // drift. At 40 degrees a second a turn takes 9 seconds; after 10 seconds 400 wraps to 40.
    // Wrapping before the cast to float keeps the angle precise in a long run.
    if (turntable)
      turntable->SetLocalEulerAngles({0, static_cast<float>(std::fmod(rl::Time::time() * 40.0, 360.0)), 0});
  }
  // The handler name here and the string in BuildInterface's button must match, since the button
  // knows the method only by that text.
  static void Bind(rl::Binder<DemoScene>& b) {
    b.field("presses", &DemoScene::presses).handler("OnPress", &DemoScene::OnPress);
  }
};

// The renderer has no outline yet; each caller picks one with a Set call. The position is relative
// to `parent` when one is given.
GameObject& Shape(Scene& s, const char* name, glm::vec3 at, rl::Transform* parent = nullptr) {
  GameObject& o = s.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  o.AddComponent<rl::ShapeRenderer>();
  return o;
}

// Dereferences without a test, so it may only be used on objects that carry a ShapeRenderer, such
// as those from Shape.
rl::ShapeRenderer& SR(GameObject& o) { return *o.GetComponent<rl::ShapeRenderer>(); }

GameObject& Rect(Scene& s, rl::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                 glm::vec2 pivot = {0.5f, 0.5f}) {
  return kit::Rect(s, &parent, name, anchor, pos, size, pivot);
}

// Demo images keep the engine's default and take taps.
rl::Image& Img(GameObject& o, Color c, float radius = 0) { return kit::AddImage(o, c, radius, true); }

/// A plain label over its whole parent, `box` added to the parent's size.
rl::Text& Label(Scene& s, rl::Transform& parent, const char* name, const std::string& text, int size,
                rl::TextAlign align = rl::TextAlign::Center, glm::vec2 box = {0, 0}) {
  return kit::AddText(kit::Fill(s, &parent, name, box), text, size, align, kit::kInk, false);
}

// Returns only the upper line, from left to right. A caller that wants a filled area has to add
// the two bottom corners itself.
std::vector<glm::vec2> Hills(float x0, float x1, float step, float base, float amp, float freq, float bottom) {
  std::vector<glm::vec2> top;
  // The small slack keeps the last point when repeated adding leaves x a hair above x1. From -40
  // to 40 in steps of 0.5 this gives 161 points.
  for (float x = x0; x <= x1 + 1e-3f; x += step) {
    // The second, weaker wave runs 2.7 times as fast and is shifted, so the hills look uneven. The
    // height stays within 1.4 times `amp` of `base`.
    top.push_back({x, base + amp * std::sin(x * freq) + amp * 0.4f * std::sin(x * freq * 2.7f + 1.3f)});
  }
  return top;
}

void ApplyDemoSettings(Scene& s) {
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(s);
  fog.fog = true;
  fog.fogColor = {0.78f, 0.86f, 0.95f, 1};
  // The camera stands at z = -14, so the truck about 14 units away lies before the fog begins,
  // while the far hills at 84 units are well inside it.
  fog.fogStartDistance = 20;
  fog.fogEndDistance = 180;
}

// The camera looks from negative z towards positive z, so a smaller z is nearer to the viewer. The
// small offsets below use this to decide what covers what.
void BuildWorld(Scene& s, DemoScene& demo) {
  GameObject& cam = s.CreateObject(names::MainCamera);
  cam.SetTag(tags::MainCamera);
  cam.transform().SetLocalPosition({0, 2.5f, -14});
  auto& c = cam.AddComponent<rl::Camera>();
  c.fieldOfView = 50;
  // Must reach past the sky, which stands 134 units from the camera.
  c.farClipPlane = 200;
  c.backgroundColor = {0.45f, 0.7f, 0.95f, 1};

  // Sky: a vertical gradient far behind everything.
  auto& sky = SR(Shape(s, "Sky", {0, 10, 120}));
  sky.SetRoundedBox({400, 140}, 0);
  sky.color = {0.3f, 0.55f, 0.92f, 1};
  sky.colorBottom = {0.85f, 0.92f, 1.0f, 1};

  auto& sun = SR(Shape(s, "Sun", {30, 28, 110}));
  sun.SetCircle(12);
  // The sun is the largest circle here, so it gets a set number of segments to keep its edge
  // round.
  sun.segments = 48;
  sun.color = {1.0f, 0.93f, 0.6f, 1};

  // Two ranges of hills: the far one sinks into the fog.
  for (int layer = 0; layer < 2; ++layer) {
    const float z = layer == 0 ? 70.0f : 30.0f;
    std::vector<glm::vec2> outline =
        Hills(-120, 120, 2, layer == 0 ? 6.0f : 2.0f, layer == 0 ? 6.0f : 3.0f, layer == 0 ? 0.05f : 0.11f, -30);
    // The outline ended at the right, so the right bottom corner comes first and the left one
    // second. Swapped, the polygon's edges would cross.
    outline.push_back({120, -30});
    outline.push_back({-120, -30});
    auto& h = SR(Shape(s, layer == 0 ? "FarHills" : "NearHills", {0, 0, z}));
    h.SetPolygon(outline);
    h.color = layer == 0 ? Color{0.35f, 0.5f, 0.65f, 1} : Color{0.3f, 0.55f, 0.3f, 1};
  }

  // The ground under the car: a concave outline with a grass edge drawn as a polyline.
  std::vector<glm::vec2> ground = Hills(-40, 40, 0.5f, -0.6f, 0.5f, 0.35f, -20);
  auto& grass = SR(Shape(s, "GrassEdge", {0, 0, -0.01f}));
  // Takes the open line before the two corners are added below; afterwards the grass would also
  // run down the sides and along the bottom.
  grass.SetPolyline(ground, 0.35f);
  grass.color = {0.35f, 0.75f, 0.25f, 1};
  ground.push_back({40, -20});
  ground.push_back({-40, -20});
  auto& dirt = SR(Shape(s, "Ground", {0, 0, 0}));
  dirt.SetPolygon(ground);
  dirt.color = {0.55f, 0.38f, 0.22f, 1};
  dirt.colorBottom = {0.3f, 0.2f, 0.12f, 1};

  // A little truck: rounded body, cabin, two wheels.
  GameObject& car = s.CreateObject("Car");
  // The parts are children placed in the car's own space, so this position and the 4 degree tilt
  // carry the whole truck.
  car.transform().SetLocalPosition({-1.5f, 0.9f, -0.2f});
  car.transform().SetLocalEulerAngles({0, 0, 4});
  auto& body = SR(Shape(s, "Body", {0, 0.3f, 0}, &car.transform()));
  body.SetRoundedBox({3.6f, 0.9f}, 0.3f);
  body.color = {0.85f, 0.15f, 0.15f, 1};
  // Sits slightly behind the body, whose top edge at 0.75 hides the cabin's lower edge at 0.7, so
  // no seam shows.
  auto& cabin = SR(Shape(s, "Cabin", {0.0f, 0.0f, 0.01f}, &car.transform()));
  cabin.SetPolygon({{-0.6f, 0.7f}, {0.7f, 0.7f}, {1.1f, 1.4f}, {-0.4f, 1.45f}});
  cabin.color = {0.65f, 0.85f, 0.95f, 1};
  for (float x : {-1.15f, 1.2f}) {
    GameObject& w = Shape(s, "Wheel", {x, -0.2f, -0.05f}, &car.transform());
    SR(w).SetCircle(0.9f);
    SR(w).color = {0.12f, 0.12f, 0.14f, 1};
    // Parented to the wheel and a touch nearer to the camera, so it is drawn on the tyre and moves
    // with it.
    auto& hub = SR(Shape(s, "Hub", {0, 0, -0.01f}, &w.transform()));
    hub.SetCircle(0.4f);
    hub.color = {0.75f, 0.75f, 0.8f, 1};
  }
  GameObject& pipe = s.CreateObject("Exhaust", &car.transform());
  // Just past the body's rear edge at -1.8 and a little behind it in depth, so the smoke comes out
  // from behind the truck.
  pipe.transform().SetLocalPosition({-1.9f, 0.1f, 0.02f});
  pipe.transform().SetLocalEulerAngles({0, 0, 60});
  auto& smoke = pipe.AddComponent<rl::ParticleSystem>();
  smoke.startColor = {0.85f, 0.85f, 0.88f, 0.45f};
  smoke.startSize = 0.35f;
  smoke.endSize = 0.9f;
  smoke.startSpeed = 1.2f;
  smoke.startLifetime = 1.6f;
  smoke.emissionRate = 30;
  // Puts out 20 puffs at once, so smoke is there from the start; after that the rate and lifetime
  // keep about 48 puffs alive.
  smoke.burstOnPlay = 20;
  // A negative value makes the smoke drift upwards.
  smoke.gravityModifier = -0.03f;

  auto& title = SR(Shape(s, "WorldText", {-1.5f, 3.3f, 0}));
  title.SetText("RIDGELINE", 0.8f);
  title.color = {1, 1, 1, 1};

  // Coins on an arc, and a turntable plate that turns about y so it foreshortens.
  for (int i = 0; i < 6; ++i) {
    // Half a sine wave bends the row: heights start at 1.2, peak near 2.0 at the fourth coin and
    // come back to about 1.3 at the sixth.
    GameObject& coin = Shape(s, "Coin", {2.5f + i * 1.1f, 1.2f + std::sin(i * 0.6f) * 0.8f, -0.3f});
    SR(coin).SetCircle(0.55f);
    SR(coin).color = {1.0f, 0.8f, 0.1f, 1};
    auto& inner = SR(Shape(s, "Shine", {0, 0, -0.01f}, &coin.transform()));
    inner.SetCircle(0.3f);
    inner.color = {1.0f, 0.92f, 0.45f, 1};
  }
  GameObject& plate = Shape(s, "Turntable", {7, 5.2f, 4});
  SR(plate).SetRoundedBox({3, 1.6f}, 0.4f);
  SR(plate).color = {0.95f, 0.75f, 0.2f, 1};
  SR(plate).colorBottom = {0.7f, 0.35f, 0.1f, 1};
  // Hands the plate to the director, whose Update turns it.
  demo.turntable = &plate.transform();
}

void BuildInterface(Scene& s, DemoScene& demo) {
  GameObject& canvas = s.CreateObject(names::Canvas);
  canvas.AddComponent<rl::RectTransform>();
  canvas.AddComponent<rl::Canvas>();
  rl::Transform& root = canvas.transform();

  // Coin counter in the top-left corner.
  GameObject& coins = Rect(s, root, "CoinPanel", {0, 1}, {20, -20}, {260, 64}, {0, 1});
  auto& panel = Img(coins, {0.08f, 0.1f, 0.16f, 0.8f}, 16);
  panel.outlineColor = {1, 0.8f, 0.2f, 1};
  panel.outlineWidth = 3;
  // A radius of half the side turns the square image into a disc; the gauge and the slider knob
  // use the same trick.
  Img(Rect(s, coins.transform(), "CoinIcon", {0, 0.5f}, {36, 0}, {40, 40}), {1, 0.8f, 0.1f, 1}, 20);
  Label(s, coins.transform(), "CoinText", rl::FormatN0(12345), 32, rl::TextAlign::Right, {-20, 0}).bold = true;

  // Pause button pinned to the top-right corner, whatever the window's shape.
  GameObject& pause = Rect(s, root, "PauseButton", {1, 1}, {-20, -20}, {64, 64}, {1, 1});
  Img(pause, {0.08f, 0.1f, 0.16f, 0.8f}, 12);
  pause.AddComponent<rl::Button>();
  // The bars must not take taps, or they would catch the ones meant for the button beneath them.
  Img(Rect(s, pause.transform(), "BarL", {0.5f, 0.5f}, {-9, 0}, {10, 32}), {1, 1, 1, 1}, 3).raycastTarget = false;
  Img(Rect(s, pause.transform(), "BarR", {0.5f, 0.5f}, {9, 0}, {10, 32}), {1, 1, 1, 1}, 3).raycastTarget = false;

  // Fuel: horizontal fill in a frame; vertical and radial gauges beside it.
  GameObject& fuel = Rect(s, root, "FuelBar", {0.5f, 1}, {0, -40}, {360, 28});
  auto& frame = Img(fuel, {0, 0, 0, 0.5f}, 8);
  frame.outlineColor = {1, 1, 1, 0.9f};
  frame.outlineWidth = 2;
  // Eight units smaller than the bar each way, which leaves a 4 unit border of the frame visible
  // around the fill.
  auto& fuelFill = Img(Rect(s, fuel.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {352, 20}), {0.3f, 0.9f, 0.35f, 1}, 6);
  fuelFill.fillMethod = rl::FillMethod::Horizontal;
  fuelFill.fillAmount = 0.65f;
  Label(s, fuel.transform(), "FuelText", "FUEL", 18).bold = true;

  GameObject& vert = Rect(s, root, "Boost", {0, 0}, {40, 200}, {36, 180}, {0.5f, 0});
  Img(vert, {0, 0, 0, 0.45f}, 6);
  auto& vfill = Img(Rect(s, vert.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {28, 172}), {0.2f, 0.7f, 1, 1}, 4);
  vfill.fillMethod = rl::FillMethod::Vertical;
  vfill.fillAmount = 0.4f;

  GameObject& gauge = Rect(s, root, "Speedo", {1, 0}, {-110, 110}, {160, 160});
  Img(gauge, {0, 0, 0, 0.45f}, 80);
  auto& dial = Img(Rect(s, gauge.transform(), "Dial", {0.5f, 0.5f}, {0, 0}, {140, 140}), {1, 0.55f, 0.1f, 0.95f}, 70);
  dial.fillMethod = rl::FillMethod::Radial360;
  dial.fillAmount = 0.7f;
  demo.radial = &dial;
  // Covers the middle of the dial, so only a ring 20 units wide remains: 140 less 100, halved.
  Img(Rect(s, gauge.transform(), "Hole", {0.5f, 0.5f}, {0, 0}, {100, 100}), {0.1f, 0.1f, 0.14f, 1}, 50).raycastTarget =
      false;
  Label(s, gauge.transform(), "Speed", "72", 36).bold = true;

  // Alignment and wrapping.
  GameObject& texts = Rect(s, root, "Texts", {0, 0.5f}, {90, 60}, {340, 150}, {0, 0.5f});
  Img(texts, {1, 1, 1, 0.15f}, 10);
  // The three labels each cover the whole box, so the first and last are moved 50 units up and
  // down to form separate rows.
  Label(s, texts.transform(), "Left", "LEFT", 22, rl::TextAlign::Left, {-20, 0})
      .transform()
      .SetLocalPosition({0, 50, 0});
  Label(s, texts.transform(), "Center", "CENTRE", 22).color = {1, 0.9f, 0.3f, 1};
  Label(s, texts.transform(), "Right", "RIGHT", 22, rl::TextAlign::Right, {-20, 0})
      .transform()
      .SetLocalPosition({0, -50, 0});
  GameObject& para = Rect(s, root, "Paragraph", {0, 0.5f}, {90, -90}, {340, 110}, {0, 0.5f});
  Img(para, {0, 0, 0, 0.35f}, 10);
  auto& wrapped = Label(s, para.transform(), "Text",
                        "Wrapped text keeps to its box: climb the ridge, mind the fuel and land on all four wheels.",
                        18, rl::TextAlign::Left, {-24, -12});
  wrapped.wrap = true;
  demo.timerLabel = &Label(s, root, "Timer", "0.00 s", 26);
  // Label stretches over its parent, here the whole canvas, so the rectangle is set anew to a
  // small box below the fuel bar.
  demo.timerLabel->GetComponent<rl::RectTransform>()->Set({0.5f, 1}, {0, -90}, {300, 40});

  // The press button: handler with an argument, a pulse, and a label that changes.
  GameObject& press = Rect(s, root, "PressButton", {0.5f, 0}, {0, 150}, {280, 72});
  demo.pressFace = &Img(press, {0.2f, 0.6f, 0.95f, 1}, 20);
  demo.pressFace->outlineColor = {1, 1, 1, 1};
  demo.pressFace->outlineWidth = 3;
  auto& button = press.AddComponent<rl::Button>();
  // The target is the object that carries DemoScene, not the button, because the handler is a
  // method of that component.
  button.target = &demo.gameObject();
  button.handler = "OnPress";
  button.argument = 1;
  auto& pulse = press.AddComponent<rl::Animation>();
  pulse.clip = "pulse";
  pulse.duration = 0.8f;
  pulse.playOnEnable = true;
  demo.pressLabel = &Label(s, press.transform(), "Label", "PRESS ME", 28);
  demo.pressLabel->bold = true;

  // Slider and scroll bar, dimmed by a canvas group.
  GameObject& group = Rect(s, root, "Controls", {0.5f, 0}, {0, 50}, {560, 80});
  group.AddComponent<rl::CanvasGroup>().alpha = 0.85f;
  GameObject& slider = Rect(s, group.transform(), "Slider", {0.5f, 1}, {0, -18}, {520, 20});
  Img(slider, {0, 0, 0, 0.5f}, 10);
  auto& sfill = Img(Rect(s, slider.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {520, 20}), {1, 0.8f, 0.2f, 1}, 10);
  GameObject& knob = Rect(s, slider.transform(), "Handle", {0, 0.5f}, {0, 0}, {32, 32});
  Img(knob, {1, 1, 1, 1}, 16).outlineColor = {0, 0, 0, 0.6f};
  knob.GetComponent<rl::Image>()->outlineWidth = 2;
  auto& sl = slider.AddComponent<rl::Slider>();
  sl.fillRect = &sfill.gameObject();
  sl.handleRect = &knob;
  // Comes after both rectangles are assigned, so the slider already has its fill and knob when the
  // value is set.
  sl.SetValue(0.3f);
  GameObject& bar = Rect(s, group.transform(), "Scrollbar", {0.5f, 0}, {0, 14}, {520, 16});
  Img(bar, {1, 1, 1, 0.25f}, 8);
  // The size is zero because the anchors alone stretch the handle: from 0 to a quarter of the
  // bar's width, 130 of 520 units, matching the scroll bar's size of 0.25.
  GameObject& handle = Rect(s, bar.transform(), "Handle", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  handle.GetComponent<rl::RectTransform>()->anchorMax = {0.25f, 1};
  Img(handle, {1, 1, 1, 0.9f}, 8);
  auto& sb = bar.AddComponent<rl::Scrollbar>();
  sb.size = 0.25f;
  sb.handleRect = &handle;
  sb.SetValue(0.6f);

  // A canvas switched off hides everything below it.
  GameObject& hidden = Rect(s, root, "HiddenCanvas", {0.5f, 0.5f}, {0, 0}, {400, 400});
  hidden.AddComponent<rl::Canvas>().SetEnabled(false);
  // Bright magenta in the middle of the screen, so it would be noticed at once if the disabled
  // canvas were still drawn.
  Img(hidden, {1, 0, 1, 1});
}

// The name "Demo" is what DirectorOf searches for, so the two must change together.
void BuildDirector(Scene& s) {
  GameObject& director = s.CreateObject("Demo");
  director.AddComponent<DemoScene>();
  auto& music = director.AddComponent<rl::AudioSource>();
  music.clip = rl::GetClip("music1");
  music.loop = true;
  music.volume = 0.4f;
  music.playOnAwake = true;
}

// Neither the object nor the component is tested for null, so this may only run once BuildDirector
// has.
DemoScene& DirectorOf(Scene& s) { return *s.Find("Demo")->GetComponent<DemoScene>(); }

} // namespace

// The list order is the building order. The last two steps are wrapped in lambdas because their
// builders take a second argument, and so the director is looked up only when the step runs.
SceneSteps DemoSceneSteps() {
  return {{"director", BuildDirector},
          {"settings", ApplyDemoSettings},
          {"world", [](Scene& s) { BuildWorld(s, DirectorOf(s)); }},
          {"interface", [](Scene& s) { BuildInterface(s, DirectorOf(s)); }}};
}

void BuildDemoScene(rl::Scene& scene) { RunSteps(scene, DemoSceneSteps()); }
