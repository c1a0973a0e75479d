#pragma once
// A fixture finish line: the real finish gate on a bare carrier at x = 50, the real result boards wired
// into it, the player's vehicle and computer cars in the race manager's lists, each made as the real
// vehicles are (the vehicle component on the root, the colliders on its children, the first the chassis).
#include <initializer_list>
#include <string>
#include <vector>

#include "content/pieces/finish_gate.h"
#include "content/race_progress/result_boards.h"
#include "platform/audio.h"
#include "vehicle/truckk_yeni.h"
#include "world/race_progress/finish.h"
#include "world/world_fixture.h"

namespace world_test {

struct FinishLine : World {
  rl::GameObject* gate = nullptr;
  finish* line = nullptr;
  race_progress_ui::ResultBoard vs, battle;
  rl::GameObject* player = nullptr;
  rl::GameObject* playerPart = nullptr;

  explicit FinishLine(int mode, int buildIndex = 1) : World(buildIndex, mode) {
    truckk_yeni::finishFren = false;
    canvas->AddComponent<rl::Canvas>();
    rl::GameObject& bas = s->CreateObject("bas");
    gate = &pieces::BuildFinishGate(*s, bas.transform(), 50, 0, StagePalette{}, 1.4f);
    line = gate->GetComponent<finish>();
    rl::GameObject& card = s->CreateObject("Card", &canvas->transform());
    vs = race_progress_ui::BuildResultBoard(*s, card.transform(), 2, {-120, -130}, {0, -50});
    battle = race_progress_ui::BuildResultBoard(*s, card.transform(), 4, {-120, -130}, {0, -52});
    race_progress_ui::ConnectResultBoards(*line, vs, battle);
    player = &Root("PlayerCar", "Player", 100);
    playerPart = &Collider(*player, "Chassis");
    race->player = player;
    Frames(1);
    Steps(1); // the line has seen where the player starts
  }
  ~FinishLine() { truckk_yeni::finishFren = false; }

  /// A vehicle root with its vehicle component (switched off: only its carID matters here).
  rl::GameObject& Root(const std::string& name, const char* tag, int carID) {
    rl::GameObject& root = s->CreateObject(name);
    root.SetTag(tag);
    auto& v = root.AddComponent<truckk_yeni>();
    v.SetEnabled(false);
    v.carID = carID;
    return root;
  }
  rl::GameObject& Collider(rl::GameObject& root, const std::string& name) {
    rl::GameObject& part = s->CreateObject(name, &root.transform());
    part.SetTag(root.tag());
    part.SetLayer(8);
    part.AddComponent<rl::BoxCollider>().size = {1, 1};
    return part;
  }
  /// A computer car of `colliders` parts at the start, in the race: the vs car, or the next battle car.
  rl::GameObject& Car(int carID, int colliders = 5) {
    rl::GameObject& root = Root("Bot" + std::to_string(carID), "yapay", carID);
    for (int i = 0; i < colliders; ++i) Collider(root, "Part" + std::to_string(i));
    if (!race->_2PModeBotCar) race->_2PModeBotCar = &root;
    for (rl::GameObject*& slot : race->_4PModeCars) {
      if (slot) continue;
      slot = &root;
      break;
    }
    Steps(1);
    return root;
  }
  /// x of the line, where the gate's first child stands
  [[nodiscard]] float LineX() const { return gate->transform().GetChild(0)->position().x; }
  [[nodiscard]] static float ChassisX(const rl::GameObject& car) { return car.transform().GetChild(0)->position().x; }
  /// Puts a car's chassis (its first child) at x.
  static void PlaceAt(rl::GameObject& car, float x) {
    rl::Transform& t = car.transform();
    t.SetPosition(t.position() + glm::vec3(x - ChassisX(car), 0, 0));
  }
  /// The cars go over the line within one physics step, reaching it in the order named; one over the line
  /// already backs up behind it first.
  void Cross(std::initializer_list<rl::GameObject*> cars) {
    bool backed = false;
    for (rl::GameObject* car : cars) {
      if (ChassisX(*car) < LineX()) continue;
      PlaceAt(*car, LineX() - 0.5f);
      backed = true;
    }
    if (backed) Steps(1);
    float at = 0.5f; // the share of the step at which the car reaches the line
    for (rl::GameObject* car : cars) {
      const float before = ChassisX(*car);
      PlaceAt(*car, before + (LineX() - before) / at);
      at += 0.1f;
    }
    Steps(1);
  }
  void Cross(rl::GameObject& car) { Cross({&car}); }

  /// The picture shown in each row of a board (-1: none, -2: more than one).
  static std::vector<int> Shown(const race_progress_ui::ResultBoard& board) {
    std::vector<int> out;
    for (rl::GameObject* row : board.rows) {
      int shown = -1;
      for (int i = 0; i < row->transform().childCount(); ++i) {
        if (row->transform().GetChild(i)->gameObject().activeSelf()) shown = shown == -1 ? i : -2;
      }
      out.push_back(shown);
    }
    return out;
  }
};

} // namespace world_test
