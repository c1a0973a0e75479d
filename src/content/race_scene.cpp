/*
 * Builds the six race scenes in code: settings, canvas, track, vehicles, pickups and cameras.
 * RegisterRaceScenes hands the engine one builder per scene number, and BuildRaceScene works from
 * settings that are read once. The canvas object carries the race manager oyunici; the interface
 * builders receive it through Screen and store pointers to what they create in its fields. Buttons
 * go the other way, naming a handler on a target object as text. Creation order matters: the
 * manager comes before the vehicles, and some children are identified by their index.
 */
#include "content/race_scene.h"

#include <cstdint>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "content/provisional_terrain.h"
#include "content/race_ui.h"
#include "content/vehicle_builder.h"
#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "race/oyunici.h"
#include "race/race_widgets.h"
#include "vehicle/truckk_yeni.h"
#include "world/benzin.h"
#include "camera/smooth_follow_2d.h"
#include "vehicle/gauges/fuel_tank_counter.h"
#include "vehicle/gauges/speedometer.h"
// Both switches are set here, so BuildHud attaches FuelTankCounter and Speedometer, and both
// cameras get a SmoothFollow2D. Without the second switch the main camera would take a ChaseCamera
// and the 2D one would be disabled.
#define RIDGELINE_HAS_FOLLOW_CAMERA 1
#define RIDGELINE_HAS_GAUGES 1

using namespace race_ui;

namespace {

#ifndef RIDGELINE_DATA_DIR
#define RIDGELINE_DATA_DIR "./data"
#endif

// One stage of race.toml; a member's default stands when its key is missing. LoadSettings varies
// name, title, palette and seed per stage, while length and maxSlope (in degrees) start equal for
// all.
struct StageSettings {
  std::string name = "Village";
  std::string title = "VILLAGE";
  int palette = 1;
  float length = 3200;
  float maxSlope = 26;
  uint32_t seed = 1;
};

// After LoadSettings, stages holds exactly six entries whatever the file contains, and
// BuildRaceScene indexes it on that promise.
struct RaceSettings {
  int nitroPrice = 500;
  int magnetPrice = 500;
  int fourWdPrice = 500;
  float fuelCanSpacing = 260;
  float laneDepth = 1.4f;
  std::vector<StageSettings> stages;
};

// Index i belongs to scene number i + 1. RegisterRaceScenes takes its names from this table, so a
// name in race.toml does not rename the registered scene.
const char* const kDefaultNames[6] = {"Village", "Desert", "Hills", "Snow", "City", "Tutorial"};
const char* const kDefaultTitles[6] = {"VILLAGE", "DESERT", "HILLS", "SNOW", "CITY", "TUTORIAL"};

// Makes a complete set of defaults first and then lays the file over it, so a missing file,
// section or key still leaves usable values. A parse error does not leave this function, since
// both attempts are caught.
RaceSettings LoadSettings() {
  RaceSettings r;
  for (int i = 0; i < 6; ++i) {
    StageSettings st;
    st.name = kDefaultNames[i];
    st.title = kDefaultTitles[i];
    // The first five stages get palettes 1 to 5, and the tutorial shares palette 1. The seeds step
    // by 13: 11, 24, 37, 50, 63, 76.
    st.palette = i < 5 ? i + 1 : 1;
    st.seed = static_cast<uint32_t>(11 + i * 13);
    r.stages.push_back(st);
  }
  std::string dir = RIDGELINE_DATA_DIR;
  toml::table t;
  try {
    t = toml::parse_file(dir + "/race.toml");
  } catch (const toml::parse_error& e) {
    // toml++ throws the same error type for a file it cannot open as for bad syntax, so either
    // leads to this second path. If that fails too, the log quotes the first error, the one for
    // the configured directory.
    try {
      t = toml::parse_file("./data/race.toml");
    } catch (const toml::parse_error&) {
      rl::Log(std::string("race.toml could not be read (") + std::string(e.description()) + "); using built-in settings.");
      return r;
    }
  }
  // value_or returns the current value when the section, the key or a fitting type is missing, so
  // these lines are optional overrides and need no check first.
  r.nitroPrice = t["prices"]["nitro"].value_or(r.nitroPrice);
  r.magnetPrice = t["prices"]["magnet"].value_or(r.magnetPrice);
  r.fourWdPrice = t["prices"]["four_wd"].value_or(r.fourWdPrice);
  r.fuelCanSpacing = t["layout"]["fuel_can_spacing"].value_or(r.fuelCanSpacing);
  r.laneDepth = t["layout"]["lane_depth"].value_or(r.laneDepth);
  // Entries are matched by position, not by name: the third one changes Hills whatever it is
  // called. Entries past the sixth are ignored, and one that is not a table is skipped but still
  // uses up its position.
  if (const toml::array* stages = t["stage"].as_array()) {
    for (size_t i = 0; i < stages->size() && i < r.stages.size(); ++i) {
      const toml::table* st = (*stages)[i].as_table();
      if (!st) continue;
      StageSettings& out = r.stages[i];
      out.name = (*st)["name"].value_or(out.name);
      out.title = (*st)["title"].value_or(out.title);
      out.palette = (*st)["palette"].value_or(out.palette);
      out.length = (*st)["length"].value_or(out.length);
      out.maxSlope = (*st)["max_slope"].value_or(out.maxSlope);
      // Read as a signed 64-bit number, as TOML integers are, then cut to 32 bits: -1 becomes
      // 4294967295.
      out.seed = static_cast<uint32_t>((*st)["seed"].value_or(static_cast<int64_t>(out.seed)));
    }
  }
  return r;
}

// The static is filled at the first call and kept until the program ends, so the scenes share one
// reading and later edits to race.toml need a restart.
const RaceSettings& Settings() {
  static const RaceSettings settings = LoadSettings();
  return settings;
}

rl::AudioSource& AddSound(rl::GameObject& o, const char* clip, float volume = 1, bool loop = false,
                          bool playOnAwake = false) {
  auto& a = o.AddComponent<rl::AudioSource>();
  a.clip = rl::GetClip(clip);
  a.volume = volume;
  a.loop = loop;
  a.playOnAwake = playOnAwake;
  return a;
}

rl::GameObject& SoundObject(rl::Scene& s, rl::Transform* parent, const char* name, const char* clip,
                            float volume = 1, bool loop = false) {
  rl::GameObject& o = s.CreateObject(name, parent);
  AddSound(o, clip, volume, loop);
  return o;
}

// With onEnable the clip starts whenever the object is activated; otherwise the code that shows
// the object has to start the clip as well.
rl::Animation& AddAnimation(rl::GameObject& o, const char* clip, float duration, bool onEnable = false) {
  auto& a = o.AddComponent<rl::Animation>();
  a.clip = clip;
  a.duration = duration;
  a.playOnEnable = onEnable;
  return a;
}

// ---- the interface ----

struct Screen {
  // These members only refer to things that live in the scene; root is the canvas's own transform.
  // BuildRaceScene makes the struct as a local, so components may keep the address of the canvas
  // but not of the struct.
  rl::Scene& s;
  rl::GameObject& canvas;
  oyunici& race;
  rl::Transform* root;
};

rl::GameObject& DimBackdrop(Screen& u, rl::Transform* parent, const char* name) {
  rl::GameObject& o = Fill(u.s, parent, name);
  AddImage(o, kShade, 0, true); // swallows taps meant for the controls underneath
  return o;
}

/// A label row on a result card: caption on the left, value on the right.
rl::Text& StatRow(Screen& u, rl::Transform* card, const char* caption, float y, const std::string& value = "0") {
  // y counts down from the card's top edge because the anchor is (0.5, 1); the single-mode card
  // steps its rows by 42, from -110 to -362. The caption also forms the object names, so keep
  // captions distinct within a card.
  Label(u.s, card, std::string(caption) + "Caption", caption, 24, {0.5f, 1}, {-90, y}, {260, 36}, rl::TextAlign::Left,
        {0.75f, 0.80f, 0.90f, 1});
  return Label(u.s, card, std::string(caption) + "Value", value, 28, {0.5f, 1}, {120, y}, {180, 36},
               rl::TextAlign::Right);
}

void BuildHud(Screen& u) {
  rl::GameObject& hud = Fill(u.s, u.root, "HUD");
  rl::Transform* h = &hud.transform();

  // Coins, top left.
  rl::GameObject& coins = Panel(u.s, h, "CoinPill", {0, 1}, {160, -42}, {284, 58}, kShade, 29);
  Panel(u.s, &coins.transform(), "CoinIcon", {0, 0.5f}, {32, 0}, {40, 40}, kGold, 20);
  Label(u.s, &coins.transform(), "CoinMark", "$", 24, {0, 0.5f}, {32, 0}, {40, 40}, rl::TextAlign::Center,
        {0.55f, 0.38f, 0.02f, 1});
  u.race.wonCoinText = &Label(u.s, &coins.transform(), "wonCoinText", "0", 32, {0, 0.5f}, {160, 0}, {200, 50},
                              rl::TextAlign::Left);

  // Fuel, under the coins.
  rl::GameObject& fuel = Panel(u.s, h, "FuelBox", {0, 1}, {160, -108}, {284, 50}, kShade, 25);
  Label(u.s, &fuel.transform(), "FuelCaption", "FUEL", 20, {0, 0.5f}, {40, 0}, {70, 40}, rl::TextAlign::Center,
        {1, 0.85f, 0.4f, 1});
  Panel(u.s, &fuel.transform(), "FuelTrack", {0, 0.5f}, {148, 0}, {140, 18}, {0, 0, 0, 0.5f}, 9);
  // Same rectangle as FuelTrack and laid over it, so the dark track shows wherever the green is
  // not filled.
  rl::GameObject& bar = Panel(u.s, &fuel.transform(), "FuelFill", {0, 0.5f}, {148, 0}, {140, 18}, kGreen, 9);
  auto* barImage = bar.GetComponent<rl::Image>();
  barImage->fillMethod = rl::FillMethod::Horizontal;
  bar.AddComponent<FuelBar>().canvas = &u.canvas;
  rl::Text& fuelText = Label(u.s, &fuel.transform(), "FuelTankCounterText", "%100", 20, {1, 0.5f}, {-32, 0}, {60, 40});
#ifdef RIDGELINE_HAS_GAUGES
  auto& gauge = fuel.AddComponent<FuelTankCounter>();
  gauge.FuelTankCounterText = &fuelText;
  gauge.maxSpeed = 100;
#else
  (void)fuelText;
#endif

  // Low-fuel warning beside the fuel box: shown by the run loop below 20.
  rl::GameObject& warn = Panel(u.s, h, "gasTankWarning", {0, 1}, {380, -108}, {130, 44}, kRed, 22);
  Label(u.s, &warn.transform(), "Text", "LOW FUEL", 20, {0.5f, 0.5f}, {0, 0}, {130, 40});
  // Set to play on enable, so the warning pulses each time it is activated, with no separate call.
  AddAnimation(warn, "pulse", 0.8f, true);
  AddSound(warn, "beep", 0.35f);
  warn.SetActive(false);
  u.race.gasTankWarning = &warn;

  // Distance and best, top centre.
  rl::Text& distance = Label(u.s, h, "Distance", "0 M", 52, {0.5f, 1}, {0, -46}, {420, 64});
  distance.gameObject().AddComponent<DistanceLabel>().canvas = &u.canvas;
  rl::GameObject& record = Panel(u.s, h, "RecordBox", {0.5f, 1}, {0, -96}, {220, 34}, kShade, 17);
  Label(u.s, &record.transform(), "BestCaption", "BEST", 18, {0, 0.5f}, {42, 0}, {70, 30}, rl::TextAlign::Center,
        {1, 0.85f, 0.4f, 1});
  u.race.rekor_text = &Label(u.s, &record.transform(), "rekor_text", "0M", 22, {1, 0.5f}, {-70, 0}, {130, 30},
                             rl::TextAlign::Right);

  // Mission clock and description.
  rl::GameObject& clock = Panel(u.s, h, "missionTimerPanel", {0.5f, 1}, {0, -146}, {230, 52}, kShade, 26);
  // Three texts with fixed separators, so each number is written on its own and the colon and dot
  // stay put when digits change width.
  u.race.panel_dakika = &Label(u.s, &clock.transform(), "panel_dakika", "00", 32, {0.5f, 0.5f}, {-66, 0}, {56, 44});
  Label(u.s, &clock.transform(), "Colon", ":", 32, {0.5f, 0.5f}, {-33, 0}, {20, 44});
  u.race.panel_saniye = &Label(u.s, &clock.transform(), "panel_saniye", "00", 32, {0.5f, 0.5f}, {0, 0}, {56, 44});
  Label(u.s, &clock.transform(), "Dot", ".", 32, {0.5f, 0.5f}, {33, 0}, {20, 44});
  u.race.panel_salise = &Label(u.s, &clock.transform(), "panel_salise", "00", 26, {0.5f, 0.5f}, {64, -2}, {52, 40},
                               rl::TextAlign::Center, {0.8f, 0.85f, 0.95f, 1});
  clock.SetActive(false);
  u.race.missionTimerPanel = &clock;
  rl::GameObject& plate = Panel(u.s, h, "MissionPlate", {0.5f, 1}, {0, -196}, {760, 38}, kShade, 19);
  u.race.missionPropertyText = &Label(u.s, &plate.transform(), "missionPropertyText", "", 22, {0.5f, 0.5f}, {0, 0},
                                      {740, 34}, rl::TextAlign::Center, {1, 0.92f, 0.6f, 1});
  // The label starts empty, so the plate's image starts off; otherwise an empty dark strip would
  // show.
  plate.AddComponent<TextPlate>().label = u.race.missionPropertyText;
  plate.GetComponent<rl::Image>()->SetEnabled(false);

  // Mission pickup counter, top right: child 0 the icons (coin, gem), child 1 the count.
  rl::GameObject& counter = Panel(u.s, h, "toplanan_particle", {1, 1}, {-220, -42}, {150, 58}, kShade, 29);
  // Both icons start inactive, so whoever shows the counter also has to pick one. Icons must be
  // created before Count to keep the child positions.
  rl::GameObject& icons = Rect(u.s, &counter.transform(), "Icons", {0, 0.5f}, {32, 0}, {40, 40});
  Panel(u.s, &icons.transform(), "CoinIcon", {0.5f, 0.5f}, {0, 0}, {36, 36}, kGold, 18).SetActive(false);
  Panel(u.s, &icons.transform(), "GemIcon", {0.5f, 0.5f}, {0, 0}, {30, 30}, {0.45f, 0.85f, 1, 1}, 6).SetActive(false);
  Label(u.s, &counter.transform(), "Count", "0", 30, {0, 0.5f}, {100, 0}, {90, 50}, rl::TextAlign::Left);
  counter.SetActive(false);
  u.race.toplanan_particle = &counter;

  // Race progress bars (their markers are moved by the race progress component).
  for (int which = 0; which < 2; ++which) {
    // The two bars share one place on the screen, which works because both start inactive and a
    // race shows the bar of its own mode.
    const bool battle = which == 1;
    rl::GameObject& bar2 = Panel(u.s, h, battle ? "bat_yaris_mesafeleri" : "vs_yaris_mesafeleri", {0.5f, 1},
                                 {0, -140}, {560, 12}, {1, 1, 1, 0.35f}, 6);
    const int markers = battle ? 4 : 2;
    for (int m = 0; m < markers; ++m) {
      // The player's marker comes last, in gold: index 1 in vs, index 3 in battle. The markers all
      // start at x = 0, the left end of the bar.
      const bool playerMarker = m == markers - 1;
      Panel(u.s, &bar2.transform(), "Marker" + std::to_string(m), {0, 0.5f}, {0, 0}, {22, 22},
            playerMarker ? kGold : rl::Color{0.9f, 0.35f, 0.3f, 1}, 11);
    }
    bar2.SetActive(false);
    (battle ? u.race.yaris_mesafeleri_bat : u.race.yaris_mesafeleri) = &bar2;
  }

  // Flip badges: grown in when a flip is paid, shrunk away a second later.
  for (bool back : {true, false}) {
    rl::Text& badge = Label(u.s, h, back ? "_backFlipText" : "_frontFlipText", back ? "BACK FLIP!" : "FRONT FLIP!",
                            44, {0.5f, 0.5f}, {back ? -240.0f : 240.0f, 150}, {360, 60}, rl::TextAlign::Center, kGold);
    // Scale zero hides the badge while the object stays active, so growing it in is a matter of
    // scale alone.
    badge.transform().SetLocalScale(glm::vec3(0.0f));
    (back ? u.race._backFlipText : u.race._frontFlipText) = &badge.gameObject();
  }

  // Speed, bottom centre between the pedals.
  rl::GameObject& speedBox = Panel(u.s, h, "SpeedBox", {0.5f, 0}, {0, 36}, {190, 48}, kShade, 24);
  rl::Text& speedText = Label(u.s, &speedBox.transform(), "speedLabel", "0 km/h", 26, {0.5f, 0.5f}, {0, 0}, {180, 44});
#ifdef RIDGELINE_HAS_GAUGES
  auto& speedo = speedBox.AddComponent<Speedometer>();
  speedo.speedLabel = &speedText;
  speedo.maxSpeed = 120;
#else
  (void)speedText;
#endif
}

// The pedal object itself is a nearly invisible touch area, alpha 0.02, and the art sits in its
// children. PedalButton needs both handler names, because gas and brake last as long as the finger
// stays down and each press has to be ended.
rl::GameObject& Pedal(Screen& u, rl::Transform* parent, const char* name, const char* caption, glm::vec2 anchor,
                      glm::vec2 pos, rl::Color color, const char* down, const char* up) {
  const glm::vec2 size{176, 236};
  rl::GameObject& pedal = Rect(u.s, parent, name, anchor, pos, size);
  AddImage(pedal, {1, 1, 1, 0.02f}, 30, true); // the touch area
  auto& p = pedal.AddComponent<PedalButton>();
  p.target = &u.canvas;
  p.downHandler = down;
  p.upHandler = up;
  rl::GameObject& released = Rect(u.s, &pedal.transform(), "Released", {0.5f, 0.5f}, {0, 0}, size);
  rl::Image& ri = AddImage(released, {color.r, color.g, color.b, 0.80f}, 30);
  ri.outlineColor = {1, 1, 1, 0.55f};
  ri.outlineWidth = 3;
  // Nested under Released and 12 units smaller, 164 by 224, so a rim of the released art stays
  // visible. Only the image is switched off, not the object. Each colour channel is scaled by
  // 1.25: the gas green goes from 0.70 to 0.875.
  rl::GameObject& pressed = Rect(u.s, &released.transform(), "Pressed", {0.5f, 0.5f}, {0, -6}, size - glm::vec2(12, 12));
  rl::Image& pi = AddImage(pressed, {color.r * 1.25f, color.g * 1.25f, color.b * 1.25f, 1}, 26);
  pi.outlineColor = {1, 1, 1, 0.9f};
  pi.outlineWidth = 4;
  pi.SetEnabled(false);
  for (int i = 0; i < 3; ++i) {
    Panel(u.s, &pedal.transform(), "Grip" + std::to_string(i), {0.5f, 0.5f}, {0, 40.0f - i * 34.0f}, {112, 12},
          {0, 0, 0, 0.22f}, 6);
  }
  Label(u.s, &pedal.transform(), "Caption", caption, 28, {0.5f, 0}, {0, 30}, {160, 36});
  return pedal;
}

// Returns the button, not the slot, so code that hides the button leaves ring, caption and badge
// standing. The count text is appended to counters, ahead of the one ShopRow adds later for the
// same power-up.
rl::GameObject& PowerButton(Screen& u, rl::Transform* parent, const char* name, const char* caption, glm::vec2 pos,
                            rl::Color color, const char* handler, std::vector<rl::Text*>& counters) {
  const float d = 96;
  rl::GameObject& slot = Rect(u.s, parent, std::string(name) + "Slot", {1, 0}, pos, {d + 10, d + 10});
  rl::Image& ring = AddImage(slot, {0, 0, 0, 0.35f}, (d + 10) / 2);
  ring.outlineColor = {1, 1, 1, 0.35f};
  ring.outlineWidth = 3;
  rl::GameObject& button = Rect(u.s, &slot.transform(), name, {0.5f, 0.5f}, {0, 0}, {d, d});
  rl::Image& img = AddImage(button, color, d / 2, true);
  img.fillMethod = rl::FillMethod::Radial360;
  auto& b = button.AddComponent<rl::Button>();
  b.target = &u.canvas;
  b.handler = handler;
  Label(u.s, &slot.transform(), "Caption", caption, 22, {0.5f, 0.5f}, {0, 0}, {d, 40});
  rl::GameObject& badge = Panel(u.s, &slot.transform(), "Badge", {1, 1}, {-12, -12}, {38, 30}, {0.05f, 0.05f, 0.08f, 0.9f}, 15);
  counters.push_back(&Label(u.s, &badge.transform(), "Count", "0", 20, {0.5f, 0.5f}, {0, 0}, {38, 30}));
  return button;
}

void BuildControls(Screen& u) {
  rl::GameObject& play = Fill(u.s, u.root, "gamePlayPanel");
  rl::Transform* p = &play.transform();
  u.race.gamePlayPanel = &play;

  // Children 0 and 1 are the buttons the tutorial hides while it shows a hint.
  Button(u.s, p, "PauseButton", "II", {1, 1}, {-52, -44}, {68, 68}, u.canvas, "Pause", {}, {0.1f, 0.12f, 0.16f, 0.8f}, 30);
  // One parent for the three power-ups makes them a single child, so hiding child 1 covers them
  // all. The pedals follow as children 2 and 3.
  rl::GameObject& powers = Fill(u.s, p, "PowerUps");
  // Slots are 96 + 10 = 106 wide and stand 114 apart (-306, -420, -534), which leaves a gap of 8.
  // Handler names are plain text, so renaming a method of the manager without changing them here
  // does not show up at compile time.
  u.race.NitroButton = &PowerButton(u, &powers.transform(), "NitroButton", "NITRO", {-306, 76},
                                    {0.20f, 0.62f, 1.0f, 1}, "NosButton", u.race.totalNitroText);
  u.race.magnetButton = &PowerButton(u, &powers.transform(), "magnetButton", "MAGNET", {-420, 76},
                                     {0.90f, 0.25f, 0.35f, 1}, "MagnetButton", u.race.totalMagnetText);
  u.race._4WDButton = &PowerButton(u, &powers.transform(), "_4WDButton", "4x4", {-534, 76}, {0.95f, 0.62f, 0.12f, 1},
                                   "_4wdButton", u.race.total_4WDText);

  u.race.gas_ust = &Pedal(u, p, "gas_ust", "GAS", {1, 0}, {-118, 146}, {0.18f, 0.70f, 0.30f, 1}, "GasDown", "GasUp");
  u.race.fren_ust = &Pedal(u, p, "fren_ust", "BRAKE", {0, 0}, {118, 146}, {0.85f, 0.24f, 0.20f, 1}, "FrenDown", "FrenUp");
}

// The tutorial flag replaces the title from the settings with a fixed word. Unlike the banners and
// end panels, this panel is left active when built.
void BuildPreRace(Screen& u, const StageSettings& stage, bool tutorial) {
  rl::GameObject& panel = Fill(u.s, u.root, "playButtonPanel");
  rl::Transform* p = &panel.transform();
  u.race.playButtonPanel = &panel;
  Panel(u.s, p, "Band", {0.5f, 0.5f}, {0, -40}, {1280, 300}, kShade, 0);
  Label(u.s, p, "StageTitle", tutorial ? "TUTORIAL" : stage.title, 64, {0.5f, 0.5f}, {0, 70}, {800, 80});
  // PLAY and the bonus button call the same handler and differ in the string passed along,
  // PlayButton or RewardedAdButton, by which the handler can tell them apart.
  Button(u.s, p, "PlayButton", "PLAY", {0.5f, 0.5f}, {-150, -40}, {260, 96}, u.canvas, "PlayToGamebutton",
         std::string("PlayButton"), kGreen, 40);
  rl::GameObject& bonus = Button(u.s, p, "RewardedAdButton", "", {0.5f, 0.5f}, {170, -40}, {300, 96}, u.canvas,
                                 "PlayToGamebutton", std::string("RewardedAdButton"), kBlue);
  Label(u.s, &bonus.transform(), "Top", "PLAY", 32, {0.5f, 0.5f}, {0, 14}, {280, 40});
  Label(u.s, &bonus.transform(), "Bottom", "+ FREE POWER-UP", 20, {0.5f, 0.5f}, {0, -22}, {280, 30},
        rl::TextAlign::Center, {0.85f, 0.92f, 1, 1});
  Button(u.s, p, "MenuButton", "MENU", {0, 1}, {90, -200}, {140, 56}, u.canvas, "Ana_Sahne", {}, kGrey, 24);
  Label(u.s, p, "Keys", "RIGHT / W  GAS     LEFT / S  BRAKE     ESC  PAUSE", 20, {0.5f, 0.5f}, {0, -140}, {900, 30},
        rl::TextAlign::Center, {0.8f, 0.85f, 0.95f, 1});
}

rl::GameObject& Banner(Screen& u, const char* name, const char* text, rl::Color color) {
  rl::GameObject& b = Rect(u.s, u.root, name, {0.5f, 0.5f}, {0, 60}, {260, 260});
  AddImage(b, {0, 0, 0, 0.35f}, 130);
  Label(u.s, &b.transform(), "Text", text, 150, {0.5f, 0.5f}, {0, 0}, {260, 200}, rl::TextAlign::Center, color);
  // Not set to play on enable, so showing a number takes two steps: activate the object, then
  // start the pop.
  AddAnimation(b, "pop", 0.35f);
  b.SetActive(false);
  return b;
}

void BuildBanners(Screen& u) {
  u.race.gameTimerThree = &Banner(u, "gameTimerThree", "3", kInk);
  u.race.gameTimerTwo = &Banner(u, "gameTimerTwo", "2", kInk);
  u.race.gameTimerOne = &Banner(u, "gameTimerOne", "1", kInk);
  rl::GameObject& go = Rect(u.s, u.root, "gameTimerGo", {0.5f, 0.5f}, {0, 60}, {460, 220});
  Label(u.s, &go.transform(), "Text", "GO!", 170, {0.5f, 0.5f}, {0, 0}, {460, 220}, rl::TextAlign::Center, kGold);
  AddAnimation(go, "pop", 0.35f);
  // GO! lies across the middle of the screen and stays active, so without this group it could hold
  // back touches meant for the controls.
  go.AddComponent<rl::CanvasGroup>().blocksRaycasts = false;
  go.AddComponent<BannerFade>().holdSeconds = 1.1f; // stays active while the gas is held, but out of sight
  go.SetActive(false);
  u.race.gameTimerGo = &go;

  rl::GameObject& crash = Rect(u.s, u.root, "crash", {0.5f, 0.5f}, {0, 80}, {640, 160});
  Label(u.s, &crash.transform(), "Text", "CRASH!", 120, {0.5f, 0.5f}, {0, 0}, {640, 160}, rl::TextAlign::Center,
        {1, 0.3f, 0.22f, 1});
  AddAnimation(crash, "pop", 0.4f);
  crash.SetActive(false);
  u.race.crash = &crash;
}

// titleOut is for headings known only at the end of a race: vs and battle pass an empty title and
// the address of a manager field, which receives the text. Other cards leave it null. The heading
// is 40 narrower than the card, so a 600 card gives it 560.
rl::GameObject& Card(Screen& u, rl::Transform* parent, const char* name, glm::vec2 pos, glm::vec2 size,
                     const char* title, rl::Text** titleOut = nullptr) {
  rl::GameObject& card = Panel(u.s, parent, name, {0.5f, 0.5f}, pos, size, kCard, 24);
  card.GetComponent<rl::Image>()->outlineColor = {1, 1, 1, 0.12f};
  card.GetComponent<rl::Image>()->outlineWidth = 2;
  card.GetComponent<rl::Image>()->raycastTarget = true;
  rl::Text& t = Label(u.s, &card.transform(), "Title", title, 44, {0.5f, 1}, {0, -46}, {size.x - 40, 56});
  if (titleOut) *titleOut = &t;
  return card;
}

// The panels follow one pattern: backdrop, card, contents, hide, store. The manager's field points
// at the backdrop, so activating that one object brings up shade, card and tap blocking together.
void BuildEndPanels(Screen& u) {
  rl::GameObject& c = u.canvas;
  // Fuel offer.
  {
    rl::GameObject& panel = DimBackdrop(u, u.root, "GasTankPanel");
    rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {560, 380}, "OUT OF FUEL!");
    rl::Transform* t = &card.transform();
    Label(u.s, t, "Hint", "Fill up and keep going?", 24, {0.5f, 1}, {0, -100}, {500, 34}, rl::TextAlign::Center,
          {0.8f, 0.85f, 0.95f, 1});
    // The extra string says what the reward is for. The buttons that call RevivalButton below use
    // Get2X, Nitro, Magnet and _4WD the same way, so the spelling has to match what the handler
    // expects.
    Button(u.s, t, "RefuelButton", "WATCH AD: FULL TANK", {0.5f, 0.5f}, {0, 10}, {420, 72}, c, "OnRewardGiven",
           std::string("Benzin"), kGreen, 26);
    // The 15,000 is caption text, written here and again on ReviveCash below. It is not tied to
    // the settings, so a new price means changing both captions.
    Button(u.s, t, "ReviveCashButton", "REFUEL FOR 15,000", {0.5f, 0.5f}, {0, -76}, {420, 64}, c, "ReviveWithCash", {},
           kBlue, 24);
    Button(u.s, t, "NoThanksButton", "NO THANKS", {0.5f, 0.5f}, {0, -146}, {240, 48}, c,
           "GasTankOverPanelNoThanksButton", {}, kGrey, 22);
    panel.SetActive(false);
    u.race.GasTankPanel = &panel;
  }
  // Single-mode end panel: child 0 the results, child 1 the continue choices (moved aside when none is left).
  {
    rl::GameObject& panel = DimBackdrop(u, u.root, "SingleModeGameOverPanel");
    rl::GameObject& card = Card(u, &panel.transform(), "Results", {-210, 0}, {540, 580}, "RUN OVER");
    rl::Transform* t = &card.transform();
    u.race.singleLastDistanceText = &StatRow(u, t, "DISTANCE", -110, "0M");
    u.race.bestScoreText = &StatRow(u, t, "BEST", -152, "0M");
    u.race.singleModeCollectedCoinsText = &StatRow(u, t, "COINS", -194);
    u.race.coinsEndAwardText = &StatRow(u, t, "STUNT BONUS", -236);
    u.race.singleModeAirTimeText = &StatRow(u, t, "AIR TIME", -278);
    u.race.singleModeBackFlipText = &StatRow(u, t, "BACK FLIPS", -320);
    u.race.singleModeFrontFlipText = &StatRow(u, t, "FRONT FLIPS", -362);
    u.race._get2xButton = &Button(u.s, t, "Get2xButton", "2X COINS", {0.5f, 0}, {0, 140}, {300, 64}, c,
                                  "RevivalButton", std::string("Get2X"), {0.95f, 0.62f, 0.12f, 1}, 26);
    Button(u.s, t, "MenuButton", "MENU", {0.5f, 0}, {-120, 56}, {200, 64}, c, "Ana_Sahne", {}, kGrey, 26);
    Button(u.s, t, "RestartButton", "RESTART", {0.5f, 0}, {120, 56}, {200, 64}, c, "Restart", {}, kBlue, 26);

    rl::GameObject& cont = Card(u, &panel.transform(), "Continue", {320, 0}, {420, 440}, "CONTINUE?");
    // The choices get a group of their own inside the card, and _selectAndConinuePanel points at
    // that group. Hiding it removes the four buttons but leaves the card and its heading.
    rl::GameObject& choices = Fill(u.s, &cont.transform(), "_selectAndConinuePanel");
    rl::Transform* ct = &choices.transform();
    Button(u.s, ct, "ReviveCash", "REVIVE  15,000", {0.5f, 0.5f}, {0, 70}, {340, 66}, c, "ReviveWithCash", {}, kGreen, 26);
    Button(u.s, ct, "ReviveNitro", "AD: REVIVE + NITRO", {0.5f, 0.5f}, {0, -8}, {340, 58}, c, "RevivalButton",
           std::string("Nitro"), kBlue, 22);
    Button(u.s, ct, "ReviveMagnet", "AD: REVIVE + MAGNET", {0.5f, 0.5f}, {0, -76}, {340, 58}, c, "RevivalButton",
           std::string("Magnet"), kBlue, 22);
    Button(u.s, ct, "Revive4WD", "AD: REVIVE + 4x4", {0.5f, 0.5f}, {0, -144}, {340, 58}, c, "RevivalButton",
           std::string("_4WD"), kBlue, 22);
    panel.SetActive(false);
    u.race.SingleModeGameOverPanel = &panel;
    u.race._selectAndConinuePanel = &choices;
  }
  // vs result.
  {
    rl::GameObject& panel = DimBackdrop(u, u.root, "_2PModeGameOverPanel");
    rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {600, 440}, "", &u.race._2pModeResultText);
    rl::Transform* t = &card.transform();
    Label(u.s, t, "Place1", "1ST", 28, {0.5f, 1}, {-200, -130}, {100, 40}, rl::TextAlign::Left, kGold);
    // The place captions are fixed, so the result texts have to be filled in finishing order, the
    // winner's time in the first.
    u.race._2PModePlayerResult1Text = &Label(u.s, t, "_2PModePlayerResult1Text", "0:0.00", 30, {0.5f, 1},
                                             {150, -130}, {200, 40}, rl::TextAlign::Right);
    Label(u.s, t, "Place2", "2ND", 28, {0.5f, 1}, {-200, -180}, {100, 40}, rl::TextAlign::Left, {0.8f, 0.8f, 0.85f, 1});
    u.race._2PModePlayerResult2Text = &Label(u.s, t, "_2PModePlayerResult2Text", "0:0.00", 30, {0.5f, 1},
                                             {150, -180}, {200, 40}, rl::TextAlign::Right);
    Button(u.s, t, "MenuButton", "MENU", {0.5f, 0}, {-140, 56}, {220, 64}, c, "Ana_Sahne", {}, kGrey, 26);
    Button(u.s, t, "RestartButton", "RACE AGAIN", {0.5f, 0}, {140, 56}, {220, 64}, c, "Restart", {}, kBlue, 26);
    panel.SetActive(false);
    u.race._2PModeGameOverPanel = &panel;
  }
  // Battle result.
  {
    rl::GameObject& panel = DimBackdrop(u, u.root, "_4PModeGameOverPanel");
    rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {600, 540}, "", &u.race._4PModeResualtText);
    rl::Transform* t = &card.transform();
    // Addresses of the manager's fields, so the loop can store each text it creates. y runs -130,
    // -182, -234, -286 for i = 0 to 3.
    rl::Text** rows[4] = {&u.race._4PModePlayerResult1Text, &u.race._4PModePlayerResult2Text,
                          &u.race._4PModePlayerResult3Text, &u.race._4PModePlayerResult4Text};
    const char* places[4] = {"1ST", "2ND", "3RD", "4TH"};
    for (int i = 0; i < 4; ++i) {
      const float y = -130.0f - i * 52.0f;
      Label(u.s, t, std::string("Place") + std::to_string(i + 1), places[i], 28, {0.5f, 1}, {-200, y}, {100, 40},
            rl::TextAlign::Left, i == 0 ? kGold : rl::Color{0.8f, 0.8f, 0.85f, 1});
      *rows[i] = &Label(u.s, t, "_4PModePlayerResult" + std::to_string(i + 1) + "Text", "0:0.00", 30, {0.5f, 1},
                        {150, y}, {200, 40}, rl::TextAlign::Right);
    }
    Button(u.s, t, "MenuButton", "MENU", {0.5f, 0}, {-140, 56}, {220, 64}, c, "Ana_Sahne", {}, kGrey, 26);
    Button(u.s, t, "RestartButton", "RACE AGAIN", {0.5f, 0}, {140, 56}, {220, 64}, c, "Restart", {}, kBlue, 26);
    panel.SetActive(false);
    u.race._4PModeGameOverPanel = &panel;
  }
  // Mission won.
  {
    rl::GameObject& panel = DimBackdrop(u, u.root, "missionCompletedPanel");
    rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {560, 400}, "MISSION COMPLETE!");
    rl::Transform* t = &card.transform();
    u.race.whatMissionText = &Label(u.s, t, "whatMissionText", "Mission 1", 30, {0.5f, 1}, {0, -110}, {480, 40});
    Label(u.s, t, "RewardCaption", "REWARD", 24, {0.5f, 1}, {0, -170}, {300, 34}, rl::TextAlign::Center,
          {0.75f, 0.80f, 0.90f, 1});
    u.race.missionCompletedRewardText = &Label(u.s, t, "missionCompletedRewardText", "0", 44, {0.5f, 1}, {0, -216},
                                               {400, 56}, rl::TextAlign::Center, kGold);
    Button(u.s, t, "MenuButton", "CONTINUE", {0.5f, 0}, {0, 56}, {280, 66}, c, "Ana_Sahne", {}, kGreen, 28);
    panel.SetActive(false);
    u.race.missionCompletedPanel = &panel;
  }
}

// kind does double duty: it prefixes the object names, so the three rows do not clash on one card,
// and it is the argument sent to the minus, plus and buy handlers. number and price are references
// to manager fields, which are set here, while owned is a list that is appended to.
void ShopRow(Screen& u, rl::Transform* card, const char* caption, const char* kind, float y, rl::Color color,
             std::vector<rl::Text*>& owned, rl::Text*& number, rl::Text*& price) {
  rl::GameObject& c = u.canvas;
  Panel(u.s, card, std::string(kind) + "Icon", {0.5f, 1}, {-250, y}, {44, 44}, color, 22);
  Label(u.s, card, std::string(kind) + "Name", caption, 24, {0.5f, 1}, {-160, y}, {120, 40}, rl::TextAlign::Left);
  // Follows the power button's badge in the list because BuildControls runs before BuildPause;
  // both texts show the same count and have to be updated together.
  owned.push_back(&Label(u.s, card, std::string(kind) + "Owned", "0", 22, {0.5f, 1}, {-80, y}, {50, 40},
                         rl::TextAlign::Center, {0.75f, 0.80f, 0.90f, 1}));
  Button(u.s, card, std::string(kind) + "Minus", "-", {0.5f, 1}, {-20, y}, {44, 44}, c, "SpecialPowerReduceButton",
         std::string(kind), kGrey, 28);
  number = &Label(u.s, card, std::string(kind) + "Number", "1", 26, {0.5f, 1}, {24, y}, {40, 40});
  Button(u.s, card, std::string(kind) + "Plus", "+", {0.5f, 1}, {68, y}, {44, 44}, c, "SpecialPowerRaiseButton",
         std::string(kind), kGrey, 28);
  // The 500 is starting text; a price from race.toml reaches the manager's price fields, not this
  // label.
  price = &Label(u.s, card, std::string(kind) + "Price", "500", 24, {0.5f, 1}, {150, y}, {100, 40},
                 rl::TextAlign::Right, kGold);
  Button(u.s, card, std::string(kind) + "Buy", "BUY", {0.5f, 1}, {250, y}, {84, 44}, c, "SpecialPowerBuyButton",
         std::string(kind), kGreen, 22);
}

// Menu and shop share one backdrop, so they come and go together. The buy warning has its own
// backdrop directly under the root and is shown and hidden independently of pause_panel.
void BuildPause(Screen& u) {
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = DimBackdrop(u, u.root, "pause_panel");
  rl::Transform* p = &panel.transform();
  rl::GameObject& menu = Card(u, p, "Menu", {-330, 0}, {400, 520}, "PAUSED");
  rl::Transform* m = &menu.transform();
  Button(u.s, m, "ResumeButton", "RESUME", {0.5f, 1}, {0, -130}, {300, 72}, c, "Pause_back", {}, kGreen, 30);
  rl::GameObject& music = Button(u.s, m, "MusicButton", "MUSIC", {0.5f, 1}, {-78, -222}, {144, 62}, c, "SoundButton",
                                 {}, kBlue, 24);
  rl::GameObject& line = Panel(u.s, &music.transform(), "soundline", {0.5f, 0.5f}, {0, 0}, {120, 6}, kRed, 3);
  line.SetActive(false);
  u.race.soundline = &line;
  rl::GameObject& quality = Button(u.s, m, "QualityButton", "", {0.5f, 1}, {78, -222}, {144, 62}, c,
                                   "QualitySettingsButton", {}, kBlue, 24);
  // Serves as the button's caption, which is why the button itself is given an empty one.
  u.race._qualityText = &Label(u.s, &quality.transform(), "_qualityText", "High", 24, {0.5f, 0.5f}, {0, 0}, {140, 56});
  Button(u.s, m, "RestartButton", "RESTART", {0.5f, 1}, {0, -314}, {300, 62}, c, "Restart", {}, kGrey, 26);
  Button(u.s, m, "MenuButton", "MAIN MENU", {0.5f, 1}, {0, -396}, {300, 62}, c, "Ana_Sahne", {}, kGrey, 26);

  rl::GameObject& shop = Card(u, p, "Shop", {230, 0}, {640, 520}, "POWER-UPS");
  rl::Transform* s = &shop.transform();
  Label(u.s, s, "BalanceCaption", "COINS", 22, {0.5f, 1}, {-75, -100}, {120, 34}, rl::TextAlign::Right,
        {0.75f, 0.80f, 0.90f, 1});
  u.race._totalCoinText = &Label(u.s, s, "_totalCoinText", "0", 30, {0.5f, 1}, {95, -100}, {180, 38},
                                 rl::TextAlign::Left, kGold);
  ShopRow(u, s, "NITRO", "Nitro", -180, {0.20f, 0.62f, 1.0f, 1}, u.race.totalNitroText, u.race.NitroNumberText,
          u.race.nitroPriceText);
  ShopRow(u, s, "MAGNET", "Magnet", -260, {0.90f, 0.25f, 0.35f, 1}, u.race.totalMagnetText, u.race.magnetNumberText,
          u.race.magnetPriceText);
  ShopRow(u, s, "4x4", "_4WD", -340, {0.95f, 0.62f, 0.12f, 1}, u.race.total_4WDText, u.race._4WDNumberText,
          u.race._4WDPriceText);
  Label(u.s, s, "Limit", "Hold up to 10 of each.", 20, {0.5f, 0}, {0, 46}, {560, 30}, rl::TextAlign::Center,
        {0.7f, 0.75f, 0.85f, 1});
  panel.SetActive(false);
  u.race.pause_panel = &panel;

  rl::GameObject& warn = DimBackdrop(u, u.root, "_powerBuyWarningPanel");
  warn.AddComponent<PanelCloser>();
  rl::GameObject& card = Card(u, &warn.transform(), "Card", {0, 0}, {520, 300}, "CAN'T BUY");
  Label(u.s, &card.transform(), "Why", "Not enough coins, or already 10 held.", 24, {0.5f, 0.5f}, {0, 10}, {480, 40},
        rl::TextAlign::Center, {0.85f, 0.88f, 0.95f, 1});
  // The target is the warning panel, not the canvas: its PanelCloser receives Close, so the race
  // manager takes no part in dismissing the message.
  Button(u.s, &card.transform(), "OkButton", "OK", {0.5f, 0}, {0, 56}, {180, 62}, warn, "Close", {}, kBlue, 28);
  warn.SetActive(false);
  u.race._powerBuyWarningPanel = &warn;
}

void BuildCanvas(Screen& u, const StageSettings& stage, bool tutorial) {
  // Children 0 to 3 in this order: the tutorial overlay must be child 3.
  rl::GameObject& nitro = Fill(u.s, u.root, names::NitroVolume);
  rl::Image& glow = AddImage(nitro, {0.35f, 0.75f, 1.0f, 0.16f});
  glow.outlineColor = {0.45f, 0.85f, 1.0f, 0.55f};
  glow.outlineWidth = 26;
  // BuildHud and BuildControls each add exactly one object to the root, HUD and gamePlayPanel,
  // which become children 1 and 2. A second root object in either would push the overlay off
  // position 3.
  BuildHud(u);
  BuildControls(u);
  rl::GameObject& overlay = Fill(u.s, u.root, "TutorialOverlay");
  AddImage(overlay, {0, 0, 0, 1});
  auto& group = overlay.AddComponent<rl::CanvasGroup>();
  // The image is opaque black, held out of sight by alpha 0, so dimming the screen only takes
  // raising alpha. Until then the overlay takes no touches from the controls either.
  group.alpha = 0;
  group.blocksRaycasts = false;
  group.interactable = false;

  BuildPreRace(u, stage, tutorial);
  BuildBanners(u);
  BuildEndPanels(u);
  BuildPause(u);
  rl::GameObject& loading = Fill(u.s, u.root, "loading_screen");
  AddImage(loading, {0.04f, 0.05f, 0.08f, 1}, 0, true);
  Label(u.s, &loading.transform(), "Text", "LOADING...", 48, {0.5f, 0.5f}, {0, 0}, {600, 70});
  loading.SetActive(false);
  u.race.loading_screen = &loading;
}

// ---- the world ----

/// The fuel can copied by vehicles running low. It stays active so vehicles can find it by tag, parked far
/// below the world where its ground ray finds nothing.
rl::GameObject& BuildFuelCan(rl::Scene& s, const std::string& name, const glm::vec3& at) {
  rl::GameObject& can = s.CreateObject(name);
  can.SetTag(tags::benzin);
  can.SetLayer(layers::kPickup);
  can.transform().SetPosition(at);
  auto& rb = can.AddComponent<rl::Rigidbody>();
  // Kinematic and without gravity, the can stays where it is put. The box is a trigger, so a
  // vehicle drives through the can instead of hitting it.
  rb.SetKinematic(true);
  rb.SetUseGravity(false);
  auto& box = can.AddComponent<rl::BoxCollider>();
  box.SetSize({1.1f, 1.3f});
  box.SetTrigger(true);
  can.AddComponent<benzin>();
  auto& body = can.AddComponent<rl::ShapeRenderer>();
  body.SetRoundedBox({0.8f, 1.0f}, 0.12f);
  body.color = {0.86f, 0.14f, 0.10f, 1};
  body.colorBottom = {0.62f, 0.08f, 0.06f, 1};
  rl::GameObject& cap = s.CreateObject("Cap", &can.transform());
  // The small negative z of cap, handle and mark brings them just in front of the body, towards
  // the cameras, which start at z = -18.
  cap.transform().SetLocalPosition({0.22f, 0.56f, -0.01f});
  auto& capShape = cap.AddComponent<rl::ShapeRenderer>();
  capShape.SetRoundedBox({0.22f, 0.16f}, 0.05f);
  capShape.color = {0.95f, 0.8f, 0.2f, 1};
  rl::GameObject& handle = s.CreateObject("Handle", &can.transform());
  handle.transform().SetLocalPosition({-0.12f, 0.56f, -0.01f});
  auto& handleShape = handle.AddComponent<rl::ShapeRenderer>();
  handleShape.SetRoundedBox({0.34f, 0.1f}, 0.04f);
  handleShape.color = {0.5f, 0.06f, 0.05f, 1};
  rl::GameObject& mark = s.CreateObject("Mark", &can.transform());
  mark.transform().SetLocalPosition({0, -0.02f, -0.01f});
  auto& markShape = mark.AddComponent<rl::ShapeRenderer>();
  markShape.kind = rl::ShapeKind::Text;
  markShape.text = "F";
  markShape.textSize = 0.5f;
  markShape.color = {1, 0.92f, 0.75f, 1};
  return can;
}

// Four layers at z 70, 100, 130 and 160. Farther ones have wider gaps (90, 125, 160, 195) and
// thinner colour, alpha 0.78 down to 0.48. Positions come from a formula, not random numbers, so a
// stage looks the same on every run.
void BuildClouds(rl::Scene& s, oyunici& race, float length) {
  rl::GameObject& clouds = s.CreateObject("Clouds");
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& layer = s.CreateObject("CloudLayer" + std::to_string(i), &clouds.transform());
    const float z = 70.0f + i * 30.0f;
    for (float x = -60; x < length + 200; x += 90 + i * 35.0f) {
      rl::GameObject& cloud = s.CreateObject("Cloud", &layer.transform());
      // The sine moves the height by up to 10 either way and each layer sits 6 higher than the
      // last: layer 0 spans 4 to 24, layer 3 spans 22 to 42.
      const float lift = 14 + 10 * std::sin(x * 0.013f + i) + i * 6;
      cloud.transform().SetPosition({x + i * 17.0f, lift, z});
      for (int puff = 0; puff < 3; ++puff) {
        rl::GameObject& p = s.CreateObject("Puff", &cloud.transform());
        p.transform().SetLocalPosition({(puff - 1) * 4.5f, puff == 1 ? 1.6f : 0, 0});
        auto& shape = p.AddComponent<rl::ShapeRenderer>();
        shape.SetCircle(puff == 1 ? 9.0f : 6.5f);
        shape.color = {1, 1, 1, 0.78f - i * 0.1f};
        shape.sortingOrder = -10;
      }
    }
    // The manager receives whole layers, so deactivating four objects removes every cloud.
    race._qualityObject.push_back(&layer);
  }
}

} // namespace

// The order below carries meaning: canvas and manager, sounds, terrain, spawn points measured on
// that terrain, vehicles placed at them, then pickups, clouds and cameras. Later steps use
// pointers and positions made by earlier ones.
void BuildRaceScene(rl::Scene& s, int number) {
  const RaceSettings& settings = Settings();
  const bool tutorial = number == 6;
  // Clamped so that any number finds a stage: 0 gives the first, and 6 gives index 5, the last.
  const StageSettings& stage = settings.stages[static_cast<size_t>(std::clamp(number, 1, 6) - 1)];

  TerrainOptions terrain;
  terrain.length = stage.length;
  terrain.maxSlopeDegrees = stage.maxSlope;
  terrain.seed = stage.seed;
  // The palette may come from the file, so it is limited here: 0 becomes 1 and 9 becomes 5.
  terrain.stage = std::clamp(stage.palette, 1, 5);

  // The manager first, so it sets the run up before the vehicles it hides ever wake.
  rl::GameObject& canvas = s.CreateObject(names::Canvas);
  canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
  canvas.AddComponent<rl::Canvas>();
  auto& race = canvas.AddComponent<oyunici>();
  race.nitroPrice = settings.nitroPrice;
  race.MagnetPrice = settings.magnetPrice;
  race._4WdPrice = settings.fourWdPrice;
  Screen ui{s, canvas, race, &canvas.transform()};
  BuildCanvas(ui, stage, tutorial);

  // Race sounds of the manager.
  rl::GameObject& sounds = s.CreateObject("RaceSounds");
  // These three loop and play on awake, but the loop below disables them while the scene is still
  // being built. They stay silent until a power-up's source is enabled.
  race.NitroSound = &AddSound(s.CreateObject("NitroSound", &sounds.transform()), "nitro", 0.8f, true, true);
  race.MagnetSound = &AddSound(s.CreateObject("MagnetSound", &sounds.transform()), "magnet", 0.5f, true, true);
  race._4WDSound = &AddSound(s.CreateObject("4WDSound", &sounds.transform()), "turbo", 0.5f, true, true);
  for (rl::AudioSource* a : {race.NitroSound, race.MagnetSound, race._4WDSound}) a->SetEnabled(false);
  race._buySound = &AddSound(s.CreateObject("BuySound", &sounds.transform()), "buy");
  race._clickSound = &AddSound(s.CreateObject("ClickSound", &sounds.transform()), "click", 0.7f);
  race._transitionSound = &AddSound(s.CreateObject(names::TransitionSound, &sounds.transform()), "coin");
  // No manager field points at the countdown sounds; the shared name constants identify them, so
  // the objects must keep exactly those names.
  SoundObject(s, nullptr, names::StartSoundThree, "beep");
  SoundObject(s, nullptr, names::StartSoundTwo, "beep");
  SoundObject(s, nullptr, names::StartSoundOne, "beep");
  SoundObject(s, nullptr, names::StartSoundGo, "beep_go");
  rl::GameObject& music = s.CreateObject(tags::BackroundGameSounds);
  music.SetTag(tags::BackroundGameSounds);
  AddSound(s.CreateObject("music1", &music.transform()), "music1", 0.45f, true, true);
  AddSound(s.CreateObject("music2", &music.transform()), "music2", 0.45f, true, true).SetEnabled(false);

  // Track.
  BuildProvisionalTerrain(s, terrain);
  // Heights are computed from the options the terrain was built with, so terrain must not change
  // from here on, or spawn points and cans would no longer match the ground.
  const float startGround = ProvisionalTerrainHeight(terrain, 0);
  const glm::vec3 start{0, startGround + 1.2f, 0};
  rl::GameObject& spawn1 = s.CreateObject(names::SpawnDot1);
  spawn1.transform().SetPosition(start);
  rl::GameObject& spawn3 = s.CreateObject(names::SpawnDot3);
  // This place is 4 behind and one lane deeper, and takes its height from the start point, not
  // from the ground under it.
  spawn3.transform().SetPosition(start + glm::vec3(-4, 0, settings.laneDepth));
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& b = s.CreateObject("SpawnBattle" + std::to_string(i + 1));
    // Each battle place is 4 further back and one lane deeper, with its height taken at its own x.
    // With the default lane depth of 1.4, i = 2 stands at x = -8, z = 2.8, and i = 0 is the start
    // point itself.
    const float x = -4.0f * i;
    b.transform().SetPosition({x, ProvisionalTerrainHeight(terrain, x) + 1.2f, settings.laneDepth * i});
    race.spawn_battle[static_cast<size_t>(i)] = &b;
  }
  race.ilk_pos = start;

  // Vehicles. Computer and player cars pass through each other: racing lanes, not bumper cars.
  rl::Physics::IgnoreLayerCollision(layers::kVehicle, layers::kVehicle, true);
  // One material object shared by the hulls of all player vehicles, so a single change to it
  // reaches every one of them.
  race.darbe_deneme = std::make_shared<rl::PhysicsMaterial>(0.0f);
  rl::GameObject& araba = s.CreateObject(tags::Araba);
  araba.SetTag(tags::Araba);
  rl::GameObject& can = BuildFuelCan(s, "benzin", {-10000, -5000, 0});
  for (const VehicleDef& def : PlayerVehicleDefs()) {
    rl::GameObject& v = BuildVehicle(s, &araba.transform(), def, false, start);
    // The hull (everything but the tyres) takes the material that brakes a stopped run.
    auto* drive = v.GetComponent<truckk_yeni>();
    for (rl::Collider* c : v.GetComponentsInChildren<rl::Collider>(true)) {
      // Tyres are recognised by holding the same material object as physicMaterial, not by equal
      // values. A vehicle without truckk_yeni has no such reference, so all its colliders take the
      // hull material.
      if (!drive || c->material() != drive->physicMaterial) c->SetMaterial(race.darbe_deneme);
    }
  }
  rl::GameObject& bots = s.CreateObject(tags::araclar_yapay);
  bots.SetTag(tags::araclar_yapay);
  for (const VehicleDef& def : ComputerVehicleDefs()) {
    rl::GameObject& v = BuildVehicle(s, &bots.transform(), def, true, spawn3.transform().position());
    v.SetActive(false);
  }
  race.Araba = &araba;
  race.araclar_yapay = &bots;

  // Fuel cans along the track.
  for (float x = settings.fuelCanSpacing; x < terrain.length - 40; x += settings.fuelCanSpacing) {
    BuildFuelCan(s, "FuelCan", {x, ProvisionalTerrainHeight(terrain, x) + 0.5f, 0});
  }
  (void)can;

  // Coin pickup effect: a sparkle copied where a coin is taken, gone a second later.
  rl::GameObject& sparkle = s.CreateObject("CoinSpawnEffect");
  sparkle.transform().SetPosition({-10000, -5000, 0});
  auto& ps = sparkle.AddComponent<rl::ParticleSystem>();
  ps.startSize = 0.25f;
  ps.startSpeed = 3;
  ps.startColor = {1, 0.85f, 0.2f, 1};
  ps.startLifetime = 0.5f;
  // No steady emission: one burst of 14 particles that live half a second, within the one second
  // AutoDestroy gives the object.
  ps.emissionRate = 0;
  ps.burstOnPlay = 14;
  ps.spreadDegrees = 180;
  ps.loop = false;
  sparkle.AddComponent<AutoDestroy>().lifetime = 1;
  AddAnimation(s.CreateObject("Pulse", &sparkle.transform()), "pulse", 0.3f);
  race.coinSpawnObject = &sparkle;

  BuildClouds(s, race, terrain.length);

  // Cameras: the perspective follow camera, and a 2D one that starts switched off.
  rl::GameObject& cam = s.CreateObject(names::MainCamera);
  cam.SetTag(tags::MainCamera);
  // Where the follow camera settles, so the first frames already frame the vehicle.
  cam.transform().SetPosition(start + glm::vec3(3, 1.5f, -18));
  auto& camera = cam.AddComponent<rl::Camera>();
  camera.fieldOfView = 55;
  // The farthest cloud layer is at z 160, which is 178 from a camera at z -18, so 200 just covers
  // it. Moving clouds or cameras further out means raising this value on both cameras.
  camera.farClipPlane = 200;
  rl::GameObject& cam2 = s.CreateObject(names::Camera2D);
  cam2.transform().SetPosition(start + glm::vec3(3, 1.5f, -18));
  auto& camera2 = cam2.AddComponent<rl::Camera>();
  camera2.fieldOfView = 55;
  camera2.farClipPlane = 200;
  camera2.depth = 1;
#ifdef RIDGELINE_HAS_FOLLOW_CAMERA
  // The same component serves both cameras; whatCamera tells them apart, 1 for the perspective one
  // and 0 for the 2D one.
  cam.AddComponent<SmoothFollow2D>().whatCamera = 1;
  cam2.AddComponent<SmoothFollow2D>().whatCamera = 0;
#else
  cam.AddComponent<ChaseCamera>().canvas = &canvas;
  camera2.SetEnabled(false);
#endif
  // These are class-wide values, not part of the scene, so every race build sets all three and
  // does not rely on what was there before.
  rl::RenderSettings::fog = true;
  rl::RenderSettings::fogStartDistance = 20;
  rl::RenderSettings::fogEndDistance = 600;
}

// Scene numbers start at 1 and the name table at 0, hence i - 1. The lambda captures i by value
// because the engine keeps it after the loop has ended; a reference would dangle.
void RegisterRaceScenes(rl::Engine& engine) {
  for (int i = 1; i <= 6; ++i) {
    engine.RegisterScene(i, kDefaultNames[i - 1], [i](rl::Scene& s) { BuildRaceScene(s, i); });
  }
}
