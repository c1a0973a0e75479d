/*
 * Turns a stage description into scene objects and returns pointers to the ones the race needs.
 * One overload loads the description by stage number and hands it to the other, which does the
 * building. A kit carries the ground material and obstacle templates into each piece, so it is
 * filled before the first piece is built. The first piece is kept apart from the pool, and its
 * height profile gives the start point and the level stretch around it.
 */
#include "content/pieces/stage_world.h"

#include <set>
#include <string>

#include "content/pieces/backdrop.h"
#include "content/pieces/pickup_art.h"
#include "content/pieces/piece_builder.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/terrain/level_yapici.h"
#include "world/world_names.h"

namespace {

using namespace world_names;
constexpr float kStartBack = 40; // metres of the first piece behind the start point

/// The probe matches pieces by name, so a pool must not hold two of one name.
std::vector<PieceDef> UniqueNames(std::vector<PieceDef> pieces, const std::string& stage) {
  std::set<std::string> seen;
  for (PieceDef& p : pieces) {
    std::string name = p.name;
    // Counts up until a name is free: three pieces named "Dip" become Dip, Dip2 and Dip3. A later
    // piece really called "Dip2" would then become "Dip22".
    for (int i = 2; !seen.insert(name).second; ++i) name = p.name + std::to_string(i);
    if (name != p.name) {
      rl::Log("stage " + stage + ": a second piece named '" + p.name + "' is renamed '" + name + "'.");
      p.name = name;
    }
  }
  return pieces;
}

} // namespace

StageWorld BuildStageWorld(rl::Scene& scene, int stage) {
  const StageWorldDef def = LoadStageWorldDef(stage);
  return BuildStageWorld(scene, def);
}

StageWorld BuildStageWorld(rl::Scene& scene, const StageWorldDef& def, float laneDepth) {
  StageWorld world;
  pieces::PieceKit kit;
  // The kit points at the description without copying it. In the overload above that is a local,
  // so nothing built here may hold on to the pointer after the call.
  kit.stage = &def;
  kit.ground = std::make_shared<rl::PhysicsMaterial>(def.ground.friction);
  kit.laneDepth = laneDepth;

  // Obstacle templates stay out of play under an inactive holder; their copies are active.
  rl::GameObject& templates = scene.CreateObject("ObstacleTemplates");
  templates.SetActive(false);
  for (const ObstacleDef& o : def.boxes)
    kit.boxes.push_back(&pieces::BuildBoxTemplate(scene, templates.transform(), o));
  for (const ObstacleDef& o : def.billets) {
    kit.billets.push_back(&pieces::BuildBilletTemplate(scene, templates.transform(), o));
  }

  rl::GameObject& level = scene.CreateObject("level");
  level.SetTag(std::string(kLevelTag));
  world.level = &level;
  for (const PieceDef& p : UniqueNames(def.pieces, def.name))
    pieces::BuildPiece(scene, &level.transform(), p, kit, false);

  // A copy, so the name can be forced whatever the description says.
  PieceDef firstDef = def.first;
  firstDef.name = "ilkseviye";
  const pieces::BuiltPiece first = pieces::BuildPiece(scene, nullptr, firstDef, kit, true);
  first.piece->SetTag(std::string(kFirstPieceTag));
  // Shifts the piece so that its local x = 40 lies at world x = 0, the start point.
  first.piece->transform().SetPosition({-kStartBack, 0, 0});
  world.firstPiece = first.piece;
  world.start = {0, first.profile.HeightAt(kStartBack), 0};
  // Walks outwards from the start in 1 m steps while the height stays within 1 mm, stopping short
  // of the piece's ends.
  float from = kStartBack, to = kStartBack;
  const float y = first.profile.HeightAt(kStartBack);
  while (from > 1 && std::abs(first.profile.HeightAt(from - 1) - y) < 1e-3f) from -= 1;
  while (to < first.profile.length() - 1 && std::abs(first.profile.HeightAt(to + 1) - y) < 1e-3f) to += 1;
  // Back to world x. With the built-in first piece the walk back stops at local 1, giving -39.
  world.levelFrom = from - kStartBack;
  world.levelTo = to - kStartBack;

  rl::GameObject& follower = scene.CreateObject(std::string(kCarFollowCollider));
  follower.AddComponent<level_yapici>();
  world.follower = &follower;

  const pieces::Backdrop backdrop = pieces::BuildBackdrop(scene, def);
  world.backdrop = backdrop.root;
  world.cloudLayers = backdrop.clouds;
  world.fogColor = def.palette.skyBottom;
  // Last, so its dressing finds everything else in place.
  first.piece->SetActive(true);
  return world;
}
