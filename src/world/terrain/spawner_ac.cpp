/*
 * Dresses a piece afresh each time it is enabled. OnEnable first clears what an earlier pass left
 * on, then switches on what the mode, the distance and chance allow, so ResetFeatures has to run
 * before any choice. The piece must already be placed and tilted, because the mission test reads
 * its angle and obstacles take their world position from it. Spawned obstacles are not cleared
 * here: they hang under _destroyedObject, where the builder finds and removes them before it
 * re-uses the piece.
 */
#include "world/terrain/spawner_ac.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "world/race_link.h"
#include "world/terrain/terrain_rules.h"
#include "world/world_names.h"

namespace {

using namespace world_names;

// Null is skipped, so a piece may lack optional parts.
void SetActive(rl::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

/// Every object tagged `tag` below `root`, inactive ones included.
void CollectTagged(rl::Transform& root, std::string_view tag, std::vector<rl::GameObject*>& out) {
  // Searches depth first and goes on below a match; the root itself is not tested.
  for (rl::Transform* c : root.children()) {
    if (c->gameObject().CompareTag(tag)) out.push_back(&c->gameObject());
    CollectTagged(*c, tag, out);
  }
}

} // namespace

void spawner_ac::OnEnable() {
  const world::Mode mode = world::ReadMode();
  ShowLanes(world::IsRace(mode));
  canvas = scene().Find(kCanvas);
  // The end trigger switched itself off when it was used, so it is activated again for this pass.
  // In a race it is left as it is.
  if (world::BuilderActive(mode)) SetActive(spawner, true);
  ResetFeatures();

  const int treeIndex = race_link::TreeIndex(canvas);
  const bool treeSets = world::ShowsTreeSets(scene().buildIndex());
  if (treeSets) ShowTreeSet(treeIndex);

  // The angle runs from 0 to 360, so a slight downhill tilt fails the test as well: -3 degrees
  // reads as 357, while 5 degrees passes. The child count is checked first because GetChild(0)
  // needs a child.
  if (world::IsNonRaceMission(mode) && transform().childCount() > 0 &&
      transform().GetChild(0)->eulerAngles().z < world::kMissionFeatureAngle) {
    RandomFeature();
  }
  if (world::IsSingle(mode)) {
    SetActive(_coins, true);
    RandomFeature();
    if (_boxSpawnDot) SpawnObstacle(_boxesSpawner, _boxSpawnDot);
    if (race_link::Distance() > world::kBilletDistance && _billetSpawnDot)
      SpawnObstacle(_billetSpawner, _billetSpawnDot);
  }
  if (mode.oyunModu == 6) {
    if (rl::Transform* gems = transform().Find(kGemsPath); gems && mode.tur == 5) ShowGems(*gems);
    if (mode.tur == 1) SetActive(_coins, true);
  }
  // ResetFeatures switched the holder off, so it is active here only if single mode or mission
  // type 1 turned it on above.
  if (_coins && _coins->activeSelf()) ShowCoinGroups(race_link::Distance());
  if (treeSets) UprightTrees(treeIndex);
}

void spawner_ac::ShowLanes(bool race) {
  battleWay = scene().FindGameObjectsWithTag(kLaneTag);
  // This piece's own lanes are not active yet while it is being enabled; they follow the same rule.
  std::vector<rl::GameObject*> own;
  CollectTagged(transform(), kLaneTag, own);
  for (rl::GameObject* lane : own) {
    if (std::find(battleWay.begin(), battleWay.end(), lane) == battleWay.end()) battleWay.push_back(lane);
  }
  // Applies to every lane found in the scene, not just to this piece's own.
  for (rl::GameObject* lane : battleWay) lane->SetActive(race);
}

void spawner_ac::ResetFeatures() {
  SetActive(_coins, false);
  if (rl::Transform* gems = transform().Find(kGemsPath)) gems->gameObject().SetActive(false);
  if (_coins) {
    // The groups are switched off one by one, since a group left on would show again as soon as
    // the holder is activated, whatever the distance.
    for (rl::Transform* group : _coins->transform().children()) group->gameObject().SetActive(false);
  }
  SetActive(_ramps, false);
  SetActive(BridgeWays, false);
}

bool spawner_ac::TreeIndexValid(int index) const {
  if (index >= 0 && index < static_cast<int>(trees.size()) && trees[static_cast<size_t>(index)]) return true;
  // Once per index and piece: the same bad index would otherwise be reported on every placement.
  rl::LogOnce("spawner_ac-tree-" + std::to_string(index) + "-" + gameObject().name(),
              "spawner_ac: tree set " + std::to_string(index) + " is not on piece '" + gameObject().name() +
                  "'; no tree set shown.");
  return false;
}

void spawner_ac::ShowTreeSet(int index) {
  // Set 0 is not switched off here; an invalid index therefore leaves it as it was and hides the
  // others.
  for (size_t i = 1; i < trees.size(); ++i) SetActive(trees[i], false);
  if (TreeIndexValid(index)) trees[static_cast<size_t>(index)]->SetActive(true);
}

void spawner_ac::RandomFeature() {
  // Draws 0 or 1, so a pass gets either the bridge or the ramp, never both.
  const int r = rl::Random::Range(0, 2);
  if (r == 0)
    SetActive(BridgeWays, true);
  else
    SetActive(_ramps, true);
}

void spawner_ac::SpawnObstacle(const std::vector<rl::GameObject*>& templates, const rl::GameObject* dot) {
  if (templates.empty()) return;
  // Each template has the same chance, and an empty slot that is drawn means no obstacle on this
  // pass. The caller has already checked that dot is not null.
  rl::GameObject* pick = templates[static_cast<size_t>(rl::Random::Range(0, static_cast<int>(templates.size())))];
  if (!pick) return;
  if (!_destroyedObject) {
    // Obstacles without their holder would never be cleared when the piece is re-used.
    rl::LogOnce("spawner_ac-holder",
                "spawner_ac: piece '" + gameObject().name() + "' has no DestroyedObject; no obstacle spawned.");
    return;
  }
  // The identity rotation makes the obstacle start level however far the piece is tilted. The
  // holder has to be its parent, because the builder clears exactly the holder's children.
  scene().Instantiate(*pick, dot->transform().position(), glm::identity<glm::quat>(), &_destroyedObject->transform());
}

void spawner_ac::ShowGems(rl::Transform& gems) {
  // The gems come back with their group, as coins do: a gem mission re-uses pieces and needs more gems
  // than one pass over the pool holds.
  gems.gameObject().SetActive(true);
  for (rl::Transform* gem : gems.children()) gem->gameObject().SetActive(true);
}

void spawner_ac::ShowCoinGroups(int d) {
  // Allows for a holder with fewer than three groups; children after the third stay hidden.
  const int groups = std::min(_coins->transform().childCount(), world::kCoinGroups);
  for (int g = 0; g < groups; ++g) {
    // The ranges share their ends: at 300 m groups 0 and 1 both show, at 400 m only group 1, at
    // 500 m groups 1 and 2.
    if (!world::CoinGroupShown(g, d)) continue;
    rl::Transform* group = _coins->transform().GetChild(g);
    group->gameObject().SetActive(true);
    // Each coin is switched on as well, so coins switched off on an earlier pass return.
    for (rl::Transform* coin : group->children()) coin->gameObject().SetActive(true);
  }
}

void spawner_ac::UprightTrees(int index) {
  if (!TreeIndexValid(index)) return;
  const rl::Transform* carrier = transform().Find(kBas);
  if (!carrier) return;
  // The angle is the quaternion's z component read as degrees: within one degree of upright.
  const float degrees = carrier->rotation().z;
  // For a carrier turned 12 degrees about z, the component is sin(6 degrees), about 0.10, so the
  // trees lean 0.10 degrees.
  const glm::quat upright = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
  // Each tree gets a world rotation of its own, which cancels the carrier's tilt and turns it
  // about its own origin, so it stays at its place on the slope.
  for (rl::Transform* tree : trees[static_cast<size_t>(index)]->transform().children()) tree->SetRotation(upright);
}

void spawner_ac::Bind(rl::Binder<spawner_ac>& b) {
  b.field("_ramps", &spawner_ac::_ramps)
      .field("BridgeWays", &spawner_ac::BridgeWays)
      .field("_destroyedObject", &spawner_ac::_destroyedObject)
      .field("_boxSpawnDot", &spawner_ac::_boxSpawnDot)
      .field("_billetSpawnDot", &spawner_ac::_billetSpawnDot)
      .field("spawner", &spawner_ac::spawner)
      .field("_coins", &spawner_ac::_coins)
      .field("canvas", &spawner_ac::canvas);
}
