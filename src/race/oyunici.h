#pragma once
// The race manager as the rest of the game sees it: how a component finds it, and the manager's fields
// that vehicles, pickups and cameras share with it, under their own names. Forward declarations only;
// the class is in race/oyunici_class.h, for race/ and the scene builders.
namespace rl {
class GameObject;
class Scene;
class Text;
} // namespace rl
class oyunici;
class truckk_yeni;

/// The scene's race manager: the oyunici on the object named "Canvas"; null outside a race.
[[nodiscard]] oyunici* FindRaceManager(rl::Scene& scene);
/// The race manager on `canvas` (a component's reference to its scene's "Canvas"); null when there is none.
[[nodiscard]] oyunici* RaceManagerOn(const rl::GameObject* canvas);

/// The manager's shared fields, read and written in place (their meanings are in race/oyunici_class.h).
namespace race_fields {
[[nodiscard]] rl::GameObject*& player(oyunici& m);
[[nodiscard]] rl::GameObject*& arac_karakteri(oyunici& m);
[[nodiscard]] rl::GameObject*& gamePlayPanel(oyunici& m);
[[nodiscard]] rl::GameObject*& gas_ust(oyunici& m);
[[nodiscard]] bool& olme(oyunici& m);
[[nodiscard]] bool& benzindip(oyunici& m);
[[nodiscard]] bool& finished(oyunici& m);
[[nodiscard]] bool& isgas(oyunici& m);
[[nodiscard]] bool& _4WDClick(oyunici& m);
[[nodiscard]] int& tutorialcounter(oyunici& m);
// what the world's pickups and pieces share with the manager
[[nodiscard]] int& puan(oyunici& m);
[[nodiscard]] int& TreeIndex(oyunici& m);
[[nodiscard]] bool& MagnetClick(oyunici& m);
[[nodiscard]] rl::GameObject*& spawn_vs_1(oyunici& m);
[[nodiscard]] rl::GameObject*& toplanan_particle(oyunici& m);
[[nodiscard]] rl::GameObject*& coinSpawnObject(oyunici& m);
[[nodiscard]] rl::Text*& wonCoinText(oyunici& m);
[[nodiscard]] truckk_yeni* playerVehicle(oyunici& m);
/// metres driven by the player, class-wide
[[nodiscard]] int& carDistanceCounter();
[[nodiscard]] int& award(oyunici& m);
[[nodiscard]] float& airTimeCounter(oyunici& m);
// what the finish line, the progress bars, the distance milestones and the tutorial trigger share
/// start (`startTime1` to `startTime4`) and running time (`t1` to `t4`) of place k, 1 to 4
[[nodiscard]] float& startTime(oyunici& m, int k);
[[nodiscard]] float& placeTime(oyunici& m, int k);
[[nodiscard]] rl::GameObject*& _2PModeBotCar(oyunici& m);
/// `_4PModeCars[i]`, i 0 to 3
[[nodiscard]] rl::GameObject*& _4PModeCars(oyunici& m, int i);
[[nodiscard]] rl::GameObject*& Chassis(oyunici& m);
[[nodiscard]] int& Scene_val(oyunici& m);
/// x of the player's start position (`ilk_pos`)
[[nodiscard]] float ilk_pos_x(oyunici& m);
[[nodiscard]] int& distancecoinss(oyunici& m);
[[nodiscard]] bool& tutorialcollidertouch(oyunici& m);
} // namespace race_fields
