#pragma once
// The parts of a vehicle that make a run dangerous and rewarding: the air-time probe, wheel dust and contact
// sounds, the head triggers, the chassis' impact and water handling, and the death burst.
namespace rl {
class GameObject;
class Scene;
} // namespace rl

/// Adds them to a vehicle made by BuildVehicle (root with truckk_yeni, chassis first child, wheels in
/// truckk_yeni::Wheels, and for the player the driver holder tagged "karakter_Arac").
void AttachStuntParts(rl::Scene& scene, rl::GameObject& root);
