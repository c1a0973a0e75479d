// Coins: who collects them, what they are worth, the magnet, and resting on the ground.
#include "world/pickups/coin.h"
#include "world/pickups_fixture.h"

namespace world_test {
namespace {

// Builds a coin in the Pickups fixture, lets it run, then hands its OnTriggerEnter a part on a
// chosen layer and reads the outcome from race->puan, the sound, the two pulses and the effect
// copy. Calling the trigger by hand keeps physics timing out of the collecting tests. The magnet
// and ground tests call no trigger: they let time pass and compare positions. Tests that loop over
// cases build a new Coins for each one, so score and sound do not carry over.
struct Coins : Pickups {
  /// A coin as pieces carry them: a trigger on a kinematic body.
  coin& Make(int value, glm::vec3 at = {10, 0.7f, 0}) {
    rl::GameObject& o = s->CreateObject("Coin");
    o.transform().SetPosition(at);
    auto& rb = o.AddComponent<rl::Rigidbody>();
    // Kinematic, so gravity does not move the coin and a change of height comes from its own code.
    rb.SetKinematic(true);
    auto& trigger = o.AddComponent<rl::CircleCollider>();
    trigger.radius = 0.45f;
    trigger.SetTrigger(true);
    coin& k = o.AddComponent<coin>();
    k.whatCoin = value;
    return k;
  }
};

TEST(Coin, WhichPartsCollectIt) {
  struct Case {
    int layer;
    bool armed, collected;
  };
  // The disarmed rows reuse layers 8 and 22, which collect when armed, so there the refusal can
  // come from girdi alone.
  const Case cases[] = {{1, true, true},   {8, true, true},   {9, true, true},   {11, true, true},
                        {22, true, true},  {0, true, false},  {10, true, false}, {13, true, false},
                        {17, true, false}, {8, false, false}, {22, false, false}};
  for (const Case& c : cases) {
    Coins w;
    coin& k = w.Make(10);
    w.Frames(1);
    // Written after the first frame because enabling a coin sets girdi, which would hide a
    // disarmed case.
    k.girdi = c.armed;
    k.OnTriggerEnter(w.PartOn(c.layer));
    const std::string at = "layer " + std::to_string(c.layer) + (c.armed ? " armed" : " disarmed");
    EXPECT_EQ(!k.gameObject().activeSelf(), c.collected) << at;
    EXPECT_EQ(w.race->puan, c.collected ? 10 : 0) << at;
    EXPECT_EQ(w.coinSound->isPlaying(), c.collected) << at;
    EXPECT_EQ(w.labelPulse->isPlaying(), c.collected) << at;
    EXPECT_EQ(w.effectPulse->isPlaying(), c.collected) << at;
    EXPECT_EQ(w.s->Find("CoinSpawnEffect(Clone)") != nullptr, c.collected) << at;
  }
}

TEST(Coin, OnlyListedValuesCountButEveryCoinIsCollected) {
  struct Case {
    int value, adds;
  };
  for (const Case c : {Case{5, 5}, Case{10, 10}, Case{25, 25}, Case{50, 50}, Case{100, 100}, Case{200, 200},
                       Case{500, 500}, Case{0, 0}, Case{1, 0}, Case{7, 0}, Case{1000, 0}, Case{-5, 0}}) {
    Coins w;
    // Starting from 40 tells adding from overwriting: a 25 coin must give 65, while 7 and -5 must
    // both leave 40.
    w.race->puan = 40;
    coin& k = w.Make(c.value);
    w.Frames(1);
    k.OnTriggerEnter(w.PartOn(8));
    EXPECT_EQ(w.race->puan, 40 + c.adds) << c.value;
    EXPECT_FALSE(k.gameObject().activeSelf()) << c.value;
    EXPECT_TRUE(w.coinSound->isPlaying()) << c.value;
  }
}

TEST(Coin, TwoPartsInOneStepCollectItOnceAndEnablingReArmsIt) {
  Coins w;
  coin& k = w.Make(25);
  w.Frames(1);
  k.OnTriggerEnter(w.PartOn(8));
  // The coin is already inactive here, but a direct call still reaches it. Without the latch the
  // score would be 50.
  k.OnTriggerEnter(w.PartOn(9));
  EXPECT_EQ(w.race->puan, 25);
  k.gameObject().SetActive(true);
  EXPECT_TRUE(k.girdi);
  k.OnTriggerEnter(w.PartOn(8));
  EXPECT_EQ(w.race->puan, 50);
}

TEST(Coin, EffectCopyAppearsWhereTheCoinWasWithNoParent) {
  Coins w;
  coin& k = w.Make(5, {12, 0.7f, 0});
  w.Frames(1);
  // Read after the first frame, since the coin may have changed depth by then, and before
  // collection.
  const glm::vec3 at = k.transform().position();
  k.OnTriggerEnter(w.PartOn(8));
  rl::GameObject* copy = w.s->Find("CoinSpawnEffect(Clone)");
  ASSERT_NE(copy, nullptr);
  // A copy parented to the coin would be hidden along with it.
  EXPECT_EQ(copy->transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(copy->transform().position(), at), 0, 1e-4f);
}

TEST(Coin, MagnetPullsWithinSevenUnitsOnlyWhileMovingForward) {
  struct Case {
    float distance, vx;
    bool magnet, pulled;
  };
  // The limit is strict: 6.9 is pulled and 7.0 is not. Standing still or rolling back turns the
  // pull off even at 3 units.
  const Case cases[] = {{6.9f, 10, true, true}, {3, 1, true, true},   {7.0f, 10, true, false}, {7.5f, 10, true, false},
                        {3, 0, true, false},    {3, -4, true, false}, {3, 10, false, false}};
  for (const Case& c : cases) {
    Coins w;
    w.vehicle->transform().SetPosition({20, 0.7f, 0});
    coin& k = w.Make(5, {20 + c.distance, 0.7f, 0});
    k.CancelInvoke(); // no ground following in the way
    w.race->MagnetClick = c.magnet;
    w.body->SetKinematic(false);
    w.body->SetUseGravity(false);
    w.body->SetVelocity({c.vx, 0, 0});
    w.Frames(1);
    // Both distances are measured to this one stored point, so the chassis moving on during the
    // second frame does not shift the yardstick.
    const glm::vec3 target = w.chassis->transform().position();
    const float before = glm::distance(k.transform().position(), target);
    // Set again because the first frame may have changed the speed, and the expected pull is
    // worked out from exactly vx.
    w.body->SetVelocity({c.vx, 0, 0});
    w.Frames(1);
    const float after = glm::distance(k.transform().position(), target);
    const std::string at = "d " + std::to_string(c.distance) + " vx " + std::to_string(c.vx);
    // If frame time times vx were 0.2 with 3 units to go, the coin should come 0.6 closer, give or
    // take 0.15. The share is capped at 1, so it cannot overshoot.
    if (c.pulled) {
      // Moved toward the chassis by frame time x velocity of the way.
      EXPECT_NEAR(before - after, before * std::min(1.0f, kFrame * c.vx), 0.05f * before) << at;
    } else {
      EXPECT_NEAR(before, after, 0.25f) << at; // only the vehicle's own drift
    }
  }
}

TEST(Coin, RestsOnTheGroundTwoSecondsAfterItFirstAppearsThenEveryThree) {
  Coins w;
  coin& k = w.Make(10, {15, 4, 0});
  w.Seconds(1.9f);
  EXPECT_NEAR(k.transform().position().y, 4, 1e-4f);
  w.Seconds(0.2f);
  EXPECT_NEAR(k.transform().position().y, 0.7f, 1e-3f);
  EXPECT_TRUE(k.GetComponent<rl::Rigidbody>()->freezeRotation());
  // About 2.1 s have passed and the first call came at 2 s. Lifted now, the coin must still hang
  // at 4.6 s and be down again by 5.2 s, which brackets the next call at 5 s.
  k.transform().SetPosition({15, 3, 0});
  w.Seconds(2.5f);
  EXPECT_NEAR(k.transform().position().y, 3, 1e-4f) << "not before the next call";
  w.Seconds(0.6f);
  EXPECT_NEAR(k.transform().position().y, 0.7f, 1e-3f);
}

TEST(Coin, StaysPutAboveAnythingButTheGround) {
  for (const int layer : {13, 17, 8}) {
    Coins w;
    rl::GameObject& deck = w.s->CreateObject("deck");
    deck.SetLayer(layer);
    deck.transform().SetPosition({15, 2, 0});
    deck.AddComponent<rl::BoxCollider>().size = {6, 0.4f};
    coin& k = w.Make(10, {15, 3.4f, 0});
    // Long enough to include the first ground call at 2 s. The deck's top is at 2.2, so the coin
    // must neither settle on it nor drop through to the ground.
    w.Seconds(2.2f);
    EXPECT_NEAR(k.transform().position().y, 3.4f, 1e-4f) << "layer " << layer;
  }
}

TEST(Coin, KeepsToTheStartPointsDepth) {
  Coins w;
  // Moved before the coin is made, so the coin meets the new depth from its first frame.
  w.race->spawn_vs_1->transform().SetPosition({0, 1.2f, 1.4f});
  coin& k = w.Make(5, {30, 0.7f, 0});
  w.Frames(1);
  EXPECT_FLOAT_EQ(k.transform().position().z, 1.4f);
  EXPECT_FLOAT_EQ(k.transform().position().x, 30);
}

} // namespace
} // namespace world_test
