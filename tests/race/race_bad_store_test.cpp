// Store values out of range never crash or hang the stage's builders: the scene loads, the run starts
// and the vehicle drives on (under the sanitizers too).
#include <climits>
#include <cmath>
#include <string>

#include "race_fixture.h"

namespace race_test {
namespace {

using RaceBadStore = RaceFixture;

TEST_F(RaceBadStore, ModesAndMissionKindsOutOfRangeStillGiveARun) {
  struct Case {
    int mode, tur;
  };
  const Case cases[] = {{-1, 0},      {3, 0},  {4, 0}, {5, 0},       {7, 0},       {1000, 0}, {INT_MIN, 0},
                        {INT_MAX, 0}, {6, -5}, {6, 9}, {6, INT_MAX}, {0, INT_MIN}, {1, 99},   {2, -1}};
  for (int stage : {1, 4}) {
    for (const Case c : cases) {
      SCOPED_TRACE("stage " + std::to_string(stage) + ", Oyun_modu " + std::to_string(c.mode) + ", Tur " +
                   std::to_string(c.tur));
      SetUp();
      prefs::SetInt("Oyun_modu", c.mode);
      prefs::SetInt("Tur", c.tur);
      prefs::SetInt("Varsayilan_kar", 40); // a character picture the boards do not have
      oyunici& r = Load(stage);
      r.PlayToGamebutton("PlayButton");
      Seconds(2.3f);
      r.GasDown();
      Seconds(6);
      ASSERT_NE(r.Chassis, nullptr);
      const glm::vec3 p = r.Chassis->transform().position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_EQ(engine_->activeScene()->buildIndex(), stage) << "still in the race";
    }
  }
}

} // namespace
} // namespace race_test
