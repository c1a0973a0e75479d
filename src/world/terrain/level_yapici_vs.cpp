/*
 * Lays a complete race track in one go from a randomly chosen layout, a list of child indexes into
 * the pool. Awake shows the tree set first, then leaves unless the mode is a race, disarms the
 * pool's end triggers and hands the layout to Lay. Lay chains the pieces: each is moved to the end
 * anchor of the one before it, starting from this object, which therefore needs a level_ic with an
 * end anchor too.
 */
#include "world/terrain/level_yapici_vs.h"

#include <string>

#include "platform/log.h"
#include "platform/mathf.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "world/race_link.h"
#include "world/terrain/level_ic.h"
#include "world/terrain/spawner_ac.h"
#include "world/terrain/terrain_rules.h"
#include "world/world_names.h"

namespace {

using namespace world_names;

// Returns null without a log entry when the record or its carrier is absent; PlaceAfter then moves
// nothing.
rl::Transform* BasOf(const rl::GameObject* piece) {
  const level_ic* rec = piece ? piece->GetComponent<level_ic>() : nullptr;
  return rec && rec->bas ? &rec->bas->transform() : nullptr;
}

rl::Transform* AnchorOf(const rl::GameObject* piece) {
  const level_ic* rec = piece ? piece->GetComponent<level_ic>() : nullptr;
  return rec && rec->son ? &rec->son->transform() : nullptr;
}

/// Moves `piece`'s carrier to where `after` ends.
void PlaceAfter(rl::GameObject* piece, const rl::GameObject* after) {
  rl::Transform* bas = BasOf(piece);
  const rl::Transform* anchor = AnchorOf(after);
  if (bas && anchor) bas->SetPosition(anchor->position());
}

} // namespace

void level_yapici_vs::Awake() {
  canvas = scene().Find(kCanvas);
  // Comes before the race test because the start area's trees are shown in other modes as well.
  if (world::ShowsTreeSets(scene().buildIndex())) ShowTreeSet();
  if (!world::IsRace(world::ReadMode())) return;
  level = scene().FindWithTag(kLevelTag);
  if (!level || tur.empty()) {
    rl::Log("level_yapici_vs: no pool tagged \"level\" or no layout; no race track is laid.");
    return;
  }
  DisarmPool();
  const int a = rl::Random::Range(0, static_cast<int>(tur.size()));
  Lay(tur[static_cast<size_t>(a)].Tur1);
}

void level_yapici_vs::ShowTreeSet() {
  // Starts at 1, so set 0 keeps the state it has unless the run's index is 0, which activates it.
  for (size_t i = 1; i < trees.size(); ++i) {
    if (trees[i]) trees[i]->SetActive(false);
  }
  const int k = race_link::TreeIndex(canvas);
  if (k >= 0 && k < static_cast<int>(trees.size()) && trees[static_cast<size_t>(k)])
    trees[static_cast<size_t>(k)]->SetActive(true);
}

void level_yapici_vs::DisarmPool() {
  for (rl::Transform* t : level->transform().children()) {
    // The whole track is laid at once, so no end trigger may call for more. The dressing switches
    // triggers on only in the single-mode builder's modes, so they stay off during a race.
    const spawner_ac* dressing = t->gameObject().GetComponent<spawner_ac>();
    if (dressing && dressing->spawner) dressing->spawner->SetActive(false);
  }
}

void level_yapici_vs::Lay(const std::vector<int>& pieces) {
  std::vector<rl::GameObject*> track;
  for (int i : pieces) {
    // All indexes are resolved before anything moves, so a bad one leaves every piece where it
    // was.
    rl::GameObject* p = PieceAt(i);
    if (!p) {
      rl::Log("level_yapici_vs: the layout names piece " + std::to_string(i) +
              ", which the pool lacks; no race track is laid.");
      return;
    }
    track.push_back(p);
  }
  if (track.empty()) return;
  PlaceAfter(track.front(), &gameObject());
  if (rl::Transform* bas = BasOf(track.front())) {
    const float tilt = static_cast<float>(rl::Random::Range(2, 7));
    // The tilt of 2 to 6 whole degrees is added to the carrier's present rotation. It has to come
    // before the loop, because turning the carrier moves the end anchor on which the second piece
    // is placed.
    bas->SetLocalRotation(glm::angleAxis(glm::radians(tilt), glm::vec3(0, 0, 1)) * bas->localRotation());
  }
  for (size_t i = 0; i < track.size(); ++i) {
    track[i]->SetActive(true);
    // A piece listed twice would be moved again here and leave a gap at its first place, so a
    // layout must not repeat an index.
    if (i + 1 < track.size()) PlaceAfter(track[i + 1], track[i]);
  }
  if (!finish) return;
  PlaceAfter(finish, track.back());
  finish->SetActive(true);
}

rl::GameObject* level_yapici_vs::PieceAt(int index) const {
  if (index < 0 || index >= level->transform().childCount()) return nullptr;
  return &level->transform().GetChild(index)->gameObject();
}

void level_yapici_vs::Bind(rl::Binder<level_yapici_vs>& b) {
  b.field("level", &level_yapici_vs::level, rl::Null::Allowed)
      .field("finish", &level_yapici_vs::finish)
      .field("trees", &level_yapici_vs::trees, rl::Null::Allowed)
      .field("canvas", &level_yapici_vs::canvas, rl::Null::Allowed);
}
