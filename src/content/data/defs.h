#pragma once
// Definitions read from data/*.toml and handed to the scene builders: tuning, looks, prices and layouts.
// Every field has the value a missing entry gets.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"

/// One vehicle's look, tuning and prices (data/vehicles.toml).
struct VehicleDef {
  std::string name;
  std::string description;
  int price = 0;
  int upgradePrices[8] = {};
  // tuning
  float kuvvet = 80;
  float MaxAngularVel = 40;
  float dynamicFrictionValue = 1.5f;
  float benzin_hizi = 2.5f;
  float bodyMass = 400;       // kg, chassis and hull
  float wheelMass = 30;       // kg each (rear axle)
  float frontWheelMass = 0;   // kg each, ballast included; 0 = the rear's, scaled by the front tyre's size
  float wheelRadius = 0.5f;   // metres (rear axle)
  float frontWheelRadius = 0; // metres; 0 = same as the rear
  float wheelBase = 2.6f;     // metres between axles
  float springHz = 6;
  float dampingRatio = 0.9f;
  float suspensionTravel = 0.3f;
  // look
  std::string style = "jeep"; // body shape family
  rl::Color bodyColor{0.8f, 0.2f, 0.1f, 1};
  rl::Color trimColor{0.15f, 0.15f, 0.15f, 1};
  rl::Color accentColor{0.95f, 0.95f, 0.95f, 1};
  [[nodiscard]] float frontRadius() const { return frontWheelRadius > 0 ? frontWheelRadius : wheelRadius; }
  [[nodiscard]] float frontMass() const {
    const float k = frontRadius() / wheelRadius;
    return frontWheelMass > 0 ? frontWheelMass : wheelMass * k * k;
  }
};

/// One driver of the garage (data/characters.toml).
struct CharacterDef {
  std::string name;
  std::string description;
  int price = 0;
  rl::Color skin{0.95f, 0.8f, 0.65f, 1};
  rl::Color shirt{0.2f, 0.4f, 0.9f, 1};
  rl::Color helmet{0.9f, 0.9f, 0.1f, 1};
};

/// One race scene's track (data/race.toml, [[stage]]).
struct StageDef {
  std::string name = "Village";  // the scene's name
  std::string title = "VILLAGE"; // shown before the start
  int palette = 1;               // stage theme 1 to 5 (village, desert, hills, snow, city)
  float length = 3200;           // metres of track
  float maxSlope = 26;           // degrees
  uint32_t seed = 1;
};

/// The race scenes' settings (data/race.toml): shop prices, the provisional layout and the stages.
struct RaceDef {
  int nitroPrice = 500; // coins per charge in the in-race shop
  int magnetPrice = 500;
  int fourWdPrice = 500;
  float fuelCanSpacing = 260;   // metres between fuel cans along the track
  float laneDepth = 1.4f;       // metres between the lanes of the start grid
  std::vector<StageDef> stages; // stages 1 to 5, then the tutorial (6)
};

/// The main menu's content (data/menu.toml): lock prices, where each mission is played, drivers' names.
struct MenuDef {
  /// Coins per lock number: vs, battle, then stages 2 to 5 in single, vs and battle mode.
  int lockPrices[14] = {15000, 40000, 3000, 9000, 20000, 36000, 6000, 14000, 26000, 44000, 12000, 24000, 38000, 60000};
  /// The stage (scene 1 to 5) of each of the eighteen missions.
  int missionScenes[18] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5};
  /// At least four: the battle panel shows four in a row.
  std::vector<std::string> driverNames = {"Ada", "Bruno", "Chen", "Dara", "Emil", "Farah"};
};
