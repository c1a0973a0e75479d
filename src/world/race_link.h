#pragma once
// The race manager's fields the stage world reads and writes. Every use of `oyunici` by the world's
// components goes through these functions, so the world depends on the manager in this one place.
// `canvas` is the scene object named "Canvas"; a null canvas or one without the manager reads as empty.
#include <optional>
#include <vector>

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

// ---- race progress and finish ----

/// The run is under way: "GO" has come (`isgas`).
[[nodiscard]] bool Running(const rl::GameObject* canvas);
/// The run is over for good or for now: the driver died or the tank stayed empty (`olme`, `benzindip`),
/// or the finish or mission target was reached (`finished`).
[[nodiscard]] bool RunOver(const rl::GameObject* canvas);
/// Sets `finished`: the race is over.
void SetFinished(const rl::GameObject* canvas);
/// Start (`startTime`k) and running time (`t`k) of place k, 1 to 4.
[[nodiscard]] float PlaceStart(const rl::GameObject* canvas, int k);
void SetPlaceStart(const rl::GameObject* canvas, int k, float at);
void SetPlaceTime(const rl::GameObject* canvas, int k, float seconds);
[[nodiscard]] float PlaceTime(const rl::GameObject* canvas, int k);
/// The computer vehicle of a vs race (`_2PModeBotCar`) and the four cars of a battle (`_4PModeCars[i]`).
[[nodiscard]] rl::GameObject* BotCar(const rl::GameObject* canvas);
[[nodiscard]] rl::GameObject* BattleCar(const rl::GameObject* canvas, int i);
/// The player's chassis (`Chassis`), the scene's build index (`Scene_val`) and the x of the start (`ilk_pos`).
[[nodiscard]] rl::GameObject* Chassis(const rl::GameObject* canvas);
[[nodiscard]] int SceneVal(const rl::GameObject* canvas);
[[nodiscard]] float StartX(const rl::GameObject* canvas);
/// Adds a distance bonus to the run's earnings (`distancecoinss`), saturating.
void AddDistanceCoins(const rl::GameObject* canvas, int value);
/// The tutorial's stop trigger was touched (`tutorialcollidertouch`), and the player's pedals let go.
void TouchTutorialStop(const rl::GameObject* canvas);
/// Holds every vehicle's wheels after a finish (`truckk_yeni.finishFren`).
void HoldBrakes();
/// The cars of the race, each once, as vehicle roots: the player's, the vs computer car, the battle cars.
[[nodiscard]] std::vector<rl::GameObject*> RaceCars(const rl::GameObject* canvas);
/// The `carID` of the vehicle component on a car's root; none when the root carries none.
[[nodiscard]] std::optional<int> CarID(const rl::GameObject& car);

} // namespace race_link
