#include "content/race_progress/progress_bars.h"

#include <string>

#include "content/kit/ui_kit.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "race/widgets/text_flash.h"
#include "world/race_progress/bat_yaris_mesafeleri.h"
#include "world/race_progress/mesafe_uzun.h"
#include "world/race_progress/progress_rules.h"
#include "world/race_progress/vs_yaris_mesafeleri.h"

namespace race_progress_ui {

namespace {

constexpr float kBarHeight = 32;
constexpr rl::Color kOpponent{0.9f, 0.35f, 0.3f, 1};

rl::GameObject& Bar(rl::Scene& s, rl::Transform& hud, const char* name, int markers) {
  rl::GameObject& bar = kit::Panel(s, &hud, name, {0.5f, 1}, {0, -190}, {race_progress::kBarLength, kBarHeight},
                                   {0, 0, 0, 0.35f}, kBarHeight / 2);
  // A narrow canvas: under the coins and fuel with the distance, and shrunk to its width (markers too).
  auto* rt = bar.GetComponent<rl::RectTransform>();
  rt->SetNarrow({0.5f, 1}, {0, -284}, {race_progress::kBarLength, kBarHeight}); // as the mission clock
  rt->fitMargin = 24;
  // The markers are the bar's first children, in the order the bar components name them.
  for (int m = 0; m < markers; ++m) {
    const bool player = m == markers - 1;
    rl::GameObject& marker = kit::Panel(s, &bar.transform(), "Marker" + std::to_string(m), {0, 1},
                                        {race_progress::kMarkerStart, race_progress::kMarkerY}, {30, 30},
                                        player ? kit::kGold : kOpponent, 15);
    marker.GetComponent<rl::Image>()->outlineColor = {0, 0, 0, 0.6f};
    marker.GetComponent<rl::Image>()->outlineWidth = 2;
  }
  kit::Panel(s, &bar.transform(), "Flag", {1, 0.5f}, {0, 0}, {8, kBarHeight + 10}, {1, 1, 1, 0.9f}, 2);
  bar.SetActive(false);
  return bar;
}

} // namespace

ProgressBars BuildProgressBars(rl::Scene& s, rl::Transform& hud, rl::GameObject& canvas) {
  ProgressBars bars;
  bars.vs = &Bar(s, hud, "vs_yaris_mesafeleri", 2);
  bars.vs->AddComponent<vs_yaris_mesafeleri>().canvas = &canvas;
  bars.battle = &Bar(s, hud, "bat_yaris_mesafeleri", 4);
  bars.battle->AddComponent<bat_yaris_mesafeleri>().canvas = &canvas;
  return bars;
}

DistanceDisplay BuildDistanceDisplay(rl::Scene& s, rl::Transform& hud, rl::GameObject& canvas) {
  DistanceDisplay d;
  rl::Text& label = kit::Label(s, &hud, "Distance", "0 M", 44, {0.5f, 1}, {0, -96}, {520, 60});
  label.shadow = kit::kTextShadow; // white on white clouds otherwise
  label.GetComponent<rl::RectTransform>()->SetNarrow({0.5f, 1}, {0, -180}, {520, 60}); // under the coins and fuel
  auto& distance = label.gameObject().AddComponent<mesafe_uzun>();
  distance.canvas = &canvas;
  d.label = &label.gameObject();
  rl::GameObject& banner = kit::Rect(s, &hud, "MilestoneBanner", {0.5f, 0.5f}, {0, 120}, {700, 110});
  banner.GetComponent<rl::RectTransform>()->fitMargin = 10;
  // The banner tells of a milestone for a few seconds, then clears the view again.
  banner.AddComponent<rl::CanvasGroup>();
  banner.AddComponent<TextFlash>();
  distance.distanceCompletedText = &kit::Label(s, &banner.transform(), "distanceCompletedText", "", 36, {0.5f, 0.5f},
                                               {0, 22}, {700, 50}, rl::TextAlign::Center, kit::kGold);
  distance.travelDistanceText =
      &kit::Label(s, &banner.transform(), "travelDistanceText", "", 28, {0.5f, 0.5f}, {0, -26}, {700, 44});
  // Empty until a milestone is paid; then each pops in with its text.
  for (rl::Text* t : {distance.distanceCompletedText, distance.travelDistanceText})
    kit::AddAnimation(t->gameObject(), "pop", 0.6f);
  d.banner = &banner;
  return d;
}

} // namespace race_progress_ui
