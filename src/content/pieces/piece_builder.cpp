/*
 * Assembles a terrain piece from its description. The ground profile is sampled first, because the
 * parts placed along the piece take their heights from it. Small helpers then each add one part
 * under the "bas" object, sharing their inputs through one context, and the results are wired into
 * the piece's components while it is still inactive. The role decides between end walls and the
 * full set of ramp, bridge, spawn points and trigger. An optional part that doesn't fit the ground
 * is logged and left out, and the build goes on.
 */
#include "content/pieces/piece_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/pieces/ground_art.h"
#include "content/pieces/pickup_art.h"
#include "content/pieces/piece_features.h"
#include "content/pieces/piece_hazards.h"
#include "content/pieces/piece_props.h"
#include "content/pieces/shape_kit.h"
#include "platform/log.h"
#include "world/pickups/pickup_rules.h"
#include "world/terrain/level_ic.h"
#include "world/terrain/spawner.h"
#include "world/terrain/spawner_ac.h"
#include "world/terrain/terrain_rules.h"
#include "world/world_names.h"

namespace pieces {

namespace {

using namespace world_names;
constexpr float kGemHeight = 0.6f;      // gems start a little above their resting height
constexpr float kSpawnClearance = 0.5f; // obstacles drop onto the ground from this far above it

// Holds references, so it must not outlive the BuildPiece call that makes it. The kit's stage must
// be set, since Note and several helpers dereference it.
struct Context {
  rl::Scene& s;
  const PieceDef& def;
  const PieceKit& kit;
  const GroundProfile& g;
  rl::Transform& bas;
  void Note(const std::string& what) const {
    rl::Log("stage " + kit.stage->name + ", piece '" + def.name + "': " + what);
  }
};

rl::GameObject& Holder(rl::Scene& s, rl::Transform& parent, const char* name) { return s.CreateObject(name, &parent); }

void Ground(const Context& c) {
  rl::GameObject& ground = c.s.CreateObject("Ground", &c.bas);
  ground.SetLayer(kTerrainLayer);
  ground.SetTag(std::string(kTerrainTag));
  auto& chain = ground.AddComponent<rl::ChainCollider>();
  // The collider uses the very points that HeightAt reads, so whatever is placed by height sits on
  // the surface that wheels touch.
  chain.points = c.g.points;
  chain.SetMaterial(c.kit.ground);
}

rl::GameObject& Coins(const Context& c) {
  rl::GameObject& coins = Holder(c.s, c.bas, "Coins");
  rl::Transform* groups[world::kCoinGroups];
  for (int i = 0; i < world::kCoinGroups; ++i) {
    groups[i] = &Holder(c.s, coins.transform(), ("Group" + std::to_string(i)).c_str()).transform();
  }
  const float length = c.g.length();
  for (const CoinRunDef& run : c.def.coins) {
    // Must come before the group number is used as an index below.
    if (run.group < 0 || run.group >= world::kCoinGroups) {
      c.Note("coin group " + std::to_string(run.group) + " is not 0, 1 or 2; row left out.");
      continue;
    }
    // This is a notice and no more: the coins of such a row are still built.
    if (!pickups::CountsAsCoin(run.value)) c.Note("coin value " + std::to_string(run.value) + " adds nothing.");
    for (int i = 0; i < run.count; ++i) {
      const float x = run.from + run.spacing * static_cast<float>(i);
      // Coins off the piece are dropped one by one. The arc is still worked out from the full
      // count, so the rest keep their places on it.
      if (x < 0 || x > length) continue;
      const float t = run.count > 1 ? static_cast<float>(i) / static_cast<float>(run.count - 1) : 0.5f;
      // A parabola that is zero at both ends of the row and `arc` high in the middle. Five coins
      // with an arc of 2 are raised by 0, 1.5, 2, 1.5 and 0; a single coin has t = 0.5 and sits at
      // the peak.
      const float y = c.g.HeightAt(x) + pickups::kCoinLift + run.arc * 4 * t * (1 - t);
      BuildCoin(c.s, *groups[run.group], run.value, {x, y, 0});
    }
  }
  return coins;
}

rl::GameObject* Ramp(const Context& c) {
  const float x = c.def.ramp;
  if (x < 0) return nullptr;
  // Asks for a metre of level ground before the foot and after the back of the ramp as well.
  if (!c.g.LevelBetween(x - 1, x + RampFootprint() + 1)) {
    c.Note("the ramp at " + std::to_string(x) + " m is not on level ground; left out.");
    return nullptr;
  }
  return &BuildRamp(c.s, c.bas, c.g, x, c.kit.stage->palette, c.kit.ground);
}

rl::GameObject* Bridge(const Context& c) {
  if (!c.def.bridge) return nullptr;
  const GroundSpan* basin = c.g.FindSpan("basin");
  // The deck reaches 0.5 m onto each bank, so 0.6 m is checked. A basin ends at the height it
  // started from, so the two banks need no comparison with each other.
  if (!basin || !c.g.LevelBetween(basin->x0 - 0.6f, basin->x0) || !c.g.LevelBetween(basin->x1, basin->x1 + 0.6f)) {
    c.Note("a bridge needs a basin with level ground on both banks; left out.");
    return nullptr;
  }
  return &BuildBridge(c.s, c.bas, c.g, *basin, c.kit.stage->palette, c.kit.ground);
}

// Returns at least 0.5, which also covers a stage with no obstacles of this sort.
float LargestObstacle(const std::vector<ObstacleDef>& defs) {
  float e = 0.5f;
  for (const ObstacleDef& d : defs) e = std::max(e, d.size);
  return e;
}

// A negative x means that the piece has no such point, so it is skipped without a notice. The
// height allows for the largest template: with a size of 1.2 the point lies 0.6 + 0.5 = 1.1 m
// above the ground.
rl::GameObject* SpawnDot(const Context& c, const char* name, float x, float size) {
  if (x < 0) return nullptr;
  if (x > c.g.length()) {
    c.Note(std::string(name) + " lies beyond the piece; left out.");
    return nullptr;
  }
  rl::GameObject& dot = Holder(c.s, c.bas, name);
  dot.transform().SetLocalPosition({x, c.g.HeightAt(x) + size / 2 + kSpawnClearance, 0});
  return &dot;
}

void Look(const Context& c, uint32_t seed) {
  const StageWorldDef& stage = *c.kit.stage;
  rl::GameObject& art = Holder(c.s, c.bas, "Art");
  BuildGroundArt(c.s, art.transform(), c.g, stage, seed);
  // A stage whose water colour is practically transparent has dry basins.
  if (stage.palette.water.a > 0.01f) {
    for (const GroundSpan& span : c.g.spans) {
      if (span.kind == "basin")
        BuildWater(c.s, art.transform(), c.g, span.x0, span.x1, span.y0 - kWaterBelowRim, stage.palette);
    }
  }
  BuildProps(c.s, Holder(c.s, art.transform(), "Props").transform(), c.g, stage, seed + 1);
  rl::GameObject& lanes = Holder(c.s, c.bas, "Lanes");
  lanes.SetTag(std::string(kLaneTag));
  BuildLanes(c.s, lanes.transform(), c.g, stage.palette, c.kit.laneDepth);
}

void Check(const Context& c) {
  const float slope = c.g.MaxSlopeDegrees();
  // Half a degree of tolerance: with a limit of 30, a slope of 30.4 passes and 31 is logged. The
  // piece is built either way.
  if (slope > c.kit.stage->maxSlope + 0.5f) {
    c.Note("its ground is " + std::to_string(static_cast<int>(std::round(slope))) +
           " degrees steep, beyond the stage's " + std::to_string(static_cast<int>(c.kit.stage->maxSlope)) + ".");
  }
}

} // namespace

BuiltPiece BuildPiece(rl::Scene& s, rl::Transform* parent, const PieceDef& def, const PieceKit& kit, PieceRole role) {
  BuiltPiece out{nullptr, BuildGroundProfile(def.features)};
  rl::GameObject& piece = s.CreateObject(def.name, parent);
  piece.SetActive(false); // wired first; enabling it dresses it
  out.piece = &piece;
  rl::GameObject& bas = s.CreateObject(std::string(kBas), &piece.transform());
  const Context c{s, def, kit, out.profile, bas.transform()};
  const GroundProfile& g = out.profile;
  Check(c);

  Ground(c);
  rl::GameObject& end = Holder(s, bas.transform(), "End");
  end.transform().SetLocalPosition({g.end().x, g.end().y, 0});
  rl::GameObject& gems = Holder(s, bas.transform(), "Gems");
  for (float x : def.gems) {
    // Gems outside the piece are dropped without a notice.
    if (x >= 0 && x <= g.length()) BuildGem(s, gems.transform(), {x, g.HeightAt(x) + kGemHeight, 0});
  }
  rl::GameObject& destroyed = Holder(s, bas.transform(), "DestroyedObject");
  rl::GameObject& coins = Coins(c);

  auto& dressing = piece.AddComponent<spawner_ac>();
  auto& record = piece.AddComponent<level_ic>();
  record.bas = &bas;
  record.son = &end;
  dressing._destroyedObject = &destroyed;
  dressing._coins = &coins;
  if (role == PieceRole::First) {
    BuildWall(s, bas.transform(), "StartWall", 0, g.HeightAt(0), kit.stage->palette, kit.ground);
  } else if (role == PieceRole::Finish) {
    // BuildWall takes the x of the wall's right face and the wall is 1 m thick, so adding 1 puts
    // its near face exactly at the end of the ground.
    BuildWall(s, bas.transform(), "EndWall", g.length() + 1, g.HeightAt(g.length()), kit.stage->palette, kit.ground);
  } else {
    // Either pointer may be null here, when the piece has no such part or it was left out.
    dressing._ramps = Ramp(c);
    dressing.BridgeWays = Bridge(c);
    dressing._boxSpawnDot = SpawnDot(c, "BoxSpawnDot", def.box, LargestObstacle(kit.stage->boxes));
    dressing._billetSpawnDot = SpawnDot(c, "BilletSpawnDot", def.billet, LargestObstacle(kit.stage->billets));
    dressing._boxesSpawner = kit.boxes;
    dressing._billetSpawner = kit.billets;
    // Keeps the trigger on the piece: a lead of 15 puts it at 85 on a 100 m piece, and at 1 on a
    // 10 m one.
    const float at = std::clamp(g.length() - def.triggerLead, 1.0f, g.length());
    rl::GameObject& trigger = BuildEndTrigger(s, bas.transform(), at, g.HeightAt(at));
    rl::GameObject& wall = BuildWall(s, bas.transform(), "BackWall", 0, g.HeightAt(0), kit.stage->palette, kit.ground);
    // Starts switched off; the trigger's spawner gets its address on the next line.
    wall.SetActive(false);
    trigger.GetComponent<spawner>()->_backWallCollider = &wall;
    dressing.spawner = &trigger;
  }
  BuildPieceHazards(s, bas.transform(), g, def, *kit.stage, kit.ground);
  // Derived from the name and stage, so a piece gets the same seeds in each build. Ground detail,
  // props and trees use seed, seed + 1 and seed + 2, which gives each its own.
  const uint32_t seed = SeedOf(def.name, static_cast<uint32_t>(kit.stage->stage));
  Look(c, seed);
  dressing.trees = BuildTreeSets(s, Holder(s, bas.transform(), "Trees").transform(), g, *kit.stage, seed + 2);
  return out;
}

} // namespace pieces
