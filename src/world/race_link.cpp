#include "world/race_link.h"

#include <algorithm>
#include <climits>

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
  if (!v || !v->coin_ses) return;
  if (auto* s = v->coin_ses->GetComponent<rl::AudioSource>()) s->Play();
}

} // namespace race_link
