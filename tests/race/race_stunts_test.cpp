// The stunt parts in the real race scenes: the player's vehicle finds its air-time label and badges, the
// hazards find their sounds, and only the player's driver has a head trigger.
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/race_fixture.h"
#include "vehicle/air_time.h"
#include "vehicle/ground_contact.h"
#include "vehicle/olme.h"
#include "vehicle/sase_vur.h"

namespace {

class RaceStunts : public race_test::RaceFixture {};

TEST_F(RaceStunts, ThePlayersVehicleFindsItsLabelAndBadgesAndOnlyItsDriverCanDie) {
  for (int mode : {0, 2}) { // a single run, and a battle with three computer cars
    SCOPED_TRACE("mode " + std::to_string(mode));
    prefs::SetInt("Oyun_modu", mode);
    oyunici& r = Load(1);
    Frames(2);
    auto* air = r.player->GetComponentInChildren<air_time>();
    ASSERT_NE(air, nullptr);
    EXPECT_TRUE(air->Player);
    EXPECT_NE(air->airtime, nullptr) << "the label tagged air_time";
    for (rl::GameObject* badge : {air->x1, air->x2, air->x3, air->airtimex, air->bigair}) EXPECT_NE(badge, nullptr);
    EXPECT_NE(air->TransitionSound, nullptr);
    for (IsGround* wheel : r.player->GetComponentsInChildren<IsGround>()) {
      EXPECT_TRUE(wheel->Player);
      EXPECT_NE(wheel->tozlar, nullptr);
    }
    EXPECT_FALSE(r.player->GetComponentsInChildren<olme>(true).empty());
    EXPECT_NE(r.player->GetComponentInChildren<saseVur>()->_waterSound, nullptr) << "WaterSound";
    for (const char* sound : {names::WoodSound, names::BoxCrackedSound}) EXPECT_NE(scene().Find(sound), nullptr);

    int bots = 0;
    for (rl::Transform* t : r.araclar_yapay->transform().children()) {
      rl::GameObject& bot = t->gameObject();
      EXPECT_TRUE(bot.GetComponentsInChildren<olme>(true).empty()) << bot.name();
      EXPECT_NE(bot.GetComponentInChildren<saseVur>(true), nullptr) << "water and ice work for it too";
      if (!bot.activeSelf()) continue;
      ++bots;
      EXPECT_FALSE(bot.GetComponentInChildren<air_time>()->Player) << bot.name();
    }
    EXPECT_EQ(bots, mode == 2 ? 3 : 0);
  }
}

} // namespace
