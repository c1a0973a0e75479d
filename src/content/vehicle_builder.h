#pragma once
// Vehicle templates built from data/vehicles.toml and data/characters.toml.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/color.h"

namespace rl {
class GameObject;
class Scene;
class Transform;
} // namespace rl

/// One vehicle's look, tuning and prices, read from data/vehicles.toml.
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
  float bodyMass = 400;      // kg, chassis and hull
  float wheelMass = 30;      // kg each
  float wheelRadius = 0.5f;  // metres (rear axle)
  float frontWheelRadius = 0; // metres; 0 = same as the rear
  float wheelBase = 2.6f;    // metres between axles
  float springHz = 6;
  float dampingRatio = 0.9f;
  float suspensionTravel = 0.3f;
  // look
  std::string style = "jeep"; // body shape family
  rl::Color bodyColor{0.8f, 0.2f, 0.1f, 1};
  rl::Color trimColor{0.15f, 0.15f, 0.15f, 1};
  rl::Color accentColor{0.95f, 0.95f, 0.95f, 1};
  [[nodiscard]] float frontRadius() const { return frontWheelRadius > 0 ? frontWheelRadius : wheelRadius; }
};

struct CharacterDef {
  std::string name;
  std::string description;
  int price = 0;
  rl::Color skin{0.95f, 0.8f, 0.65f, 1};
  rl::Color shirt{0.2f, 0.4f, 0.9f, 1};
  rl::Color helmet{0.9f, 0.9f, 0.1f, 1};
};

/// The eleven player vehicles (index 0 to 10) and at least eleven computer vehicles.
const std::vector<VehicleDef>& PlayerVehicleDefs();
const std::vector<VehicleDef>& ComputerVehicleDefs();
const std::vector<CharacterDef>& CharacterDefs();

/// Builds a complete vehicle (root with truckk_yeni, chassis first child, MainMesh, wheels, suspension,
/// exhaust, brake light, sounds; the player's also carries the driver holder tagged "karakter_Arac").
/// Root tag "Player" for the player's vehicles, "yapay" for computer ones; layer 8 for the vehicle parts.
rl::GameObject& BuildVehicle(rl::Scene& scene, rl::Transform* parent, const VehicleDef& def, bool computer,
                             const glm::vec3& position);
