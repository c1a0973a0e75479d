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
truckk_yeni* playerVehicle(oyunici& m) { return m.playerVehicle(); }
int& carDistanceCounter() { return oyunici::carDistanceCounter.value(); }
} // namespace race_fields
