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
} // namespace race_fields
