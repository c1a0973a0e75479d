// The hazards of the stage pieces: water and ice where a player meets them early, a basin's water volume
// against its drawn line, frozen basins, ice stretches and wrecks from the data, and the breakable
// obstacle templates.
#include <algorithm>
#include <string>

#include "content/pieces/ground_profile.h"
#include "content/pieces/piece_hazards.h"
#include "content/pieces/stage_world.h"
#include "foundation/scene_names.h"
#include "vehicle/olme.h"
#include "world/hazards/body_cracked.h"
#include "world/world_fixture.h"

namespace world_test {
namespace {

/// Every object below `root` (inactive ones too) tagged `tag`.
std::vector<rl::GameObject*> Tagged(rl::GameObject& root, const char* tag) {
  // Found depth first, a parent before its children, with `root` itself included when it carries
  // the tag. The walk goes through the transforms and never asks whether an object is active,
  // which is why it also reaches pieces waiting in the pool.
  std::vector<rl::GameObject*> out;
  // A lambda has no name to call itself by, so it receives itself as `self`; the first call passes
  // `walk` in.
  const auto walk = [&](auto& self, rl::GameObject& o) -> void {
    if (o.CompareTag(tag)) out.push_back(&o);
    for (rl::Transform* c : o.transform().children()) self(self, c->gameObject());
  };
  walk(walk, root);
  return out;
}

/// A volume's extent in its piece: x from, x to, y from, y to.
glm::vec4 Extent(const rl::GameObject& volume) {
  // The volume must carry a box collider. Its centre is taken from the local position, so the
  // result is in the parent's frame and compares directly with profile heights: a centre at x 35
  // with a width of 30 gives 20 to 50.
  const auto* box = volume.GetComponent<rl::BoxCollider>();
  const glm::vec3 c = volume.transform().localPosition();
  return {c.x - box->size.x / 2, c.x + box->size.x / 2, c.y - box->size.y / 2, c.y + box->size.y / 2};
}

// A stage world whose piece pool a test can replace. An empty pool keeps the stage's own pieces;
// otherwise the rest of the stage's definition stays and just the pieces change, so the stage
// number still decides what a basin is filled with.
struct Built : World {
  StageWorldDef def;
  StageWorld world;
  Built(int number, std::vector<PieceDef> pool) : World(number), def(LoadStageWorldDef(number)) {
    // Has to come before the build below, which makes the pieces from `def`.
    if (!pool.empty()) def.pieces = std::move(pool);
    world = BuildStageWorld(*s, def);
  }
  // Pieces are indexed by their order under `level`. The start piece is reached through
  // `world.firstPiece` instead.
  [[nodiscard]] rl::GameObject& piece(size_t i) const { return world.level->transform().GetChild(i)->gameObject(); }
};

// A single basin between two flats: 20 + 30 + 40 makes a piece 90 long with the basin from x 20 to
// 50. The expected numbers in the basin test follow from these lengths, so change both together.
PieceDef Pond(bool frozen) {
  PieceDef p;
  p.name = "Pond";
  p.features = {Feature("flat", 20), Feature("basin", 30, 2, 1, 10), Feature("flat", 40)};
  p.frozen = frozen;
  return p;
}

// One basin and what it must hold: `water` and `ice` are the expected results, the fields before
// them the input.
struct BasinCase {
  const char* name;
  int stage; // 1 draws water, 2 (the desert) has dry beds
  bool frozen;
  bool water, ice;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const BasinCase& c, std::ostream* os) { *os << c.name; }

class BasinHazards : public ::testing::TestWithParam<BasinCase> {};

// The counts are checked exactly, so a second volume in the basin fails as much as none. The
// asserts also protect the `[0]` reads further down.
TEST_P(BasinHazards, FillTheBasinUpToItsDrawnWaterLine) {
  const BasinCase& c = GetParam();
  Built b(c.stage, {Pond(c.frozen)});
  rl::GameObject& piece = b.piece(0);
  const auto water = Tagged(piece, tags::water);
  const auto ice = Tagged(piece, tags::ice);
  ASSERT_EQ(water.size(), c.water ? 1u : 0u) << c.name;
  ASSERT_EQ(ice.size(), c.ice ? 1u : 0u) << c.name;
  // The basin runs from x 20 to 50, 2 deep, banks 10 long; the water line lies 0.35 below the rim.
  const float line = -pieces::kWaterBelowRim;
  if (c.water) {
    const glm::vec4 e = Extent(*water[0]);
    EXPECT_NEAR(e.w, line, 1e-3f) << "the top is the drawn water line";
    EXPECT_LT(e.z, -2.0f) << "down to below the bed";
    const GroundProfile g = BuildGroundProfile(Pond(false).features);
    // Built from the unfrozen pond because `frozen` is not part of the features: the ground has
    // the same shape either way.
    EXPECT_NEAR(g.HeightAt(e.x), line, 0.05f) << "from where the near bank dips under the line";
    EXPECT_NEAR(g.HeightAt(e.y), line, 0.05f) << "to where the far bank comes out";
    // The height checks alone would also pass with both ends on the same bank. The banks cover x
    // 20 to 30 and 40 to 50, so these two bounds pin one end to the upper half of each.
    EXPECT_LT(e.x, 25);
    EXPECT_GT(e.y, 45);
  }
  if (c.ice) {
    // A level solid sheet at the line, ground that counts as terrain, with the ice volume over it.
    const rl::GameObject* sheet = nullptr;
    // The tag alone does not single out the sheet, since other ground can carry it too; the name
    // does.
    for (rl::GameObject* t : Tagged(piece, tags::zorvant)) {
      if (t->name() == "FrozenWater") sheet = t;
    }
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->layer(), layers::kTerrain);
    for (const glm::vec2& p : sheet->GetComponent<rl::ChainCollider>()->points) EXPECT_NEAR(p.y, line, 1e-3f);
    const glm::vec4 e = Extent(*ice[0]);
    // The volume starts under the sheet and reaches more than 1 above it, so whatever stands on
    // the ice is inside it.
    EXPECT_LT(e.z, line);
    EXPECT_GT(e.w, line + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BasinHazards,
                         ::testing::Values(BasinCase{"pond", 1, false, true, false},
                                           BasinCase{"frozen pond", 1, true, false, true},
                                           BasinCase{"dry bed", 2, false, false, false},
                                           BasinCase{"dry bed, frozen", 2, true, false, false}));

// The piece is 10 + 40 + 50 = 100 long. An ice entry is a start and a length: {5, 25} covers 5 to
// 30, while {95, 30} would reach 125 and has to end at 100.
TEST(PieceHazards, IceStretchesAndWrecksLieOnTheGroundWhereTheDataPutsThem) {
  PieceDef p;
  p.name = "Icy";
  p.features = {Feature("flat", 10), Feature("rise", 40, 6), Feature("flat", 50)};
  p.ice = {{5, 25}, {95, 30}}; // the second runs past the end of the piece: cut at it
  p.wrecks = {70, 200};        // the second lies beyond the piece: left out
  Built b(4, {p});
  rl::GameObject& piece = b.piece(0);
  const GroundProfile g = BuildGroundProfile(p.features);
  const auto ice = Tagged(piece, tags::ice);
  ASSERT_EQ(ice.size(), 2u);
  const glm::vec4 slope = Extent(*ice[0]);
  EXPECT_NEAR(slope.x, 5, 1e-3f);
  EXPECT_NEAR(slope.y, 30, 1e-3f);
  // The box is not tilted with the slope, so it must reach below the ground at its low end and
  // more than 1 above the ground at its high end.
  EXPECT_LT(slope.z, g.HeightAt(5)) << "it holds the chassis all along the climb";
  EXPECT_GT(slope.w, g.HeightAt(30) + 1);
  EXPECT_NEAR(Extent(*ice[1]).y, g.length(), 1e-3f);

  std::vector<BodyCracked*> wrecks;
  // Inactive objects are included because pool pieces wait switched off. Other breakable things
  // use the same component, hence the filter on `_WhatObject`. Inside the loop `b` is the
  // component, not the built world.
  for (BodyCracked* b : piece.GetComponentsInChildren<BodyCracked>(true)) {
    if (b->_WhatObject == "CarObject") wrecks.push_back(b);
  }
  ASSERT_EQ(wrecks.size(), 1u);
  EXPECT_NEAR(wrecks[0]->transform().localPosition().x, 70, 1e-3f);
  EXPECT_NEAR(wrecks[0]->transform().localPosition().y, g.HeightAt(70), 1e-3f);
  EXPECT_FALSE(wrecks[0]->SpawnBody.empty());
  EXPECT_FALSE(wrecks[0]->crackedBody.empty());
  // Searches for a word rather than the whole message, so the wording of the warning can change
  // without breaking this.
  const auto lines = rl::LogCapture::Take();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("wreck") != l.npos; }))
      << "the wreck left out is said";
}

// Within the first 1,000 m: on the start piece itself, which every run and race crosses.
struct EarlyCase {
  int stage;
  const char* tag;
};

// Names the stage and tag in a failure, as the basin cases do.
void PrintTo(const EarlyCase& c, std::ostream* os) { *os << "stage " << c.stage << " " << c.tag; }

class EarlyHazards : public ::testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyHazards, LieOnTheStartPiece) {
  // The empty pool leaves the stage's own definition untouched.
  Built b(GetParam().stage, {});
  const auto found = Tagged(*b.world.firstPiece, GetParam().tag);
  ASSERT_FALSE(found.empty());
  for (rl::GameObject* v : found) {
    // Distance from the start to the volume's centre, not to its near edge.
    const float x = v->transform().position().x - b.world.start.x;
    EXPECT_GT(x, 20) << "clear of the start";
    EXPECT_LT(x, 1000);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, EarlyHazards, ::testing::Values(EarlyCase{1, tags::water}, EarlyCase{4, tags::ice}));

// The comparisons below are of yes and no, so each promise works both ways: a hazard the table
// denies a stage fails the test as surely as a promised one that is absent.
TEST(StageHazards, EveryStageHasWhatItsThemePromises) {
  struct Promise {
    int stage;
    bool water, ice, wrecks;
  };
  for (const Promise& p :
       {Promise{1, true, false, false}, Promise{2, false, false, false}, Promise{3, true, false, false},
        Promise{4, false, true, false}, Promise{5, true, false, true}}) {
    Built b(p.stage, {});
    size_t water = 0, ice = 0, wrecks = 0;
    // Counts over the pool under `level`; the start piece has its own test above.
    for (rl::Transform* t : b.world.level->transform().children()) {
      water += Tagged(t->gameObject(), tags::water).size();
      ice += Tagged(t->gameObject(), tags::ice).size();
      for (BodyCracked* c : t->gameObject().GetComponentsInChildren<BodyCracked>(true))
        wrecks += c->_WhatObject == "CarObject";
    }
    EXPECT_EQ(water > 0, p.water) << "stage " << p.stage;
    EXPECT_EQ(ice > 0, p.ice) << "stage " << p.stage;
    EXPECT_EQ(wrecks > 0, p.wrecks) << "stage " << p.stage;
  }
}

TEST(StageHazards, EveryBoxBreaksEveryLogIsHeldAndEveryBridgeCreaks) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    Built b(stage, {});
    // Dereferenced at once, so the builder must have made this root object even for a stage with
    // few obstacles.
    rl::GameObject& templates = *b.s->FindPath("ObstacleTemplates");
    size_t boxes = 0, logs = 0;
    for (rl::Transform* t : templates.transform().children()) {
      auto* cracked = t->gameObject().GetComponent<BodyCracked>();
      if (!cracked) continue; // the broken pieces' own templates
      if (cracked->_WhatObject == "BoxObject") {
        ++boxes;
        EXPECT_EQ(cracked->crackedBody.size(), 1u) << "one intact part: it breaks once";
        // An assert, because the loop below reads element 0.
        ASSERT_EQ(cracked->SpawnBody.size(), 1u);
        for (rl::Collider* c : cracked->SpawnBody[0]->GetComponentsInChildren<rl::Collider>(true)) {
          EXPECT_FALSE(olme::Kills(c->gameObject().layer())) << "a plank landing on a head kills nobody";
        }
      } else if (cracked->_WhatObject == "BilletObject") {
        ++logs;
        EXPECT_TRUE(t->gameObject().GetComponent<rl::Rigidbody>()->isKinematic()) << "held until the player nears";
      }
    }
    // One template for each box and billet in the stage's data: a skipped or doubled entry shows
    // up as a wrong count.
    EXPECT_EQ(boxes, b.def.boxes.size());
    EXPECT_EQ(logs, b.def.billets.size());
    for (rl::Transform* t : b.world.level->transform().children()) {
      rl::Transform* deck = t->Find("bas/BridgeWays/Deck");
      // A bridge is optional, so a piece without a deck is passed over.
      if (!deck) continue;
      auto* wood = deck->gameObject().GetComponent<BodyCracked>();
      ASSERT_NE(wood, nullptr) << t->gameObject().name();
      EXPECT_EQ(wood->_WhatObject, "WoodObject");
    }
  }
}

} // namespace
} // namespace world_test
