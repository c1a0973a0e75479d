// Every stage's world driven for minutes by a real vehicle with the balancing driver: pieces keep coming
// and join without a step a wheel catches on, and the vehicle keeps going.
#include <cstdio>

#include "world/stage_drive.h"

namespace world_test {
namespace {

struct DriveResult {
  float metres = 0;
  float longestStuck = 0;
  int placed = 0;      // pieces moved into place ahead
  int seams = 0;       // seams between pieces the vehicle crossed
  float seamJolt = 0;  // worst loss of forward speed in one frame within 3 m of a seam (m/s)
  float otherJolt = 0; // and anywhere else (landings, bumps, obstacles)
  bool headHit = false;
  int coins = 0; // coin value collected
};

DriveResult Drive(StageDrive& d, float seconds) {
  DriveResult r;
  std::vector<glm::vec3> where;
  for (rl::Transform* t : d.stage.level->transform().children()) where.push_back(t->GetChild(0)->position());
  float best = d.x0, since = 0, vx = d.body->velocity().x, x = d.x();
  for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
    d.DriveFrame();
    bool nearSeam = false;
    size_t i = 0;
    for (rl::Transform* t : d.stage.level->transform().children()) {
      const glm::vec3 p = t->GetChild(0)->position();
      if (p != where[i]) ++r.placed;
      where[i++] = p;
      if (!t->gameObject().activeSelf()) continue;
      nearSeam = nearSeam || std::abs(d.x() - p.x) < 3;
      r.seams += x < p.x && d.x() >= p.x;
    }
    const float jolt = vx - d.body->velocity().x;
    (nearSeam ? r.seamJolt : r.otherJolt) = std::max(nearSeam ? r.seamJolt : r.otherJolt, jolt);
    vx = d.body->velocity().x;
    x = d.x();
    if (d.x() > best + 0.5f) {
      best = d.x();
      since = 0;
    } else {
      since += kFrame;
      r.longestStuck = std::max(r.longestStuck, since);
    }
    r.headHit = r.headHit || (d.head && d.head->hit);
  }
  r.metres = best - d.x0;
  r.coins = d.race->puan;
  return r;
}

TEST(StageDrive, EveryStageDrivesOnForThreeMinutesWithoutASeamCatchingAWheel) {
  for (int stage = 1; stage <= 5; ++stage) {
    StageDrive d(stage, LoadStageWorldDef(stage));
    ASSERT_NE(d.head, nullptr);
    const DriveResult r = Drive(d, 180);
    std::printf(
        "[ stage %d ] %.0f m in 180 s, %d coins, %d pieces placed, %d seams crossed, worst jolt %.2f m/s at a seam "
        "(%.2f elsewhere), longest stuck %.1f s\n",
        stage, r.metres, r.coins, r.placed, r.seams, r.seamJolt, r.otherJolt, r.longestStuck);
    EXPECT_GT(r.metres, 1800) << "stage " << stage;
    EXPECT_GE(r.placed, 10) << "stage " << stage;
    EXPECT_GT(r.coins, 5000) << "stage " << stage << ": coins lie all along the way";
    EXPECT_GE(r.seams, 10) << "stage " << stage;
    // Seams cost under 0.6 m/s in a frame; a step of 15 cm at every seam costs 1.3.
    EXPECT_LT(r.seamJolt, 1.0f) << "stage " << stage;
    EXPECT_LT(r.longestStuck, 5) << "stage " << stage;
    EXPECT_FALSE(r.headHit) << "stage " << stage;
  }
}

TEST(StageDrive, EveryPieceAtTheTiltCapStaysClimbable) {
  // The steepest the tilt can make a stage: every pool piece tilted uphill by the cap, and nothing added
  // (the distance reads beyond 2 km).
  for (int stage = 1; stage <= 5; ++stage) {
    StageDrive d(stage, LoadStageWorldDef(stage));
    for (rl::Transform* t : d.stage.level->transform().children()) {
      t->GetChild(0)->SetLocalRotation(glm::angleAxis(glm::radians(world::kMaxPieceTilt), glm::vec3(0, 0, 1)));
    }
    float best = d.x0, since = 0, longest = 0;
    for (int f = 0; f < 150 * 120; ++f) {
      d.DriveFrame();
      oyunici::carDistanceCounter = 5000;
      if (d.x() > best + 0.5f) {
        best = d.x();
        since = 0;
      } else {
        since += kFrame;
        longest = std::max(longest, since);
      }
    }
    std::printf("[ stage %d ] at +%.0f degrees on every piece: %.0f m in 150 s, longest stuck %.1f s\n", stage,
                world::kMaxPieceTilt, best - d.x0, longest);
    EXPECT_GT(best - d.x0, 1500) << "stage " << stage;
    EXPECT_LT(longest, 8) << "stage " << stage;
    EXPECT_FALSE(d.head->hit) << "stage " << stage;
  }
}

TEST(StageDrive, LowFuelCansDroppedAheadComeDownOnThePiecesAndKeepTheRunGoing) {
  for (int stage = 1; stage <= 5; ++stage) {
    StageDrive d(stage, LoadStageWorldDef(stage));
    prefs::SetInt("BonusMap", 1); // the drive model drops cans once the tutorial is done
    // The template the drive model copies, parked far below the world as the race scene keeps it.
    rl::GameObject& can = d.s->CreateObject("benzin");
    can.SetTag("benzin");
    can.SetLayer(14);
    can.transform().SetPosition({-10000, -5000, 0});
    auto& rb = can.AddComponent<rl::Rigidbody>();
    rb.SetKinematic(true);
    auto& box = can.AddComponent<rl::BoxCollider>();
    box.size = {1.1f, 1.3f};
    box.SetTrigger(true);
    can.AddComponent<benzin>();
    d.car->benzin_spawn = &can;
    d.car->benzin_hizi = 3.3f; // the thirstiest vehicle: a tank lasts a minute
    d.race->isgas = true;
    int fills = 0;
    float last = d.car->Benzin, lowest = last;
    for (int f = 0; f < 150 * 120 && d.car->Benzin > 0; ++f) {
      d.DriveFrame();
      fills += d.car->Benzin > last + 50;
      last = d.car->Benzin;
      lowest = std::min(lowest, last);
      benzin::gameOver = false; // the race manager's hand-over on its next frame
    }
    std::printf("[ stage %d ] %d fuel cans collected in 150 s, lowest fuel %.0f\n", stage, fills, lowest);
    EXPECT_GE(fills, 2) << "stage " << stage;
    EXPECT_GT(lowest, 0) << "stage " << stage;
  }
}

} // namespace
} // namespace world_test
