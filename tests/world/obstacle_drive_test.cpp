// The obstacles the stages spawn (boxes and logs, as the data makes them) across the way of every vehicle:
// each is driven past, bursting or climbed, never a wall that ends the run.
#include <cmath>
#include <set>
#include <tuple>

#include "content/data/loader.h"
#include "content/pieces/pickup_art.h"
#include "content/pieces/stage_def.h"
#include "content/race/world_settings.h"
#include "content/vehicles/vehicle_builder.h"
#include "vehicle/truckk_yeni.h"
#include "world/hazards/body_cracked.h"
#include "world/world_fixture.h"

namespace world_test {
namespace {

struct Obstacle {
  ObstacleDef def;
  bool log = false;
};

/// Every distinct obstacle of the five stages: the same size and weight on two stages is one case.
std::vector<Obstacle> StageObstacles() {
  std::vector<Obstacle> out;
  std::set<std::tuple<bool, float, float>> seen;
  for (int stage = 1; stage <= 5; ++stage) {
    const StageWorldDef def = LoadStageWorldDef(stage);
    for (bool log : {false, true}) {
      for (const ObstacleDef& o : log ? def.billets : def.boxes) {
        if (seen.insert({log, o.size, o.mass}).second) out.push_back({o, log});
      }
    }
  }
  return out;
}

struct ObstacleDrive : World {
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  float size = 0;

  /// Level ground to x = 0, then a climb of `degrees`; the vehicle's front tyre `gap` metres short of the
  /// obstacle, which is copied from its template as a piece spawns it (a log held until the player nears).
  ObstacleDrive(const VehicleDef& v, const Obstacle& o, float degrees, float gap) {
    ApplyRaceLayerRules(*s);
    const float slope = std::tan(glm::radians(degrees));
    rl::GameObject& ground = s->CreateObject("ground");
    ground.SetTag("zorvant");
    ground.SetLayer(10);
    auto& chain = ground.AddComponent<rl::ChainCollider>();
    chain.SetMaterial(std::make_shared<rl::PhysicsMaterial>(1.0f));
    chain.SetPoints({{-60, 40}, {-60, 0}, {0, 0}, {200, 200 * slope}, {200, 200 * slope + 40}});
    rl::GameObject& templates = s->CreateObject("ObstacleTemplates");
    templates.SetActive(false);
    rl::GameObject& made = o.log ? pieces::BuildBilletTemplate(*s, templates.transform(), o.def)
                                 : pieces::BuildBoxTemplate(*s, templates.transform(), o.def);
    const float x = gap + v.wheelBase / 2 + v.frontRadius() + o.def.size / 2;
    s->Instantiate(made, {x, x * slope + o.def.size / 2 + 0.02f, 0}, glm::identity<glm::quat>(), nullptr);
    root = &BuildVehicle(*s, nullptr, v, false, {0, v.wheelRadius + 0.05f, 0});
    car = root->GetComponent<truckk_yeni>();
    race->player = root;
    size = o.def.size;
    Frames(60); // settle; a log is let go at once and rolls down onto the vehicle
  }
  /// Burst, or behind the rear tyres (not pushed along ahead of the vehicle).
  [[nodiscard]] bool Passed() const {
    const auto left = s->FindObjectsOfType<BodyCracked>();
    return left.empty() || left.front()->transform().position().x + size < car->Wheels.front()->position().x;
  }
};

TEST(ObstacleDrive, EveryVehicleGetsPastEveryStageObstacleOnTheLevelAndOnASteepClimb) {
  // From rest against it, and rolling into it from a few metres; on the level and on 21 degrees, the
  // steepest slope a stage draws. Each takes under 3 s; a log pushed along ahead of the front tyre, or one
  // the tyre cannot climb, never gets behind the vehicle.
  constexpr float kClimb = 21, kSeconds = 8;
  const std::vector<Obstacle> obstacles = StageObstacles();
  ASSERT_GE(obstacles.size(), 2u);
  for (const Obstacle& o : obstacles) {
    for (size_t v = 0; v < PlayerVehicleDefs().size(); ++v) {
      const VehicleDef& def = PlayerVehicleDefs()[v];
      for (float degrees : {0.0f, kClimb}) {
        for (float gap : {0.3f, 6.0f}) {
          ObstacleDrive d(def, o, degrees, gap);
          for (int f = 0; f < static_cast<int>(kSeconds / kFrame) && !d.Passed(); ++f) {
            d.car->gas = true;
            d.Frames(1);
          }
          EXPECT_TRUE(d.Passed()) << def.name << " stuck at a " << o.def.kind << " (" << o.def.size << " m, "
                                  << o.def.mass << " kg), " << degrees << " degrees, from " << gap << " m";
        }
      }
    }
  }
}

} // namespace
} // namespace world_test
