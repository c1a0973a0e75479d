#pragma once
// The race manager's fields the stage world reads and writes. Every use of `oyunici` by the world's
// components goes through these functions, so the world depends on the manager in this one place.
// `canvas` is the scene object named "Canvas"; a null canvas or one without the manager reads as empty.

namespace rl {
class GameObject;
class Text;
} // namespace rl

namespace race_link {

/// Whole metres driven in this run (the class-wide `carDistanceCounter`).
[[nodiscard]] int Distance();
/// The player's vehicle root (`player`).
[[nodiscard]] rl::GameObject* Player(const rl::GameObject* canvas);
/// The background tree set of the moment (`TreeIndex`).
[[nodiscard]] int TreeIndex(const rl::GameObject* canvas);
/// The magnet power-up is on (`MagnetClick`).
[[nodiscard]] bool MagnetOn(const rl::GameObject* canvas);
/// The player's start point (`spawn_vs_1`).
[[nodiscard]] rl::GameObject* StartPoint(const rl::GameObject* canvas);
/// Adds a coin value to the run's coins (`puan`), saturating.
void AddCoins(const rl::GameObject* canvas, int value);
/// The coin label of the HUD (`wonCoinText`).
[[nodiscard]] rl::Text* CoinLabel(const rl::GameObject* canvas);
/// The coin pickup effect (`coinSpawnObject`).
[[nodiscard]] rl::GameObject* CoinEffect(const rl::GameObject* canvas);
/// The gem counter panel (`toplanan_particle`).
[[nodiscard]] rl::GameObject* GemPanel(const rl::GameObject* canvas);
/// Plays the pickup sound (`coin_ses`) of the player's vehicle.
void PlayCoinSound(const rl::GameObject* canvas);

} // namespace race_link
