/*
 * Reads a race's figures off its race manager, prints them as text and stamps them into a replay's
 * info. SummarizeRun alone takes figures from the race manager; DescribeReplay calls it and joins
 * the result with the values saved at the recording's start, so those must be in the replay first.
 * Without a race manager the summary is empty and the replay is left as it was.
 */
#include "content/replay/run_summary.h"

#include <cstdio>
#include <ctime>

#include "foundation/prefs.h"
#include "platform/replay.h"
#include "race/ghost.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"

namespace {

int StageOf(const rl::Scene& scene) { return scene.buildIndex(); }

// A key that is not among the start values counts as "0", so a list built from several keys keeps
// a place for each one.
std::string SavedInt(const rl::Replay& r, std::string_view key) {
  for (const auto& [k, v] : r.start.ints) {
    if (k == key) return std::to_string(v);
  }
  return "0";
}

// Local time, with no colons in the time part, since some file systems refuse them in names.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H%M%S", &tm);
  return buf;
}

} // namespace

std::optional<RunSummary> SummarizeRun(rl::Scene& scene) {
  oyunici* race = FindRaceManager(scene);
  if (!race) return std::nullopt;
  RunSummary s;
  s.stage = StageOf(scene);
  s.mode = race->Oyun_modu;
  s.distance = race->mesafe;
  s.coins = race->earnedTotalCoin;
  s.frontFlips = race->frontFlipCounter;
  s.backFlips = race->backFlipCounter;
  s.crashed = race->olme;
  s.finished = race->finished;
  s.placeTimes = {race->t1, race->t2, race->t3, race->t4};
  // Without a player vehicle the fuel stays 0, which then looks the same as an empty tank.
  if (truckk_yeni* v = race->playerVehicle()) s.fuel = v->Benzin;
  return s;
}

std::string RunSummary::Describe() const {
  char buf[512];
  // %g prints a whole flip count without decimals, 2 as "2". Text beyond the buffer would be cut
  // off, not written past its end.
  std::snprintf(buf, sizeof buf,
                "stage %d\nmode %d\ndistance %d\ncoins %d\nfront_flips %g\nback_flips %g\ncrashed %s\nfinished %s\n"
                "times %.3f %.3f %.3f %.3f\nfuel %.3f\n",
                stage, mode, distance, coins, static_cast<double>(frontFlips), static_cast<double>(backFlips),
                crashed ? "yes" : "no", finished ? "yes" : "no", static_cast<double>(placeTimes[0]),
                static_cast<double>(placeTimes[1]), static_cast<double>(placeTimes[2]),
                static_cast<double>(placeTimes[3]), static_cast<double>(fuel));
  return buf;
}

void DescribeReplay(rl::Replay& replay, rl::Scene& scene) {
  const std::optional<RunSummary> s = SummarizeRun(scene);
  if (!s) return;
  namespace keys = prefs::keys;
  // The vehicle is the one saved at the start of the recording, or 0 if none was. It is stored in
  // the replay and also picks the upgrade keys below, so it has to be settled before them.
  const int vehicle = replay.vehicleId = [&] {
    for (const auto& [k, v] : replay.start.ints) {
      if (k == keys::Varsayilan) return v;
    }
    return 0;
  }();
  std::string upgrades;
  // One number per prefix, in the order of kCurrentUpg and split by spaces, such as "3 0 2"; a
  // reader can tell the upgrades apart only by their position.
  for (std::string_view prefix : keys::kCurrentUpg) {
    if (!upgrades.empty()) upgrades += ' ';
    upgrades += SavedInt(replay, prefs::Indexed(prefix, vehicle));
  }
  replay.SetInfo("stage", std::to_string(s->stage));
  replay.SetInfo("mode", std::to_string(s->mode));
  replay.SetInfo("upgrades", upgrades);
  replay.SetInfo("date", Today());
  replay.SetInfo("distance", std::to_string(s->distance));
  replay.SetInfo("coins", std::to_string(s->coins));
  replay.SetInfo("crashed", s->crashed ? "yes" : "no");
  replay.SetInfo("finished", s->finished ? "yes" : "no");
  // With no ghost, or one that has driven nothing, "track" is not written, and an entry already
  // there stays.
  if (const ghost* g = scene.FindObjectOfType<ghost>(true); g && !g->driven.empty())
    replay.SetInfo("track", ghost_track::Encode(g->driven));
}
