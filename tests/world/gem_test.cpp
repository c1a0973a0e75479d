// Gems: who collects them, the count on the gem label, the latch, and resting on the ground.
#include "world/pickups/particle_ekle.h"
#include "world/pickups_fixture.h"

namespace world_test {
namespace {

// Collects gems and reads the result from the label, whose text is itself the running count. Most
// cases pass a part straight to OnTriggerEnter; the axle test lets physics deliver the contacts
// instead. The last test checks that a gem is set down on the ground within a frame, but not on a
// ramp.
struct Gems : Pickups {
  Gems() : Pickups(6, 5) {}
  /// A gem as pieces carry them: a trigger with the gem component.
  particle_ekle& Make(glm::vec3 at = {10, 0.35f, 0}) {
    rl::GameObject& o = s->CreateObject("Gem");
    o.transform().SetPosition(at);
    auto& trigger = o.AddComponent<rl::CircleCollider>();
    trigger.radius = 0.5f;
    trigger.SetTrigger(true);
    return o.AddComponent<particle_ekle>();
  }
};

TEST(Gem, WhichPartsCollectIt) {
  struct Case {
    int layer;
    bool collected;
  };
  // Layers 11 and 22 collect coins but not gems, so the two pickups cannot share one layer list.
  for (const Case c : {Case{1, true}, Case{8, true}, Case{9, true}, Case{11, false}, Case{22, false}, Case{0, false},
                       Case{10, false}, Case{17, false}}) {
    Gems w;
    particle_ekle& g = w.Make();
    w.Frames(1);
    g.OnTriggerEnter(w.PartOn(c.layer));
    EXPECT_EQ(!g.gameObject().activeSelf(), c.collected) << c.layer;
    EXPECT_EQ(w.gemCount->text(), c.collected ? "1" : "0") << c.layer;
    EXPECT_EQ(w.coinSound->isPlaying(), c.collected) << c.layer;
  }
}

TEST(Gem, TheLabelCountsUpByOneAGem) {
  struct Case {
    const char* before;
    const char* after;
  };
  // The text must be a number as a whole: "3 gems" counts as zero and becomes 1, as do "" and "x".
  // The largest int stays put instead of wrapping to a negative count.
  for (const Case c : {Case{"0", "1"}, Case{"7", "8"}, Case{"41", "42"}, Case{"2147483647", "2147483647"},
                       Case{"", "1"}, Case{"x", "1"}, Case{"3 gems", "1"}}) {
    Gems w;
    w.gemCount->SetText(c.before);
    particle_ekle& g = w.Make();
    w.Frames(1);
    g.OnTriggerEnter(w.PartOn(8));
    EXPECT_EQ(w.gemCount->text(), c.after) << "'" << c.before << "'";
  }
}

TEST(Gem, TheWheelsOfOneAxleEnteringInOneStepCountOneGem) {
  // Two colliders of one vehicle body reach the gem's trigger in the same physics step.
  Gems w;
  particle_ekle& g = w.Make({10, 0.35f, 0});
  rl::GameObject& axle = w.s->CreateObject("axle");
  axle.SetLayer(8);
  axle.transform().SetPosition({6, 0.45f, 0});
  auto& rb = axle.AddComponent<rl::Rigidbody>();
  rb.SetUseGravity(false);
  for (float z : {-0.6f, 0.6f}) {
    // The wheels have no Rigidbody of their own, so both colliders belong to the axle's body. They
    // differ only in z and therefore arrive together.
    rl::GameObject& wheel = w.s->CreateObject("wheel", &axle.transform());
    wheel.SetLayer(8);
    wheel.transform().SetLocalPosition({0, 0, z});
    wheel.AddComponent<rl::CircleCollider>().radius = 0.4f;
  }
  rb.SetVelocity({15, 0, 0});
  // The wheels' front edge starts at 6.4 and the gem's edge is at 9.5. At 15 units a second they
  // meet after about 0.2 s, well inside this time.
  w.Seconds(0.5f);
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(w.gemCount->text(), "1");
  // Back with its piece, it is armed again.
  g.gameObject().SetActive(true);
  g.OnTriggerEnter(w.PartOn(9));
  EXPECT_EQ(w.gemCount->text(), "2");
}

TEST(Gem, RestsOnTheGroundEveryFrameButNotOnOtherThings) {
  Gems w;
  particle_ekle& g = w.Make({20, 5, 0});
  w.Frames(1);
  EXPECT_NEAR(g.transform().position().y, 0.35f, 1e-3f);
  rl::GameObject& ramp = w.s->CreateObject("ramp");
  ramp.SetLayer(13);
  ramp.transform().SetPosition({40, 1, 0});
  // The box spans heights 0 to 2, so the gem at 4 hangs over it with the ground hidden below.
  ramp.AddComponent<rl::BoxCollider>().size = {4, 2};
  particle_ekle& over = w.Make({40, 4, 0});
  w.Frames(2);
  EXPECT_NEAR(over.transform().position().y, 4, 1e-4f);
}

} // namespace
} // namespace world_test
