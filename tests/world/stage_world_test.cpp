// The stage worlds as built: the layout every piece must have, distinct real shapes per stage, ground
// that stays continuous at a seam whatever the tilts, props and backdrop, and a fuel can coming down
// onto the pieces.
#include <algorithm>
#include <cmath>
#include <set>

#include "content/pieces/ground_profile.h"
#include "content/pieces/stage_world.h"
#include "platform/engine.h"
#include "world/pickups/coin.h"
#include "world/pickups/particle_ekle.h"
#include "world/pickups/pickup_rules.h"
#include "world/terrain/backdrop_wrap.h"
#include "world/terrain/stand_upright.h"
#include "world/world_fixture.h"

namespace world_test {
namespace {

// A stage world built from its own data. `mode` and `tur` go straight to the fixture; the race
// tests below pass mode 1, in which the builder leaves the pool alone.
struct Stage : World {
  StageWorldDef def;
  StageWorld world;
  explicit Stage(int number, int mode = 0, int tur = 0) : World(number, mode, tur), def(LoadStageWorldDef(number)) {
    world = BuildStageWorld(*s, def);
  }
  // The pieces under `level`, in pool order. The start piece is not among them.
  [[nodiscard]] std::vector<rl::GameObject*> pool() const {
    std::vector<rl::GameObject*> out;
    for (rl::Transform* t : world.level->transform().children()) out.push_back(&t->gameObject());
    return out;
  }
};

/// The world position of every point of a piece's ground collider.
std::vector<glm::vec3> GroundPoints(const rl::GameObject& piece) {
  // The ground hangs under the piece's first child, the carrier, and tilting and placing are done
  // on that carrier rather than on the piece itself.
  const rl::Transform* ground = piece.transform().GetChild(0)->Find("Ground");
  std::vector<glm::vec3> out;
  for (const glm::vec2& p : ground->gameObject().GetComponent<rl::ChainCollider>()->points) {
    // Collider points are local to the ground object. Going through its transform brings in the
    // carrier's tilt and position, which the seam tests depend on.
    out.push_back(ground->TransformPoint({p.x, p.y, 0}));
  }
  return out;
}

// Sets the tilt outright, so calling it again replaces the last angle instead of adding to it. The
// turn is about the carrier's origin, which is also the first ground point: the start of the piece
// stays put and the end anchor swings. At +10 degrees, the end of a level 100 m piece rises by
// about 17 m.
void Tilt(rl::GameObject& piece, float degrees) {
  piece.transform().GetChild(0)->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

TEST(StageWorld, EveryPieceHasTheLayoutTheBuilderAndDressingUse) {
  for (int number = 1; number <= 5; ++number) {
    Stage st(number);
    const std::string at = "stage " + std::to_string(number);
    ASSERT_GE(st.pool().size(), 6u) << at;
    std::set<std::string> names;
    for (rl::GameObject* piece : st.pool()) {
      const std::string p = at + " piece " + piece->name();
      // Collected for the check after the loop: two pieces with one name would leave the set
      // smaller than the pool.
      names.insert(piece->name());
      rl::Transform* bas = piece->transform().GetChild(0);
      ASSERT_EQ(bas->gameObject().name(), "bas") << p;
      const auto* rec = piece->GetComponent<level_ic>();
      const auto* d = piece->GetComponent<spawner_ac>();
      // Both components are dereferenced from here on, so the test stops here if either is absent.
      ASSERT_TRUE(rec && d) << p;
      EXPECT_EQ(rec->bas, &bas->gameObject()) << p;
      ASSERT_NE(rec->son, nullptr) << p;
      EXPECT_EQ(rec->son->transform().parent(), bas) << p;
      rl::Transform* ground = bas->Find("Ground");
      ASSERT_NE(ground, nullptr) << p;
      EXPECT_EQ(ground->parent(), bas) << p << ": the probe reads the piece from the collider's grandparent";
      EXPECT_EQ(ground->gameObject().layer(), 10) << p;
      EXPECT_EQ(ground->gameObject().tag(), "zorvant") << p;
      const std::vector<glm::vec3> pts = GroundPoints(*piece);
      // Compared exactly, without a tolerance. Placing a piece at the previous one's end anchor
      // closes the seam just because its ground starts at the carrier's own origin and the anchor
      // sits on its last point.
      EXPECT_EQ(pts.front(), bas->position()) << p << ": the ground starts at the carrier";
      EXPECT_EQ(pts.back(), rec->son->transform().position()) << p << ": the end anchor is the last ground point";
      ASSERT_NE(bas->Find("Gems"), nullptr) << p;
      EXPECT_GE(bas->Find("Gems")->childCount(), 3) << p;
      for (rl::Transform* g : bas->Find("Gems")->children()) EXPECT_TRUE(g->gameObject().GetComponent<particle_ekle>());
      EXPECT_EQ(d->_destroyedObject, &bas->Find("DestroyedObject")->gameObject()) << p;
      ASSERT_NE(d->_coins, nullptr) << p;
      ASSERT_EQ(d->_coins->transform().childCount(), 3) << p;
      for (rl::Transform* group : d->_coins->transform().children()) {
        EXPECT_GT(group->childCount(), 0) << p << " " << group->gameObject().name();
        for (rl::Transform* c : group->children()) {
          EXPECT_TRUE(pickups::CountsAsCoin(c->gameObject().GetComponent<coin>()->whatCoin)) << p;
        }
      }
      ASSERT_NE(d->spawner, nullptr) << p;
      const auto* end = d->spawner->GetComponent<spawner>();
      ASSERT_NE(end, nullptr) << p;
      EXPECT_FALSE(d->spawner->activeSelf()) << p << ": off until the dressing arms it";
      ASSERT_NE(end->_backWallCollider, nullptr) << p;
      EXPECT_FALSE(end->_backWallCollider->activeSelf()) << p;
      EXPECT_EQ(end->_backWallCollider->layer(), 10) << p;
      // The whole `||` chain is the condition of the `?:`, so stages 1, 3 and 4 need four tree
      // groups and stages 2 and 5 none.
      EXPECT_EQ(d->trees.size(), number == 1 || number == 3 || number == 4 ? 4u : 0u) << p;
      // A piece may have a ramp, a deck, both or neither; the absent ones are null and skipped.
      for (rl::GameObject* feature : {d->_ramps, d->BridgeWays}) {
        if (!feature) continue;
        for (rl::Collider* c : feature->GetComponentsInChildren<rl::Collider>(true)) {
          EXPECT_EQ(c->gameObject().layer(), 13) << p << ": a ramp or deck is not read as ground by the probe";
          EXPECT_EQ(c->gameObject().tag(), "zorvant") << p << ": but vehicles touch down on it";
        }
      }
      EXPECT_FALSE(piece->activeSelf()) << p << ": the pool waits inactive";
    }
    EXPECT_EQ(names.size(), st.pool().size()) << at << ": the probe matches pieces by name";
  }
}

// Reads the data alone, without building a world: slope, length and height range for each piece,
// then the variety of the pool as a whole.
TEST(StageWorld, EachStageHasSixDistinctRealShapesWithinItsSlope) {
  for (int number = 1; number <= 5; ++number) {
    const StageWorldDef def = LoadStageWorldDef(number);
    std::set<std::string> kinds;
    std::vector<GroundProfile> shapes;
    for (const PieceDef& p : def.pieces) {
      const GroundProfile g = BuildGroundProfile(p.features);
      // Gathered over all pieces of the stage, so the kinds asked for below may be spread across
      // the pool.
      for (const GroundSpan& s : g.spans) kinds.insert(s.kind);
      EXPECT_LE(g.MaxSlopeDegrees(), def.maxSlope + 0.5f) << def.name << " " << p.name;
      EXPECT_GE(g.length(), 100) << def.name << " " << p.name << ": room for the end trigger after the probe";
      EXPECT_GT(g.HighestY() - g.LowestY(), 1.5f) << def.name << " " << p.name << ": a real shape";
      shapes.push_back(g);
    }
    for (const char* kind : {"hills", "dip", "rise", "steps", "jump", "basin"}) {
      EXPECT_TRUE(kinds.count(kind)) << def.name << " has no " << kind;
    }
    int distinct = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
      bool same = false;
      for (size_t j = 0; j < i; ++j) {
        // The difference starts at the gap in length and grows to the largest height gap, sampled
        // every 2 m over the shared length. Lengths of 120 and 122 therefore count as different
        // whatever their heights.
        float diff = std::abs(shapes[i].length() - shapes[j].length());
        for (float x = 0; x < std::min(shapes[i].length(), shapes[j].length()); x += 2) {
          diff = std::max(diff, std::abs(shapes[i].HeightAt(x) - shapes[j].HeightAt(x)));
        }
        // Under 1 m apart means the same shape. Each piece is compared with earlier ones, so the
        // first of a group of look-alikes still counts: A, a near copy of A, then B gives 2.
        same = same || diff < 1;
      }
      distinct += !same;
    }
    EXPECT_GE(distinct, 6) << def.name;
  }
}

TEST(StageWorld, GroundStaysContinuousAcrossASeamAtAnyTilt) {
  // Every piece after every piece, at the extremes of the tilt a piece can carry.
  const float cap = world::kMaxPieceTilt;
  for (int number = 1; number <= 5; ++number) {
    Stage st(number);
    const auto pool = st.pool();
    for (rl::GameObject* a : pool) {
      for (rl::GameObject* b : pool) {
        if (a == b) continue;
        // The sharpest bend down into up, the sharpest up into down, and both uphill at the cap.
        for (const auto& [ta, tb] : {std::pair{-cap, cap}, std::pair{cap, -cap}, std::pair{cap, cap}}) {
          Tilt(*a, ta);
          Tilt(*b, tb);
          // Has to follow the tilt of `a`, which moves its end anchor. `a` itself stays wherever
          // an earlier pair left it, as just the gap between the two is measured.
          b->transform().GetChild(0)->SetPosition(a->GetComponent<level_ic>()->son->transform().position());
          const glm::vec3 last = GroundPoints(*a).back(), first = GroundPoints(*b).front();
          EXPECT_LT(glm::distance(last, first), 1e-3f)
              << a->name() << " then " << b->name() << " at " << ta << "/" << tb;
        }
      }
    }
  }
}

TEST(StageWorld, AWheelFindsNoStepAtASeam) {
  // Through the physics: the ground just before and just after a seam is at one height. (In a race, so
  // that the builder leaves the pieces to the test.)
  Stage st(3, 1);
  const auto pool = st.pool();
  // Written as `i + 1 < size` because the size is unsigned: `size - 1` would wrap round on an
  // empty pool.
  for (size_t i = 0; i + 1 < pool.size(); ++i) {
    rl::GameObject& a = *pool[i];
    rl::GameObject& b = *pool[i + 1];
    // Each pair gets its own place, 1000 m on from the last.
    a.transform().GetChild(0)->SetPosition({1000.0f * static_cast<float>(i), 0, 0});
    // Even pairs meet in a valley (-12 then +12), odd pairs on a crest.
    Tilt(a, i % 2 ? 12.0f : -12.0f);
    Tilt(b, i % 2 ? -12.0f : 12.0f);
    b.transform().GetChild(0)->SetPosition(a.GetComponent<level_ic>()->son->transform().position());
    // Pool pieces are inactive, and the rays below need their colliders in the physics. Both are
    // switched on once placed, then one step is run before casting.
    a.SetActive(true);
    b.SetActive(true);
    st.Steps(1);
    const glm::vec3 seam = a.GetComponent<level_ic>()->son->transform().position();
    // Cast from 5 above the seam, 1 cm to each side, against the ground layer. A 12 degree tilt
    // changes the height by about 2 mm over that centimetre, so the 0.01 tolerance leaves room for
    // slope but not for a real step.
    const auto left = rl::Physics::Of(*rl::Engine::Get().activeScene())
                          .Raycast(seam + glm::vec3(-0.01f, 5, 0), {0, -1, 0}, 20, 1u << 10);
    const auto right = rl::Physics::Of(*rl::Engine::Get().activeScene())
                           .Raycast(seam + glm::vec3(0.01f, 5, 0), {0, -1, 0}, 20, 1u << 10);
    ASSERT_TRUE(left && right) << a.name();
    EXPECT_NEAR(left->point.y, right->point.y, 0.01f) << a.name() << " then " << b.name();
    // Off again before the next round, in which `b` becomes `a` and is moved and tilted anew.
    a.SetActive(false);
    b.SetActive(false);
  }
}

TEST(StageWorld, FirstPieceIsLevelWhereTheVehiclesStart) {
  for (int number = 1; number <= 5; ++number) {
    Stage st(number);
    EXPECT_EQ(st.world.firstPiece->tag(), "ilkseviye");
    EXPECT_TRUE(st.world.firstPiece->activeInHierarchy());
    EXPECT_LE(st.world.levelFrom, -12) << "room for the battle grid behind the start";
    EXPECT_GE(st.world.levelTo, 20);
    // Both ends of the level stretch and the start between them. The ray runs from y 10 down to
    // -40, and the ground it meets must be at the start's height to within a millimetre.
    for (float x : {st.world.levelFrom, 0.0f, st.world.levelTo}) {
      st.Steps(1);
      const auto hit = rl::Physics::Of(*rl::Engine::Get().activeScene()).Raycast({x, 10, 0}, {0, -1, 0}, 50, 1u << 10);
      ASSERT_TRUE(hit) << x;
      EXPECT_NEAR(hit->point.y, st.world.start.y, 1e-3f) << x;
    }
    EXPECT_EQ(st.world.follower->name(), "CarFollowCollider");
    EXPECT_NE(st.world.follower->GetComponent<level_yapici>(), nullptr);
  }
}

TEST(StageWorld, PropsAndShownTreesStandUprightOnATiltedPiece) {
  Stage st(1);
  // The tree choice and the tilt are both set before the piece is activated, so whatever runs on
  // activation already sees them.
  st.race->TreeIndex = 1;
  rl::GameObject& piece = *st.pool()[0];
  Tilt(piece, 10);
  piece.SetActive(true);
  int upright = 0;
  // Called without `true`, unlike the layout test, so this is about what is shown on the active
  // piece.
  for (StandUpright* u : piece.GetComponentsInChildren<StandUpright>()) {
    EXPECT_NEAR(std::abs(world::SignedDegrees(u->transform().eulerAngles().z)), 0, 1e-3f);
    ++upright;
  }
  // Without this the loop above would pass on a piece with no upright props at all.
  EXPECT_GT(upright, 0);
  const spawner_ac& d = *piece.GetComponent<spawner_ac>();
  // Index 1 is the group picked by `TreeIndex` above.
  for (rl::Transform* tree : d.trees[1]->transform().children()) {
    EXPECT_LT(std::abs(world::SignedDegrees(tree->eulerAngles().z)), 1) << "within a degree of upright";
  }
}

TEST(StageWorld, BackdropLayersRepeatAroundTheCameraAndFollowItsHeight) {
  Stage st(2);
  rl::GameObject& cam = st.s->CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -12});
  // The camera is created after the world, so the layers get a frame to find it before they are
  // checked.
  st.Frames(1);
  std::vector<BackdropWrap*> layers = st.world.backdrop->GetComponentsInChildren<BackdropWrap>();
  ASSERT_GE(layers.size(), 3u);
  // Forward, far forward and back behind the origin, each reached in one jump rather than by
  // driving there.
  for (float x : {130.0f, 5000.0f, -700.0f}) {
    cam.transform().SetPosition({x, 37, -12});
    st.Frames(1);
    for (BackdropWrap* l : layers) {
      const glm::vec3 p = l->transform().position();
      EXPECT_EQ(l->target, &cam);
      EXPECT_FLOAT_EQ(p.y, 37);
      if (l->period > 0) {
        // The layer must sit at the repeat nearest the camera: with a period of 60 and the camera
        // at 130 that is 120, 10 away and within the 30 allowed.
        EXPECT_LE(std::abs(p.x - x), l->period / 2 + 1e-3f);
        // `std::remainder` measures to the nearest multiple, so rounding just below one gives a
        // tiny negative number, where `fmod` would give almost a full period. It also holds for
        // negative x.
        EXPECT_NEAR(std::remainder(p.x, l->period), 0, 1e-2f) << "moved by whole periods only";
      } else {
        // A layer with no period does not repeat and simply stays with the camera.
        EXPECT_FLOAT_EQ(p.x, x);
      }
    }
  }
}

TEST(StageWorld, ADroppedFuelCanComesToRestOnThePieceBelow) {
  Stage st(1);
  st.Frames(1); // the builder places the first pool piece after the first piece
  rl::GameObject& can = st.s->CreateObject("benzin");
  can.SetTag("benzin");
  can.SetLayer(14);
  auto& rb = can.AddComponent<rl::Rigidbody>();
  // Kinematic, so gravity does not pull the can down; its own component has to bring it to the
  // ground.
  rb.SetKinematic(true);
  auto& box = can.AddComponent<rl::BoxCollider>();
  box.size = {1.1f, 1.3f};
  box.SetTrigger(true);
  can.AddComponent<benzin>();
  const glm::vec3 end = st.world.firstPiece->GetComponent<level_ic>()->son->transform().position();
  // 30 m into the pool piece that follows the first one, well within the 100 m minimum length
  // checked above.
  const float x = end.x + 30;
  can.transform().SetPosition({x, end.y + 180, 0});
  // Two frames are far too few to fall 180 m, so the can has to be set down on the ground rather
  // than drop there.
  st.Frames(2);
  // The ray looks for the ground layer alone, so the can, on layer 14, cannot be hit by it.
  const auto ground =
      rl::Physics::Of(*rl::Engine::Get().activeScene()).Raycast({x, end.y + 100, 0}, {0, -1, 0}, 400, 1u << 10);
  ASSERT_TRUE(ground);
  // At rest the can's centre is half a metre above the ground.
  EXPECT_NEAR(can.transform().position().y, ground->point.y + 0.5f, 1e-2f);
}

TEST(StageWorld, RacesShowLanesAndPlaceNothing) {
  // Mode 1 is a race. The two frames give the builder its chance to place a piece, which it must
  // not take.
  Stage st(2, 1);
  st.Frames(2);
  for (rl::GameObject* piece : st.pool()) EXPECT_FALSE(piece->activeSelf()) << piece->name();
  rl::Transform* lanes = st.world.firstPiece->transform().GetChild(0)->Find("Lanes");
  ASSERT_NE(lanes, nullptr);
  EXPECT_TRUE(lanes->gameObject().activeInHierarchy());
  // The coin groups of the start piece are switched off in a race, while its lanes are shown.
  EXPECT_FALSE(st.world.firstPiece->GetComponent<spawner_ac>()->_coins->activeSelf());
}

} // namespace
} // namespace world_test
