// The canvas's panels before and around a run: the tutorial overlay (canvas child 3), the pre-race panel,
// the countdown and crash banners, and the loading cover; the backdrop and card the other panels use, and
// the click every race button makes.
#include <string>

#include "content/kit/loading_tips.h"
#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "race/oyunici_class.h"
#include "race/widgets/banner_fade.h"

namespace race_build {

using namespace kit;

// The backdrop is returned active and empty. The caller adds its dialog as a child and hides the
// whole once it is filled, as BuildPause does with both of its panels.
rl::GameObject& DimBackdrop(Screen& u, rl::Transform* parent, const char* name) {
  rl::GameObject& o = Fill(u.s, parent, name);
  AddImage(o, kShade, 0, true); // swallows taps meant for the controls underneath
  // Whatever the window's shape, the dialog on it stays whole: it shrinks as one to fit the screen.
  o.GetComponent<rl::RectTransform>()->contentFitMargin = 16;
  return o;
}

// `pos` is measured from the parent's centre. The title is 40 narrower than the card, so a 400
// wide card gets a 360 wide title. Pass `titleOut` only when the title has to change later; with
// null the label is still made and just not reported.
rl::GameObject& Card(Screen& u, rl::Transform* parent, const char* name, glm::vec2 pos, glm::vec2 size,
                     const char* title, rl::Text** titleOut) {
  rl::GameObject& card = Panel(u.s, parent, name, {0.5f, 0.5f}, pos, size, kCard, 24);
  card.GetComponent<rl::Image>()->outlineColor = {1, 1, 1, 0.12f};
  card.GetComponent<rl::Image>()->outlineWidth = 2;
  card.GetComponent<rl::Image>()->raycastTarget = true;
  rl::Text& t = Label(u.s, &card.transform(), "Title", title, 44, {0.5f, 1}, {0, -46}, {size.x - 40, 56});
  if (titleOut) *titleOut = &t;
  return card;
}

namespace {

// BuildPanels has to call this first: NitroVolume, HUD and gamePlayPanel are canvas children 0 to
// 2, so the first object added here becomes child 3.
void BuildTutorialOverlay(Screen& u) {
  rl::GameObject& overlay = Fill(u.s, u.root, "TutorialOverlay");
  AddImage(overlay, {0, 0, 0, 1});
  auto& group = overlay.AddComponent<rl::CanvasGroup>();
  // The image is opaque black and the object stays active, so only this zero alpha keeps the
  // screen visible. With raycasts off as well, the full-screen overlay does not take taps while it
  // is unseen.
  group.alpha = 0;
  group.blocksRaycasts = false;
  group.interactable = false;
}

// Unlike the banners and the cover, this panel is left active, so it is up when the scene starts.
// Both play buttons call the same method on the canvas, and the string passed with the call is
// what tells the plain start from the one with a free power-up.
void BuildPreRace(Screen& u, const RaceBuild& b) {
  rl::GameObject& panel = Fill(u.s, u.root, "playButtonPanel");
  rl::Transform* p = &panel.transform();
  u.race.playButtonPanel = &panel;
  Panel(u.s, p, "Band", {0.5f, 0.5f}, {0, -40}, {1280, 300}, kShade, 0);
  // `b.stage` is read only outside the tutorial, so scene 6 can be built with a null stage here.
  Label(u.s, p, "StageTitle", b.tutorial() ? "TUTORIAL" : b.stage->title, 64, {0.5f, 0.5f}, {0, 70}, {800, 80});
  Button(u.s, p, "PlayButton", "PLAY", {0.5f, 0.5f}, {-150, -40}, {260, 96}, u.canvas, "PlayToGamebutton",
         std::string("PlayButton"), kGreen, 40);
  // The button's own caption is empty because its two lines differ in size and colour. They are
  // separate labels, at 14 above and 22 below its centre.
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
  // The corner radius is half the 260 side, which turns the square into a disc behind the digit.
  AddImage(b, {0, 0, 0, 0.35f}, 130);
  Label(u.s, &b.transform(), "Text", text, 150, {0.5f, 0.5f}, {0, 0}, {260, 200}, rl::TextAlign::Center, color);
  AddAnimation(b, "pop", 0.35f);
  b.SetActive(false);
  return b;
}

// All the countdown banners share one spot at the centre and start hidden, so they are meant to be
// shown one at a time through the pointers stored in the race manager. "GO!" does not use Banner:
// it is wider, has no disc and needs the two extra components.
void BuildBanners(Screen& u) {
  u.race.gameTimerThree = &Banner(u, "gameTimerThree", "3", kInk);
  u.race.gameTimerTwo = &Banner(u, "gameTimerTwo", "2", kInk);
  u.race.gameTimerOne = &Banner(u, "gameTimerOne", "1", kInk);
  rl::GameObject& go = Rect(u.s, u.root, "gameTimerGo", {0.5f, 0.5f}, {0, 60}, {460, 220});
  Label(u.s, &go.transform(), "Text", "GO!", 170, {0.5f, 0.5f}, {0, 0}, {460, 220}, rl::TextAlign::Center, kGold);
  AddAnimation(go, "pop", 0.35f);
  // The banner can still be active while the player drives, so it must not catch taps.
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

} // namespace

void BuildPanels(rl::Scene& s, const RaceBuild& b) {
  Screen u = ScreenOf(s);
  BuildTutorialOverlay(u);
  BuildPreRace(u, b);
  BuildBanners(u);
  BuildTutorial(s, b);
}

// Run this after the builders that add buttons, since a button created later gets no click. The
// `true` takes in inactive objects, which matters because panels such as the pause panel are
// already hidden by then.
void BindButtonSounds(rl::Scene& s, const RaceBuild&) {
  Screen u = ScreenOf(s);
  oyunici* race = &u.race;
  for (rl::Button* b : u.canvas.GetComponentsInChildren<rl::Button>(true)) {
    // A button with a handler of its own keeps it, so a second run changes nothing. The lambda
    // holds the manager's pointer and not `u`, which is a local and is gone when the button is
    // pressed.
    if (!b->onClick) b->onClick = [race] { race->click(); };
  }
}

// The cover takes taps across the whole screen while it is shown, so nothing underneath can be
// pressed during loading. It starts hidden, and the race manager gets the pointer to show it.
void BuildCover(rl::Scene& s, const RaceBuild&) {
  Screen u = ScreenOf(s);
  rl::GameObject& loading = Fill(u.s, u.root, "loading_screen");
  AddImage(loading, {0.04f, 0.05f, 0.08f, 1}, 0, true);
  Label(u.s, &loading.transform(), "Text", "LOADING...", 48, {0.5f, 0.5f}, {0, 0}, {600, 70});
  kit::AddLoadingTips(u.s, loading);
  loading.SetActive(false);
  u.race.loading_screen = &loading;
}

} // namespace race_build
