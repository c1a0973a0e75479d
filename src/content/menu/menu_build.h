#pragma once
// What the main menu scene's region builders share: the menu manager and the canvas they build under,
// the garage's layout numbers, and the builder of each region (one file each). Private to content/menu/.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui.h"

class Mainmenu;

namespace menu_build {

/// The menu being built: its manager (on "Main Camera") and the interface root ("Canvas").
struct Screen {
  rl::Scene& s;
  rl::GameObject& camera;
  Mainmenu& menu;
  rl::Transform* root;
};
/// The menu of a scene whose camera and canvas steps have run.
[[nodiscard]] Screen ScreenOf(rl::Scene& s);

// Garage layout, world metres: each vehicle stands kSpacing further along x on the platform, which
// glides so the browsed one sits at the stand.
inline constexpr float kSpacing = 14;
inline constexpr float kStandY = 0.0f;

// Regions, in build order.
void BuildCamera(rl::Scene& s);         // world.cpp: "Main Camera" with the menu and its camera glide
void BuildScenery(rl::Scene& s);        // world.cpp: sky, hills and the stand
void BuildCanvas(rl::Scene& s);         // main_panel.cpp: "Canvas" and the main panel
void BuildVehicleStand(rl::Scene& s);   // garage_world.cpp: the eleven vehicles on their platform
void BuildCharacterStand(rl::Scene& s); // garage_world.cpp: the seven characters on theirs
void BuildGaragePanels(rl::Scene& s);   // garage_panels.cpp: the vehicle and character panels
void BuildTunePanel(rl::Scene& s);      // tune_panel.cpp: four upgrade rows and the confirmation
void BuildStagePanel(rl::Scene& s);     // stage_panel.cpp: the mode choice
void BuildStageCarousels(rl::Scene& s); // stage_carousels.cpp: the single, vs and battle stage carousels
void BuildMissionsPanel(rl::Scene& s);  // missions_panel.cpp: the missions carousel
void BuildOverlays(rl::Scene& s);       // overlays.cpp: buy prompts, settings, registration, loading
void BuildFocus(rl::Scene& s);          // overlays.cpp: keyboard and controller focus, last

// Shared by the panel builders (main_panel.cpp).
/// Makes a button also call `handler` on `target` after its own, as one button with several listeners.
void Also(rl::GameObject& button, rl::GameObject& target, std::string handler, rl::MessageArg arg = {});
/// Makes a button show and hide these objects after its handler.
void Toggles(rl::GameObject& button, std::initializer_list<rl::GameObject*> show,
             std::initializer_list<rl::GameObject*> hide);
/// A button calling `handler` on the menu manager.
rl::GameObject& MenuButton(Screen& u, rl::Transform* parent, const std::string& name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, const std::string& handler,
                           rl::MessageArg arg = {}, rl::Color color = {0.18f, 0.45f, 0.85f, 1}, int fontSize = 26);
/// A full-screen shade that swallows taps meant for what lies underneath.
rl::GameObject& Shade(Screen& u, rl::Transform* parent, const std::string& name, float alpha = 0.62f);
/// A lock overlay over a card (a sibling drawn after the card's face, so taps stop at it): a padlock, the
/// price and an unlock button that names lock `lock` and buys it for `price`. `priceText` receives the
/// price label. `onBuy` names the handler when the lock is not a mode or stage lock ("missionPanelBuy").
rl::GameObject& LockOverlay(Screen& u, rl::Transform* card, const std::string& name, glm::vec2 size, int lock,
                            int price, const std::string& onBuy = {});

/// Sets the Mainmenu field of that name to the object (stage_panel.cpp); a wrong name is logged.
void SetMenuField(Mainmenu& m, std::string_view field, rl::GameObject& o);

// The carousels' frame (carousel_frame.cpp).
inline constexpr float kDropSpeed = 3200; // reference pixels per second of a dropping panel
/// A full-screen panel with a title, a backdrop strip, a row of `count` card slots `spacing` apart that
/// drags sideways, its scroll bar and a back button that returns to `backTo`.
struct Carousel {
  rl::GameObject& panel;
  rl::Transform* body;       // drops in from above when the panel is shown
  rl::GameObject& cards;     // the carousel component goes here; its children are the cards
  rl::GameObject& scrollBar; // with the Scrollbar
  rl::GameObject& map;       // the backdrop strip
  rl::GameObject& back;
};
Carousel CarouselPanel(Screen& u, const std::string& name, const std::string& title, int count, float spacing,
                       rl::GameObject* backTo);
/// Card slot i of a carousel's row: an empty rectangle the carousel scales.
rl::GameObject& CardSlot(Screen& u, Carousel& c, int i, float spacing, glm::vec2 size);

} // namespace menu_build
