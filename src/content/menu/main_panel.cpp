// The canvas, the main panel (coin and power-up chips, settings, the garage's navigation bar) and the
// helpers the panel builders share.
#include <utility>
#include <vector>

#include "content/kit/ui_kit.h"
#include "content/menu/menu_build.h"
#include "content/replay/replay_panel.h"
#include "foundation/scene_names.h"
#include "menu/hoverbutton.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"

namespace menu_build {

// Wraps the button's present handler in a new one that runs it first and then sends the message,
// so repeated calls stack up in the order they were made. The object must already have a Button.
// The target is held through a Ref and looked up at each click, and the message is dropped when
// the lookup gives null.
void Also(rl::GameObject& button, rl::GameObject& target, std::string handler, rl::MessageArg arg) {
  auto* b = button.GetComponent<rl::Button>();
  rl::Ref<rl::GameObject> to(&target);
  b->onClick = [before = std::move(b->onClick), to, handler = std::move(handler), arg = std::move(arg)] {
    if (before) before();
    if (rl::GameObject* o = to.get()) o->SendMessage(handler, arg);
  };
}

// Wraps the present handler in the same way as `Also`, so it has to be called after the handlers
// that should run before the panels change.
void Toggles(rl::GameObject& button, std::initializer_list<rl::GameObject*> show,
             std::initializer_list<rl::GameObject*> hide) {
  auto* b = button.GetComponent<rl::Button>();
  std::vector<rl::Ref<rl::GameObject>> on(show.begin(), show.end());
  std::vector<rl::Ref<rl::GameObject>> off(hide.begin(), hide.end());
  b->onClick = [before = std::move(b->onClick), on = std::move(on), off = std::move(off)] {
    if (before) before();
    // Hiding comes before showing, so an object named in both lists ends up active.
    for (const auto& o : off) {
      if (o.get()) o.get()->SetActive(false);
    }
    for (const auto& o : on) {
      if (o.get()) o.get()->SetActive(true);
    }
  };
}

rl::GameObject& MenuButton(Screen& u, rl::Transform* parent, const std::string& name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, const std::string& handler,
                           rl::MessageArg arg, rl::Color color, int fontSize) {
  // A click runs in a fixed order: the named handler on the camera object, where the menu manager
  // lives, then the "click" message to the same object. Anything added later with `Also` or
  // `Toggles` follows these two.
  rl::GameObject& b =
      kit::Button(u.s, parent, name, text, anchor, pos, size, u.camera, handler, std::move(arg), color, fontSize);
  Also(b, u.camera, "click");
  b.AddComponent<hoverbutton>();
  return b;
}

rl::GameObject& Shade(Screen& u, rl::Transform* parent, const std::string& name, float alpha) {
  rl::GameObject& o = kit::Fill(u.s, parent, name);
  kit::AddImage(o, {0.03f, 0.04f, 0.07f, alpha}, 0, true);
  return o;
}

namespace {

// Returns only the value label, whose text the menu can then change. The chip itself is reached as
// that label's parent, so "Value" must remain a direct child of it.
rl::Text& Chip(Screen& u, rl::Transform* parent, const char* name, const char* caption, glm::vec2 pos, rl::Color dot) {
  rl::GameObject& chip = kit::Panel(u.s, parent, name, {1, 1}, pos, {190, 52}, kit::kCard, 26);
  rl::GameObject& coin = kit::Panel(u.s, &chip.transform(), "Icon", {0, 0.5f}, {28, 0}, {34, 34}, dot, 17);
  kit::Label(u.s, &coin.transform(), "Caption", caption, 13, {0.5f, 0.5f}, {0, 0}, {34, 34}, rl::TextAlign::Center,
             {0.15f, 0.1f, 0.05f, 1});
  return kit::Label(u.s, &chip.transform(), "Value", "0", 24, {0, 0.5f}, {118, 0}, {130, 40}, rl::TextAlign::Left);
}

} // namespace

void BuildCanvas(rl::Scene& s) {
  rl::GameObject& canvas = s.CreateObject(names::Canvas);
  canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
  canvas.AddComponent<rl::Canvas>();
  // `ScreenOf` needs both the camera and the canvas, so it can be called only once the canvas
  // above exists, and the camera step must have run before this function.
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;

  rl::GameObject& panel = kit::Fill(s, u.root, "mainMenuPanel");
  m.mainMenuPanel = &panel;
  rl::Transform* p = &panel.transform();
  rl::GameObject& brand = kit::Rect(s, p, "Brand", {0, 1}, {170, -44}, {300, 60});
  kit::AddText(brand, "RIDGELINE", 40, rl::TextAlign::Center, kit::kInk);
  // Right of the advertisement banner at the top's centre.
  m._totalCoin = &Chip(u, p, "Coins", "$", {-117, -44}, kit::kGold);
  // The two chips are 198 apart and 190 wide, which leaves a gap of 8; a wider chip needs new
  // positions.
  m.totalNitroText = &Chip(u, p, "Nitro", "N2O", {-315, -44}, {0.45f, 0.8f, 1.0f, 1});
  // The shop line inside the nitro chip: charges per purchase and their price, bought in the race.
  const rl::Color soft{1, 1, 1, 0.6f};
  // The label's parent is the chip panel, so the shop line is laid out inside the chip, measured
  // from its right edge.
  rl::Transform* nitro = m.totalNitroText->transform().parent();
  m.nitroNumberText =
      &kit::Label(s, nitro, "NitroNumber", "1", 14, {1, 0.5f}, {-92, 0}, {24, 20}, rl::TextAlign::Right, soft);
  kit::Label(s, nitro, "NitroFor", "for", 14, {1, 0.5f}, {-66, 0}, {26, 20}, rl::TextAlign::Center, soft);
  // The price starts empty and the count at "1"; both labels are handed to the menu through its
  // fields, while the "for" between them is fixed text that no field refers to.
  m.nitroPriceText =
      &kit::Label(s, nitro, "NitroPrice", "", 14, {1, 0.5f}, {-28, 0}, {40, 20}, rl::TextAlign::Left, soft);
  MenuButton(u, p, "SettingsButton", "\u2699", {0, 1}, {370, -44}, {56, 52}, "SettingsButton", std::string("Open"),
             kit::kGrey, 22);
  AddReplaysMenu(s, panel, {1180, -112});

  rl::GameObject& nav = kit::Panel(s, p, "NavBar", {0.5f, 0}, {0, 52}, {1000, 84}, {0.06f, 0.08f, 0.12f, 0.82f}, 30);
  rl::Transform* n = &nav.transform();
  // The navigation buttons only send messages to the menu manager; none of them shows or hides a
  // panel by itself through `Toggles`.
  MenuButton(u, n, "VehiclesButton", "VEHICLES", {0.5f, 0.5f}, {-370, 0}, {210, 60}, "_VehiclePanelOpen");
  MenuButton(u, n, "DriversButton", "DRIVERS", {0.5f, 0.5f}, {-145, 0}, {210, 60}, "_CharacterPanelOpen");
  MenuButton(u, n, "TuneButton", "TUNE", {0.5f, 0.5f}, {80, 0}, {190, 60}, "_TunePanelOpen", {},
             {0.55f, 0.35f, 0.85f, 1});
  // PLAY asks for the stage panel, so a race is not started directly from this bar.
  MenuButton(u, n, "PlayButton", "PLAY", {0.5f, 0.5f}, {330, 0}, {260, 66}, "_StagePanelOpen", {}, kit::kGreen, 32);
  panel.SetActive(false); // shown once the start-up overlays are gone
}

} // namespace menu_build
