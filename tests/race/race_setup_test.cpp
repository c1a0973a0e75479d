// Set-up of a race by mode, on the real stage scene.
#include <algorithm>
#include <set>

#include "content/data/loader.h"
#include "content/vehicles/vehicle_builder.h"
#include "race/race_rules.h"
#include "race_fixture.h"
#include "vehicle/adam_oldu.h"

namespace race_test {
namespace {

// Loads real race scenes with chosen stored settings and checks what the set-up made of them: the
// player's vehicle, the drawn opponents, the start points, panels, upgrades and fallbacks. The
// settings, and the random seed where a draw matters, go in before the scene is loaded, because
// the set-up reads them while it runs. Tests that load several races call SetUp again between
// them. The helpers find opponents by their place among the children of araclar_yapay, so the
// child order there is part of what is tested.
rl::GameObject* Child(rl::GameObject* o, int i) { return &o->transform().GetChild(i)->gameObject(); }

// Returns the indices in ascending order. Comparing the result with a one-element vector therefore
// proves both that a single opponent is on and that it is the right one.
std::vector<int> ActiveBots(oyunici& r) {
  std::vector<int> out;
  for (int i = 0; i < r.araclar_yapay->transform().childCount(); ++i) {
    if (Child(r.araclar_yapay, i)->activeSelf()) out.push_back(i);
  }
  return out;
}

// Compares object identity, not names or carID, since a carID can differ from the index. A car
// that is not in the list, or a null one, gives -1.
int BotIndex(oyunici& r, rl::GameObject* car) {
  for (int i = 0; i < r.araclar_yapay->transform().childCount(); ++i) {
    if (Child(r.araclar_yapay, i) == car) return i;
  }
  return -1;
}

// lo and hi are offsets from base, not absolute limits: -3 and 2 accept anything from base - 3 to
// base + 2. The extra 1e-4 keeps a value drawn right at an end from failing through float
// rounding.
void ExpectWithin(float v, float base, float lo, float hi, const char* what) {
  EXPECT_GE(v, base + lo - 1e-4f) << what;
  EXPECT_LE(v, base + hi + 1e-4f) << what;
}

using RaceSetup = RaceFixture;

TEST_F(RaceSetup, SingleModeShowsOnlyThePlayerAndWaitsForPlay) {
  // Must be stored before Load. Index 4 then has to come back as child 4 of Araba, which a set-up
  // that ignored the setting and kept vehicle 0 would fail.
  prefs::SetInt("Varsayilan", 4);
  oyunici& r = Load(1);
  EXPECT_EQ(r.Scene_val, 1);
  EXPECT_EQ(r.player, Child(r.Araba, 4));
  EXPECT_EQ(r.Chassis, Child(r.player, 0));
  // Checks both directions: vehicle 4 is on and every other one is off.
  for (int i = 0; i < r.Araba->transform().childCount(); ++i) EXPECT_EQ(Child(r.Araba, i)->activeSelf(), i == 4);
  EXPECT_TRUE(ActiveBots(r).empty());
  EXPECT_NEAR(r.player->transform().position().x, r.spawn_single->transform().position().x, 0.5f);
  EXPECT_TRUE(r.playButtonPanel->activeSelf());
  EXPECT_FALSE(r.gamePlayPanel->activeSelf());
  EXPECT_FALSE(r.gas_ust->activeSelf());
  EXPECT_FALSE(r.fren_ust->activeSelf());
  EXPECT_FALSE(r.isgas);
  // The single start and the first versus start must be the same object, so moving SpawnDot1 moves
  // both.
  EXPECT_EQ(r.spawn_single, r.spawn_vs_1);
  EXPECT_EQ(r.spawn_single->name(), "SpawnDot1");
  EXPECT_EQ(r.spawn_vs_2->name(), "SpawnDot3");
  EXPECT_EQ(r.toplanan_particle->transform().GetChild(1)->gameObject().GetComponent<rl::Text>()->text(), "0");
  // The index is random, so only its range, 0 to 3, can be checked.
  EXPECT_GE(r.TreeIndex, 0);
  EXPECT_LT(r.TreeIndex, 4);
  EXPECT_FALSE(r.NitroVolume->activeSelf());
  EXPECT_TRUE(oyunici::tunePanelOpen);
  EXPECT_EQ(r.temp_pos_wheel.size(), vehicle().Wheels.size());
}

// Goes through five player vehicles with six seeds each. A random draw can't be checked for one
// exact value, so each load is checked against the limits of the table row and the offsets round
// the base values.
TEST_F(RaceSetup, VsOpponentIsDrawnFromTheVehiclesRowAndRandomisedAroundTheBaseValues) {
  for (int v : {0, 1, 5, 9, 10}) {
    for (int seed = 1; seed <= 6; ++seed) {
      // The test framework runs SetUp once per test, so each further race in the loop has to ask
      // for it.
      SetUp();
      // The vehicle index stays below 31, so each pair gets a seed of its own: seed 1 with vehicle
      // 10 gives 41, seed 2 with vehicle 0 gives 62. Seeding has to come before Load, which makes
      // the draw.
      rl::Random::Seed(static_cast<uint64_t>(seed * 31 + v));
      prefs::SetInt("Oyun_modu", 1);
      prefs::SetInt("Varsayilan", v);
      prefs::SetInt(prefs::Indexed("CurrentUpg1", v), 8); // upgrades must not move the opponents' range
      oyunici& r = Load(1);
      const int k = BotIndex(r, r._2PModeBotCar);
      // The row is picked by the player's vehicle, not the opponent's, and both of its ends may be
      // drawn.
      const race::DrawRow row = race::kVsDraw[static_cast<size_t>(v)];
      EXPECT_GE(k, row.lo) << "vehicle " << v;
      EXPECT_LE(k, row.hi) << "vehicle " << v;
      EXPECT_EQ(ActiveBots(r), std::vector<int>{k});
      EXPECT_TRUE(r.yaris_mesafeleri->activeSelf());
      const VehicleDef& base = PlayerVehicleDefs()[static_cast<size_t>(v)];
      auto* bot = r._2PModeBotCar->GetComponent<truckk_yeni>();
      EXPECT_EQ(bot->carID, k);
      // The base is the player's stock definition. Counting the level 8 upgrade stored above would
      // lift the result out of this range: that level is worth 13.5 for vehicle 3 in the upgrade
      // test, while the range ends at +2.
      ExpectWithin(bot->MaxAngularVel, base.MaxAngularVel, -3, 2, "MaxAngularVel");
      ExpectWithin(bot->kuvvet, base.kuvvet, -6.5f, 8, "kuvvet");
      // Both offsets are positive, so a versus opponent has more friction than the player's
      // unupgraded vehicle.
      ExpectWithin(bot->dynamicFrictionValue, base.dynamicFrictionValue, 0.12f, 0.3f, "friction");
      EXPECT_NEAR(r._2PModeBotCar->transform().position().x, r.spawn_vs_2->transform().position().x, 0.5f);
    }
  }
}

TEST_F(RaceSetup, BattleDrawsThreeDifferentOpponents) {
  // Opponent 1 keeps its template carID; compare with an untouched copy from a single run.
  oyunici& single = Load(1);
  // The ids are copied as plain numbers because the scene they come from is replaced by the loads
  // below.
  std::vector<int> templateIds;
  for (int i = 0; i < single.araclar_yapay->transform().childCount(); ++i)
    templateIds.push_back(Child(single.araclar_yapay, i)->GetComponent<truckk_yeni>()->carID);
  for (int v : {0, 8, 10}) {
    for (int seed = 1; seed <= 8; ++seed) {
      SetUp();
      // The vehicles 0, 8 and 10 leave the remainders 0, 1 and 3 when divided by 7, so no two
      // passes share a seed.
      rl::Random::Seed(static_cast<uint64_t>(seed * 7 + v));
      prefs::SetInt("Oyun_modu", 2);
      prefs::SetInt("Varsayilan", v);
      oyunici& r = Load(1);
      const race::DrawRow row = race::kBattleDraw[static_cast<size_t>(v)];
      std::set<int> drawn;
      for (int slot = 0; slot < 3; ++slot) {
        const int k = BotIndex(r, r._4PModeCars[static_cast<size_t>(slot)]);
        // Stops here on -1, because k is used below as an index into templateIds.
        ASSERT_GE(k, 0) << "slot " << slot;
        EXPECT_GE(k, row.lo);
        EXPECT_LE(k, row.hi);
        drawn.insert(k);
        auto* bot = r._4PModeCars[static_cast<size_t>(slot)]->GetComponent<truckk_yeni>();
        // The first opponent keeps the id from its template, while the second and third get their
        // list index as id.
        EXPECT_EQ(bot->carID, slot == 0 ? templateIds[static_cast<size_t>(k)] : k) << "slot " << slot;
        const VehicleDef& base = PlayerVehicleDefs()[static_cast<size_t>(v)];
        ExpectWithin(bot->MaxAngularVel, base.MaxAngularVel, -3.5f, 4.5f, "MaxAngularVel");
        ExpectWithin(bot->dynamicFrictionValue, base.dynamicFrictionValue, 0.12f, 0.3f, "friction");
        // Opponent slots 0, 1 and 2 stand at battle points 1, 2 and 3, so point 0 is taken by none
        // of them.
        EXPECT_NEAR(r._4PModeCars[static_cast<size_t>(slot)]->transform().position().x,
                    r.spawn_battle[static_cast<size_t>(slot + 1)]->transform().position().x, 0.5f);
      }
      // A set drops duplicates, so a size of 3 means no car was drawn twice.
      EXPECT_EQ(drawn.size(), 3u) << "vehicle " << v << " seed " << seed;
      // The first battle opponent is also reachable through the field of the two-car mode, and the
      // player comes last, in slot 3.
      EXPECT_EQ(r._4PModeCars[0], r._2PModeBotCar);
      EXPECT_EQ(r._4PModeCars[3], r.player);
      EXPECT_EQ(ActiveBots(r).size(), 3u);
      EXPECT_TRUE(r.yaris_mesafeleri_bat->activeSelf());
    }
  }
}

// The title shows the stored mission number plus one, so Mission 2 reads as #3. The coin target
// and the time limit must reach both the text and the fields point and oyun_zaman.
TEST_F(RaceSetup, MissionCollectCoinsDescribesItselfAndShowsItsClock) {
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 1);
  prefs::SetInt("Mission", 2);
  prefs::SetInt("coins", 30);
  prefs::SetInt("oyun_zaman", 200);
  oyunici& r = Load(1);
  EXPECT_EQ(r.missionPropertyText->text(), "#3-COLLECT 30 COINS IN 200 SECONDS !");
  EXPECT_TRUE(r.missionTimerPanel->activeSelf());
  EXPECT_TRUE(r.toplanan_particle->activeSelf());
  rl::Transform* icons = r.toplanan_particle->transform().GetChild(0);
  EXPECT_TRUE(icons->GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(icons->GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(ActiveBots(r).empty());
  EXPECT_EQ(r.point, 30);
  EXPECT_FLOAT_EQ(r.oyun_zaman, 200);
}

// The opponent comes from Yapay_select and not from a draw, so the seeds vary only its values. No
// vehicle is stored, so the friction is measured from vehicle 0, and here it may also fall below
// the base, by up to 0.1.
TEST_F(RaceSetup, MissionRaceUsesTheChosenOpponentWithItsOwnFrictionRange) {
  oyunici& single = Load(1);
  const int templateId = Child(single.araclar_yapay, 6)->GetComponent<truckk_yeni>()->carID;
  for (int seed = 1; seed <= 5; ++seed) {
    SetUp();
    rl::Random::Seed(static_cast<uint64_t>(seed));
    prefs::SetInt("Oyun_modu", 6);
    prefs::SetInt("Tur", 2);
    prefs::SetInt("Yapay_select", 6);
    oyunici& r = Load(1);
    EXPECT_EQ(r._2PModeBotCar, Child(r.araclar_yapay, 6));
    EXPECT_EQ(ActiveBots(r), std::vector<int>{6});
    auto* bot = r._2PModeBotCar->GetComponent<truckk_yeni>();
    EXPECT_EQ(bot->carID, templateId);
    ExpectWithin(bot->dynamicFrictionValue, PlayerVehicleDefs()[0].dynamicFrictionValue, -0.1f, 0.12f, "friction");
    EXPECT_EQ(r.missionPropertyText->text(), "#1-BE THE FIRST TO FINISH THE RACE !");
    EXPECT_FALSE(r.missionTimerPanel->activeSelf());
  }
}

// Each key gets a different level, so a mixed-up key shows in the result. Level 8 of the first
// adds 13.5 to MaxAngularVel, level 4 of the third adds 0.5 to the friction, and level 2 of the
// fourth takes 0.4 off benzin_hizi.
TEST_F(RaceSetup, UpgradesApplyExactlyTheFittedLevelOnce) {
  const int v = 3;
  const VehicleDef& base = PlayerVehicleDefs()[v];
  prefs::SetInt("Varsayilan", v);
  prefs::SetInt(prefs::Indexed("CurrentUpg1", v), 8);
  prefs::SetInt(prefs::Indexed("CurrentUpg2", v), 1);
  prefs::SetInt(prefs::Indexed("CurrentUpg3", v), 4);
  prefs::SetInt(prefs::Indexed("CurrentUpg4", v), 2);
  // another vehicle's levels must not leak in
  prefs::SetInt(prefs::Indexed("CurrentUpg1", 0), 5);
  oyunici& r = Load(1);
  truckk_yeni& car = vehicle();
  EXPECT_FLOAT_EQ(car.MaxAngularVel, base.MaxAngularVel + 13.5f);
  EXPECT_FLOAT_EQ(car.dynamicFrictionValue, base.dynamicFrictionValue + 0.5f);
  EXPECT_FLOAT_EQ(car.benzin_hizi, base.benzin_hizi - 0.4f);
  Frames(30);
  EXPECT_FLOAT_EQ(car.MaxAngularVel, base.MaxAngularVel + 13.5f) << "applied once, not per frame";

  // The damper grows by exactly the level-1 amount sized to each corner (a quarter of the hull on its
  // spring): compare with the same vehicle unupgraded.
  std::vector<float> upgraded;
  // The dampers are copied as numbers because the second Load below replaces this vehicle.
  for (rl::WheelJoint* j : car.suspansion) upgraded.push_back(j->yDrive().positionDamper);
  ASSERT_FALSE(upgraded.empty());
  SetUp();
  prefs::SetInt("Varsayilan", v);
  Load(1);
  (void)r;
  for (size_t i = 0; i < upgraded.size(); ++i) {
    const rl::JointDrive stock = vehicle().suspansion[i]->yDrive();
    // The step depends on the spring and on a quarter of the body mass, so it is worked out for
    // each joint from the stock vehicle's own spring.
    const float step = race::SuspensionDamperStep(1, race::CriticalDamping(stock.positionSpring, base.bodyMass / 4));
    // Without this, a step of zero would let the next comparison pass with no upgrade applied.
    EXPECT_GT(step, 500) << "a real step";
    EXPECT_NEAR(upgraded[i], stock.positionDamper + step, 0.5f);
  }
}

// The corrected index has to be used for the upgrades too. Levels 2 and 8 are stored for vehicle 0
// and must give +4.5 and +1.5; looking them up under 42 would find none.
TEST_F(RaceSetup, OutOfRangeVehicleRacesVehicleZeroWithItsOwnUpgrades) {
  prefs::SetInt("Varsayilan", 42);
  prefs::SetInt(prefs::Indexed("CurrentUpg1", 0), 2);
  prefs::SetInt(prefs::Indexed("CurrentUpg3", 0), 8);
  oyunici& r = Load(1);
  ASSERT_EQ(r.player, Child(r.Araba, 0));
  EXPECT_EQ(r.varsayilan_arac, 0);
  EXPECT_FLOAT_EQ(vehicle().MaxAngularVel, PlayerVehicleDefs()[0].MaxAngularVel + 4.5f);
  EXPECT_FLOAT_EQ(vehicle().dynamicFrictionValue, PlayerVehicleDefs()[0].dynamicFrictionValue + 1.5f);
}

TEST_F(RaceSetup, OnlyTheChosenCharacterDrivesAndTheFollowPointStays) {
  struct Case {
    int stored;
    int shown;
    bool logged;
  };
  // Each driver holder has the seven characters, then its follow point at index 7.
  const Case cases[] = {{0, 0, false}, {3, 3, false}, {6, 6, false}, {7, 0, true}, {-1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Varsayilan_kar " + std::to_string(c.stored));
    SetUp();
    prefs::SetInt("Varsayilan_kar", c.stored);
    oyunici& r = Load(1);
    auto* driver = r.arac_karakteri->GetComponent<adam_oldu>();
    ASSERT_NE(driver, nullptr);
    for (rl::GameObject* holder : {driver->adam_son, driver->adam2, driver->adam3}) {
      ASSERT_EQ(holder->transform().childCount(), 8);
      for (int i = 0; i < 7; ++i) EXPECT_EQ(Child(holder, i)->activeSelf(), i == c.shown) << holder->name() << " " << i;
      EXPECT_TRUE(Child(holder, 7)->activeSelf()) << holder->name() << ": the follow point is no character";
    }
    const auto lines = rl::LogCapture::Take();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Varsayilan_kar") != std::string::npos; }),
              c.logged);
  }
}

TEST_F(RaceSetup, UnknownModePlacesNothing) {
  // A stage whose start point has been moved away from where the vehicles are built.
  const auto loadMoved = [&](int mode) -> oyunici& {
    SetUp();
    prefs::SetInt("Oyun_modu", mode);
    // The old engine is destroyed before the new one is built, so the two never exist side by
    // side.
    engine_.reset();
    engine_ = std::make_unique<rl::Engine>();
    engine_->RegisterScene(1, "Moved", [](rl::Scene& s) {
      BuildRaceScene(s, 1);
      rl::GameObject* spot = s.Find("SpawnDot1");
      spot->transform().SetPosition(spot->transform().position() + glm::vec3(40, 0, 0));
    });
    engine_->LoadSceneNow(1);
    race_ = scene().Find("Canvas")->GetComponent<oyunici>();
    return *race_;
  };
  // Mode 0 proves that the moved point works: the vehicle goes to x 40. The unknown modes below
  // must leave it at x 0, where it was built.
  EXPECT_NEAR(loadMoved(0).player->transform().position().x, 40, 0.5f);
  for (int mode : {5, 3, -1, 7}) {
    oyunici& r = loadMoved(mode);
    EXPECT_NEAR(r.player->transform().position().x, 0, 0.5f) << mode;
    EXPECT_TRUE(r.player->activeSelf());
    EXPECT_EQ(r._2PModeBotCar, nullptr);
    EXPECT_TRUE(ActiveBots(r).empty()) << "the bots keep their scene states";
    EXPECT_FALSE(r.gamePlayPanel->activeSelf()) << "the rest of the set-up still runs";
    Frames(60);
  }
}

TEST_F(RaceSetup, BadStoreValuesFallBackAndNeverCrash) {
  struct Case {
    const char* key;
    int value;
  };
  // The values lie below, above or between the valid ones. 2147483647 is the largest int, where
  // adding one would overflow.
  const Case cases[] = {{"Varsayilan", 42}, {"Varsayilan", -3},     {"Varsayilan_kar", 99},
                        {"Money", -5},      {"TotalNitro", 10000},  {"CurrentUpg10", 10000},
                        {"Oyun_modu", 5},   {"Mission", 2147483647}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    SetUp();
    prefs::SetInt(c.key, c.value);
    oyunici& r = Load(1);
    ASSERT_NE(r.player, nullptr) << c.key;
    if (std::string(c.key) == "Varsayilan") {
      EXPECT_EQ(r.player, Child(r.Araba, 0)) << c.value;
      const auto lines = rl::LogCapture::Take();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Varsayilan") != std::string::npos;
      })) << "a fallback is logged";
    }
    // Drives and presses the power-up buttons with the bad value still stored, since it may be
    // read only during the run. Getting through without a crash is the check.
    Go();
    rl::Input::QueueKey(rl::Key::Right, true);
    Seconds(1);
    r.NosButton();
    r.SpecialPowerRaiseButton("Nitro");
    r.SpecialPowerBuyButton("Nitro");
    Seconds(1);
  }
  // A mission with no time and no target (missing keys read 0): never a time-out, and the zero target is
  // met at once.
  SetUp();
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 3);
  oyunici& m = Load(1);
  m.PlayToGamebutton("PlayButton");
  Seconds(2.5f);
  EXPECT_FALSE(m.olme);
  EXPECT_TRUE(m.finished);
  EXPECT_TRUE(m.missionCompletedPanel->activeSelf());
  // Mission type 2 with an opponent index outside the list races computer vehicle 0.
  SetUp();
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 2);
  prefs::SetInt("Yapay_select", 77);
  oyunici& m2 = Load(1);
  EXPECT_EQ(m2._2PModeBotCar, Child(m2.araclar_yapay, 0));
}

// The times add up from the load: at 6.8 s the three is still hidden, at 7.1 s it shows, at 9.3 s
// driving is allowed and at 10.5 s the gas pedal is there.
TEST_F(RaceSetup, TutorialStartsItsOwnCountdown) {
  prefs::SetInt("BonusMap", 0);
  oyunici& r = Load(6);
  EXPECT_EQ(r.Scene_val, 6);
  EXPECT_FALSE(r.playButtonPanel->activeSelf());
  // Found by position, so the overlay has to stay the fourth child of the Canvas.
  auto* overlay = scene().Find("Canvas")->transform().GetChild(3)->gameObject().GetComponent<rl::CanvasGroup>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_GT(overlay->alpha, 0.95f);
  Seconds(2);
  EXPECT_LT(overlay->alpha, 0.2f) << "the overlay fades out at the start";
  Seconds(4.8f);
  EXPECT_FALSE(r.gameTimerThree->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(r.gameTimerThree->activeSelf()) << "7 s after creation";
  Seconds(2.2f);
  EXPECT_TRUE(r.isgas);
  Seconds(1.2f);
  EXPECT_TRUE(r.gas_ust->activeSelf()) << "the tutorial run shows the gas pedal once GO has gone";
}

} // namespace
} // namespace race_test
