// Computer driver: waits for the race, drives, and backs out when the stuck check finds no progress.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/data/loader.h"
#include "content/vehicles/vehicle_builder.h"
#include "platform/random.h"
#include "vehicle/race_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

/// A computer car without bodies: its MainMesh is moved by hand, so the stuck check sees exact positions.
struct StuckRace : test::Race {
  rl::GameObject& root = s.CreateObject("bot");
  rl::GameObject& mesh = s.CreateObject("MainMesh", &root.transform());
  truckk_yeni* car = nullptr;
  // Tagged "yapay" before the component is added, so the component never meets an untagged root.
  // MainMesh points at the same child that RunTo moves.
  StuckRace() {
    root.SetTag("yapay");
    car = &root.AddComponent<truckk_yeni>();
    car->MainMesh = &mesh.transform();
  }
  /// Runs frames up to and including frame `last`, moving the mesh by `perFrame` before each.
  void RunTo(int64_t last, float perFrame) {
    // The target is an absolute frame number, not a count: RunTo(268) after RunTo(100) runs 168
    // more frames. A frame already reached runs nothing.
    while (rl::Time::frameCount() < last) {
      glm::vec3 p = mesh.transform().position();
      p.x += perFrame;
      // The move comes before the frame, so a sample or check made in that frame already sees the
      // new position.
      mesh.transform().SetPosition(p);
      engine.Frame(1.0f / 120);
    }
  }
};

// The check at frame 268 compares with the sample of frame 250, 18 moves earlier. Forward gives 18
// x 0.01 = 0.18 and keeps gazla on, while creeping gives 18 x 0.0002 = 0.0036 and counts as stuck.
// Rolling back covers the same 0.18 the other way and passes too, so the distance counts and not
// its direction.
TEST(VehicleStuckCheck, DecidesEvery134FramesFromTheLastSampleEvery50) {
  struct Case {
    const char* name;
    float perFrame;
    bool gazla;
  };
  for (const Case c : {Case{"forward", 0.01f, true}, Case{"standing", 0, false}, Case{"creeping", 0.0002f, false},
                       Case{"rolling_back", -0.01f, true}}) {
    StuckRace r;
    r.RunTo(100, 0); // the check waits for the race
    EXPECT_TRUE(r.car->gazla) << c.name;
    r.car->yapay_basladi = true;
    r.RunTo(268, c.perFrame); // 2 x 134, last sample at frame 250
    EXPECT_EQ(r.car->gazla, c.gazla) << c.name;
  }
}

// 3350 is the least common multiple of 134 and 50. At frame 3216 the last sample is 16 frames old,
// 0.8 units back, but at 3350 the sample is taken first and the check then measures zero distance.
TEST(VehicleStuckCheck, EveryThreeThousandThreeHundredFiftyFramesTheSampleIsTheSameFrame) {
  StuckRace r;
  r.car->yapay_basladi = true;
  r.RunTo(3216, 0.05f); // 24 x 134
  EXPECT_TRUE(r.car->gazla);
  r.RunTo(3350, 0.05f); // 25 x 134 = 67 x 50
  EXPECT_FALSE(r.car->gazla) << "a car driving on still backs up after frame 3350";
  // An equal position shows that the sample was renewed in this very frame, before the check read
  // it.
  EXPECT_FLOAT_EQ(r.car->Temp_pos.x, r.mesh.transform().position().x);
  // 26 x 134 frames: the last sample is from 3450, 34 frames or 1.7 units back, so the car counts
  // as moving again.
  r.RunTo(3484, 0.05f);
  EXPECT_TRUE(r.car->gazla);
}

struct BotRace : test::Race {
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  // The ground must reach beyond the distance a test drives, so the nitro test asks for a longer
  // one. race.player stays unset, as nobody but the computer drives here.
  explicit BotRace(size_t vehicle = 0, float groundTo = 600) {
    FlatGround(-50, groundTo);
    root = &BuildVehicle(s, nullptr, ComputerVehicleDefs()[vehicle], true, {0, 0.6f, 0});
    car = root->GetComponent<truckk_yeni>();
  }
  [[nodiscard]] float x() const { return root->transform().GetChild(0)->position().x; }
  [[nodiscard]] float speed() const { return glm::length(root->GetComponent<rl::Rigidbody>()->velocity()); }
};

TEST(VehicleComputerDriver, WaitsForTheDrivingPanelThenDrivesOff) {
  BotRace r;
  r.panel.SetActive(false);
  r.Frames(120);
  const float x0 = r.x();
  r.Frames(240);
  EXPECT_FALSE(r.car->yapay_basladi);
  EXPECT_NEAR(r.x(), x0, 0.3f);
  // One physics step with the panel showing is enough to set yapay_basladi. Hiding it again proves
  // that the start is remembered and not read from the panel each time.
  r.panel.SetActive(true);
  r.Steps(1);
  r.panel.SetActive(false);
  r.Frames(480);
  EXPECT_TRUE(r.car->yapay_basladi) << "once started, a computer car keeps going";
  EXPECT_GT(r.x(), x0 + 15);
}

TEST(VehicleComputerDriver, NitroFiresOnceAfterItsTimerAndLastsFourSeconds) {
  BotRace r;
  r.Frames(1);
  // Set after the first frame, because that frame draws a random timer and would overwrite the
  // value.
  r.car->botNitrotimer = 1;
  rl::Transform& ex = r.car->exhaust->transform();
  // Half a second in, the one second timer is still running: child 0, the flame, is off and child
  // 1 is on. The two swap when the nitro fires.
  r.Frames(60);
  EXPECT_FALSE(ex.GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(ex.GetChild(1)->gameObject().activeSelf());
  r.Frames(120);
  EXPECT_TRUE(ex.GetChild(0)->gameObject().activeSelf()) << "flame on after a second of driving";
  EXPECT_FALSE(ex.GetChild(1)->gameObject().activeSelf());
  // 60 + 120 + 504 frames make 5.7 s, well past the one second wait plus four seconds of flame.
  r.Frames(120 * 4 + 24);
  EXPECT_FALSE(ex.GetChild(0)->gameObject().activeSelf()) << "four seconds of physics time, then it is spent";
  EXPECT_LT(r.car->timer, 0);
  r.Frames(240);
  EXPECT_FALSE(ex.GetChild(0)->gameObject().activeSelf());
}

TEST(VehicleComputerDriver, NitroIsTheSameBoostOnALightAndAHeavyCarAndNeverALaunch) {
  // The lightest and the heaviest computer cars, at their top speed, then four seconds of nitro.
  float gain[2];
  const size_t cars[2] = {2, 7};
  for (int i = 0; i < 2; ++i) {
    BotRace r(cars[i], 2000);
    r.Frames(1);
    // Six seconds let the car reach its top speed before the nitro fires, so the speed taken next
    // is a fair base for the gain.
    r.car->botNitrotimer = 6;
    r.Frames(120 * 6);
    const float before = r.speed();
    ASSERT_NEAR(before, r.car->TopSpeed(), 1.0f);
    float fastest = 0;
    // Five seconds of frames cover the whole four second boost, and the peak is kept because the
    // speed may fall again before the loop ends.
    for (int f = 0; f < 120 * 5; ++f) {
      r.Frames(1);
      fastest = std::max(fastest, r.speed());
    }
    // A ratio, not a difference, so two cars with different top speeds can be compared.
    gain[i] = fastest / before;
    EXPECT_GT(gain[i], 1.25f) << "a real boost";
    EXPECT_LT(gain[i], 1.8f) << "not a launch";
  }
  EXPECT_NEAR(gain[0], gain[1], 0.1f);
}

TEST(VehicleSpeedCap, NoVehicleGoesFasterThanTheWallsHold) {
  for (const bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "computer" : "player");
    test::Race r;
    r.FlatGround(-50, 3000);
    rl::GameObject& root =
        BuildVehicle(r.s, nullptr, (computer ? ComputerVehicleDefs() : PlayerVehicleDefs())[0], computer, {0, 0.6f, 0});
    r.race.player = computer ? nullptr : &root;
    r.Frames(60);
    std::vector<rl::Rigidbody*> bodies = {root.GetComponent<rl::Rigidbody>()};
    for (rl::Transform* w : root.GetComponent<truckk_yeni>()->Wheels)
      bodies.push_back(w->gameObject().GetComponent<rl::Rigidbody>());
    // Hull and wheels all get the same speed, far over the cap. If one body were left slow, it
    // could drag the others down and hide a missing cap.
    for (rl::Rigidbody* b : bodies) b->SetVelocity({200, 0, 0});
    r.Steps(1);
    for (rl::Rigidbody* b : bodies) EXPECT_LE(glm::length(b->velocity()), truckk_yeni::kMaxSpeed + 1);
  }
}

TEST(VehicleComputerDriver, BacksUpWhileStuck) {
  BotRace r;
  r.panel.SetActive(false);
  // 135 + 120 = 255 frames stay between the checks at 134 and 268, so the gazla value set by hand
  // below is not decided anew during the test.
  r.Frames(135); // standing, just past a stuck check
  const float x0 = r.x();
  r.car->yapay_basladi = true;
  r.car->gazla = false;
  r.Frames(120); // the next check is at frame 268
  EXPECT_LT(r.x(), x0 - 0.05f);
  // Both nitro clocks still hold their starting values: time spent backing up does not count
  // toward the nitro.
  EXPECT_FLOAT_EQ(r.car->timer, 4);
  EXPECT_FLOAT_EQ(r.car->botnitrotimer2, 0);
}

TEST(VehicleComputerDriver, NitroTimerIsAWholeNumberFrom5To34) {
  for (int i = 0; i < 30; ++i) {
    BotRace r;
    // Seeded before the first frame, which is when the timer is drawn. Each seed needs a new race,
    // since a race draws it at its start.
    rl::Random::Seed(static_cast<uint64_t>(i));
    r.Frames(1);
    EXPECT_GE(r.car->botNitrotimer, 5);
    EXPECT_LE(r.car->botNitrotimer, 34);
    EXPECT_EQ(r.car->botNitrotimer, std::floor(r.car->botNitrotimer));
  }
}

} // namespace
