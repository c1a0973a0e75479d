// Piece dressing: what a piece shows on each pass, by mode, distance, tilt, scene and tree set.
#include <string>

#include "world/world_fixture.h"

namespace world_test {
namespace {

/// A piece with every part the dressing handles: three coin groups of two coins, two gems, a ramp, a
/// bridge, box and billet spawn points with one template each, four tree sets of two trees, an end
/// trigger and an opponent lane. Built inactive, like every pool piece.
struct Dressed {
  rl::GameObject* piece = nullptr;
  rl::Transform* bas = nullptr;
  spawner_ac* d = nullptr;
  rl::GameObject* lane = nullptr;
  std::vector<rl::GameObject*> groups, coins, gems, sets;

  // Adds the parts to a flat piece that already brings its carrier, the Gems group and the object
  // that holds the obstacle copies. The piece stays inactive until Dress, so the dressing finds
  // every reference filled in.
  Dressed(World& w, const std::string& name = "Piece") {
    rl::Scene& s = *w.s;
    piece = &w.FlatPiece(nullptr, name);
    bas = piece->transform().GetChild(0);
    d = piece->GetComponent<spawner_ac>();
    auto child = [&](rl::Transform& parent, const std::string& n) { return &s.CreateObject(n, &parent); };
    d->_coins = child(*bas, "Coins");
    for (int g = 0; g < 3; ++g) {
      groups.push_back(child(d->_coins->transform(), "Group" + std::to_string(g)));
      for (int c = 0; c < 2; ++c) coins.push_back(child(groups.back()->transform(), "Coin"));
    }
    rl::Transform& gemGroup = *bas->Find("Gems");
    for (int i = 0; i < 2; ++i) gems.push_back(child(gemGroup, "Gem"));
    d->_ramps = child(*bas, "Ramp");
    d->BridgeWays = child(*bas, "BridgeWays");
    d->_boxSpawnDot = child(*bas, "BoxSpawnDot");
    d->_boxSpawnDot->transform().SetLocalPosition({30, 1, 0});
    d->_billetSpawnDot = child(*bas, "BilletSpawnDot");
    d->_billetSpawnDot->transform().SetLocalPosition({60, 1, 0});
    rl::GameObject& templates = s.CreateObject("Templates");
    // The templates sit under an inactive parent, so they stay out of the scene while their
    // copies, placed under the piece, can be active.
    templates.SetActive(false);
    d->_boxesSpawner = {child(templates.transform(), "box")};
    d->_billetSpawner = {child(templates.transform(), "billet")};
    rl::Transform& trees = child(*bas, "Trees")->transform();
    for (int i = 0; i < 4; ++i) {
      sets.push_back(child(trees, "TreeSet" + std::to_string(i)));
      for (int t = 0; t < 2; ++t)
        child(sets.back()->transform(), "tree")->transform().SetLocalPosition({10.0f * t, 0, 6});
    }
    d->trees = sets;
    d->spawner = child(*bas, "EndTrigger");
    // Starts off, so a trigger found on after a pass was switched on by the dressing.
    d->spawner->SetActive(false);
    lane = child(*bas, "Lanes");
    // The tag marks the object as an opponent lane; the dressing also handles lanes with this tag
    // outside the piece.
    lane->SetTag("2ndWays");
  }
  // The dressing runs when the piece is enabled. Switching it off first makes the second call a
  // real change even if the piece was already active, so each call is one new pass.
  void Dress() {
    piece->SetActive(false);
    piece->SetActive(true);
  }
  // Counts the obstacle copies by exact name, so callers must pass the name with its "(Clone)"
  // ending.
  [[nodiscard]] int Obstacles(const char* name) const {
    int n = 0;
    for (rl::Transform* t : d->_destroyedObject->transform().children()) n += t->gameObject().name() == name;
    return n;
  }
  // True for a ramp or a bridge, and also if both show; a test that forbids both has to check that
  // itself.
  [[nodiscard]] bool Feature() const { return d->_ramps->activeSelf() || d->BridgeWays->activeSelf(); }
};

TEST(SpawnerAc, DressingByModeAndDistance) {
  struct Case {
    int mode, tur, d;
    bool trigger, coins, g0, g1, g2, gems, lanes, feature;
    int boxes, billets;
  };
  // The distances sit on and around the limits of the coin groups. Group 0 shows at 0 and 300,
  // group 1 from 300 to 500 and group 2 from 500 on, so two groups overlap at 300 and at 500. The
  // pair 850 and 851 pins the billet limit as exclusive.
  const Case cases[] = {
      // single mode: trigger, coins by distance, a feature, a box, a billet beyond 850 m
      {0, 0, 0, true, true, true, false, false, false, false, true, 1, 0},
      {0, 0, 300, true, true, true, true, false, false, false, true, 1, 0},
      {0, 0, 400, true, true, false, true, false, false, false, true, 1, 0},
      {0, 0, 500, true, true, false, true, true, false, false, true, 1, 0},
      {0, 0, 850, true, true, false, false, true, false, false, true, 1, 0},
      {0, 0, 851, true, true, false, false, true, false, false, true, 1, 1},
      // non-race missions: trigger and a feature, coins only for coins, gems only for gems, no obstacles
      {6, 1, 0, true, true, true, false, false, false, false, true, 0, 0},
      {6, 5, 900, true, false, false, false, false, true, false, true, 0, 0},
      {6, 3, 900, true, false, false, false, false, false, false, true, 0, 0},
      // races: lanes only
      {1, 0, 900, false, false, false, false, false, false, true, false, 0, 0},
      {2, 0, 0, false, false, false, false, false, false, true, false, 0, 0},
      {6, 2, 0, false, false, false, false, false, false, true, false, 0, 0},
      // a mode that does not exist shows nothing
      {7, 0, 0, false, false, false, false, false, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    World w(1, c.mode, c.tur);
    Dressed p(w);
    // Must be set before Dress, because the distance is read during the pass and a later change
    // would not alter what is shown.
    oyunici::carDistanceCounter = c.d;
    p.Dress();
    const std::string at = "mode " + std::to_string(c.mode) + "/" + std::to_string(c.tur) + " d " + std::to_string(c.d);
    EXPECT_EQ(p.d->spawner->activeSelf(), c.trigger) << at;
    EXPECT_EQ(p.d->_coins->activeSelf(), c.coins) << at;
    // activeSelf reads the group's own flag, not its parent's, so hiding the Coins object would
    // not by itself satisfy this check.
    EXPECT_EQ(p.groups[0]->activeSelf(), c.g0 && c.coins) << at;
    EXPECT_EQ(p.groups[1]->activeSelf(), c.g1 && c.coins) << at;
    EXPECT_EQ(p.groups[2]->activeSelf(), c.g2 && c.coins) << at;
    EXPECT_EQ(p.bas->Find("Gems")->gameObject().activeSelf(), c.gems) << at;
    EXPECT_EQ(p.lane->activeSelf(), c.lanes) << at;
    EXPECT_EQ(p.Feature(), c.feature) << at;
    EXPECT_FALSE(p.d->_ramps->activeSelf() && p.d->BridgeWays->activeSelf()) << at << ": one feature at most";
    EXPECT_EQ(p.Obstacles("box(Clone)"), c.boxes) << at;
    EXPECT_EQ(p.Obstacles("billet(Clone)"), c.billets) << at;
  }
}

TEST(SpawnerAc, RandomFeatureIsTheBridgeOrTheRampAboutEvenly) {
  World w(1, 0, 0);
  Dressed p(w);
  int ramps = 0, bridges = 0;
  for (int i = 0; i < 200; ++i) {
    p.Dress();
    ramps += p.d->_ramps->activeSelf();
    bridges += p.d->BridgeWays->activeSelf();
  }
  // Exactly one feature per pass: a pass with none would lower the sum and one with both would
  // raise it.
  EXPECT_EQ(ramps + bridges, 200);
  // An even choice gives about 100 of 200 with a spread near 7, so 70 leaves room for chance but
  // still catches a lopsided pick.
  EXPECT_GT(ramps, 70);
  EXPECT_GT(bridges, 70);
  // A missing object means no feature on that pass.
  p.d->_ramps = nullptr;
  int none = 0;
  for (int i = 0; i < 100; ++i) {
    p.Dress();
    none += !p.d->BridgeWays->activeSelf();
  }
  // Passes that pick the missing ramp show nothing instead of turning to the bridge. About 50 of
  // 100 are expected, so 25 is a wide margin.
  EXPECT_GT(none, 25);
}

TEST(SpawnerAc, MissionFeatureOnlyOnPiecesTiltedUnderEightDegrees) {
  struct Case {
    float degrees;
    bool feature;
  };
  // 7.9 and 8 pin the upper limit as exclusive. A tilt of -1 is refused although its size is
  // small, so the rule does not treat both directions alike.
  for (const Case c : {Case{0, true}, Case{7.9f, true}, Case{8, false}, Case{20, false}, Case{-1, false}}) {
    World w(1, 6, 3);
    Dressed p(w);
    // The tilt goes on the carrier, the piece's first child, and not on the piece's root.
    p.bas->SetLocalRotation(glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1)));
    bool any = false;
    // Repeated passes keep a random choice from deciding the result: one feature in twenty passes
    // is enough where it is allowed, and a single one fails the test where it is not.
    for (int i = 0; i < 20; ++i) {
      p.Dress();
      any = any || p.Feature();
    }
    EXPECT_EQ(any, c.feature) << c.degrees << " degrees";
  }
}

TEST(SpawnerAc, CollectedCoinsAndGemsComeBackWithTheirPiece) {
  World coinsRun(1, 0, 0);
  Dressed p(coinsRun);
  p.Dress();
  // Stands in for a pickup: the coin goes inactive while its group stays as it was.
  p.coins[0]->SetActive(false);
  p.Dress();
  EXPECT_TRUE(p.coins[0]->activeSelf());

  World gemRun(1, 6, 5);
  Dressed g(gemRun);
  g.Dress();
  g.gems[1]->SetActive(false);
  g.Dress();
  EXPECT_TRUE(g.gems[1]->activeSelf()) << "a gem mission needs its gems again on the next pass";
}

TEST(SpawnerAc, ObstaclesAreCopiesUnderDestroyedObjectUprightAtTheirSpawnPoints) {
  World w(1, 0, 0);
  Dressed p(w);
  p.bas->SetLocalRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1)));
  // Beyond 850, so the pass places a billet as well as a box and both spawn points are tested.
  oyunici::carDistanceCounter = 1000;
  p.Dress();
  for (rl::Transform* t : p.d->_destroyedObject->transform().children()) {
    const rl::GameObject* dot = t->gameObject().name() == "box(Clone)" ? p.d->_boxSpawnDot : p.d->_billetSpawnDot;
    // Both are world positions, so the spawn point's shift from the carrier's tilt is included.
    EXPECT_NEAR(glm::distance(t->position(), dot->transform().position()), 0, 1e-4f);
    EXPECT_NEAR(t->eulerAngles().z, 0, 1e-3f) << "unrotated on a tilted piece";
    EXPECT_TRUE(t->gameObject().activeInHierarchy());
  }
  // Also guards the loop above, which would pass without checking anything if no obstacle had been
  // made.
  EXPECT_EQ(p.d->_destroyedObject->transform().childCount(), 2);
}

TEST(SpawnerAc, TreeSetsInTheVillageHillsAndSnowOnly) {
  for (int scene = 1; scene <= 5; ++scene) {
    World w(scene, 0, 0);
    Dressed p(w);
    p.sets[0]->SetActive(false); // set 0 is left as the scene has it
    w.race->TreeIndex = 2;
    p.Dress();
    // Scenes 2 and 5 leave the sets as they were built, so sets 1 to 3 all stay on there; in the
    // other scenes set 2 alone of these three remains.
    const bool sets = scene == 1 || scene == 3 || scene == 4;
    EXPECT_FALSE(p.sets[0]->activeSelf()) << "scene " << scene;
    EXPECT_EQ(p.sets[1]->activeSelf(), !sets) << "scene " << scene;
    EXPECT_TRUE(p.sets[2]->activeSelf()) << "scene " << scene;
    EXPECT_EQ(p.sets[3]->activeSelf(), !sets) << "scene " << scene;
  }
}

TEST(SpawnerAc, ANewTreeIndexShowsOnPiecesDressedAfterIt) {
  World w(3, 0, 0);
  Dressed p(w);
  w.race->TreeIndex = 1;
  p.Dress();
  EXPECT_TRUE(p.sets[1]->activeSelf());
  w.race->TreeIndex = 3;
  p.Dress();
  // The second pass has to hide the set shown by the first, since the piece is reused and not
  // rebuilt.
  EXPECT_FALSE(p.sets[1]->activeSelf());
  EXPECT_TRUE(p.sets[3]->activeSelf());
  EXPECT_TRUE(p.sets[0]->activeSelf());
}

TEST(SpawnerAc, TreeIndexOutOfRangeShowsNoSetAndSaysSo) {
  // 4 is the first index past the four sets, so it catches a limit that is off by one; -1 and 1000
  // cover both far sides.
  for (int index : {4, -1, 1000}) {
    World w(1, 0, 0);
    Dressed p(w, "OutOfRangeTrees");
    w.race->TreeIndex = index;
    // Empties the log first, so a line found afterwards comes from this pass.
    rl::LogCapture::Take();
    p.Dress();
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(p.sets[static_cast<size_t>(i)]->activeSelf()) << index;
    EXPECT_TRUE(p.sets[0]->activeSelf());
    EXPECT_FALSE(rl::LogCapture::Take().empty()) << index;
    EXPECT_TRUE(p.d->_coins->activeSelf()) << "the rest of the dressing goes on";
  }
}

TEST(SpawnerAc, TreesOfTheShownSetStandWithinADegreeOfUpright) {
  World w(4, 0, 0);
  Dressed p(w);
  w.race->TreeIndex = 2;
  p.bas->SetLocalRotation(glm::angleAxis(glm::radians(12.0f), glm::vec3(0, 0, 1)));
  p.Dress();
  // The rule reads the z component of the carrier's rotation (sin 6 degrees) as degrees.
  const float expected = std::sin(glm::radians(6.0f));
  // sin 6 degrees is about 0.105, so the trees lean about a tenth of a degree while their carrier
  // leans 12. The tolerance is tight enough to tell that from exactly 0.
  for (rl::Transform* tree : p.sets[2]->transform().children()) {
    EXPECT_NEAR(tree->eulerAngles().z, expected, 1e-3f);
  }
  for (rl::Transform* tree : p.sets[0]->transform().children()) {
    EXPECT_NEAR(tree->eulerAngles().z, 12, 1e-3f) << "other sets lean with the piece";
  }
}

TEST(SpawnerAc, LanesOfEveryPieceFollowTheMode) {
  // Lanes elsewhere in the scene, and this piece's own, which are not yet active while it is enabled.
  for (const int mode : {0, 1}) {
    World w(1, mode, 0);
    rl::GameObject& other = w.s->CreateObject("OtherLane");
    other.SetTag("2ndWays");
    Dressed p(w);
    p.Dress();
    // This lane was active before the pass, so mode 0 has to switch it off, not merely leave it
    // alone.
    EXPECT_EQ(other.activeSelf(), mode == 1);
    EXPECT_EQ(p.lane->activeSelf(), mode == 1);
    // The list holds the lane outside and the piece's own in both modes, so lanes are gathered
    // even when they are to be hidden.
    EXPECT_EQ(p.d->battleWay.size(), 2u);
  }
}

} // namespace
} // namespace world_test
