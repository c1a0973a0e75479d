// The race track builder: which modes lay a track, the order and joins of the laid pieces, the first
// piece's tilt, the finish at the end, and the start area's tree sets.
#include <cmath>
#include <set>

#include "world/track_fixture.h"

namespace world_test {
namespace {

// Compares the full 3D distance with a tolerance of 0.001, since joins after a tilted piece carry
// rounding error; the message prints x and y only.
void ExpectAt(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0, 1e-3f)
      << what << ": (" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// Each join is checked as start carrier against the previous piece's end marker, in world space.
// The layout {2, 0, 3} is out of pool order and skips piece 1, so laying by pool order or laying
// the whole pool would fail.
TEST(TrackLayout, RaceModesLayTheLayoutInOrderAndEndItWithTheFinish) {
  struct Case {
    int mode, tur;
  };
  for (const Case c : {Case{1, 0}, Case{2, 0}, Case{6, 2}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " tur " + std::to_string(c.tur));
    Track t({yapi{{2, 0, 3}}}, 1, c.mode, c.tur);
    t.Start();
    ExpectAt(BasAt(*t.pool[2]), EndAt(*t.first), "the layout's first piece starts where the first piece ends");
    ExpectAt(BasAt(*t.pool[0]), EndAt(*t.pool[2]), "second after first");
    ExpectAt(BasAt(*t.pool[3]), EndAt(*t.pool[0]), "third after second");
    ExpectAt(BasAt(*t.finishPiece), EndAt(*t.pool[3]), "the finish after the last");
    for (int i : {2, 0, 3}) EXPECT_TRUE(t.pool[static_cast<size_t>(i)]->activeSelf()) << i;
    EXPECT_TRUE(t.finishPiece->activeSelf());
    EXPECT_FALSE(t.pool[1]->activeSelf()) << "a piece the layout does not list is left as it was";
    EXPECT_EQ(BasAt(*t.pool[1]), glm::vec3(0.0f));
    // Goes over the whole pool, so the trigger of piece 1, which is not laid, must be off as well.
    for (rl::GameObject* trigger : t.triggers)
      EXPECT_FALSE(trigger->activeSelf()) << "no piece can call the single-mode builder";
    // The track is finite: the finish lies 100 m per piece beyond the first piece's end.
    EXPECT_GT(BasAt(*t.finishPiece).x, 390);
  }
}

// Mode 6 is a race only with tur 2, so its other values belong here. Untouched means inactive,
// still at the origin and with the end triggers on.
TEST(TrackLayout, OtherModesLayNothing) {
  struct Case {
    int mode, tur;
  };
  for (const Case c : {Case{0, 0}, Case{6, 1}, Case{6, 3}, Case{6, 5}, Case{3, 0}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " tur " + std::to_string(c.tur));
    Track t({yapi{{0, 1}}}, 1, c.mode, c.tur);
    t.Start();
    for (size_t i = 0; i < t.pool.size(); ++i) {
      EXPECT_FALSE(t.pool[i]->activeSelf());
      EXPECT_EQ(BasAt(*t.pool[i]), glm::vec3(0.0f));
      // activeSelf is the trigger's own flag, so it reads true even though the piece above it is
      // inactive.
      EXPECT_TRUE(t.triggers[i]->activeSelf());
    }
    EXPECT_FALSE(t.finishPiece->activeSelf());
  }
}

TEST(TrackLayout, OnlyTheFirstPieceIsTiltedByAWholeNumberOfDegreesFromTwoToSix) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Track t({yapi{{1, 0}}});
    // Piece 0 gets a tilt of 3 before the start so that keeping a tilt can be told apart from
    // resetting it to 0.
    t.pool[0]->transform().GetChild(0)->SetLocalRotation(glm::angleAxis(glm::radians(3.0f), glm::vec3(0, 0, 1)));
    // Seeded after the fixture is built, because the World constructor seeds with a fixed value;
    // seeding earlier would give the same draw each round.
    rl::Random::Seed(seed);
    t.Start();
    const float tilt = TiltOf(*t.pool[1]);
    EXPECT_NEAR(tilt, std::round(tilt), 1e-3f);
    EXPECT_GE(tilt, 2 - 1e-3f);
    EXPECT_LE(tilt, 6 + 1e-3f);
    seen.insert(static_cast<int>(std::round(tilt)));
    EXPECT_NEAR(TiltOf(*t.pool[0]), 3, 1e-3f) << "the other pieces keep the tilt they carry";
    EXPECT_NEAR(TiltOf(*t.finishPiece), 0, 1e-3f);
  }
  // Equality over 60 seeds shows that both ends, 2 and 6, can be drawn and that no degree between
  // them is left out.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
}

// The single piece is first and last at once, so it must get the tilt and also carry the finish.
// At the least tilt of 2 degrees its end rises about 3.49 over 100 m, just above the 3.32 that the
// last check asks for.
TEST(TrackLayout, AOnePieceLayoutIsTiltedAndFollowedByTheFinish) {
  Track t({yapi{{3}}});
  t.Start();
  EXPECT_TRUE(t.pool[3]->activeSelf());
  EXPECT_GE(TiltOf(*t.pool[3]), 2 - 1e-3f);
  ExpectAt(BasAt(*t.finishPiece), EndAt(*t.pool[3]), "finish after the only piece");
  // The tilt lifts the end of the piece: the finish starts above the first piece's ground.
  EXPECT_GT(BasAt(*t.finishPiece).y, 100 * std::sin(glm::radians(1.9f)));
}

// Each layout holds one different piece, so the active pool index tells which layout was drawn. As
// above, the seed has to follow the construction.
TEST(TrackLayout, EveryLayoutCanBeDrawn) {
  std::set<size_t> chosen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Track t({yapi{{0}}, yapi{{1}}, yapi{{2}}});
    rl::Random::Seed(seed);
    t.Start();
    for (size_t i = 0; i < 3; ++i) {
      if (t.pool[i]->activeSelf()) chosen.insert(i);
    }
  }
  EXPECT_EQ(chosen, (std::set<size_t>{0, 1, 2}));
}

// The tree choice depends on the scene and not on the mode: scene 3 in mode 0 and scene 1 in mode
// 6 with tur 1 lay no track, yet their sets are still switched.
TEST(TrackLayout, TreeSetsOfTheStartAreaFollowTheRunsTreeIndexInScenesOneThreeAndFour) {
  struct Case {
    int scene, mode, treeIndex;
    bool handled;
  };
  for (const Case c : {Case{1, 1, 2, true}, Case{3, 0, 3, true}, Case{4, 2, 1, true}, Case{1, 6, 0, true},
                       Case{2, 1, 2, false}, Case{5, 0, 3, false}}) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " tree index " + std::to_string(c.treeIndex));
    Track t({yapi{{0}}}, c.scene, c.mode, 1);
    // Has to be set before Start(), which activates the first piece and with it the builder.
    t.race->TreeIndex = c.treeIndex;
    // As the scene has them: set 0 off, the others on.
    t.trees[0]->SetActive(false);
    for (int i = 1; i < 4; ++i) t.trees[static_cast<size_t>(i)]->SetActive(true);
    t.Start();
    for (int i = 0; i < 4; ++i) {
      // Handled scenes show just the indexed set: index 2 leaves only set 2 on. In the others the
      // starting state stays, with set 0 off and sets 1 to 3 on.
      const bool expected = c.handled ? (i == c.treeIndex) : (i != 0);
      EXPECT_EQ(t.trees[static_cast<size_t>(i)]->activeSelf(), expected) << "set " << i;
    }
  }
}

// Piece 0 exists and only 9 is outside the pool of four, yet piece 0 must stay off too: a bad
// index rejects the layout as a whole instead of leaving a track cut short.
TEST(TrackLayout, ALayoutNamingAPieceThePoolLacksIsNotLaid) {
  Track t({yapi{{0, 9}}});
  t.Start();
  for (rl::GameObject* p : t.pool) EXPECT_FALSE(p->activeSelf());
  EXPECT_FALSE(t.finishPiece->activeSelf());
  EXPECT_FALSE(rl::LogCapture::Take().empty());
}

} // namespace
} // namespace world_test
