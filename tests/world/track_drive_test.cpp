// Races on every stage's real race track, driven headless: the player's stock vehicle with the balancing
// driver against stock computer vehicles, to the finish. The finish line's order, its place timers and
// the result board agree with where the cars really crossed.
#include <algorithm>
#include <cstdio>

#include "world/race_progress/progress_rules.h"
#include "world/track_drive.h"

namespace world_test {
namespace {

TEST(TrackDrive, AVsRaceOnEveryStageReachesTheFinishAndIsScoredAsTheCarsCrossed) {
  int playerWins = 0, botWins = 0;
  for (int stage = 1; stage <= 5; ++stage) {
    for (size_t botVehicle : {size_t{2}, size_t{3}}) { // two of the opponents the set-up draws for vehicle 0
      SCOPED_TRACE("stage " + std::to_string(stage));
      RaceDrive d(stage, 1, {botVehicle});
      d.Race(300);
      ASSERT_TRUE(d.AllCrossed()) << "both cars reach the finish";
      ASSERT_TRUE(d.race->finished);
      const float player = d.crossed[0], bot = d.crossed[1];
      const bool playerFirst = player < bot;
      (playerFirst ? playerWins : botWins) += 1;
      std::printf("[ stage %d bot %zu ] vs: %s wins by %.2f s (player %s, computer %s, track %.0f m)\n", stage,
                  botVehicle, playerFirst ? "the player" : "the computer", std::abs(player - bot),
                  race_progress::PlaceTimeText(player).c_str(), race_progress::PlaceTimeText(bot).c_str(),
                  d.lineX - d.stage.start.x);
      EXPECT_EQ(d.track.line->finishcounter, 2);
      EXPECT_EQ(d.PlayerPlace(d.vs), playerFirst ? 1 : 2);
      // Place timers from "GO": the first and second crossings, within a frame or two of the front wheels.
      EXPECT_NEAR(d.race->t1, std::min(player, bot), 0.05f);
      EXPECT_NEAR(d.race->t2, std::max(player, bot), 0.05f);
    }
  }
  std::printf("[ vs ] the player won %d of 10 races, the computer %d\n", playerWins, botWins);
}

TEST(TrackDrive, ABattleOnEveryStageReachesTheFinishAndIsScoredAsTheCarsCrossed) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    RaceDrive d(stage, 2, {1, 2, 3});
    d.Race(300);
    ASSERT_TRUE(d.AllCrossed()) << "every car reaches the finish";
    ASSERT_TRUE(d.race->finished);
    std::vector<float> sorted = d.crossed;
    std::sort(sorted.begin(), sorted.end());
    const int place = 1 + static_cast<int>(std::count_if(d.crossed.begin() + 1, d.crossed.end(),
                                                         [&](float t) { return t < d.crossed[0]; }));
    std::printf("[ stage %d ] battle: the player is %d of 4, %.2f s after the winner (%s, track %.0f m)\n", stage,
                place, d.crossed[0] - sorted[0], race_progress::PlaceTimeText(d.crossed[0]).c_str(),
                d.lineX - d.stage.start.x);
    EXPECT_EQ(d.track.line->finishcounter, 4);
    EXPECT_EQ(d.PlayerPlace(d.battle), place);
    const float times[4] = {d.race->t1, d.race->t2, d.race->t3, d.race->t4};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(times[k], sorted[static_cast<size_t>(k)], 0.05f) << "place " << k + 1;
  }
}

} // namespace
} // namespace world_test
