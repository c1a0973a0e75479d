// The driving controls: the pause button, the three power-up buttons and the two pedals.
#include <string>
#include <vector>

#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "race/oyunici_class.h"
#include "race/widgets/pedal_button.h"

namespace race_build {

using namespace kit;

namespace {

rl::GameObject& Pedal(Screen& u, rl::Transform* parent, const char* name, const char* caption, glm::vec2 anchor,
                      glm::vec2 pos, rl::Color color, const char* down, const char* up) {
  const glm::vec2 size{176, 236};
  rl::GameObject& pedal = Rect(u.s, parent, name, anchor, pos, size);
  // The touch area: clear, since the pedal face covers it and painting it cost a blended layer for nothing.
  AddImage(pedal, {1, 1, 1, 0}, 30, true);
  auto& p = pedal.AddComponent<PedalButton>();
  p.target = &u.canvas;
  p.downHandler = down;
  p.upHandler = up;
  rl::GameObject& released = Rect(u.s, &pedal.transform(), "Released", {0.5f, 0.5f}, {0, 0}, size);
  rl::Image& ri = AddImage(released, {color.r, color.g, color.b, 0.80f}, 30);
  ri.outlineColor = {1, 1, 1, 0.55f};
  ri.outlineWidth = 3;
  rl::GameObject& pressed =
      Rect(u.s, &released.transform(), "Pressed", {0.5f, 0.5f}, {0, -6}, size - glm::vec2(12, 12));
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

// Slot centres. Wide: a row from the bottom-right corner, lifted clear of the speed read-out at the bottom
// centre. Narrow: a row centred over the pedals, since there is no room between them.
struct SlotAt {
  glm::vec2 wide;   // from the bottom-right corner
  glm::vec2 narrow; // from the bottom centre
};

rl::GameObject& PowerButton(Screen& u, rl::Transform* parent, const char* name, const char* caption, SlotAt at,
                            rl::Color color, const char* handler, std::vector<rl::Text*>& counters) {
  const float d = 96;
  rl::GameObject& slot = Rect(u.s, parent, std::string(name) + "Slot", {1, 0}, at.wide, {d + 10, d + 10});
  slot.GetComponent<rl::RectTransform>()->SetNarrow({0.5f, 0}, at.narrow, {d + 10, d + 10});
  rl::Image& ring = AddImage(slot, {0, 0, 0, 0.35f}, (d + 10) / 2);
  ring.outlineColor = {1, 1, 1, 0.35f};
  ring.outlineWidth = 3;
  rl::GameObject& button = Rect(u.s, &slot.transform(), name, {0.5f, 0.5f}, {0, 0}, {d, d});
  rl::Image& img = AddImage(button, color, d / 2, true);
  img.fillMethod = rl::FillMethod::Radial360;
  auto& b = button.AddComponent<rl::Button>();
  b.target = &u.canvas;
  b.handler = handler;
  // The widest line a centred caption has inside the circle, with a little air.
  Label(u.s, &slot.transform(), "Caption", caption, 22, {0.5f, 0.5f}, {0, 0}, {d - 18, 40});
  rl::GameObject& badge =
      Panel(u.s, &slot.transform(), "Badge", {1, 1}, {-12, -12}, {38, 30}, {0.05f, 0.05f, 0.08f, 0.9f}, 15);
  counters.push_back(&Label(u.s, &badge.transform(), "Count", "0", 20, {0.5f, 0.5f}, {0, 0}, {38, 30}));
  return button;
}

} // namespace

void BuildControls(rl::Scene& s, const RaceBuild&) {
  Screen u = ScreenOf(s);
  rl::GameObject& play = Fill(u.s, u.root, "gamePlayPanel");
  rl::Transform* p = &play.transform();
  u.race.gamePlayPanel = &play;

  // Children 0 and 1 are the buttons the tutorial hides while it shows a hint.
  Button(u.s, p, "PauseButton", "II", {1, 1}, {-52, -44}, {68, 68}, u.canvas, "Pause", {}, {0.1f, 0.12f, 0.16f, 0.8f},
         30);
  rl::GameObject& powers = Fill(u.s, p, "PowerUps");
  u.race.NitroButton = &PowerButton(u, &powers.transform(), "NitroButton", "NITRO", {{-306, 150}, {114, 336}},
                                    {0.20f, 0.62f, 1.0f, 1}, "NosButton", u.race.totalNitroText);
  u.race.magnetButton = &PowerButton(u, &powers.transform(), "magnetButton", "MAGNET", {{-420, 150}, {0, 336}},
                                     {0.90f, 0.25f, 0.35f, 1}, "MagnetButton", u.race.totalMagnetText);
  u.race._4WDButton = &PowerButton(u, &powers.transform(), "_4WDButton", "4x4", {{-534, 150}, {-114, 336}},
                                   {0.95f, 0.62f, 0.12f, 1}, "_4wdButton", u.race.total_4WDText);

  u.race.gas_ust = &Pedal(u, p, "gas_ust", "GAS", {1, 0}, {-118, 146}, {0.18f, 0.70f, 0.30f, 1}, "GasDown", "GasUp");
  u.race.fren_ust =
      &Pedal(u, p, "fren_ust", "BRAKE", {0, 0}, {118, 146}, {0.85f, 0.24f, 0.20f, 1}, "FrenDown", "FrenUp");
}

} // namespace race_build
