/*
 * Builds the advertisement interface under one canvas and gives DesktopAds the addresses of the
 * parts it works with: the banner, the three cards, the progress fill and the countdown. Card
 * makes the frame that all three cards share. CloseButton and TruckArt then look up that frame's
 * "Panel" by name, so they can only follow Card. Each close button calls back into the object that
 * carries DesktopAds.
 */
#include "content/splash/ad_cards.h"

#include "content/kit/ui_kit.h"
#include "platform/scene.h"
#include "services/desktop_ads.h"

namespace {

using namespace kit;

constexpr rl::Color kVeil{0.02f, 0.03f, 0.05f, 0.88f};
constexpr rl::Color kAdYellow{0.98f, 0.76f, 0.16f, 1};

/// A full-screen card: a veil that takes every click, a panel with a badge, a headline and a line.
rl::GameObject& Card(rl::Scene& s, rl::Transform* canvas, const char* name, const char* headline, const char* line) {
  rl::GameObject& card = Fill(s, canvas, name);
  AddImage(card, kVeil, 0, true);
  rl::GameObject& panel = Panel(s, &card.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {760, 440}, kCard, 22);
  rl::Transform* p = &panel.transform();
  rl::GameObject& badge = Panel(s, p, "Badge", {0, 1}, {70, -34}, {96, 34}, kAdYellow, 8);
  AddText(badge, "AD", 22, rl::TextAlign::Center, {0.1f, 0.1f, 0.1f, 1});
  Label(s, p, "Headline", headline, 46, {0.5f, 1}, {0, -120}, {680, 60});
  Label(s, p, "Line", line, 26, {0.5f, 1}, {0, -180}, {680, 40}, rl::TextAlign::Center, {0.8f, 0.85f, 0.9f, 1});
  return card;
}

/// A truck on a hill, drawn from the kit's shapes, for the cards that have room for a picture.
void TruckArt(rl::Scene& s, rl::GameObject& card, rl::Color body) {
  // Found by the name Card gives it; renaming the panel there means changing this lookup, the one
  // in CloseButton and the one for the rewarded card.
  rl::Transform* panel = card.transform().Find("Panel");
  rl::GameObject& art = Rect(s, panel, "Art", {0.5f, 0}, {0, 120}, {420, 150});
  rl::Transform* a = &art.transform();
  // Heights are measured from the bottom of the art and overlap so that no gap shows: the hill
  // reaches 40 and the wheels start at 38; the body spans 74 to 130 and the cab starts at 122.
  AddImage(Rect(s, a, "Hill", {0.5f, 0}, {0, 0}, {420, 40}, {0.5f, 0}), {0.36f, 0.26f, 0.2f, 1}, 20);
  AddImage(Rect(s, a, "Body", {0.5f, 0}, {-10, 74}, {250, 56}, {0.5f, 0}), body, 14);
  AddImage(Rect(s, a, "Cab", {0.5f, 0}, {40, 122}, {100, 46}, {0.5f, 0}), body, 12);
  AddImage(Rect(s, a, "Window", {0.5f, 0}, {52, 130}, {56, 28}, {0.5f, 0}), {0.7f, 0.85f, 0.95f, 1}, 6);
  for (float x : {-90.0f, 70.0f}) {
    // A corner radius of 37, half the side of 74, rounds the square into a full circle.
    AddImage(Rect(s, a, "Wheel", {0.5f, 0}, {x, 38}, {74, 74}, {0.5f, 0}), {0.08f, 0.08f, 0.1f, 1}, 37);
  }
}

rl::GameObject& CloseButton(rl::Scene& s, rl::GameObject& card, DesktopAds& ads, const char* text) {
  rl::Transform* panel = card.transform().Find("Panel");
  // The click is bound by method name, so "CloseCard" must match the method's name in DesktopAds.
  // The argument is empty: the call does not say which card it came from.
  return Button(s, panel, "CloseButton", text, {1, 1}, {-70, -34}, {110, 44}, ads.gameObject(), "CloseCard", {}, kGrey,
                22);
}

} // namespace

void BuildAdCards(rl::Scene& s, rl::GameObject& holder, DesktopAds& ads) {
  rl::GameObject& canvasObject = Fill(s, &holder.transform(), "AdsCanvas");
  // Has to stay higher than the order of any other canvas, or that canvas would cover the cards.
  canvasObject.AddComponent<rl::Canvas>().sortingOrder = 100;
  rl::Transform* canvas = &canvasObject.transform();

  rl::GameObject& banner = Panel(s, canvas, "Banner", {0.5f, 1}, {0, -28}, {440, 52}, {0.96f, 0.96f, 0.92f, 0.95f}, 6);
  Label(s, &banner.transform(), "Text", "RIDGELINE PRO  -  NO ADS, MORE TRUCKS", 18, {0.5f, 0.5f}, {0, 0}, {424, 40},
        rl::TextAlign::Center, {0.15f, 0.15f, 0.2f, 1});
  // DesktopAds holds plain addresses here and below. The parts hang under `holder`, so they must
  // not be destroyed while `ads` still uses them.
  ads.banner = &banner;

  rl::GameObject& inter = Card(s, canvas, "InterstitialCard", "MUD KINGS 2", "Tyres so big they have weather.");
  CloseButton(s, inter, ads, "CLOSE");
  TruckArt(s, inter, kRed);
  ads.interstitialCard = &inter;

  rl::GameObject& open = Card(s, canvas, "AppOpenCard", "WELCOME BACK", "The hills missed you.");
  CloseButton(s, open, ads, "CLOSE");
  TruckArt(s, open, kBlue);
  ads.appOpenCard = &open;

  rl::GameObject& reward = Card(s, canvas, "RewardedCard", "REWARDED VIDEO", "Watch to the end for your reward.");
  rl::Transform* panel = reward.transform().Find("Panel");
  // "SKIP" differs from "CLOSE" in its label alone; the same method is called, so whether a reward
  // is due cannot be read from the click.
  CloseButton(s, reward, ads, "SKIP");
  rl::GameObject& bar = Panel(s, panel, "Progress", {0.5f, 0}, {0, 110}, {600, 28}, kGrey, 10);
  rl::GameObject& fill = Fill(s, &bar.transform(), "Fill");
  rl::Image& fillImage = AddImage(fill, kGold, 10);
  // The fill covers the whole bar and is revealed from the side by fillAmount, 0 for empty and 1
  // for full, so progress never changes its size.
  fillImage.fillMethod = rl::FillMethod::Horizontal;
  fillImage.fillAmount = 0;
  ads.progressFill = &fillImage;
  ads.countdownText =
      &Label(s, panel, "Countdown", "5", 64, {0.5f, 0}, {0, 190}, {200, 80}, rl::TextAlign::Center, kGold);
  Label(s, panel, "Note", "Closing early gives no reward.", 20, {0.5f, 0}, {0, 56}, {600, 30}, rl::TextAlign::Center,
        {0.7f, 0.72f, 0.78f, 1});
  ads.rewardedCard = &reward;
}
