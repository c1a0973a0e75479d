// The manager's fields shared with the world, read and written in place.
#include "race/oyunici_class.h"

namespace race_fields {
int& puan(oyunici& m) { return m.puan; }
int& TreeIndex(oyunici& m) { return m.TreeIndex; }
bool& MagnetClick(oyunici& m) { return m.MagnetClick; }
rl::GameObject*& spawn_vs_1(oyunici& m) { return m.spawn_vs_1; }
rl::GameObject*& toplanan_particle(oyunici& m) { return m.toplanan_particle; }
rl::GameObject*& coinSpawnObject(oyunici& m) { return m.coinSpawnObject; }
rl::Text*& wonCoinText(oyunici& m) { return m.wonCoinText; }
// The pointer comes back by value, so callers can use the vehicle but cannot reassign it here.
truckk_yeni* playerVehicle(oyunici& m) { return m.playerVehicle(); }
int& carDistanceCounter() { return oyunici::carDistanceCounter.value(); }
float& startTime(oyunici& m, int k) {
  // The array is local but holds addresses of the manager's members, so the returned reference
  // stays valid as long as the manager does.
  float* all[4] = {&m.startTime1, &m.startTime2, &m.startTime3, &m.startTime4};
  // Places count from 1, so k = 2 reads all[1], startTime2; k = 0 falls back to startTime1 and k =
  // 7 to startTime4.
  return *all[k < 1 ? 0 : k > 4 ? 3 : k - 1];
}
float& placeTime(oyunici& m, int k) {
  float* all[4] = {&m.t1, &m.t2, &m.t3, &m.t4};
  return *all[k < 1 ? 0 : k > 4 ? 3 : k - 1];
}
rl::GameObject*& _2PModeBotCar(oyunici& m) { return m._2PModeBotCar; }
rl::GameObject*& _4PModeCars(oyunici& m, int i) {
  // Unlike the places above, i counts from 0; clamping keeps -1 at slot 0 and 4 at slot 3.
  return m._4PModeCars[static_cast<size_t>(i < 0 ? 0 : i > 3 ? 3 : i)];
}
rl::GameObject*& Chassis(oyunici& m) { return m.Chassis; }
int& Scene_val(oyunici& m) { return m.Scene_val; }
float ilk_pos_x(oyunici& m) { return m.ilk_pos.x; }
int& distancecoinss(oyunici& m) { return m.distancecoinss; }
bool& tutorialcollidertouch(oyunici& m) { return m.tutorialcollidertouch; }
} // namespace race_fields
