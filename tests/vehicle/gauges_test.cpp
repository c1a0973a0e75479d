// Fuel gauge and speedometer read-outs and needles.
#include <gtest/gtest.h>

#include "platform/mathf.h"
#include "platform/ui.h"
#include "vehicle/gauges/fuel_tank_counter.h"
#include "vehicle/gauges/speedometer.h"
#include "vehicle/race_fixture.h"
#include "vehicle/truckk_yeni.h"

namespace {

// Feeds known fuel levels and velocities to the two gauges and reads back the label text and the
// needle angle. GaugeRace makes the player a bare object with a car component and a body, with
// gravity and fuel burning off, so a value set by a test is still the same when the gauge reads it
// a frame later. The first frame is run in the constructor, before tests set Benzin. Each test
// then adds its own gauge and connects just the label or needle it needs.
struct GaugeRace : test::Race {
  rl::GameObject& player = s.CreateObject("player");
  truckk_yeni& car = player.AddComponent<truckk_yeni>();
  rl::Rigidbody& body = player.AddComponent<rl::Rigidbody>();
  rl::Text& label = s.CreateObject("label").AddComponent<rl::Text>();
  rl::RectTransform& needle = s.CreateObject("needle").AddComponent<rl::RectTransform>();
  GaugeRace() {
    player.SetTag("Player");
    body.SetUseGravity(false);
    race.player = &player;
    race.isgas = false;
    Frames(1);
  }
  [[nodiscard]] float angle() const { return needle.transform().localEulerAngles().z; }
};

// The text drops the fraction toward zero, so 20.99 reads 20, -3.2 reads -3, and -0.5 reads a
// plain 0 without a minus sign. The speed field keeps the untouched value, even when the text
// stops at the end of the int range.
TEST(GaugeFuel, ShowsPercentOfTheWholePartTruncatedTowardZero) {
  struct Case {
    float fuel;
    const char* text;
  };
  // Values far out of any tank's range read at the end of the int range, never a wrapped number.
  for (const Case c : {Case{100, "%100"}, Case{73.6f, "%73"}, Case{20.99f, "%20"}, Case{0, "%0"}, Case{-0.5f, "%0"},
                       Case{-0.99f, "%0"}, Case{-3.2f, "%-3"}, Case{3e38f, "%2147483647"}, Case{1e10f, "%2147483647"},
                       Case{-3e38f, "%-2147483648"}}) {
    GaugeRace r;
    auto& g = r.s.CreateObject("fuel").AddComponent<FuelTankCounter>();
    g.FuelTankCounterText = &r.label;
    r.car.Benzin = c.fuel;
    r.Frames(1);
    EXPECT_EQ(r.label.text(), c.text) << c.fuel;
    EXPECT_FLOAT_EQ(g.speed, c.fuel);
  }
}

// The needle goes from 90 at empty to -90 at 100 by the share of fuel: 25 is a quarter of the way,
// 90 - 180 x 0.25 = 45. Shares outside 0 to 1 rest at the nearer end, as 150 and -3 show.
TEST(GaugeFuel, NeedleSweepsAndRestsAtEmptyBelowZero) {
  GaugeRace r;
  auto& g = r.s.CreateObject("fuel").AddComponent<FuelTankCounter>();
  g.arrow = &r.needle;
  g.maxSpeed = 100;
  g.minSpeedArrowAngle = 90;
  g.maxSpeedArrowAngle = -90;
  struct Case {
    float fuel, degrees;
  };
  for (const Case c : {Case{50, 0}, Case{100, -90}, Case{150, -90}, Case{-3, 90}, Case{25, 45}}) {
    r.car.Benzin = c.fuel;
    r.Frames(1);
    // The angle is read back between 0 and 360, so the expected one is wrapped as well: -90
    // becomes 270.
    EXPECT_NEAR(r.angle(), rl::Wrap360(c.degrees), 0.01f) << c.fuel;
  }
  EXPECT_EQ(r.label.text(), "") << "a gauge without a label leaves labels alone";
}

// The sign of the full scale matters only through the division. -50 / -100 is a share of 0.5 and
// points to 0 degrees, 50 / -100 is negative and rests at 90, and -150 / -100 is cut to 1 and
// gives -90.
TEST(GaugeFuel, NeedleUsesTheClampedShareOfAnyNonZeroFullScale) {
  struct Case {
    float fullScale, fuel, degrees;
  };
  // minSpeedArrowAngle 90, maxSpeedArrowAngle -90; a zero full scale has nothing to divide by and rests.
  for (const Case c :
       {Case{-100, -50, 0}, Case{-100, 50, 90}, Case{-100, -150, -90}, Case{0, 50, 90}, Case{0, 0, 90}}) {
    GaugeRace r;
    auto& g = r.s.CreateObject("fuel").AddComponent<FuelTankCounter>();
    g.arrow = &r.needle;
    g.maxSpeed = c.fullScale;
    g.minSpeedArrowAngle = 90;
    g.maxSpeedArrowAngle = -90;
    r.car.Benzin = c.fuel;
    r.Frames(1);
    EXPECT_NEAR(r.angle(), rl::Wrap360(c.degrees), 0.01f) << c.fullScale << " / " << c.fuel;
  }
}

// The length of the whole velocity counts, falling included: (3, 4, 0) is 5 long and shows 25
// km/h, a quarter of the scale, so 120 - 240 x 0.25 = 60 degrees. At 8.45 the label cuts 42.25 to
// 42, but the needle uses 0.4225 uncut.
TEST(GaugeSpeed, FullSpeedOfTheRootBodyTimesFive) {
  GaugeRace r;
  auto& g = r.s.CreateObject("speed").AddComponent<Speedometer>();
  g.speedLabel = &r.label;
  g.arrow = &r.needle;
  g.maxSpeed = 100;
  g.minSpeedArrowAngle = 120;
  g.maxSpeedArrowAngle = -120;
  struct Case {
    glm::vec3 v;
    const char* text;
    float degrees;
  };
  for (const Case c : {Case{{0, 0, 0}, "0 km/h", 120}, Case{{3, 4, 0}, "25 km/h", 60}, Case{{0, -10, 0}, "50 km/h", 0},
                       Case{{8.45f, 0, 0}, "42 km/h", 120 - 240 * 0.4225f}, Case{{40, 0, 0}, "200 km/h", -120}}) {
    r.body.SetVelocity(c.v);
    r.Frames(1);
    EXPECT_EQ(r.label.text(), c.text);
    EXPECT_NEAR(r.angle(), rl::Wrap360(c.degrees), 0.05f) << c.text;
  }
}

TEST(GaugeSpeed, WithoutAPlayerNothingChanges) {
  GaugeRace r;
  r.race.player = nullptr;
  auto& g = r.s.CreateObject("speed").AddComponent<Speedometer>();
  g.speedLabel = &r.label;
  // A marker no speed could produce, so any write by the gauge would show.
  r.label.SetText("-");
  r.Frames(2);
  EXPECT_EQ(r.label.text(), "-");
}

} // namespace
