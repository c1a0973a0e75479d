#pragma once
// The driver holder of a vehicle: the seated driver, the rag-doll and the third model. Data only for now;
// the crash and revival behaviour lands here later.
#include "platform/game_object.h"

class adam_oldu final : public rl::Component {
  RL_COMPONENT(adam_oldu)
  rl::GameObject* canvas = nullptr;
  rl::GameObject* adam_son = nullptr; // seated driver, shown while alive
  rl::GameObject* adam2 = nullptr;    // rag-doll, released on death
  rl::GameObject* adam3 = nullptr;    // third model (race manager, camera)
  rl::GameObject* partileeeee = nullptr;
  bool dead = false;

  static void Bind(rl::Binder<adam_oldu>& b) {
    b.field("canvas", &adam_oldu::canvas)
        .field("adam_son", &adam_oldu::adam_son)
        .field("adam2", &adam_oldu::adam2)
        .field("adam3", &adam_oldu::adam3)
        .field("partileeeee", &adam_oldu::partileeeee)
        .field("dead", &adam_oldu::dead);
  }
};
