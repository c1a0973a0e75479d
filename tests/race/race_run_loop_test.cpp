// The run loop: coin tally, fuel-out outcomes, the stuck countdown, losses, mission clock and targets,
// ranking and records, on the real stage scene.
#include <algorithm>
#include <set>

#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "race_fixture.h"
#include "vehicle/gauges/fuel_tank_counter.h"

namespace race_test {
namespace {

// These tests steer the manager by writing its own fields, such as coins, fuel and the loss and
// finish flags, then step frames and read panels, texts and saved values. Tests with several cases
// call SetUp and Load again for each, so that one run's state does not reach the next.
class RaceRunLoop : public RaceFixture {
protected:
  /// Holds the player's root at a pitch (degrees about z) for a few physics steps.
  void HoldPitch(oyunici& r, float degrees) {
    // Physics would otherwise turn the body between frames. It is not switched back afterwards, so
    // the vehicle keeps the last pitch until the next call or the next load.
    r.player->GetComponent<rl::Rigidbody>()->SetKinematic(true);
    for (int i = 0; i < 6; ++i) {
      r.player->transform().SetRotation(rl::QuatFromEulerDegrees({0, 0, degrees}));
      Frames(1);
    }
  }
};

// The index must be within Wheels and the wheel must carry a body of its own, since neither is
// checked here.
rl::Rigidbody& WheelBody(truckk_yeni& v, int i) {
  return *v.Wheels[static_cast<size_t>(i)]->gameObject().GetComponent<rl::Rigidbody>();
}

TEST_F(RaceRunLoop, CoinTallyFollowsTheRunAndTheFinishBonusIsCountedOnce) {
  struct Case {
    int mode;
    int stage;
    int bonus;
  };
  // Columns are mode, stage and finish bonus. The bonus depends on both of the first two: stage 1
  // of mode 1 gives 10000 and stage 5 gives 35000, while mode 0 has none.
  const Case cases[] = {{1, 1, 10000}, {1, 5, 35000}, {2, 2, 25000}, {2, 4, 35000}, {0, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " stage " + std::to_string(c.stage));
    SetUp();
    prefs::SetInt("Oyun_modu", c.mode);
    prefs::SetInt("Money", 1000);
    oyunici& r = Load(c.stage);
    r.puan = 100;
    r.award = 1000;
    r.distancecoinss = 5;
    Frames(3);
    // The tally is 100 coins + 1000 award + 5 distance coins = 1105. The next line adds the 1000
    // already in the wallet, which makes 2105.
    EXPECT_EQ(r.earnedTotalCoin, 1105);
    EXPECT_EQ(r.param, 2105);
    EXPECT_EQ(r.wonCoinText->text(), "2,105");
    r.finished = true;
    Frames(3);
    EXPECT_EQ(r.ayar, 1);
    EXPECT_EQ(r.earnedTotalCoin, 1105 + c.bonus);
    // At this point the bonus is in the run's tally but not in the wallet: mode 1 stage 1 shows
    // 11105 earned, yet 2105 saved. Mode 0 leaves the wallet alone on finishing.
    EXPECT_EQ(prefs::GetInt("Money"), c.mode == 0 ? 1000 : 2105) << "a race finish banks the live total";
    r.puan = 5000; // no longer counted once the run is over
    Frames(30);
    EXPECT_EQ(r.earnedTotalCoin, 1105 + c.bonus) << "the bonus is counted once";
  }
}

TEST_F(RaceRunLoop, MissionFinishAddsTheMissionReward) {
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 1);
  prefs::SetInt("coins", 500);
  prefs::SetInt("oyun_zaman", 100);
  prefs::SetInt("Kazanil_money", 700);
  prefs::SetInt("Money", 50);
  oyunici& r = Load(1);
  Go();
  r.award = 1000; // one back flip completes a 500-coin mission without any coin
  Frames(8);
  EXPECT_TRUE(r.finished);
  EXPECT_FALSE(r.olme);
  // The 1000 award plus the mission's 700. Only the 700 reaches the wallet here: 50 + 700 = 750.
  EXPECT_EQ(r.earnedTotalCoin, 1700);
  EXPECT_TRUE(r.missionCompletedPanel->activeSelf());
  EXPECT_EQ(prefs::GetInt("Money"), 750) << "the reward is paid once";
  EXPECT_EQ(prefs::GetInt("Completed_mission"), 1);
  EXPECT_EQ(r.whatMissionText->text(), "Mission 1");
  // The finished state stays set for these frames, so a reward paid per frame would show up as a
  // larger sum or a second completed mission.
  Frames(30);
  EXPECT_EQ(prefs::GetInt("Money"), 750);
  EXPECT_EQ(prefs::GetInt("Completed_mission"), 1);
}

TEST_F(RaceRunLoop, DryTankOffersFuelInSingleModeButEndsAVsRace) {
  {
    oyunici& r = Load(1);
    Go();
    vehicle().Benzin = 0;
    Frames(5);
    EXPECT_TRUE(r.GasTankPanel->activeSelf());
    EXPECT_FALSE(r.SingleModeGameOverPanel->activeSelf());
    EXPECT_EQ(r.whatGasTankOver, 0) << "the offer stays up until the player acts";
    EXPECT_FALSE(vehicle().gas);
    EXPECT_FALSE(r.gamePlayPanel->activeSelf());
    // declining turns it into the game-over panel, once
    r.GasTankOverPanelNoThanksButton();
    Frames(1);
    EXPECT_FALSE(r.GasTankPanel->activeSelf());
    EXPECT_TRUE(r.SingleModeGameOverPanel->activeSelf());
    EXPECT_TRUE(truckk_yeni::finishFren);
  }
  {
    SetUp();
    prefs::SetInt("Oyun_modu", 1);
    oyunici& r = Load(1);
    Go();
    vehicle().Benzin = 0;
    Frames(1);
    EXPECT_FALSE(r.GasTankPanel->activeSelf());
    EXPECT_TRUE(r.SingleModeGameOverPanel->activeSelf());
    EXPECT_TRUE(r._selectAndConinuePanel->activeInHierarchy());
    Frames(2);
    // Outside single mode the count goes up on each dry frame. The three frames enter with 0, 1
    // and 2: the first two are plain game overs, and the one entered at 2 is final and leaves the
    // count at 3.
    EXPECT_EQ(r.whatGasTankOver, 3) << "game over, game over, final game over";
    EXPECT_FALSE(r._selectAndConinuePanel->activeSelf()) << "no continue choices at the final game over";
    // The child is picked by its position, so reordering the panel's children changes what is
    // checked here.
    EXPECT_EQ(r.SingleModeGameOverPanel->transform().GetChild(1)->localPosition(), glm::vec3(800, 0, 0));
    // Take also empties the capture, which is why the second call further down sees only lines
    // written after this one.
    const auto lines = rl::LogCapture::Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "singlePanel"), 1) << "one line when the tank runs dry";
    Frames(4);
    const auto later = rl::LogCapture::Take();
    EXPECT_EQ(std::count(later.begin(), later.end(), "singlePanel"), 0) << "none while it stays dry";
  }
}

TEST_F(RaceRunLoop, TheTankNeverReadsBelowEmptyWhileTheOfferIsOpen) {
  oyunici& r = Load(1);
  auto* gauge = scene().FindObjectsOfType<FuelTankCounter>().front();
  Go();
  // 0.8 already counts as dry: the offer opens after one frame with fuel still in the tank. That
  // rest is what the gas presses below could burn past zero.
  vehicle().Benzin = 0.8f;
  Frames(1);
  ASSERT_TRUE(r.GasTankPanel->activeSelf());
  // Gas hammered and held while the offer is up, for a while.
  for (int i = 0; i < 20; ++i) {
    // Even passes press the key and odd ones release it, 30 frames apart. At 120 frames a second
    // the loop lasts 5 seconds.
    rl::Input::QueueKey(rl::Key::W, i % 2 == 0);
    Frames(30);
  }
  rl::Input::QueueKey(rl::Key::W, true);
  Seconds(3);
  EXPECT_FLOAT_EQ(vehicle().Benzin, 0);
  EXPECT_EQ(gauge->FuelTankCounterText->text(), "%0");
  const auto lines = rl::LogCapture::Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "singlePanel"), 1) << "logged when the tank ran dry";
  // A refuel, then dry again: one more line.
  r.OnRewardGiven("Benzin");
  Seconds(0.5f);
  EXPECT_GT(vehicle().Benzin, 90);
  vehicle().Benzin = 0.5f;
  Seconds(1);
  const auto again = rl::LogCapture::Take();
  EXPECT_EQ(std::count(again.begin(), again.end(), "singlePanel"), 1);
}

TEST_F(RaceRunLoop, AVehicleThatLeavesTheWorldLosesTheRunAndItsDistanceStopsAtTheTrackEnd) {
  struct Case {
    const char* name;
    // The position is a function because it depends on the track's bounds, which are known only
    // once the scene has loaded.
    glm::vec3 (*where)(const oyunici& r);
  };
  const Case cases[] = {
      {"through the far wall", [](const oyunici& r) { return glm::vec3(r.trackEndX + 40, 20, 0); }},
      {"through the start wall", [](const oyunici& r) { return glm::vec3(r.trackStartX - 40, 20, 0); }},
      {"below the ground", [](const oyunici& r) { return glm::vec3(500, r.trackFloorY - 20, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    oyunici& r = Load(6); // the tutorial course ends in a far wall
    Go();
    ASSERT_LT(r.trackEndX, 5000) << "the scene gives the track's bounds";
    rl::Rigidbody* body = r.player->GetComponent<rl::Rigidbody>();
    body->SetKinematic(true); // held out there
    r.player->transform().SetPosition(c.where(r));
    Frames(2);
    EXPECT_TRUE(r.olme);
    EXPECT_TRUE(r.crash->activeSelf()) << "handled as a loss";
    EXPECT_FALSE(r._selectAndConinuePanel->activeSelf()) << "no revival out there";
    // The first case stands 40 beyond the track's end, so a record taken from the raw position
    // would exceed this limit.
    EXPECT_LE(prefs::GetInt("Skor01"), static_cast<int>(r.trackEndX));
    // The distance counts from the start position and not from x = 0, so its limit is the track's
    // end less that start.
    EXPECT_LE(r.mesafe, static_cast<int>(r.trackEndX - r.ilk_pos.x));
    Seconds(3.2f);
    EXPECT_TRUE(r.SingleModeGameOverPanel->activeSelf());
  }
}

TEST_F(RaceRunLoop, TheFarWallHoldsAVehicleAtFullSpeed) {
  prefs::SetInt("TotalNitro", 5);
  oyunici& r = Load(6); // the tutorial course ends in a far wall
  Go();
  // On the level run-out before the far wall, flung at it faster than any vehicle may go, then driven
  // into it with the gas and nitro after nitro.
  rl::Rigidbody* body = r.player->GetComponent<rl::Rigidbody>();
  const glm::vec3 from = r.player->transform().position();
  const float x = r.trackEndX - 60;
  // A ray straight down finds the ground's height 60 units before the track's end. Only the
  // terrain layer is hit, so other colliders cannot give a false height.
  const auto ground = rl::Physics::Of(scene()).Raycast({x, 500, 0}, {0, -1, 0}, 1000, layers::Mask(layers::kTerrain));
  ASSERT_TRUE(ground);
  const float startGround = rl::Physics::Of(scene())
                                .Raycast(from + glm::vec3(0, 20, 0), {0, -1, 0}, 100, layers::Mask(layers::kTerrain))
                                ->point.y;
  // The root is shifted by the offset that brings the chassis, not the root itself, to x.
  // Vertically it moves by the difference in ground height plus 0.2: onto ground 3 units higher it
  // rises 3.2, keeping its original clearance and starting just above the surface.
  r.player->transform().SetPosition(
      from + glm::vec3(x - r.Chassis->transform().position().x, ground->point.y - startGround + 0.2f, 0));
  for (rl::Transform* w : vehicle().Wheels) w->SetLocalPosition(w->localPosition());
  Frames(1);
  // This starts 30 above the speed limit, while the fastest value seen after any frame may be at
  // most 1 above it. The excess must therefore be gone by the end of the first frame.
  body->SetVelocity({truckk_yeni::kMaxSpeed + 30, 0, 0});
  rl::Input::QueueKey(rl::Key::Right, true);
  float fastest = 0;
  for (int i = 0; i < 120 * 6; ++i) {
    // Presses fall on frames 0, 200, 400 and 600 of 720, four in all, which the five stored
    // charges cover.
    if (i % 200 == 0) r.NosButton();
    Frames(1);
    fastest = std::max(fastest, glm::length(body->velocity()));
    // Checked on each frame, so a vehicle that slips through the wall and is pushed back still
    // fails.
    ASSERT_LE(r.Chassis->transform().position().x, r.trackEndX) << "frame " << i;
  }
  EXPECT_LE(fastest, truckk_yeni::kMaxSpeed + 1.0f);
  // Without this, a vehicle that stopped well short would satisfy the limits above and prove
  // nothing about the wall.
  EXPECT_FALSE(r.Chassis->transform().position().x < r.trackEndX - 20) << "it did reach the wall";
  EXPECT_LE(prefs::GetInt("Skor01"), static_cast<int>(r.trackEndX));
}

TEST_F(RaceRunLoop, ThirdDryTankAfterTwoRefuelsIsTheFinalGameOver) {
  oyunici& r = Load(1);
  Go();
  // Each paid refuel raises the count by one, so the third dry tank is met at 2, the value that
  // makes the game over final even in single mode, where fuel was offered before.
  for (int refuel = 0; refuel < 2; ++refuel) {
    vehicle().Benzin = 0;
    Frames(2);
    ASSERT_TRUE(r.GasTankPanel->activeSelf()) << "offer " << refuel + 1;
    r.OnRewardGiven("Benzin");
    Seconds(0.3f);
    EXPECT_GT(vehicle().Benzin, 99) << "a full tank, less what 0.1 s of driving burns";
    EXPECT_EQ(r.whatGasTankOver, refuel + 1);
  }
  vehicle().Benzin = 0;
  Frames(1);
  EXPECT_FALSE(r.GasTankPanel->activeSelf());
  EXPECT_FALSE(r._selectAndConinuePanel->activeSelf());
  EXPECT_TRUE(r.SingleModeGameOverPanel->activeSelf());
}

TEST_F(RaceRunLoop, StuckCountdownLosesTheRunAfterFiveSecondsUnlessTheWheelMoves) {
  for (bool moveInTime : {false, true}) {
    SCOPED_TRACE(moveInTime ? "cancelled" : "stuck");
    SetUp();
    oyunici& r = Load(1);
    Go();
    truckk_yeni& v = vehicle();
    // Hold the first wheel still and spin the second on the spot.
    rl::Rigidbody& first = WheelBody(v, 0);
    rl::Rigidbody& second = WheelBody(v, 1);
    first.SetKinematic(true);
    second.SetKinematic(true);
    // The countdown needs the second wheel spinning while the first stands still. vx is the first
    // wheel's speed: 0 keeps the vehicle stuck, 1 counts as moving and cancels.
    const auto hold = [&](float vx) {
      first.SetVelocity({vx, 0, 0});
      second.SetVelocity({0, 0, 0});
      second.SetAngularVelocity({0, 0, 30});
    };
    hold(0);
    Frames(2);
    ASSERT_TRUE(r.takildi);
    // With the two frames before, this is just over 4 seconds at 120 frames a second, so the run
    // must still be alive.
    for (int i = 0; i < 480; ++i) { // 4 s
      hold(0);
      Frames(1);
    }
    EXPECT_FALSE(r.olme);
    if (moveInTime) {
      hold(1.0f);
      Frames(1);
      EXPECT_FALSE(r.takildi);
      // The spin is stopped as well, so that a new countdown cannot begin in place of the
      // cancelled one.
      second.SetAngularVelocity({0, 0, 0});
      // Both rear wheels roll on together: one held back would tip the vehicle onto the driver's head.
      for (int i = 0; i < 240; ++i) {
        first.SetVelocity({1.0f, 0, 0});
        second.SetVelocity({1.0f, 0, 0});
        Frames(1);
      }
      EXPECT_FALSE(r.olme) << "a cancelled countdown never fires";
    } else {
      // 2 + 480 + 130 frames come to 5.1 seconds, just past the five-second limit.
      for (int i = 0; i < 130; ++i) {
        hold(0);
        Frames(1);
      }
      EXPECT_TRUE(r.olme);
      EXPECT_TRUE(r.crash->activeSelf());
    }
  }
}

TEST_F(RaceRunLoop, LossIsHandledOnceAndAgainAfterRevival) {
  prefs::SetInt("Money", 20000);
  oyunici& r = Load(1);
  Go();
  r.airTimeCounter = 2;
  r.award = 1234;
  r.olme = true;
  Frames(1);
  // kontrol falls when the loss is handled and returns with the revival. While it is down, olme
  // may stay set without the loss being handled afresh.
  EXPECT_FALSE(r.kontrol);
  EXPECT_TRUE(r.crash->activeSelf());
  EXPECT_TRUE(truckk_yeni::finishFren);
  EXPECT_EQ(r.singleLastDistanceText->text(), std::to_string(r.mesafe) + "M");
  EXPECT_EQ(r.coinsEndAwardText->text(), "1,234");
  EXPECT_EQ(r.singleModeAirTimeText->text(), "2");
  EXPECT_FALSE(r.gamePlayPanel->activeSelf());
  // The crash banner is up for about 3 seconds before the end panel replaces it.
  Seconds(3.1f);
  EXPECT_FALSE(r.crash->activeSelf()) << "the crash banner gives way to the end panel";
  EXPECT_TRUE(r.SingleModeGameOverPanel->activeSelf());
  Seconds(2);
  EXPECT_FALSE(r.crash->activeSelf()) << "a latched loss is not handled again";

  r.ReviveWithCash();
  EXPECT_EQ(prefs::GetInt("Money"), 5000);
  EXPECT_FALSE(r.olme);
  EXPECT_TRUE(r.kontrol);
  Frames(2);
  EXPECT_TRUE(r.gamePlayPanel->activeSelf());
  EXPECT_FALSE(r.SingleModeGameOverPanel->activeSelf());
  r.olme = true;
  Frames(1);
  EXPECT_TRUE(r.crash->activeSelf()) << "a revived run can be lost again";

  // A dry-tank loss writes the distance with a space.
  SetUp();
  oyunici& dry = Load(1);
  Go();
  // This flag stands for a loss through an empty tank. It ends the run like olme but shows no
  // crash banner.
  dry.benzindip = true;
  Frames(1);
  EXPECT_EQ(dry.singleLastDistanceText->text(), std::to_string(dry.mesafe) + " M");
  EXPECT_FALSE(dry.crash->activeSelf());
}

TEST_F(RaceRunLoop, CollectedFuelCanUndoesALoss) {
  oyunici& r = Load(1);
  Go();
  r.olme = true;
  Frames(1);
  ASSERT_FALSE(r.kontrol);
  // The flag is static and is raised here by hand. The manager takes it up on the next frame.
  benzin::gameOver = true;
  Frames(1);
  EXPECT_FALSE(r.olme);
  EXPECT_FALSE(r.benzindip);
  EXPECT_TRUE(r.kontrol);
  // The flag must be cleared once used, or it would undo the next loss as well.
  EXPECT_FALSE(benzin::gameOver);
  EXPECT_FALSE(truckk_yeni::finishFren);
  EXPECT_TRUE(r.gamePlayPanel->activeSelf());
  EXPECT_FLOAT_EQ(r.darbe_deneme->dynamicFriction(), 0);
}

TEST_F(RaceRunLoop, MissionClockCountsDownAndTimesOutOnlyBelowZero) {
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 3);
  // The target is far out of reach, so only the clock can end this mission.
  prefs::SetInt("yol_metre", 100000);
  prefs::SetInt("oyun_zaman", 90);
  oyunici& r = Load(1);
  Frames(10);
  EXPECT_FLOAT_EQ(r.oyun_zaman, 90) << "the clock waits for GO";
  Go();
  // One frame is added because the next step takes it off again, leaving 75.505: 1 minute, 15
  // seconds and 50 hundredths. The extra 0.005 keeps float error from turning 50 into 49.
  r.oyun_zaman = 75.505f + kFrame;
  Frames(1);
  EXPECT_EQ(r.panel_dakika->text(), "01");
  EXPECT_EQ(r.panel_saniye->text(), "15");
  EXPECT_EQ(r.panel_salise->text(), "50");

  // A frame takes about 0.0083, so the first one leaves 0.0017 and the run goes on, and the second
  // passes below zero.
  r.oyun_zaman = 0.01f;
  Frames(1);
  EXPECT_GT(r.oyun_zaman, 0);
  EXPECT_FALSE(r.olme);
  Frames(1);
  EXPECT_LT(r.oyun_zaman, 0);
  EXPECT_TRUE(r.olme) << "0.0017 to -0.0067 is a time-out";
  EXPECT_EQ(r.panel_salise->text(), "00");

  SetUp();
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 3);
  prefs::SetInt("yol_metre", 100000);
  oyunici& exact = Load(1);
  Go();
  // A clock at 0 must stand still: one tick down would make it negative and lose the run.
  exact.oyun_zaman = 0;
  Frames(60);
  EXPECT_FALSE(exact.olme) << "a clock standing at exactly 0 never times out";
  EXPECT_FLOAT_EQ(exact.oyun_zaman, 0);
}

TEST_F(RaceRunLoop, RankingSortOrdersByXWithTheGamesTieRule) {
  struct Case {
    float x[4]; // entries 0..3 before the sort; entry 3 is the player
    int playerIndexAfter;
  };
  // The order is ascending, so the leader ends at index 3 and the last car at 0. For {10, 5, 3, 7}
  // the result is 3, 5, 7, 10, which puts the player at index 2.
  const Case cases[] = {
      {{10, 5, 3, 10}, 3}, // tied with the leader: the loop leaves the player in front
      {{10, 5, 3, 1}, 0},  // last
      {{10, 5, 3, 7}, 2},  // second
      {{4, 4, 4, 4}, -1},  // all tied: any order, but still a permutation
  };
  prefs::SetInt("Oyun_modu", 2);
  oyunici& r = Load(1);
  for (const Case& c : cases) {
    std::array<rl::GameObject*, 4> cars{};
    for (int i = 0; i < 4; ++i) {
      rl::GameObject& root = scene().CreateObject("Car" + std::to_string(i));
      // The sort reads the position of each car's first child and not of its root, so the test
      // gives the roots a child and moves only that.
      rl::GameObject& first = scene().CreateObject("Body", &root.transform());
      first.transform().SetPosition({c.x[i], 0, 0});
      cars[static_cast<size_t>(i)] = &root;
    }
    r._4PModeCars = cars;
    r.SortBattleRanking();
    for (int i = 1; i < 4; ++i) {
      EXPECT_LE(r._4PModeCars[static_cast<size_t>(i - 1)]->transform().GetChild(0)->position().x,
                r._4PModeCars[static_cast<size_t>(i)]->transform().GetChild(0)->position().x);
    }
    if (c.playerIndexAfter >= 0) {
      EXPECT_EQ(r._4PModeCars[static_cast<size_t>(c.playerIndexAfter)], cars[3]);
    }
    // Four distinct pointers show that the swaps neither lost a car nor entered one twice.
    std::set<rl::GameObject*> same(r._4PModeCars.begin(), r._4PModeCars.end());
    EXPECT_EQ(same.size(), 4u);
  }
}

TEST_F(RaceRunLoop, DistanceAndBestPerStage) {
  prefs::SetInt("Skor02", 3);
  oyunici& r = Load(2);
  Go();
  rl::Input::QueueKey(rl::Key::Right, true);
  Seconds(3);
  const float x = r.Chassis->transform().position().x;
  EXPECT_GT(r.mesafe, 10);
  // Distance and record differ: the distance is measured from the start position, while the saved
  // record below is the chassis' plain x.
  EXPECT_EQ(r.mesafe, static_cast<int>(x - r.ilk_pos.x));
  EXPECT_EQ(oyunici::carDistanceCounter, r.mesafe);
  EXPECT_EQ(prefs::GetInt("Skor02"), static_cast<int>(x));
  EXPECT_EQ(prefs::GetInt("Skor01"), 0) << "another stage's record is untouched";
  EXPECT_EQ(r.rekor_text->text(), std::to_string(prefs::GetInt("Skor02")) + "M");
  EXPECT_EQ(r.bestScoreText->text(), r.rekor_text->text());

  // A better stored record stays.
  SetUp();
  prefs::SetInt("Skor01", 5000);
  oyunici& r2 = Load(1);
  Go();
  Seconds(0.5f);
  EXPECT_EQ(prefs::GetInt("Skor01"), 5000);
  EXPECT_EQ(r2.rekor_text->text(), "5000M");

  // Races keep no record and hide it.
  SetUp();
  prefs::SetInt("Oyun_modu", 1);
  oyunici& vs = Load(1);
  Go();
  rl::Input::QueueKey(rl::Key::Right, true);
  Seconds(2);
  EXPECT_EQ(prefs::GetInt("Skor01"), 0);
  EXPECT_FALSE(vs.rekor_text->gameObject().activeSelf());
  EXPECT_FALSE(vs.rekor_text->transform().parent()->gameObject().activeSelf());
}

TEST_F(RaceRunLoop, FlipsArmUpsideDownAndPayWhenUpright) {
  struct Case {
    const char* name;
    std::vector<float> pitches; // held in turn
    float back, front;          // counters afterwards
    bool armed;                 // flip still set
  };
  // A pitch of 180 arms the flip, and the next pitch above 350 or below 60 pays it as a back or a
  // front flip. In the last row 180 and 355 pay the back flip, 90 pays nothing, then 180 arms
  // again and 20 pays the front flip.
  const Case cases[] = {
      {"back flip: upside down, then past 350", {180, 355}, 1, 0, false},
      {"front flip: upside down, then below 60", {180, 30}, 0, 1, false},
      {"near upside down but outside 177..182 arms nothing", {176, 183, 355, 30}, 0, 0, false},
      {"upside down and still on its back", {180, 200}, 0, 0, true},
      {"two flips in a row", {180, 355, 90, 180, 20}, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    oyunici& r = Load(1);
    Go();
    // The award is compared with its value before the poses, so the check covers just what the
    // flips added, 1000 for each.
    const int award = r.award;
    for (float p : c.pitches) HoldPitch(r, p);
    EXPECT_FLOAT_EQ(r.backFlipCounter, c.back);
    EXPECT_FLOAT_EQ(r.frontFlipCounter, c.front);
    EXPECT_EQ(r.award - award, static_cast<int>(1000 * (c.back + c.front)));
    EXPECT_EQ(oyunici::flip, c.armed);
  }
}

TEST_F(RaceRunLoop, FlipBadgeShowsForASecondAndFlipsCountAfterALoss) {
  oyunici& r = Load(1);
  Go();
  ASSERT_NE(r._backFlipText, nullptr);
  EXPECT_FLOAT_EQ(r._backFlipText->transform().localScale().x, 0);
  HoldPitch(r, 180);
  HoldPitch(r, 355);
  Seconds(0.3f);
  EXPECT_NEAR(r._backFlipText->transform().localScale().x, 1, 1e-3f);
  Seconds(1);
  EXPECT_NEAR(r._backFlipText->transform().localScale().x, 0, 1e-3f) << "shrunk away after a second";

  // The detection keeps running once the run is lost; the loss panel shows the count.
  r.olme = true;
  Frames(1);
  HoldPitch(r, 180);
  HoldPitch(r, 20);
  EXPECT_FLOAT_EQ(r.frontFlipCounter, 1);
}

TEST_F(RaceRunLoop, TheVsPanelShowsItsBoardOnlyInAVsRace) {
  // A race mission lost to its rival opens the vs panel but keeps no board: its rows read "0:0.00". It
  // says why the mission was lost instead.
  for (const auto& [mode, shown] : {std::pair{1, true}, {6, false}}) {
    SCOPED_TRACE(mode);
    SetUp();
    prefs::SetInt("Oyun_modu", mode);
    prefs::SetInt("Tur", 2);
    oyunici& r = Load(1);
    ASSERT_NE(r._2PModeGameOverPanel, nullptr);
    const rl::Transform* board = r._2PModeGameOverPanel->transform().Find("Card/Board");
    ASSERT_NE(board, nullptr);
    const rl::Transform* lost = r._2PModeGameOverPanel->transform().Find("Card/MissionLost");
    ASSERT_NE(lost, nullptr);
    // The panel is opened by hand, so the mode and mission type alone decide which part shows,
    // without a race being driven to its end.
    r._2PModeGameOverPanel->SetActive(true);
    EXPECT_EQ(board->gameObject().activeSelf(), shown);
    EXPECT_EQ(lost->gameObject().activeSelf(), !shown);
  }
}

TEST_F(RaceRunLoop, OneBackFlipCompletesACoinMission) {
  prefs::SetInt("Oyun_modu", 6);
  prefs::SetInt("Tur", 1);
  prefs::SetInt("coins", 500);
  prefs::SetInt("oyun_zaman", 100);
  oyunici& r = Load(1);
  Go();
  HoldPitch(r, 180);
  // Being upside down only arms the flip, so nothing has been paid yet and the mission stays open.
  // The next pose pays 1000, which covers the 500 coins asked for.
  EXPECT_FALSE(r.finished);
  HoldPitch(r, 355);
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.earnedTotalCoin, 1000);
}

TEST_F(RaceRunLoop, PlaceTimersShowMinutesAndSeconds) {
  prefs::SetInt("Oyun_modu", 2);
  oyunici& r = Load(1);
  // 75.5 seconds read as 1:15.50 and 9.25 as 0:09.25. Minutes are written without a leading zero
  // here, while seconds keep two digits.
  r.t1 = 75.5f;
  r.t2 = 9.25f;
  r.t3 = 0;
  r.t4 = 130.0f;
  Frames(1);
  EXPECT_EQ(r.minutes1 + ":" + r.seconds1, "1:15.50");
  EXPECT_EQ(r._4PModePlayerResult1Text->text(), "1:15.50");
  EXPECT_EQ(r._4PModePlayerResult2Text->text(), "0:09.25");
  EXPECT_EQ(r._4PModePlayerResult3Text->text(), "0:00.00");
  EXPECT_EQ(r._4PModePlayerResult4Text->text(), "2:10.00");
  // A time far out of range is held at the store's range, never wrapped; a negative one reads zero.
  r.t1 = 3e38f;
  r.t2 = -3e38f;
  Frames(1);
  // 35791392 minutes are 2147483520 seconds, the largest float below 2 to the power of 31.
  EXPECT_EQ(r._4PModePlayerResult1Text->text(), "35791392:00.00");
  EXPECT_EQ(r._4PModePlayerResult2Text->text(), "0:00.00");
}

} // namespace
} // namespace race_test
