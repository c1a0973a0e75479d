// Drive report: how each vehicle drives with a balancing driver, stock and fully upgraded, how fast it goes
// with and without nitro, how the computer cars get along on the test track, and what each suspension
// upgrade level does. Headless; prints two tables.
//
// The balancing driver holds the gas, except while the front wheels are off the ground and the nose is
// rising: then it lets go and brakes (which also pitches the nose down) until the front is down again or
// the nose stops rising.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/data/loader.h"
#include "content/race/world_settings.h"
#include "content/stages/provisional_terrain.h"
#include "content/vehicles/vehicle_builder.h"
#include "drive_report_stages.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/nitro_push.h"
#include "vehicle/truckk_yeni.h"

namespace {

constexpr float kFrame = 1.0f / 120;

/// Set once the driver's head has touched the ground.
class head_probe final : public rl::Component {
  RL_COMPONENT(head_probe)
  bool hit = false;
  void OnTriggerEnter(rl::Collider& other) {
    if (other.gameObject().layer() == layers::kTerrain) hit = true;
  }
};

/// Gives the player's nitro, by the race's own rule, in every physics step while its time lasts.
class nitro_probe final : public rl::Component {
  RL_COMPONENT(nitro_probe)
  float left = 0;
  void FixedUpdate() {
    const float share = nitro::TakeStep(left, rl::Time::fixedDeltaTime());
    if (share <= 0) return;
    auto* body = GetComponent<rl::Rigidbody>();
    const glm::vec3 forward = transform().right();
    const float push =
        nitro::Acceleration(glm::dot(body->velocity(), forward), GetComponent<truckk_yeni>()->TopSpeed());
    body->AddForce(forward * (push * share), rl::ForceMode::Acceleration);
  }
};

struct Upgrades {
  float ang = 0;
  int suspension = 0; // level, its damper sized to each corner as the race sizes it
  float grip = 0;
};

/// Critical damping of one corner: a quarter of the hull on the joint's spring.
float CornerCritical(const VehicleDef& def, const rl::JointDrive& d) {
  return race::CriticalDamping(d.positionSpring, def.bodyMass / 4);
}

struct World {
  rl::Engine engine;
  rl::Scene* scene = nullptr;
  oyunici* race = nullptr;
  truckk_yeni* car = nullptr;
  rl::GameObject* root = nullptr;
  head_probe* head = nullptr;

  World() {
    scene = &engine.NewEmptyScene("Drive", 1);
    ApplyRaceLayerRules(*scene);
    rl::Random::Seed(7);
    rl::GameObject& canvas = scene->CreateObject("Canvas");
    race = &canvas.AddComponent<oyunici>();
    race->SetEnabled(false); // only its fields are wanted here
    race->gamePlayPanel = &scene->CreateObject("gamePlayPanel");
    race->isgas = true;
  }

  void Ground(std::vector<glm::vec2> pts) {
    rl::GameObject& g = scene->CreateObject("ground");
    g.SetTag(tags::zorvant);
    g.SetLayer(layers::kTerrain);
    auto& c = g.AddComponent<rl::ChainCollider>();
    c.SetMaterial(std::make_shared<rl::PhysicsMaterial>(1.0f));
    c.SetPoints(std::move(pts));
  }

  void Vehicle(const VehicleDef& def, bool computer, glm::vec3 at, const Upgrades& up) {
    root = &BuildVehicle(*scene, nullptr, def, computer, at);
    car = root->GetComponent<truckk_yeni>();
    race->player = root;
    car->MaxAngularVel += up.ang;
    car->dynamicFrictionValue += up.grip;
    for (rl::WheelJoint* j : car->suspansion) {
      rl::JointDrive d = j->yDrive();
      d.positionDamper += race::SuspensionDamperStep(up.suspension, CornerCritical(def, d));
      j->SetYDrive(d);
    }
    if (!computer) {
      for (auto* o : scene->FindGameObjectsWithTag("karakter_Arac")) {
        auto* who = o->GetComponent<adam_oldu>();
        rl::Transform* model = who && who->adam_son ? who->adam_son->transform().GetChild(0) : nullptr;
        if (rl::Transform* h = model ? model->Find("head") : nullptr)
          head = &h->gameObject().AddComponent<head_probe>();
      }
    }
  }

  [[nodiscard]] float x() const { return root->transform().GetChild(0)->position().x; }
  [[nodiscard]] float y() const { return root->transform().position().y; }
  [[nodiscard]] float speedo() const { return glm::length(root->GetComponent<rl::Rigidbody>()->velocity()) * 5; }

  bool FrontOffGround() const {
    for (size_t i = 2; i < car->Wheels.size(); ++i) {
      const rl::Transform* w = car->Wheels[i];
      const float r = w->gameObject().GetComponent<rl::CircleCollider>()->radius;
      if (rl::Physics::Of(w->gameObject().scene())
              .Raycast(w->position(), {0, -1, 0}, r + 0.12f, layers::Mask(layers::kTerrain)))
        return false;
    }
    return true;
  }

  bool fullGas = false;
  void BalancingDriver() {
    if (fullGas) {
      car->gas = true;
      car->fren = false;
      return;
    }
    const float pitchRate = root->GetComponent<rl::Rigidbody>()->angularVelocity().z;
    const bool save = FrontOffGround() && pitchRate > 0.05f;
    car->gas = !save;
    car->fren = save;
  }

  void Step() { engine.Frame(kFrame); }
};

std::vector<glm::vec2> Flat(float length) { return {{-30, 40}, {-30, 0}, {length, 0}, {length, 40}}; }

struct PlayerResult {
  int top = 0;
  float t100 = -1;
  int ramp = 0;
  bool course = false;
  float reached = 0;
};

/// Metres of the test track covered with the gas held flat out (no balancing), or -1 when it gets there.
float FullGasCourse(const VehicleDef& def) {
  World w;
  w.fullGas = true;
  TerrainOptions opt;
  BuildProvisionalTerrain(*w.scene, opt);
  w.Vehicle(def, false, {0, ProvisionalTerrainHeight(opt, 0) + def.wheelRadius + 0.1f, 0}, {});
  w.car->benzin_hizi = 0;
  for (int i = 0; i < 60; ++i) w.Step();
  const float x0 = w.x();
  float reached = 0;
  for (int f = 0; f < 120 * 240; ++f) {
    w.BalancingDriver();
    w.Step();
    reached = std::max(reached, w.x() - x0);
    if (w.head->hit) return reached;
    if (reached >= 1000) return -1;
  }
  return reached;
}

/// The 1000 m test course on the provisional hills with the balancing driver and an endless tank: how far
/// the vehicle got in 240 s, and whether it made the whole course. With `nitro`, one fired every 8 s.
void CourseRun(const VehicleDef& def, const Upgrades& up, bool nitro, bool& course, float& reached) {
  World w;
  TerrainOptions opt;
  BuildProvisionalTerrain(*w.scene, opt);
  w.Vehicle(def, false, {0, ProvisionalTerrainHeight(opt, 0) + def.wheelRadius + 0.1f, 0}, up);
  nitro_probe* probe = nitro ? &w.root->AddComponent<nitro_probe>() : nullptr;
  w.car->benzin_hizi = 0; // the course is about the hills, not the tank
  for (int i = 0; i < 60; ++i) w.Step();
  const float x0 = w.x();
  for (int f = 0; f < 120 * 240; ++f) {
    if (probe && f % (120 * 8) == 120 * 4) probe->left = race::kNitroSeconds;
    w.BalancingDriver();
    w.Step();
    reached = std::max(reached, w.x() - x0);
    if (w.head->hit) break;
    if (reached >= 1000) {
      course = true;
      break;
    }
  }
}

PlayerResult DriveTests(const VehicleDef& def, const Upgrades& up) {
  PlayerResult r;
  {
    World w;
    w.Ground(Flat(2000));
    w.Vehicle(def, false, {0, def.wheelRadius + 0.05f, 0}, up);
    for (int i = 0; i < 60; ++i) w.Step(); // settle on the springs
    const float x0 = w.x();
    float best = 0;
    for (int f = 0; f < 120 * 30; ++f) {
      w.BalancingDriver();
      w.Step();
      best = std::max(best, w.speedo());
      if (r.t100 < 0 && w.x() - x0 >= 100) r.t100 = static_cast<float>(f + 1) * kFrame;
    }
    r.top = static_cast<int>(best);
  }
  for (int deg : {10, 15, 20, 25, 30, 35}) {
    World w;
    const float a = static_cast<float>(deg) * 3.14159265f / 180;
    const float foot = 4 + def.wheelBase / 2 + def.frontRadius();
    const float run = 40 * std::cos(a), rise = 40 * std::sin(a);
    w.Ground(
        {{-30, 40}, {-30, 0}, {foot, 0}, {foot + run, rise}, {foot + run + 60, rise}, {foot + run + 60, rise + 40}});
    w.Vehicle(def, false, {0, def.wheelRadius + 0.05f, 0}, up);
    for (int i = 0; i < 60; ++i) w.Step();
    bool made = false;
    for (int f = 0; f < 120 * 25 && !made; ++f) {
      w.BalancingDriver();
      w.Step();
      if (w.head->hit) break;
      if (w.x() > foot + run + 3) made = true;
    }
    if (made) r.ramp = deg;
  }
  CourseRun(def, up, false, r.course, r.reached);
  return r;
}

struct NitroResult {
  int top = 0;         // speedometer before the nitro, balancing driver on the flat
  int peak = 0;        // highest speedometer reading within 4 s of one nitro from there
  bool course = false; // the 1000 m test course with a nitro fired every 8 s
  float reached = 0;
};

NitroResult NitroTests(const VehicleDef& def, const Upgrades& up) {
  NitroResult r;
  {
    World w;
    w.Ground(Flat(4000));
    w.Vehicle(def, false, {0, def.wheelRadius + 0.05f, 0}, up);
    auto& nitro = w.root->AddComponent<nitro_probe>();
    for (int i = 0; i < 60; ++i) w.Step();
    float best = 0;
    for (int f = 0; f < 120 * 12; ++f) {
      w.BalancingDriver();
      w.Step();
      best = std::max(best, w.speedo());
    }
    r.top = static_cast<int>(best);
    nitro.left = race::kNitroSeconds;
    float peak = 0;
    for (int f = 0; f < 120 * 4; ++f) {
      w.BalancingDriver();
      w.Step();
      peak = std::max(peak, w.speedo());
    }
    r.peak = static_cast<int>(peak);
  }
  CourseRun(def, up, true, r.course, r.reached);
  return r;
}

struct BounceRatios {
  float hull = 0;  // the hull's bounce on its springs, a quarter of the hull per wheel
  float wheel = 0; // a wheel hanging off the hull (in the air): the joint's spring on the reduced mass
};

/// Damping ratios of the rear joint at suspension level `level`.
BounceRatios DampingRatios(const VehicleDef& def, int level) {
  World w;
  Upgrades up;
  up.suspension = level;
  w.Vehicle(def, false, {0, 50, 0}, up);
  const rl::WheelJoint& j = *w.car->suspansion.front();
  const rl::JointDrive d = j.yDrive();
  const float m = j.GetComponent<rl::Rigidbody>()->mass(), hull = def.bodyMass / 4;
  return {d.positionDamper / CornerCritical(def, d),
          d.positionDamper / race::CriticalDamping(d.positionSpring, m * hull / (m + hull))};
}

struct DropResult {
  float rebound = 0; // cm the hull rises above its rest height after the first compression
  float settle = 0;  // seconds after touch-down until it stays within 1 cm of rest
};

/// Drops the vehicle level from 1.2 m onto flat ground and watches the hull settle.
DropResult DropTest(const VehicleDef& def, int level) {
  World w;
  w.Ground(Flat(200));
  Upgrades up;
  up.suspension = level;
  w.Vehicle(def, false, {0, def.wheelRadius + 1.2f, 0}, up);
  std::vector<float> ys;
  for (int f = 0; f < 120 * 5; ++f) {
    w.Step();
    ys.push_back(w.y());
  }
  const float rest = ys.back();
  size_t low = 0; // the first compression: the lowest point of the first second
  for (size_t i = 0; i < 120 && i < ys.size(); ++i) {
    if (ys[i] < ys[low]) low = i;
  }
  DropResult r;
  size_t touch = 0; // falling until the wheels meet the ground
  while (touch + 1 < ys.size() && ys[touch + 1] < ys[touch] - 0.001f) ++touch;
  size_t last = touch;
  for (size_t i = low; i < ys.size(); ++i) {
    r.rebound = std::max(r.rebound, (ys[i] - rest) * 100);
    if (std::abs(ys[i] - rest) > 0.01f) last = i;
  }
  r.settle = static_cast<float>(last - touch) * kFrame;
  return r;
}

struct BotResult {
  float metres = 0;
  float stuck = 0;
};

BotResult BotTest(const VehicleDef& def) {
  World w;
  TerrainOptions opt;
  BuildProvisionalTerrain(*w.scene, opt);
  w.Vehicle(def, true, {5, ProvisionalTerrainHeight(opt, 5) + def.wheelRadius + 0.1f, 0}, {});
  w.race->player = nullptr;
  for (int i = 0; i < 60; ++i) w.Step();
  const float x0 = w.x();
  float best = x0, since = 0, longest = 0;
  for (int f = 0; f < 120 * 120; ++f) {
    w.Step();
    if (w.x() > best + 0.5f) {
      best = w.x();
      since = 0;
    } else {
      since += kFrame;
      longest = std::max(longest, since);
    }
  }
  return {best - x0, longest};
}

} // namespace

int main(int argc, char** argv) {
  rl::LogCapture::SetEcho(false);
  if (argc > 1 && std::strcmp(argv[1], "stages") == 0) {
    const int vehicle = argc > 2 ? std::atoi(argv[2]) : 0;
    stage_report::PrintSingleTable(vehicle);
    stage_report::PrintSingleTable(vehicle, true);
    stage_report::PrintRaceTable(vehicle);
    return 0;
  }
  int only = -1;
  if (argc > 1) only = std::atoi(argv[1]);
  const auto& players = PlayerVehicleDefs();
  const auto& bots = ComputerVehicleDefs();
  const Upgrades full{13.5f, 8, 1.5f};
  std::printf("%-3s %-13s | %5s %6s %5s %8s | %5s %6s %5s %8s | %6s %6s %8s | %7s %6s %8s\n", "#", "vehicle", "km/h",
              "100m s", "ramp", "1000 m", "km/h+", "100m+", "ramp+", "1000 m+", "nitro", "nitro+", "n-course", "bot m",
              "stuck", "full gas");
  for (size_t i = 0; i < players.size(); ++i) {
    if (only >= 0 && static_cast<int>(i) != only) continue;
    const PlayerResult a = DriveTests(players[i], {});
    const PlayerResult b = DriveTests(players[i], full);
    const NitroResult n = NitroTests(players[i], {});
    const NitroResult nb = NitroTests(players[i], full);
    const BotResult c = i < bots.size() ? BotTest(bots[i]) : BotResult{};
    const float g = FullGasCourse(players[i]);
    const std::string gas = g < 0 ? "yes" : "dies " + std::to_string(static_cast<int>(g));
    auto course = [](bool made, float reached) {
      return made ? std::string("yes") : "no " + std::to_string(static_cast<int>(reached));
    };
    std::printf("%-3zu %-13s | %5d %6.2f %5d %8s | %5d %6.2f %5d %8s | %6d %6d %8s | %7.0f %6.1f %8s\n", i,
                players[i].name.c_str(), a.top, a.t100, a.ramp, course(a.course, a.reached).c_str(), b.top, b.t100,
                b.ramp, course(b.course, b.reached).c_str(), n.peak, nb.peak, course(n.course, n.reached).c_str(),
                c.metres, c.stuck, gas.c_str());
    std::fflush(stdout);
  }

  // Suspension: the hull's damping ratio at each upgrade level, and a level drop from 1.2 m at each level.
  std::printf("\n%-3s %-13s | %-53s | %-44s | %-14s | %s\n", "#", "vehicle",
              "bounce damping ratio, suspension level 0 to 8", "drop: rebound cm, level 0 to 8", "settle s 0/4/8",
              "wheel ratio 0/1/8");
  for (size_t i = 0; i < players.size(); ++i) {
    if (only >= 0 && static_cast<int>(i) != only) continue;
    std::printf("%-3zu %-13s |", i, players[i].name.c_str());
    DropResult drops[9];
    BounceRatios ratios[9];
    for (int level = 0; level <= 8; ++level) {
      ratios[level] = DampingRatios(players[i], level);
      std::printf(" %5.2f", ratios[level].hull);
      drops[level] = DropTest(players[i], level);
    }
    std::printf(" |");
    for (const DropResult& d : drops) std::printf(" %4.1f", d.rebound);
    std::printf(" | %4.2f %4.2f %4.2f", drops[0].settle, drops[4].settle, drops[8].settle);
    std::printf(" | %4.2f %4.2f %4.2f\n", ratios[0].wheel, ratios[1].wheel, ratios[8].wheel);
    std::fflush(stdout);
  }
  return 0;
}
