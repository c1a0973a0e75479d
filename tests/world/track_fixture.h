#pragma once
// A fixture race track: a pool of flat pieces under "level", the first piece carrying the race track
// builder, a finish piece, and four start-area tree sets on the first piece.
#include <string>
#include <vector>

#include "world/terrain/level_yapici_vs.h"
#include "world/world_fixture.h"

namespace world_test {

inline glm::vec3 BasAt(const rl::GameObject& piece) { return piece.transform().GetChild(0)->position(); }
inline glm::vec3 EndAt(const rl::GameObject& piece) {
  return piece.GetComponent<level_ic>()->son->transform().position();
}

struct Track : World {
  std::vector<rl::GameObject*> pool;
  std::vector<rl::GameObject*> triggers; // each pool piece's end trigger object
  std::vector<rl::GameObject*> trees;
  rl::GameObject* first = nullptr;
  rl::GameObject* finishPiece = nullptr;
  level_yapici_vs* builder = nullptr;

  /// Builds the scene; the builder lays the track when `Start()` activates the first piece.
  Track(std::vector<yapi> layouts, int buildIndex = 1, int mode = 1, int tur = 0, int pieces = 4)
      : World(buildIndex, mode, tur) {
    rl::GameObject& level = s->CreateObject("level");
    level.SetTag("level");
    for (int i = 0; i < pieces; ++i) {
      rl::GameObject& p = FlatPiece(&level.transform(), "Piece" + std::to_string(i));
      rl::GameObject& trigger = s->CreateObject("EndTrigger", p.transform().GetChild(0));
      p.GetComponent<spawner_ac>()->spawner = &trigger;
      pool.push_back(&p);
      triggers.push_back(&trigger);
    }
    finishPiece = &FlatPiece(nullptr, "FinishPiece", 60);
    first = &FlatPiece(nullptr, "ilkseviye");
    first->SetTag("ilkseviye");
    for (int i = 0; i < 4; ++i) trees.push_back(&s->CreateObject("TreeSet" + std::to_string(i), &first->transform()));
    builder = &first->AddComponent<level_yapici_vs>();
    builder->tur = std::move(layouts);
    builder->finish = finishPiece;
    builder->trees = trees;
  }
  void Start() {
    first->SetActive(true);
    Frames(1);
  }
};

} // namespace world_test
