/*
 * Builds the first screen in two steps, the services and then the interface. The interface is a
 * backdrop with titles and a slider, which the Splash component receives once its fill and handle
 * are in place.
 */
#include "content/splash/splash_scene.h"

#include "content/kit/ui_kit.h"
#include "content/splash/services_object.h"
#include "foundation/scene_flow/splash.h"
#include "platform/render.h"

namespace {

using namespace kit;

constexpr rl::Color kSky{0.93f, 0.62f, 0.30f, 1};
constexpr rl::Color kRidge{0.30f, 0.20f, 0.16f, 1};

void BuildInterface(rl::Scene& s) {
  rl::GameObject& canvasObject = s.CreateObject("Canvas");
  canvasObject.AddComponent<rl::RectTransform>();
  canvasObject.AddComponent<rl::Canvas>();
  rl::Transform* c = &canvasObject.transform();
  AddImage(Fill(s, c, "Backdrop"), kSky);
  // Anchored by its bottom edge to the bottom of the screen; the large corner radius of 120 on a
  // height of 260 gives the ridge its round shoulders.
  AddImage(Rect(s, c, "Ridge", {0.5f, 0}, {0, 0}, {1600, 260}, {0.5f, 0}), kRidge, 120);
  Label(s, c, "Title", "RIDGELINE", 110, {0.5f, 0.5f}, {0, 90}, {1000, 140});
  Label(s, c, "Subtitle", "HILL CLIMB  -  OFF ROAD", 30, {0.5f, 0.5f}, {0, 10}, {800, 50}, rl::TextAlign::Center,
        {1, 0.95f, 0.85f, 1});

  rl::GameObject& sliderObject = Rect(s, c, "Slider", {0.5f, 0}, {0, 90}, {720, 26});
  AddImage(sliderObject, {0, 0, 0, 0.45f}, 13);
  auto& slider = sliderObject.AddComponent<rl::Slider>();
  // The slider only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  rl::GameObject& fill = Fill(s, &sliderObject.transform(), "Fill");
  rl::Image& fillImage = AddImage(fill, kGold, 13);
  fillImage.fillMethod = rl::FillMethod::Horizontal;
  fillImage.fillAmount = 0;
  // The slider moves the parts it is given here and at handleRect; without them its value would
  // change with nothing to see.
  slider.fillRect = &fill;
  rl::GameObject& handle = Rect(s, &sliderObject.transform(), "Handle", {0, 0.5f}, {0, 0}, {34, 34});
  AddImage(handle, kInk, 17);
  slider.handleRect = &handle;
  Label(s, c, "Loading", "LOADING", 24, {0.5f, 0}, {0, 130}, {400, 40});

  // Added last, so Splash is handed a slider that is already complete.
  canvasObject.AddComponent<Splash>().slide = &slider;
}

} // namespace

rl::SceneBuilder SplashSceneBuilder() {
  // The services have a step of their own, so the interface can be changed without touching them.
  return rl::SceneBuilder{
      {"services", [](rl::Scene& s) { BuildServices(s); }},
      {"interface", BuildInterface},
  };
}
