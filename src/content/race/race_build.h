#pragma once
// What the race scene's region builders share: the data a build reads, the interface they build on, and
// the builder of each region (one file each). Private to content/race/.
#include <string>

#include <glm/vec3.hpp>

#include "content/data/defs.h"
#include "content/stages/provisional_terrain.h"
#include "platform/ui.h"

class oyunici;

namespace race_build {

/// The data race scene `number` (1 to 5 a stage, 6 the tutorial) is built from.
struct RaceBuild {
  int number = 1;
  const RaceDef* race = nullptr;
  const StageDef* stage = nullptr;
  TerrainOptions terrain;
  [[nodiscard]] bool tutorial() const { return number == 6; }
};
[[nodiscard]] RaceBuild ReadRaceBuild(int number);

/// The race interface being built: the canvas object, its race manager and the root to build under.
struct Screen {
  rl::Scene& s;
  rl::GameObject& canvas;
  oyunici& race;
  rl::Transform* root;
};
/// The interface of a scene whose manager step has run.
[[nodiscard]] Screen ScreenOf(rl::Scene& s);

// Regions, in the order they are built. The canvas's children keep this order: NitroVolume, HUD,
// gamePlayPanel, then the tutorial overlay as child 3, then the panels.
void BuildManager(rl::Scene& s, const RaceBuild& b);     // manager.cpp: the canvas and its race manager
void BuildHud(rl::Scene& s, const RaceBuild& b);         // hud.cpp
void BuildStunts(rl::Scene& s, const RaceBuild& b);      // stunts.cpp: air-time badges, flip bonuses, hazard sounds
void BuildControls(rl::Scene& s, const RaceBuild& b);    // controls.cpp: pedals, power-ups, pause button
void BuildPanels(rl::Scene& s, const RaceBuild& b);      // panels.cpp: tutorial overlay, pre-race, banners
void BuildEndPanels(rl::Scene& s, const RaceBuild& b);   // end_panels.cpp: fuel offer and results
void BuildRewardPopups(rl::Scene& s, const RaceBuild& b); // reward_popups.cpp: reward pop-ups and badges
void BuildPause(rl::Scene& s, const RaceBuild& b);       // pause_panel.cpp: pause, shop, buy warning
void BuildCover(rl::Scene& s, const RaceBuild& b);       // panels.cpp: the loading cover, the last child
void BindButtonSounds(rl::Scene& s, const RaceBuild& b); // panels.cpp: every race button clicks
void BuildSounds(rl::Scene& s, const RaceBuild& b);      // sounds.cpp
void BuildTrack(rl::Scene& s, const RaceBuild& b);       // world.cpp: terrain and start points
void BuildVehicles(rl::Scene& s, const RaceBuild& b);    // vehicles.cpp: player and computer vehicles
void BuildPickups(rl::Scene& s, const RaceBuild& b);     // pickups.cpp: fuel cans and the coin effect
void BuildClouds(rl::Scene& s, const RaceBuild& b);      // world.cpp
void BuildCameras(rl::Scene& s, const RaceBuild& b);     // cameras.cpp

/// The tutorial's hints and buttons over the panels (content/tutorial/tutorial_ui.cpp); part of BuildPanels.
void BuildTutorial(rl::Scene& s, const RaceBuild& b);

/// The fuel can: the template vehicles copy when they run low, and the cans along the track.
rl::GameObject& BuildFuelCan(rl::Scene& s, const std::string& name, const glm::vec3& at); // pickups.cpp

// Shared by the panel builders (panels.cpp).
/// A full-screen shade that swallows taps meant for the controls underneath.
rl::GameObject& DimBackdrop(Screen& u, rl::Transform* parent, const char* name);
/// A result card with a title; `titleOut` gets the title label.
rl::GameObject& Card(Screen& u, rl::Transform* parent, const char* name, glm::vec2 pos, glm::vec2 size,
                     const char* title, rl::Text** titleOut = nullptr);

} // namespace race_build
