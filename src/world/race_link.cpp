/*
 * Gives the stage's components access to the race manager's fields. The functions that take a
 * canvas look the manager up anew through RaceOf on each call, so nothing is cached here and no
 * call has to come first. When the lookup gives null, getters answer null, zero, false or an empty
 * list, and setters do nothing. Distance, HoldBrakes and CarID need no canvas: the first two use
 * class-wide state, the third the car it is given.
 */
#include "world/race_link.h"

#include <algorithm>
#include <climits>

#include "platform/game_object.h"
#include "platform/transform.h"

#include "platform/audio.h"
#include "race/oyunici.h"
#include "vehicle/truckk_yeni.h"

namespace race_link {

namespace {

oyunici* RaceOf(const rl::GameObject* canvas) { return RaceManagerOn(canvas); }

} // namespace

int Distance() { return race_fields::carDistanceCounter(); }

rl::GameObject* Player(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::player(*race) : nullptr;
}

int TreeIndex(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::TreeIndex(*race) : 0;
}

bool MagnetOn(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race && race_fields::MagnetClick(*race);
}

rl::GameObject* StartPoint(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::spawn_vs_1(*race) : nullptr;
}

void AddCoins(const rl::GameObject* canvas, int value) {
  oyunici* race = RaceOf(canvas);
  if (!race) return;
  // Added in 64 bits because the int sum could overflow: 2147483600 plus 500 ends up clamped to
  // 2147483647.
  const long long sum = static_cast<long long>(race_fields::puan(*race)) + value;
  race_fields::puan(*race) = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

rl::Text* CoinLabel(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::wonCoinText(*race) : nullptr;
}

rl::GameObject* CoinEffect(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::coinSpawnObject(*race) : nullptr;
}

rl::GameObject* GemPanel(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::toplanan_particle(*race) : nullptr;
}

void PlayCoinSound(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  const truckk_yeni* v = race ? race_fields::playerVehicle(*race) : nullptr;
  // A gap anywhere in the chain from manager to vehicle to sound object to AudioSource leaves the
  // pickup silent.
  if (!v || !v->coin_ses) return;
  if (auto* s = v->coin_ses->GetComponent<rl::AudioSource>()) s->Play();
}

bool Running(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race && race_fields::isgas(*race);
}

bool RunOver(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  // One flag is enough. With no manager this reads false, the same as a live run, so mesafe_uzun
  // asks Running as well.
  return race && (race_fields::olme(*race) || race_fields::benzindip(*race) || race_fields::finished(*race));
}

void SetFinished(const rl::GameObject* canvas) {
  if (oyunici* race = RaceOf(canvas)) race_fields::finished(*race) = true;
}

float PlaceStart(const rl::GameObject* canvas, int k) {
  oyunici* race = RaceOf(canvas);
  // k is handed on without the range check BattleCar makes; the finish line uses 1 to 4.
  return race ? race_fields::startTime(*race, k) : 0.0f;
}

void SetPlaceStart(const rl::GameObject* canvas, int k, float at) {
  if (oyunici* race = RaceOf(canvas)) race_fields::startTime(*race, k) = at;
}

void SetPlaceTime(const rl::GameObject* canvas, int k, float seconds) {
  if (oyunici* race = RaceOf(canvas)) race_fields::placeTime(*race, k) = seconds;
}

float PlaceTime(const rl::GameObject* canvas, int k) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::placeTime(*race, k) : 0.0f;
}

rl::GameObject* BotCar(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::_2PModeBotCar(*race) : nullptr;
}

rl::GameObject* BattleCar(const rl::GameObject* canvas, int i) {
  oyunici* race = RaceOf(canvas);
  // An index outside 0 to 3 gives null just like an empty slot, so callers need only the null
  // test.
  return race && i >= 0 && i < 4 ? race_fields::_4PModeCars(*race, i) : nullptr;
}

rl::GameObject* Chassis(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::Chassis(*race) : nullptr;
}

int SceneVal(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::Scene_val(*race) : 0;
}

float StartX(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  return race ? race_fields::ilk_pos_x(*race) : 0.0f;
}

void AddDistanceCoins(const rl::GameObject* canvas, int value) {
  oyunici* race = RaceOf(canvas);
  if (!race) return;
  const long long sum = static_cast<long long>(race_fields::distancecoinss(*race)) + value;
  race_fields::distancecoinss(*race) = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void TouchTutorialStop(const rl::GameObject* canvas) {
  oyunici* race = RaceOf(canvas);
  if (!race) return;
  // Set before the vehicle is looked up, so the touch is recorded even when playerVehicle is null.
  race_fields::tutorialcollidertouch(*race) = true;
  if (truckk_yeni* v = race_fields::playerVehicle(*race)) {
    v->gas = false;
    v->fren = false;
  }
}

// The flag is static, so one write reaches every truckk_yeni.
void HoldBrakes() { truckk_yeni::finishFren = true; }

// Null slots are dropped and a repeated car keeps its earliest position, so a player who also sits
// in a battle slot is listed once, in front. The order matters: finish breaks ties by the order in
// which it first saw the cars.
std::vector<rl::GameObject*> RaceCars(const rl::GameObject* canvas) {
  std::vector<rl::GameObject*> cars;
  oyunici* race = RaceOf(canvas);
  if (!race) return cars;
  auto add = [&cars](rl::GameObject* car) {
    if (car && std::find(cars.begin(), cars.end(), car) == cars.end()) cars.push_back(car);
  };
  add(race_fields::player(*race));
  add(race_fields::_2PModeBotCar(*race));
  for (int i = 0; i < 4; ++i) add(race_fields::_4PModeCars(*race, i));
  return cars;
}

std::optional<int> CarID(const rl::GameObject& car) {
  const truckk_yeni* v = car.GetComponent<truckk_yeni>();
  // An empty result keeps a car without the component apart from one whose carID is 0.
  if (!v) return std::nullopt;
  return v->carID;
}

} // namespace race_link
