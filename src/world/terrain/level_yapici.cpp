/*
 * Lays a track without a fixed end by re-using a pool of pieces. Start collects the pool, switches
 * it off and joins one random piece to the fixed first piece; after that each call of spawn lays
 * one piece. Both keep the same order: position the carrier, tilt it, then activate the piece,
 * because the dressing that runs on activation reads the angle. The indexes son and x tell spawn
 * whether the vehicle is on the piece placed last. While seviye is empty, spawn and the probe
 * return at once.
 */
#include "world/terrain/level_yapici.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/mathf.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "world/race_link.h"
#include "world/terrain/level_ic.h"
#include "world/terrain/spawner_ac.h"
#include "world/world_names.h"

namespace {

using namespace world_names;

constexpr float kProbeLength = 1000;
constexpr float kProbeBehind = 2; // the builder rides this far behind the vehicle
constexpr float kProbeAbove = 8;  // and this far above it

bool Active() { return world::BuilderActive(world::ReadMode()); }

} // namespace

void level_yapici::Start() {
  rl::Scene& s = scene();
  _carFollowCollider = s.Find(kCarFollowCollider);
  _canvas = s.Find(kCanvas);
  // Update needs _canvas in every mode, so it is looked up before this return.
  if (!Active()) return;
  Level = s.FindWithTag(kLevelTag);
  ilk_seviye = s.FindWithTag(kFirstPieceTag);
  if (!Level || !ilk_seviye) {
    rl::Log("level_yapici: no active object tagged \"level\" or \"ilkseviye\"; no pieces are placed.");
    return;
  }
  seviye.clear();
  const std::vector<rl::Transform*> pool = Level->transform().children();
  for (rl::Transform* t : pool) {
    seviye.push_back(&t->gameObject());
    t->gameObject().SetActive(false);
  }
  if (seviye.empty()) {
    rl::Log("level_yapici: the object tagged \"level\" has no pieces; none are placed.");
    return;
  }
  const int r = rl::Random::Range(0, static_cast<int>(seviye.size()));
  seviyeilk = r;
  rl::Transform* bas = BasOf(seviye[r]);
  rl::Transform* anchor = AnchorOf(ilk_seviye);
  if (!bas || !anchor) return;
  bas->SetPosition(anchor->position());
  AddTilt(*bas, rl::Random::Range(world::kFirstTiltLo, world::kFirstTiltHi));
  seviye[r]->SetActive(true);
  x = r;
  InvokeRepeating("RaycastCounter", 2, 2);
}

void level_yapici::Update() {
  const rl::GameObject* player = race_link::Player(_canvas);
  if (!player) return;
  const glm::vec3 p = player->transform().position();
  transform().SetPosition({p.x - kProbeBehind, p.y + kProbeAbove, p.z});
}

std::optional<int> level_yapici::ProbePiece() const {
  // Ground only: a hit on the vehicle, a ramp or an obstacle says nothing about the piece below.
  const auto hit =
      rl::Physics::Of(scene()).Raycast(transform().position(), {0, -1, 0}, kProbeLength, 1u << kTerrainLayer);
  if (!hit || !hit->gameObject || hit->gameObject->layer() != kTerrainLayer) return std::nullopt;
  // The ground collider has to be a direct child of the carrier, and the carrier a direct child of
  // the piece; at another depth the name compared below is not the piece's.
  const rl::Transform* carrier = hit->transform->parent();
  const rl::Transform* piece = carrier ? carrier->parent() : nullptr;
  if (!piece) return std::nullopt;
  std::optional<int> found;
  for (size_t i = 0; i < seviye.size(); ++i) {
    // Pieces are matched by name, so names in the pool have to differ: among equal names the last
    // index wins.
    if (seviye[i] && seviye[i]->name() == piece->gameObject().name()) found = static_cast<int>(i);
  }
  return found;
}

// When no pool piece is hit, son keeps its earlier value. The spawn method does not rely on this
// value but probes again.
void level_yapici::RaycastCounter() {
  if (!Active() || seviye.empty()) return;
  if (const auto i = ProbePiece()) son = *i;
}

void level_yapici::spawn() {
  if (!Active() || seviye.empty()) return;
  const int count = static_cast<int>(seviye.size());
  // The piece under the vehicle is looked up now rather than taken from the last probe, which may be up
  // to 2 s old (or the start value): an old index would move the piece the vehicle is on. When the ray
  // finds no pool piece, the piece whose end trigger called is the one under the vehicle: the last placed.
  son = ProbePiece().value_or(x);
  int n = x;
  // When son equals x, the vehicle is on the last placed piece and another has to be drawn: with
  // son 2, a draw of 2 is repeated and a draw of 4 ends the loop with x at 4. When they differ,
  // nothing is drawn and piece x is laid again at the end of piece son.
  if (son == x) {
    int draws = 0;
    do {
      n = rl::Random::Range(0, count);
      x = n;
    } while (n == son && ++draws < kMaxDraws);
    if (n == son) {
      rl::Log("level_yapici: the pool has one piece only, so no piece can follow it; nothing placed.");
      return;
    }
  }
  rl::Transform* bas = BasOf(seviye[x]);
  rl::Transform* anchor = AnchorOf(seviye[son]);
  if (!bas || !anchor) return;
  // Old obstacles have to go before the activation below, which spawns new ones under the same
  // holder; clearing later would remove those too.
  if (seviye[n]->activeSelf()) ClearObstacles(*seviye[n]);
  // Switched off first so that the activation below enables the piece afresh, and dresses it
  // again, even if it was still in play.
  seviye[x]->SetActive(false);
  bas->SetPosition(anchor->position());
  // Rows overlap, and each matching one adds its own draw: at 200 m the first two apply, for -5 to
  // 14 degrees together before the cap; at 1000 m the third and fourth do. Beyond 2000 m none
  // applies and the piece keeps the tilt it had.
  for (const world::TiltRow& row : world::kTiltRows) {
    if (world::RowApplies(row, race_link::Distance())) AddTilt(*bas, rl::Random::Range(row.lo, row.hi));
  }
  seviye[x]->SetActive(true);
}

rl::Transform* level_yapici::BasOf(const rl::GameObject* piece) const {
  const level_ic* rec = piece ? piece->GetComponent<level_ic>() : nullptr;
  if (rec && rec->bas) return &rec->bas->transform();
  // The key is the same for all pieces, so only the first one at fault is named in the log.
  rl::LogOnce("level_yapici-bas", "level_yapici: piece '" + (piece ? piece->name() : std::string("?")) +
                                      "' has no level_ic with a bas; it is not placed.");
  return nullptr;
}

rl::Transform* level_yapici::AnchorOf(const rl::GameObject* piece) const {
  const level_ic* rec = piece ? piece->GetComponent<level_ic>() : nullptr;
  if (rec && rec->son) return &rec->son->transform();
  rl::LogOnce("level_yapici-son", "level_yapici: piece '" + (piece ? piece->name() : std::string("?")) +
                                      "' has no level_ic with an end anchor; nothing is placed after it.");
  return nullptr;
}

void level_yapici::AddTilt(rl::Transform& bas, float degrees) const {
  // A carrier at -10 degrees can read as 350; unsigned, that would be clamped to the uphill cap.
  // Signed, a draw of 6 takes it to -4.
  const float now = world::SignedDegrees(rl::EulerDegrees(bas.localRotation()).z);
  // A negative tiltCap counts as 0, because std::clamp needs its lower bound not to exceed the
  // upper.
  const float cap = std::max(0.0f, tiltCap);
  const float next = std::clamp(now + degrees, -cap, cap);
  // The whole local rotation is replaced by a turn about z, so a carrier's turn about x or y is
  // not kept.
  bas.SetLocalRotation(glm::angleAxis(glm::radians(next), glm::vec3(0, 0, 1)));
}

void level_yapici::ClearObstacles(rl::GameObject& piece) const {
  const spawner_ac* dressing = piece.GetComponent<spawner_ac>();
  if (!dressing || !dressing->_destroyedObject) return;
  const std::vector<rl::Transform*> spawned = dressing->_destroyedObject->transform().children();
  for (rl::Transform* t : spawned) {
    // Out of play at once: it is removed at the end of the frame, after the piece has moved on.
    t->gameObject().SetActive(false);
    scene().Destroy(t->gameObject());
  }
}

void level_yapici::Bind(rl::Binder<level_yapici>& b) {
  b.field("_carFollowCollider", &level_yapici::_carFollowCollider)
      .field("_canvas", &level_yapici::_canvas)
      .field("Level", &level_yapici::Level)
      .field("ilk_seviye", &level_yapici::ilk_seviye)
      .field("seviyeilk", &level_yapici::seviyeilk)
      .field("son", &level_yapici::son)
      .field("x", &level_yapici::x)
      .field("tiltCap", &level_yapici::tiltCap)
      .handler("spawn", &level_yapici::spawn)
      .handler("RaycastCounter", &level_yapici::RaycastCounter);
}
