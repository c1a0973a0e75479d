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
  return r;
}

TEST(StageDrive, EveryStageDrivesOnForThreeMinutesWithoutASeamCatchingAWheel) {
  for (int stage = 1; stage <= 5; ++stage) {
    StageDrive d(stage, LoadStageDef(stage));
    ASSERT_NE(d.head, nullptr);
    const DriveResult r = Drive(d, 180);
    std::printf(
        "[ stage %d ] %.0f m in 180 s, %d pieces placed, %d seams crossed, worst jolt %.2f m/s at a seam "
        "(%.2f elsewhere), longest stuck %.1f s\n",
        stage, r.metres, r.placed, r.seams, r.seamJolt, r.otherJolt, r.longestStuck);
    EXPECT_GT(r.metres, 1800) << "stage " << stage;
    EXPECT_GE(r.placed, 10) << "stage " << stage;
    EXPECT_GE(r.seams, 10) << "stage " << stage;
    // Seams cost under 0.6 m/s in a frame; a step of 15 cm at every seam costs 1.3.
    EXPECT_LT(r.seamJolt, 1.0f) << "stage " << stage;
    EXPECT_LT(r.longestStuck, 5) << "stage " << stage;
    EXPECT_FALSE(r.headHit) << "stage " << stage;
  }
}

} // namespace
} // namespace world_test
