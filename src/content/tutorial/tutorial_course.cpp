#include "content/tutorial/tutorial_course.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/pieces/backdrop.h"
#include "content/pieces/ground_art.h"
#include "content/pieces/ground_profile.h"
#include "content/pieces/pickup_art.h"
#include "content/pieces/piece_features.h"
#include "content/pieces/piece_props.h"
#include "content/race/race_build.h"
#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/cleanup/tutorialtouchscript.h"
#include "world/world_names.h"

namespace tutorial_course {

namespace {

using namespace world_names;

constexpr float kTriggerHeight = 40;     // reaches a vehicle flying off the ramp
constexpr float kBelowLowestGround = 30; // a chassis this far below the lowest ground has fallen out

CourseDef MakeCourse() {
  CourseDef d;
  // Local x from the start wall at world x = -20; the vehicle starts at world 0.
  d.ground = {
      Feature("flat", 60),                 // the start, and room for the launch
      Feature("hills", 50, 1.0f, 2),       // two bumps to get the feel of the gas
      Feature("flat", 45),                 // the nitro's run-up
      Feature("jump", 26, 3.2f, 1, 13, 7), // ramp to a lip, then a falling landing: the back flip
      Feature("flat", 40),                 // land, settle
      Feature("rise", 42, -11),            // a slope down to brake on
      Feature("flat", 32),                 // the fuel can at its foot; slippery from here
      Feature("rise", 26, 9),              // the steep climb for four-wheel drive
      Feature("flat", 28),                 // the top: the magnet's hint
      Feature("dip", 34, 2.2f),            // the coin field
      Feature("flat", 26),                 // the end's trigger
      Feature("flat", 110),                // a long level run-out before the far wall
  };
  d.marks.nitro = 95;
  d.marks.flip = 158;
  d.marks.brake = 217;
  d.marks.fuelCan = 263;
  d.marks.fourWd = 284;
  d.marks.magnet = 318;
  d.marks.coinFieldFrom = 326;
  d.marks.coinFieldTo = 372;
  d.marks.end = 388;
  return d;
}

rl::GameObject& Holder(rl::Scene& s, rl::Transform* parent, const char* name) { return s.CreateObject(name, parent); }

/// A stop trigger: a tall sensor the player's vehicle cannot pass without touching.
rl::GameObject& StopTrigger(rl::Scene& s, rl::Transform& parent, const char* name, float x, float groundY) {
  rl::GameObject& t = s.CreateObject(name, &parent);
  t.transform().SetPosition({x, groundY, 0});
  auto& box = t.AddComponent<rl::BoxCollider>();
  box.size = {1.5f, kTriggerHeight};
  box.SetOffset({0, kTriggerHeight / 2 - 5});
  box.SetTrigger(true);
  t.AddComponent<tutorialtouchscript>();
  return t;
}

/// The course's ground height at world x.
float HeightAt(const GroundProfile& g, const CourseDef& d, float x) { return g.HeightAt(x - d.startWallX); }

void Coins(rl::Scene& s, rl::Transform& parent, const GroundProfile& g, const CourseDef& d, float from, float to,
           float spacing, int value) {
  for (float x = from; x <= to; x += spacing) pieces::BuildCoin(s, parent, value, {x, HeightAt(g, d, x) + 0.7f, 0});
}

void Look(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, const StageWorldDef& look) {
  rl::GameObject& art = Holder(s, &bas, "Art");
  pieces::BuildGroundArt(s, art.transform(), g, look, 61);
  pieces::BuildProps(s, Holder(s, &art.transform(), "Props").transform(), g, look, 62);
  const std::vector<rl::GameObject*> trees =
      pieces::BuildTreeSets(s, Holder(s, &bas, "Trees").transform(), g, look, 63);
  for (size_t i = 0; i < trees.size(); ++i) trees[i]->SetActive(i == 0); // one set, as a stage shows
}

} // namespace

const CourseDef& Course() {
  static const CourseDef course = MakeCourse();
  return course;
}

BuiltCourse BuildCourse(rl::Scene& s, const CourseDef& d) {
  BuiltCourse out;
  const GroundProfile g = BuildGroundProfile(d.ground);
  const StageWorldDef look = LoadStageWorldDef(d.look);
  const auto material = std::make_shared<rl::PhysicsMaterial>(look.ground.friction);

  rl::GameObject& course = s.CreateObject("TutorialCourse");
  course.transform().SetPosition({d.startWallX, 0, 0});
  rl::GameObject& bas = Holder(s, &course.transform(), std::string(kBas).c_str());
  rl::GameObject& ground = s.CreateObject("Ground", &bas.transform());
  ground.SetLayer(kTerrainLayer);
  ground.SetTag(std::string(kTerrainTag));
  auto& chain = ground.AddComponent<rl::ChainCollider>();
  chain.points = g.points;
  chain.SetMaterial(material);
  pieces::BuildWall(s, bas.transform(), "StartWall", 0, g.HeightAt(0), look.palette, material);
  pieces::BuildWall(s, bas.transform(), "EndWall", g.length() + 1, g.HeightAt(g.length()), look.palette, material);
  Look(s, bas.transform(), g, look);

  // Coins along the way, so the run earns something; the magnet's field is thick with them.
  rl::GameObject& coins = Holder(s, &course.transform(), "Coins");
  Coins(s, coins.transform(), g, d, 50, 80, 3, 5);
  Coins(s, coins.transform(), g, d, 180, 210, 2.5f, 10);
  Coins(s, coins.transform(), g, d, d.marks.coinFieldFrom, d.marks.coinFieldTo, 1.6f, 25);

  const Marks& m = d.marks;
  rl::GameObject& triggers = Holder(s, &course.transform(), "TutorialTriggers");
  const auto stop = [&](rl::Transform& parent, const char* name, float x) {
    return &StopTrigger(s, parent, name, x, HeightAt(g, d, x));
  };
  stop(triggers.transform(), "NitroStop", m.nitro);
  stop(triggers.transform(), "FlipStop", m.flip);
  stop(triggers.transform(), "BrakeStop", m.brake);
  stop(triggers.transform(), "MagnetStop", m.magnet);
  stop(triggers.transform(), "EndStop", m.end);
  rl::GameObject& fourWd = Holder(s, &course.transform(), "_4wdColliders");
  stop(fourWd.transform(), "FourWdStop", m.fourWd);
  fourWd.SetActive(false);
  out.fourWdColliders = &fourWd;

  rl::GameObject& tank = Holder(s, &course.transform(), "_tutorialCoinAndFuelTank");
  rl::GameObject& can =
      race_build::BuildFuelCan(s, "TutorialFuelCan", {m.fuelCan, HeightAt(g, d, m.fuelCan) + 0.5f, 0});
  can.transform().SetParent(&tank.transform());
  Coins(s, tank.transform(), g, d, m.fuelCan - 12, m.fuelCan - 3, 1.5f, 10);
  tank.SetActive(false);
  out.coinAndFuelTank = &tank;

  const pieces::Backdrop backdrop = pieces::BuildBackdrop(s, look);
  out.cloudLayers = backdrop.clouds;
  out.fogColor = look.palette.skyBottom;
  out.start = {0, HeightAt(g, d, 0), 0};
  out.startX = d.startWallX;
  out.endX = d.startWallX + g.length();
  out.floorY = g.LowestY() - kBelowLowestGround;
  return out;
}

} // namespace tutorial_course
