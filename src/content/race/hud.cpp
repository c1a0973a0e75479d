// The race HUD: coins, fuel, distance and best, the mission clock and counter, the race progress bars,
// the flip badges and the speedometer.
#include <string>

#include "content/kit/sound_kit.h"
#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "content/race_progress/progress_bars.h"
#include "foundation/scene_names.h"
#include "race/oyunici_class.h"
#include "race/widgets/distance_label.h"
#include "race/widgets/fuel_bar.h"
#include "race/widgets/text_plate.h"
#include "vehicle/gauges/fuel_tank_counter.h"
#include "vehicle/gauges/speedometer.h"
#include "world/terrain/terrain_rules.h"

namespace race_build {

using namespace kit;

namespace {

// A narrow canvas has no room beside the coins and fuel for the centre column: it moves down under them,
// from the top edge: distance, best, the mission clock or race bar, the mission plate.
constexpr float kNarrowDistanceY = -180, kNarrowRecordY = -232, kNarrowClockY = -284, kNarrowPlateY = -334;

void Narrow(rl::GameObject& o, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  o.GetComponent<rl::RectTransform>()->SetNarrow(anchor, pos, size);
}

// Coins, top left, and the fuel gauge under them.
void CoinsAndFuel(Screen& u, rl::Transform* h) {
  rl::GameObject& coins = Panel(u.s, h, "CoinPill", {0, 1}, {160, -42}, {284, 58}, kShade, 29);
  Panel(u.s, &coins.transform(), "CoinIcon", {0, 0.5f}, {32, 0}, {40, 40}, kGold, 20);
  Label(u.s, &coins.transform(), "CoinMark", "$", 24, {0, 0.5f}, {32, 0}, {40, 40}, rl::TextAlign::Center,
        {0.55f, 0.38f, 0.02f, 1});
  u.race.wonCoinText =
      &Label(u.s, &coins.transform(), "wonCoinText", "0", 32, {0, 0.5f}, {160, 0}, {200, 50}, rl::TextAlign::Left);

  // Fuel, under the coins.
  rl::GameObject& fuel = Panel(u.s, h, "FuelBox", {0, 1}, {160, -108}, {284, 50}, kShade, 25);
  Label(u.s, &fuel.transform(), "FuelCaption", "FUEL", 20, {0, 0.5f}, {40, 0}, {70, 40}, rl::TextAlign::Center,
        {1, 0.85f, 0.4f, 1});
  Panel(u.s, &fuel.transform(), "FuelTrack", {0, 0.5f}, {148, 0}, {140, 18}, {0, 0, 0, 0.5f}, 9);
  rl::GameObject& bar = Panel(u.s, &fuel.transform(), "FuelFill", {0, 0.5f}, {148, 0}, {140, 18}, kGreen, 9);
  auto* barImage = bar.GetComponent<rl::Image>();
  barImage->fillMethod = rl::FillMethod::Horizontal;
  bar.AddComponent<FuelBar>().canvas = &u.canvas;
  rl::Text& fuelText = Label(u.s, &fuel.transform(), "FuelTankCounterText", "%100", 20, {1, 0.5f}, {-32, 0}, {60, 40});
  auto& gauge = fuel.AddComponent<FuelTankCounter>();
  gauge.FuelTankCounterText = &fuelText;
  gauge.maxSpeed = 100;
}

// Low-fuel warning beside the fuel box: shown by the run loop below 20.
void FuelWarning(Screen& u, rl::Transform* h) {
  // Under the fuel box, clear of the centre column; beside it on a narrow canvas, where that column has
  // moved down.
  rl::GameObject& warn = Panel(u.s, h, "gasTankWarning", {0, 1}, {95, -162}, {130, 44}, kRed, 22);
  Narrow(warn, {0, 1}, {380, -108}, {130, 44});
  Label(u.s, &warn.transform(), "Text", "LOW FUEL", 20, {0.5f, 0.5f}, {0, 0}, {130, 40});
  AddAnimation(warn, "pulse", 0.8f, true);
  AddSound(warn, "beep", 0.35f);
  warn.SetActive(false);
  u.race.gasTankWarning = &warn;
}

// Distance and best, top centre under the advertisement banner: a single run shows the distance against its
// milestone, with the banner; other modes the plain distance. Races show their progress bars below.
void DistanceAndBest(Screen& u, rl::Transform* h) {
  if (world::IsSingle(world::ReadMode())) {
    race_progress_ui::BuildDistanceDisplay(u.s, *h, u.canvas);
  } else {
    rl::Text& distance = Label(u.s, h, "Distance", "0 M", 52, {0.5f, 1}, {0, -96}, {420, 64});
    distance.shadow = kit::kTextShadow; // white on white clouds otherwise
    distance.gameObject().AddComponent<DistanceLabel>().canvas = &u.canvas;
    Narrow(distance.gameObject(), {0.5f, 1}, {0, kNarrowDistanceY}, {420, 64});
  }
  const race_progress_ui::ProgressBars bars = race_progress_ui::BuildProgressBars(u.s, *h, u.canvas);
  u.race.yaris_mesafeleri = bars.vs;
  u.race.yaris_mesafeleri_bat = bars.battle;
  rl::GameObject& record = Panel(u.s, h, "RecordBox", {0.5f, 1}, {0, -146}, {220, 34}, kShade, 17);
  Narrow(record, {0.5f, 1}, {0, kNarrowRecordY}, {220, 34});
  Label(u.s, &record.transform(), "BestCaption", "BEST", 18, {0, 0.5f}, {42, 0}, {70, 30}, rl::TextAlign::Center,
        {1, 0.85f, 0.4f, 1});
  u.race.rekor_text =
      &Label(u.s, &record.transform(), "rekor_text", "0M", 22, {1, 0.5f}, {-70, 0}, {130, 30}, rl::TextAlign::Right);
}

// Mission clock and description.
void MissionClock(Screen& u, rl::Transform* h) {
  rl::GameObject& clock = Panel(u.s, h, "missionTimerPanel", {0.5f, 1}, {0, -190}, {230, 52}, kShade, 26);
  Narrow(clock, {0.5f, 1}, {0, kNarrowClockY}, {230, 52});
  u.race.panel_dakika = &Label(u.s, &clock.transform(), "panel_dakika", "00", 32, {0.5f, 0.5f}, {-66, 0}, {56, 44});
  Label(u.s, &clock.transform(), "Colon", ":", 32, {0.5f, 0.5f}, {-33, 0}, {20, 44});
  u.race.panel_saniye = &Label(u.s, &clock.transform(), "panel_saniye", "00", 32, {0.5f, 0.5f}, {0, 0}, {56, 44});
  Label(u.s, &clock.transform(), "Dot", ".", 32, {0.5f, 0.5f}, {33, 0}, {20, 44});
  u.race.panel_salise = &Label(u.s, &clock.transform(), "panel_salise", "00", 26, {0.5f, 0.5f}, {64, -2}, {52, 40},
                               rl::TextAlign::Center, {0.8f, 0.85f, 0.95f, 1});
  clock.SetActive(false);
  u.race.missionTimerPanel = &clock;
  rl::GameObject& plate = Panel(u.s, h, "MissionPlate", {0.5f, 1}, {0, -236}, {760, 38}, kShade, 19);
  plate.GetComponent<rl::RectTransform>()->fitMargin = 10;
  Narrow(plate, {0.5f, 1}, {0, kNarrowPlateY}, {760, 38});
  u.race.missionPropertyText = &Label(u.s, &plate.transform(), "missionPropertyText", "", 22, {0.5f, 0.5f}, {0, 0},
                                      {740, 34}, rl::TextAlign::Center, {1, 0.92f, 0.6f, 1});
  plate.AddComponent<TextPlate>().label = u.race.missionPropertyText;
  plate.GetComponent<rl::Image>()->SetEnabled(false);
}

// Mission pickup counter, top right: child 0 the icons (coin, gem), child 1 the count.
void MissionCounter(Screen& u, rl::Transform* h) {
  rl::GameObject& counter = Panel(u.s, h, "toplanan_particle", {1, 1}, {-220, -42}, {150, 58}, kShade, 29);
  rl::GameObject& icons = Rect(u.s, &counter.transform(), "Icons", {0, 0.5f}, {32, 0}, {40, 40});
  Panel(u.s, &icons.transform(), "CoinIcon", {0.5f, 0.5f}, {0, 0}, {36, 36}, kGold, 18).SetActive(false);
  Panel(u.s, &icons.transform(), "GemIcon", {0.5f, 0.5f}, {0, 0}, {30, 30}, {0.45f, 0.85f, 1, 1}, 6).SetActive(false);
  Label(u.s, &counter.transform(), "Count", "0", 30, {0, 0.5f}, {100, 0}, {90, 50}, rl::TextAlign::Left);
  counter.SetActive(false);
  u.race.toplanan_particle = &counter;
}

// Flip badges: grown in when a flip is paid, shrunk away a second later.
void FlipBadges(Screen& u, rl::Transform* h) {
  for (bool back : {true, false}) {
    rl::Text& badge = Label(u.s, h, back ? "_backFlipText" : "_frontFlipText", back ? "BACK FLIP!" : "FRONT FLIP!", 44,
                            {0.5f, 0.5f}, {back ? -240.0f : 240.0f, 150}, {360, 60}, rl::TextAlign::Center, kGold);
    badge.transform().SetLocalScale(glm::vec3(0.0f));
    // Side by side they would reach past a narrow canvas's edges: one above the other there.
    Narrow(badge.gameObject(), {0.5f, 0.5f}, {0, back ? 230.0f : 160.0f}, {360, 60});
    (back ? u.race._backFlipText : u.race._frontFlipText) = &badge.gameObject();
  }
}

// Speed, bottom centre between the pedals.
void Speed(Screen& u, rl::Transform* h) {
  rl::GameObject& speedBox = Panel(u.s, h, "SpeedBox", {0.5f, 0}, {0, 36}, {190, 48}, kShade, 24);
  rl::Text& speedText = Label(u.s, &speedBox.transform(), "speedLabel", "0 km/h", 26, {0.5f, 0.5f}, {0, 0}, {180, 44});
  auto& speedo = speedBox.AddComponent<Speedometer>();
  speedo.speedLabel = &speedText;
  speedo.maxSpeed = 120;
}

} // namespace

void BuildHud(rl::Scene& s, const RaceBuild&) {
  // The race screen carries narrow placements (here, in the controls and the pause panel): its canvas may
  // narrow on portrait windows instead of shrinking everything with the width.
  s.system<rl::CanvasScaler>().narrowestWidth = rl::kNarrowestCanvasWidth;
  Screen u = ScreenOf(s);
  // The nitro glow over everything, canvas child 0.
  rl::GameObject& nitro = Fill(u.s, u.root, names::NitroVolume);
  rl::Image& glow = AddImage(nitro, {0.35f, 0.75f, 1.0f, 0.16f});
  glow.outlineColor = {0.45f, 0.85f, 1.0f, 0.55f};
  glow.outlineWidth = 26;

  rl::GameObject& hud = Fill(u.s, u.root, "HUD");
  rl::Transform* h = &hud.transform();
  CoinsAndFuel(u, h);
  FuelWarning(u, h);
  DistanceAndBest(u, h);
  MissionClock(u, h);
  MissionCounter(u, h);
  FlipBadges(u, h);
  Speed(u, h);
}

} // namespace race_build
