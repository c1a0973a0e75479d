#pragma once
// The driver holder of a vehicle: swaps the seated driver for the loose rag-doll when the driver dies and
// takes the rag-doll back into the seat on a revival.
#include <vector>

#include "platform/game_object.h"

class adam_oldu final : public rl::Component {
  RL_COMPONENT(adam_oldu)
  rl::GameObject* canvas = nullptr;
  rl::GameObject* adam_son = nullptr; // seated driver, shown while alive
  rl::GameObject* adam2 = nullptr;    // rag-doll, released on death
  rl::GameObject* adam3 = nullptr;    // third model (race manager, camera)
  rl::GameObject* partileeeee = nullptr;
  bool dead = false;

  /// How far towards the camera the loose rag-doll is moved from its seat, metres.
  static constexpr float kLooseDepth = 0.7f;

  void Start();
  void Update();
  static void Bind(rl::Binder<adam_oldu>& b);

private:
  struct Pose {
    rl::Transform* t;
    glm::vec3 position;
    glm::quat rotation;
  };
  void Release();
  void TakeBack();
  void RecordSeat();
  std::vector<Pose> seat_; // every rag-doll part's local pose in the seat
};
