#pragma once
// A race on a stage's real race track: the player's stock vehicle with the balancing driver against stock
// computer vehicles, from "GO" until every car has crossed the finish line (or a time limit).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/data/loader.h"
#include "content/pieces/race_track.h"
#include "content/race/world_settings.h"
#include "content/race_progress/result_boards.h"
#include "content/vehicles/vehicle_builder.h"
#include "race/race_rules.h"
#include "vehicle/truckk_yeni.h"
#include "world/race_progress/finish.h"
#include "world/world_fixture.h"

namespace world_test {

/// The player vehicle's tuning before upgrades, which the race set-up draws opponents around.
inline constexpr float kBaseAng = 40, kBaseKuv = 80, kBaseFric = 1.5f;

struct RaceDrive : World {
  StageWorld stage;
  RaceTrack track;
  race_progress_ui::ResultBoard vs, battle;
  rl::GameObject* root = nullptr;
  truckk_yeni* car = nullptr;
  rl::Rigidbody* body = nullptr;
  std::vector<rl::GameObject*> bots;
  float lineX = 0;
  // Seconds from "GO" at which each car's chassis first passed the line: the player, then the bots.
  std::vector<float> crossed;
  float clock = 0;

  RaceDrive(int number, int mode, std::vector<size_t> botVehicles, size_t vehicle = 0) : World(number, mode, 0) {
    truckk_yeni::finishFren = false;
    ApplyRaceLayerRules(*s);
    canvas->AddComponent<rl::Canvas>();
    const StageWorldDef def = LoadStageWorldDef(number);
    stage = BuildStageWorld(*s, def);
    track = BuildRaceTrack(*s, stage, def);
    rl::GameObject& card = s->CreateObject("Card", &canvas->transform());
    vs = race_progress_ui::BuildResultBoard(*s, card.transform(), 2, {-120, -130}, {0, -50});
    battle = race_progress_ui::BuildResultBoard(*s, card.transform(), 4, {-120, -130}, {0, -52});
    race_progress_ui::ConnectResultBoards(*track.line, vs, battle);
    rl::GameObject& panel = s->CreateObject("gamePlayPanel");
    race->gamePlayPanel = &panel; // the computer cars drive while the controls are shown
    const VehicleDef& v = PlayerVehicleDefs()[vehicle];
    root = &BuildVehicle(*s, nullptr, v, false, stage.start + glm::vec3(0, v.wheelRadius + 0.1f, 0));
    car = root->GetComponent<truckk_yeni>();
    body = root->GetComponent<rl::Rigidbody>();
    car->benzin_hizi = 0;
    race->player = root;
    race->Chassis = &root->transform().GetChild(0)->gameObject();
    for (size_t i = 0; i < botVehicles.size(); ++i) {
      const VehicleDef& b = ComputerVehicleDefs()[botVehicles[i]];
      const glm::vec3 at = stage.start + glm::vec3(-4.0f * static_cast<float>(i + 1), b.wheelRadius + 0.1f,
                                                   1.4f * static_cast<float>(i + 1));
      rl::GameObject& bot = BuildVehicle(*s, nullptr, b, true, at);
      // Tuned as the race set-up tunes an opponent: around the player vehicle's stock values.
      auto* drive = bot.GetComponent<truckk_yeni>();
      const race::OffsetRow& row = race::kVsOffsets;
      drive->MaxAngularVel = rl::Random::Range(kBaseAng + row.angLo, kBaseAng + row.angHi);
      drive->kuvvet = rl::Random::Range(kBaseKuv + row.kuvLo, kBaseKuv + row.kuvHi);
      drive->dynamicFrictionValue = rl::Random::Range(kBaseFric + row.fricLo, kBaseFric + row.fricHi);
      drive->carID = static_cast<int>(botVehicles[i]);
      bots.push_back(&bot);
      if (i < 4) race->_4PModeCars[i] = &bot;
    }
    if (!bots.empty()) race->_2PModeBotCar = bots[0];
    crossed.assign(1 + bots.size(), -1);
    prefs::SetString("OyuncuAdi", "RACER");
    Frames(60); // settle on the springs
    lineX = s->FindWithTag("Finish")->transform().GetChild(0)->position().x;
    race->isgas = true; // "GO"
  }
  ~RaceDrive() { truckk_yeni::finishFren = false; }

  /// The front-most x of any of the vehicle's colliders.
  static float FrontX(const rl::GameObject& vehicle) {
    float x = -1e9f;
    for (const rl::CircleCollider* c : vehicle.GetComponentsInChildren<rl::CircleCollider>())
      x = std::max(x, c->transform().position().x + c->radius);
    for (const rl::PolygonCollider* c : vehicle.GetComponentsInChildren<rl::PolygonCollider>()) {
      for (const glm::vec2& p : c->points) x = std::max(x, c->transform().TransformPoint({p, 0}).x);
    }
    return x;
  }
  bool FrontOffGround() const {
    for (size_t i = 2; i < car->Wheels.size(); ++i) {
      const rl::Transform* w = car->Wheels[i];
      const float r = w->gameObject().GetComponent<rl::CircleCollider>()->radius;
      if (rl::Physics::Of(*s).Raycast(w->position(), {0, -1, 0}, r + 0.12f, (1u << 10) | (1u << 13) | (1u << 17)))
        return false;
    }
    return true;
  }
  /// One frame of the balancing driver until the player's finish holds the brakes.
  void DriveFrame() {
    const bool save = FrontOffGround() && body->angularVelocity().z > 0.05f;
    car->gas = !save && !truckk_yeni::finishFren;
    car->fren = save;
    Frames(1);
    clock += kFrame;
    for (size_t i = 0; i < crossed.size(); ++i) {
      const rl::GameObject& v = i == 0 ? *root : *bots[i - 1];
      if (crossed[i] < 0 && v.transform().GetChild(0)->position().x >= lineX) crossed[i] = clock;
    }
  }
  [[nodiscard]] bool AllCrossed() const {
    return std::all_of(crossed.begin(), crossed.end(), [](float t) { return t >= 0; });
  }
  /// Drives until every car has crossed and the race is over, or `limit` seconds.
  void Race(float limit) {
    while (clock < limit && !(AllCrossed() && race->finished)) DriveFrame();
    Seconds(0.3f);
  }
  /// The place whose board row shows the player's name (0: none).
  [[nodiscard]] int PlayerPlace(const race_progress_ui::ResultBoard& board) const {
    for (size_t r = 0; r < board.names.size(); ++r) {
      if (board.names[r]->text() == "RACER") return static_cast<int>(r) + 1;
    }
    return 0;
  }
};

} // namespace world_test
