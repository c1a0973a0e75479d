#include "content/tutorial/tutorial_ui.h"

#include <string>

#include "content/kit/ui_kit.h"
#include "content/tutorial/hint_art.h"
#include "race/oyunici_class.h"

namespace tutorial_ui {

namespace {

using namespace kit;
using race_build::Screen;

constexpr glm::vec2 kCardAt{0, 145}; // from the screen's centre: over the sky, clear of the vehicle
constexpr glm::vec2 kCardSize{660, 180};
constexpr glm::vec2 kPicture{-220, 0}; // from the card's centre
constexpr float kArrow = 110;
// Where the hints point: just above each pedal, and at the tutorial's buttons in the lower middle.
constexpr glm::vec2 kAboveGas{-118, 340};     // from the bottom-right corner
constexpr glm::vec2 kAboveBrake{118, 340};    // from the bottom-left corner
constexpr glm::vec2 kTutorialButton{0, -150}; // from the centre
constexpr float kButton = 150;

/// A hint: a screen-wide canvas group, hidden, whose first child is its card. The picture goes into the
/// card first, so it is the card's first children; `title` and `line` follow.
struct Hint {
  rl::GameObject* root;
  rl::GameObject* card;
};

Hint NewHint(Screen& u, rl::Transform* images, const std::string& name) {
  rl::GameObject& root = Fill(u.s, images, name);
  auto& group = root.AddComponent<rl::CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false; // the pedals and buttons under a hint stay usable
  group.interactable = false;
  rl::GameObject& card = Panel(u.s, &root.transform(), "Card", {0.5f, 0.5f}, kCardAt, kCardSize, kCard, 24);
  card.GetComponent<rl::Image>()->outlineColor = {1, 0.85f, 0.3f, 0.7f};
  card.GetComponent<rl::Image>()->outlineWidth = 3;
  return {&root, &card};
}

void Words(Screen& u, const Hint& h, const char* title, const char* line) {
  Label(u.s, &h.card->transform(), "Title", title, 42, {0.5f, 0.5f}, {90, 32}, {440, 56});
  Label(u.s, &h.card->transform(), "Line", line, 24, {0.5f, 0.5f}, {90, -30}, {440, 40}, rl::TextAlign::Center,
        {0.85f, 0.9f, 1, 1});
}

void PointAt(Screen& u, const Hint& h, glm::vec2 anchor, glm::vec2 pos, float degrees) {
  // A dark arrow a little larger behind the gold one rims it, so it reads over sky and grass alike.
  hint_art::Shape(u.s, &h.root->transform(), "ArrowRim", anchor, pos, {kArrow + 8, kArrow + 8}, {0.3f, 0.2f, 0, 0.9f},
                  hint_art::Arrow(degrees));
  hint_art::Shape(u.s, &h.root->transform(), "Arrow", anchor, pos, {kArrow, kArrow}, kGold, hint_art::Arrow(degrees));
}

rl::GameObject& TutorialButton(Screen& u, rl::Transform* parent, const char* name, const char* caption, rl::Color color,
                               const char* power) {
  rl::GameObject& b = Button(u.s, parent, name, caption, {0.5f, 0.5f}, kTutorialButton, {kButton, kButton}, u.canvas,
                             "TutorialPowerButton", std::string(power), color, 30);
  rl::Image* img = b.GetComponent<rl::Image>();
  img->cornerRadius = kButton / 2;
  img->outlineColor = {1, 1, 1, 0.9f};
  img->outlineWidth = 5;
  AddAnimation(b, "pop", 0.04f, true); // scaled time: it comes up in slow motion
  b.SetActive(false);
  return b;
}

void BuildHints(Screen& u) {
  rl::GameObject& images = Fill(u.s, u.root, "_ımages");
  u.race._ımages = &images;
  rl::Transform* t = &images.transform();
  const glm::vec2 corner1{1, 0}, corner0{0, 0}, centre{0.5f, 0.5f};
  const glm::vec2 besideButton = kTutorialButton + glm::vec2(kButton / 2 + kArrow / 2 + 10, 0);

  Hint gas = NewHint(u, t, "GasHint");
  hint_art::Pedal(u.s, &gas.card->transform(), kPicture, kGreen, "GAS");
  Words(u, gas, "HOLD GAS", "press and hold to drive");
  PointAt(u, gas, corner1, kAboveGas, -90);

  Hint nitro = NewHint(u, t, "NitroHint");
  hint_art::RoundFace(u.s, &nitro.card->transform(), kPicture, 110, {0.20f, 0.62f, 1.0f, 1}, "NITRO");
  Words(u, nitro, "TAP NITRO", "a burst of speed for the ramp");
  PointAt(u, nitro, centre, besideButton, 180);

  Hint flip = NewHint(u, t, "FlipHint");
  hint_art::FlipDial(u.s, &flip.card->transform(), kPicture, 140);
  Words(u, flip, "HOLD GAS TO FLIP", "keep holding until the ring is full");
  PointAt(u, flip, corner1, kAboveGas, -90);
  flip.root->SetActive(false); // the step shows it when the ramp is reached

  Hint brake = NewHint(u, t, "BrakeHint");
  hint_art::Pedal(u.s, &brake.card->transform(), kPicture + glm::vec2(-30, 0), kRed, "BRAKE");
  hint_art::FuelCan(u.s, &brake.card->transform(), kPicture + glm::vec2(60, -10));
  Words(u, brake, "BRAKE!", "then let go and roll to the fuel");
  PointAt(u, brake, corner0, kAboveBrake, -90);

  Hint fourWd = NewHint(u, t, "FourWdHint");
  hint_art::RoundFace(u.s, &fourWd.card->transform(), kPicture, 110, {0.95f, 0.62f, 0.12f, 1}, "4x4");
  Words(u, fourWd, "SLIPPERY! TAP 4x4", "all four wheels grip the climb");
  PointAt(u, fourWd, centre, besideButton, 180);

  Hint magnet = NewHint(u, t, "MagnetHint");
  hint_art::Magnet(u.s, &magnet.card->transform(), kPicture);
  Words(u, magnet, "TAP MAGNET", "coins fly to you");
  PointAt(u, magnet, centre, besideButton, 180);
}

void BuildButtons(Screen& u) {
  rl::GameObject& holder = Fill(u.s, u.root, "TutorialButtons");
  rl::Transform* t = &holder.transform();
  u.race._tutorialNitroButton =
      &TutorialButton(u, t, "_tutorialNitroButton", "NITRO", {0.20f, 0.62f, 1.0f, 1}, "Nitro");
  u.race._tutorialMagnetbutton =
      &TutorialButton(u, t, "_tutorialMagnetbutton", "MAGNET", {0.90f, 0.25f, 0.35f, 1}, "Magnet");
  u.race._tutorial4WDButton = &TutorialButton(u, t, "_tutorial4WDButton", "4x4", {0.95f, 0.62f, 0.12f, 1}, "_4WD");
  Button(u.s, t, "SkipButton", "SKIP", {1, 1}, {-160, -44}, {128, 56}, u.canvas, "SkipButton", {}, kGrey, 24);
}

} // namespace

} // namespace tutorial_ui

void race_build::BuildTutorial(rl::Scene& s, const RaceBuild& b) {
  if (!b.tutorial()) return;
  Screen u = ScreenOf(s);
  // The tutorial keeps no best distance, and its hint cards sit where the box would read "0M".
  if (u.race.rekor_text) {
    if (rl::Transform* box = u.race.rekor_text->transform().parent()) box->gameObject().SetActive(false);
  }
  tutorial_ui::BuildHints(u);
  tutorial_ui::BuildButtons(u);
}
