// A new player's first run: the Village from GO with the gas held, over the start flat, the village pond
// and the first piece after it, in every vehicle of the garage.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/data/loader.h"
#include "race_fixture.h"

namespace race_test {
namespace {

class FirstStretch : public RaceFixture {};

constexpr int kStarterPrice = 10000; // the vehicles a new player has or buys with the first runs' coins

TEST_F(FirstStretch, FullGasOverTheVillageOpeningKeepsEveryVehicleOnItsWheels) {
  // In the pond the hull floats (no weight of its own) while the gas pitch torque keeps lifting the nose:
  // only the front wheels' weight holds it down. Too little, and the vehicle stands up in the water and
  // goes over backwards on the far bank. The starter vehicles stay within a wheelie there; none stands up.
  const auto& vehicles = PlayerVehicleDefs();
  for (size_t v = 0; v < vehicles.size(); ++v) {
    prefs::SetInt("Varsayilan", static_cast<int>(v));
    oyunici& r = Load(1);
    Go();
    r.GasDown();
    const auto& hull = *r.player->GetComponent<rl::Rigidbody>();
    const float x0 = r.Chassis->transform().position().x;
    float nose = 0;
    bool floated = false;
    for (int f = 0; f < 25 * 120 && r.Chassis->transform().position().x - x0 < 150 && !r.olme; ++f) {
      Frames(1);
      floated = floated || !hull.useGravity();
      nose = std::max(nose, std::remainder(r.player->transform().eulerAngles().z, 360.0f));
    }
    const float metres = r.Chassis->transform().position().x - x0;
    const std::string& name = vehicles[v].name;
    std::printf("[ %s ] %.0f m, nose up to %.0f degrees\n", name.c_str(), metres, nose);
    EXPECT_TRUE(floated) << name << " never reached the pond";
    EXPECT_FALSE(r.olme) << name << " landed on its head at " << metres << " m";
    EXPECT_GE(metres, 150) << name;
    EXPECT_LT(nose, vehicles[v].price <= kStarterPrice ? 35 : 80) << name;
  }
}

} // namespace
} // namespace race_test
