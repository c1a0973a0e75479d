#include "world/race_link.h"

#include <algorithm>
#include <climits>

#include "platform/audio.h"
#include "race/oyunici.h"
#include "vehicle/truckk_yeni.h"

namespace race_link {

namespace {

oyunici* RaceOf(const rl::GameObject* canvas) { return canvas ? canvas->GetComponent<oyunici>() : nullptr; }

} // namespace

int Distance() { return oyunici::carDistanceCounter; }

rl::GameObject* Player(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race ? race->player : nullptr;
}

int TreeIndex(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race ? race->TreeIndex : 0;
}

bool MagnetOn(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race && race->MagnetClick;
}

rl::GameObject* StartPoint(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race ? race->spawn_vs_1 : nullptr;
}

void AddCoins(const rl::GameObject* canvas, int value) {
  oyunici* race = RaceOf(canvas);
  if (!race) return;
  const long long sum = static_cast<long long>(race->puan) + value;
  race->puan = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

rl::Text* CoinLabel(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race ? race->wonCoinText : nullptr;
}

rl::GameObject* CoinEffect(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race ? race->coinSpawnObject : nullptr;
}

rl::GameObject* GemPanel(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  return race ? race->toplanan_particle : nullptr;
}

void PlayCoinSound(const rl::GameObject* canvas) {
  const oyunici* race = RaceOf(canvas);
  const truckk_yeni* v = race ? race->playerVehicle() : nullptr;
  if (!v || !v->coin_ses) return;
  if (auto* s = v->coin_ses->GetComponent<rl::AudioSource>()) s->Play();
}

} // namespace race_link
