#pragma once
// The drive report's stage tables: the balancing driver on the real stage scenes. A single run of 240 s on
// each stage (how far it gets, what it collects, how many pieces the builder places, the longest stuck
// spell), the same with the gas held throughout as a new player holds it, and a vs and a battle race on
// each stage against the computer cars, with the crossings seen by the finish line set against where the
// cars really crossed it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/balancing_driver.h"
#include "content/scenes.h"
#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/save_store.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"
#include "world/pickups/coin.h"
#include "world/race_progress/finish.h"
#include "world/terrain/spawner.h"

namespace stage_report {

constexpr float kStageFrame = 1.0f / 120;

/// A stage scene loaded from a store that has been through the first run, with the run started (PLAY).
struct StageScene {
  std::unique_ptr<rl::SaveStore> store = rl::SaveStore::OpenInMemory();
  rl::Engine engine;
  oyunici* race = nullptr;
  balancing_driver* driver = nullptr;

  StageScene(int stage, int mode, int vehicle, int seed = 0) {
    prefs::Use(store.get());
    prefs::SetInt("first", 1);
    for (int m = 0; m < 5; ++m) prefs::SetInt(prefs::keys::kLaspositionmap[m], 200 + 50 * m);
    prefs::SetInt(prefs::keys::BonusMap, 1);
    prefs::SetInt(prefs::keys::Oyun_modu, mode);
    prefs::SetInt(prefs::keys::Varsayilan, vehicle);
    prefs::SetString(prefs::keys::OyuncuAdi, "Driver");
    rl::Random::Seed(static_cast<uint64_t>(1000 * seed + 100 * stage + 10 * mode + vehicle));
    RegisterAllScenes(engine);
    if (!engine.LoadSceneNow(stage)) return;
    rl::Scene& s = *engine.activeScene();
    race = s.Find(names::Canvas)->GetComponent<oyunici>();
    driver = driving::AttachTo(s);
    Step();
    s.Find(names::Canvas)->SendMessage("PlayToGamebutton", std::string("report"));
  }
  ~StageScene() { prefs::Use(nullptr); }
  void Step() { engine.Frame(kStageFrame); }
  [[nodiscard]] rl::Scene& scene() { return *engine.activeScene(); }
  [[nodiscard]] float x(const rl::GameObject* car) const {
    return car && car->transform().childCount() > 0 ? car->transform().GetChild(0)->position().x : 0;
  }
};

struct SingleRow {
  float metres = 0;
  int coins = 0;        // coins taken
  int coinValue = 0;    // what they paid (puan)
  int cans = 0;         // fuel cans taken (the tank filled up at once)
  int pieces = 0;       // pieces the builder placed (an end trigger fired)
  float stuck = 0;      // longest spell without gaining half a metre, seconds
  float to5km = -1;     // seconds to 5,000 m, -1 when not reached
  float stuckTo5km = 0; // longest stuck spell on the way to 5,000 m
  std::string ended;    // why the run stopped before the time was up, or ""
};

/// The counts cover the first `seconds`; the run goes on (up to `limit` seconds) until 5,000 m. With
/// `holdGas` the driver never lets go of the gas.
SingleRow SingleRun(int stage, int vehicle, float seconds, float limit, bool holdGas = false) {
  StageScene w(stage, 0, vehicle);
  SingleRow r;
  if (!w.race) return {.ended = "no scene"};
  w.driver->holdGas = holdGas;
  while (!w.race->isgas) w.Step();
  const float x0 = w.x(w.race->player);
  std::vector<bool> armed;
  float fuel = 100;
  const int frames = static_cast<int>(seconds / kStageFrame);
  const int last = static_cast<int>(limit / kStageFrame);
  SingleRow at;
  for (int f = 0; f < last && r.to5km < 0; ++f) {
    if (f == frames) {
      r.coinValue = w.race->puan;
      r.stuck = w.driver->longestStuck;
      at = r;
    }
    std::vector<spawner*> triggers = w.scene().FindObjectsOfType<spawner>();
    std::vector<bool> before;
    for (spawner* t : triggers) before.push_back(t->once);
    std::vector<coin*> coins = w.scene().FindObjectsOfType<coin>();
    w.Step();
    for (size_t i = 0; i < triggers.size(); ++i)
      if (before[i] && !triggers[i]->once) ++r.pieces;
    for (coin* c : coins)
      if (!c->gameObject().activeSelf() && !c->girdi) ++r.coins;
    const auto* car = w.race->player ? w.race->player->GetComponent<truckk_yeni>() : nullptr;
    if (car && car->Benzin > fuel + 5) ++r.cans;
    if (car) fuel = car->Benzin;
    r.metres = std::max(r.metres, w.x(w.race->player) - x0);
    if (r.to5km < 0 && r.metres >= 5000) r.to5km = static_cast<float>(f + 1) * kStageFrame;
    if (w.race->olme || w.race->finished || w.race->benzindip) {
      r.ended = std::string(w.race->olme        ? "crashed"
                            : w.race->benzindip ? "out of fuel"
                                                : "run over") +
                " at " + std::to_string(static_cast<int>(r.metres)) + " m";
      break;
    }
  }
  (void)armed;
  if (at.metres == 0) { // the run ended before the time was up
    r.coinValue = w.race->puan;
    r.stuck = w.driver->longestStuck;
    return r;
  }
  at.to5km = r.to5km;
  at.stuckTo5km = w.driver->longestStuck;
  at.ended = r.ended;
  return at;
}

struct Crossing {
  std::string who;
  float time = -1; // seconds after GO when its x passed the finish line
};

struct RaceRow {
  bool finished = false;
  int place = 0;                   // the finish line's place for the player
  int truePlace = 0;               // the player's place by where the cars really crossed
  std::vector<Crossing> crossings; // by time
  std::string times;               // the place timers as shown
  std::string headline;
  bool board = false; // the player's name and picture are in the row of the true place
  float margin = 0;   // seconds between the player and the nearest car at the line
  std::string ended;
};

RaceRow Race(int stage, int mode, int vehicle, float limit, int seed = 0) {
  StageScene w(stage, mode, vehicle, seed);
  RaceRow r;
  if (!w.race) return {.ended = "no scene"};
  while (!w.race->isgas) w.Step();
  rl::GameObject* line = w.scene().FindWithTag(tags::Finish);
  const float xLine = line && line->transform().childCount() ? line->transform().GetChild(0)->position().x : 1e9f;
  std::vector<std::pair<std::string, rl::GameObject*>> cars = {{"you", w.race->player}};
  if (mode == 1) cars.push_back({"bot", w.race->_2PModeBotCar});
  for (size_t i = 0; mode == 2 && i < w.race->_4PModeCars.size(); ++i)
    if (w.race->_4PModeCars[i] && w.race->_4PModeCars[i] != w.race->player)
      cars.push_back({"bot" + std::to_string(i + 1), w.race->_4PModeCars[i]});
  std::vector<float> crossed(cars.size(), -1);
  const double go = rl::Time::time();
  const int frames = static_cast<int>(limit / kStageFrame);
  for (int f = 0; f < frames && !w.race->finished; ++f) {
    w.Step();
    for (size_t i = 0; i < cars.size(); ++i)
      if (crossed[i] < 0 && w.x(cars[i].second) >= xLine) crossed[i] = static_cast<float>(rl::Time::time() - go);
    if (w.race->olme) {
      r.ended = "crashed";
      break;
    }
  }
  // Let the computer cars come home too, for the whole crossing order, and the result panel come up.
  for (int f = 0; f < 120 * 60 && w.race->finished; ++f) {
    if (f > 120 * 8 && std::all_of(crossed.begin(), crossed.end(), [](float t) { return t >= 0; })) break;
    w.Step();
    for (size_t i = 0; i < cars.size(); ++i)
      if (crossed[i] < 0 && w.x(cars[i].second) >= xLine) crossed[i] = static_cast<float>(rl::Time::time() - go);
  }
  r.finished = w.race->finished;
  for (size_t i = 0; i < cars.size(); ++i) r.crossings.push_back({cars[i].first, crossed[i]});
  std::stable_sort(r.crossings.begin(), r.crossings.end(), [](const Crossing& a, const Crossing& b) {
    return (a.time < 0 ? 1e9f : a.time) < (b.time < 0 ? 1e9f : b.time);
  });
  for (size_t i = 0; i < r.crossings.size(); ++i)
    if (r.crossings[i].who == "you") r.truePlace = static_cast<int>(i) + 1;
  float nearest = 1e9f;
  for (size_t i = 1; i < cars.size(); ++i)
    if (crossed[i] >= 0 && crossed[0] >= 0) nearest = std::min(nearest, std::abs(crossed[i] - crossed[0]));
  r.margin = nearest < 1e8f ? nearest : -1;
  if (const finish* f = w.scene().FindObjectOfType<finish>()) {
    r.place = f->playerPlace;
    rl::Text* names[4] = {f->_2PModePlayerName1Text, f->_2PModePlayerName2Text, nullptr, nullptr};
    rl::GameObject* rows[4] = {f->res1_vs, f->res2_vs, nullptr, nullptr};
    if (mode == 2) {
      names[0] = f->_4PModePlayerName1Text, names[1] = f->_4PModePlayerName2Text;
      names[2] = f->_4PModePlayerName3Text, names[3] = f->_4PModePlayerName4Text;
      rows[0] = f->res1_bat, rows[1] = f->res2_bat, rows[2] = f->res3_bat, rows[3] = f->res4_bat;
    }
    const int p = r.truePlace - 1;
    if (p >= 0 && p < 4 && names[p] && rows[p] && rows[p]->transform().childCount() > 0)
      r.board = names[p]->text() == "Driver" && rows[p]->transform().GetChild(0)->gameObject().activeSelf();
  }
  rl::Text* rows[4] = {w.race->_2PModePlayerResult1Text, w.race->_2PModePlayerResult2Text, nullptr, nullptr};
  if (mode == 2) {
    rows[0] = w.race->_4PModePlayerResult1Text, rows[1] = w.race->_4PModePlayerResult2Text;
    rows[2] = w.race->_4PModePlayerResult3Text, rows[3] = w.race->_4PModePlayerResult4Text;
  }
  for (rl::Text* t : rows)
    if (t) r.times += (r.times.empty() ? "" : " ") + t->text();
  if (const rl::Text* h = mode == 2 ? w.race->_4PModeResualtText : w.race->_2pModeResultText) r.headline = h->text();
  return r;
}

inline const char* kStages[] = {"", "Village", "Desert", "Hills", "Snow", "City"};

void PrintSingleTable(int vehicle, bool holdGas = false) {
  std::printf(
      "\nsingle run, %s: the first 240 s, then on to 5,000 m (at most 600 s)\n%-8s %-3s | %7s %6s %6s %5s "
      "%6s %8s %8s | %s\n",
      holdGas ? "gas held throughout" : "balancing driver", "stage", "veh", "metres", "coins", "value", "cans",
      "pieces", "stuck s", "5 km s", "ended");
  for (int stage = 1; stage <= 5; ++stage) {
    const SingleRow r = SingleRun(stage, vehicle, 240, 600, holdGas);
    std::printf("%-8s %-3d | %7.0f %6d %6d %5d %6d %8.1f | %8.1f %9.1f | %s\n", kStages[stage], vehicle, r.metres,
                r.coins, r.coinValue, r.cans, r.pieces, r.stuck, r.to5km, r.stuckTo5km, r.ended.c_str());
    std::fflush(stdout);
  }
}

/// One race on each stage and mode in full, then how often the player wins over `draws` more races (each
/// its own draw of computer cars, layouts and tree sets).
void PrintRaceTable(int vehicle, int draws = 4) {
  std::printf(
      "\nraces, balancing driver against the computer cars\n%-8s %-6s | %5s %5s %5s %8s | %-44s | %-38s | "
      "%-12s | %s\n",
      "stage", "race", "done", "place", "true", "margin s", "crossings (s after GO)", "place timers", "headline",
      "player wins / margins s");
  for (int stage = 1; stage <= 5; ++stage) {
    for (int mode : {1, 2}) {
      const RaceRow r = Race(stage, mode, vehicle, 300);
      std::string crossings;
      for (const Crossing& c : r.crossings) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s %.2f ", c.who.c_str(), c.time);
        crossings += buf;
      }
      int wins = 0, mismatches = r.place != r.truePlace;
      std::string margins;
      for (int seed = 1; seed <= draws; ++seed) {
        const RaceRow more = Race(stage, mode, vehicle, 300, seed);
        wins += more.truePlace == 1;
        mismatches += more.place != more.truePlace || !more.finished || !more.board;
        char buf[24];
        if (more.margin < 0)
          std::snprintf(buf, sizeof buf, " %s", more.truePlace == 1 ? "+alone" : "-alone"); // no other car home
        else
          std::snprintf(buf, sizeof buf, " %s%.1f", more.truePlace == 1 ? "+" : "-", more.margin);
        margins += buf;
      }
      std::printf("%-8s %-6s | %5s %5d %5d %5s %8.2f | %-44s | %-38s | %-12s | %d of %d:%s%s %s\n", kStages[stage],
                  mode == 1 ? "vs" : "battle", r.finished ? "yes" : "no", r.place, r.truePlace,
                  r.board ? "ok" : "WRONG", r.margin, crossings.c_str(), r.times.c_str(), r.headline.c_str(), wins,
                  draws, margins.c_str(), mismatches ? " (place mismatch or no finish!)" : "", r.ended.c_str());
      std::fflush(stdout);
    }
  }
}

} // namespace stage_report
