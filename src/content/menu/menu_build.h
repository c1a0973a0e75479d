#pragma once
// What the main menu scene's region builders share: the menu manager and the canvas they build under,
// the garage's layout numbers, and the builder of each region (one file each). Private to content/menu/.
#include <functional>
#include <initializer_list>
#include <string>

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
void BuildStagePanel(rl::Scene& s);     // overlays.cpp: the stage choice and the missions panel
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

} // namespace menu_build
