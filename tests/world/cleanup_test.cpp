// Projectiles, background and effect clean-up, random placement, the loading panel picker and the
// tutorial's stop trigger.
#include <set>
#include <string>

#include "platform/audio.h"
#include "platform/render.h"
#include "vehicle/truckk_yeni.h"
#include "world/cleanup/BackroundDestroy.h"
#include "world/cleanup/DestroyScript.h"
#include "world/cleanup/Enemy_Bullet_Script.h"
#include "world/cleanup/Mermi.h"
#include "world/cleanup/loading_rastgele.h"
#include "world/cleanup/rastgele.h"
#include "world/cleanup/tutorialtouchscript.h"
#include "world/world_fixture.h"

namespace world_test {
namespace {

/// Receives the damage messages a projectile sends, with the record's height.
class damage_sink final : public rl::Component {
  RL_COMPONENT(damage_sink)
  std::string last;
  // -1 stands for "no height received" and is also stored when a record is too short to hold one.
  float height = -1;
  int calls = 0;
  size_t size = 0;
  // The three handlers end here and differ only in the name they pass, so a test can see which
  // message arrived, how often, and with what record. The height is entry 2, read only if the
  // record has at least three entries.
  void Take(const std::vector<float>& record, const char* name) {
    ++calls;
    last = name;
    size = record.size();
    height = record.size() > 2 ? record[2] : -1;
  }
  void DamageProcess(const std::vector<float>& r) { Take(r, "DamageProcess"); }
  void Bullet(const std::vector<float>& r) { Take(r, "Enemy_Damage_Process_Bullet"); }
  void Sniper(const std::vector<float>& r) { Take(r, "Enemy_Damage_Process_SniperBullet"); }
  // Messages are sent by name, so these strings must match the ones the projectiles use. Each
  // handler stores the same string in last.
  static void Bind(rl::Binder<damage_sink>& b) {
    b.handler("DamageProcess", &damage_sink::DamageProcess)
        .handler("Enemy_Damage_Process_Bullet", &damage_sink::Bullet)
        .handler("Enemy_Damage_Process_SniperBullet", &damage_sink::Sniper);
  }
};

struct Shots : World {
  rl::GameObject* flight = nullptr; // the flight effect template, with its sound
  rl::GameObject* impact = nullptr; // the impact effect template

  Shots() {
    rl::GameObject& templates = s->CreateObject("templates");
    flight = &s->CreateObject("Flight", &templates.transform());
    auto& sound = flight->AddComponent<rl::AudioSource>();
    sound.clip = rl::GetClip("turbo");
    impact = &s->CreateObject("Impact", &templates.transform());
    // Far from where the shots fly, so an effect still lying at the template's place cannot be
    // mistaken for one moved to a hit.
    impact->transform().SetPosition({-50, 0, 0});
    impact->AddComponent<rl::ParticleSystem>();
    // The sound is disabled in the template, so finding it enabled after a hit shows that the
    // projectile switched it on.
    impact->AddComponent<rl::AudioSource>().SetEnabled(false);
  }
  /// A projectile at `at`, built inactive and switched on once wired.
  template <class P>
  P& Shot(glm::vec3 at) {
    // The shot is inactive while it is assembled, so its enabling code does not run before the
    // effect templates are assigned.
    rl::GameObject& o = s->CreateObject("shot");
    o.SetActive(false);
    o.transform().SetPosition(at);
    auto& body = o.AddComponent<rl::Rigidbody>();
    // Without gravity the shot flies level, and the height of the contact stays the height it was
    // fired from.
    body.SetUseGravity(false);
    o.AddComponent<rl::CircleCollider>().SetRadius(0.2f);
    P& p = o.AddComponent<P>();
    p.projectileParticle = flight;
    // Decided at compile time, so the assignment to impactParticle is built only for Mermi.
    if constexpr (std::is_same_v<P, Mermi>) p.impactParticle = impact;
    return p;
  }
  /// A target box tagged `tag`, static, with the message sink.
  damage_sink& Target(const char* tag, glm::vec3 at) {
    rl::GameObject& o = s->CreateObject(std::string("target_") + tag);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    // One metre wide and four high: a target at (5, 10) spans heights 8 to 12 and has its near
    // face at x = 4.5, so a shot at height 11 hits it.
    o.AddComponent<rl::BoxCollider>().size = {1, 4};
    return o.AddComponent<damage_sink>();
  }
  // Activation comes first, so the projectile's enabling code has run before the body gets its
  // speed.
  static void Fire(rl::Component& p, float vx) {
    p.gameObject().SetActive(true);
    p.GetComponent<rl::Rigidbody>()->SetVelocity({vx, 0, 0});
  }
};

TEST(CleanupProjectile, AShotThatHitsNothingHidesThreeSecondsAfterItWasEnabled) {
  Shots w;
  auto& shot = w.Shot<Enemy_Bullet_Script>({0, 20, 0});
  shot.SOUND = true;
  // At zero speed and without gravity the shot hangs where it is, so only the timer can end it.
  Shots::Fire(shot, 0);
  EXPECT_TRUE(w.flight->GetComponent<rl::AudioSource>()->isPlaying())
      << "the first enabling plays the template's sound";
  // The sound is checked on the template before this frame, because afterwards projectileParticle
  // points at the shot's own copy.
  w.Frames(1);
  ASSERT_NE(shot.projectileParticle, w.flight) << "the flight effect is a copy";
  EXPECT_EQ(shot.projectileParticle->transform().parent(), &shot.transform());
  // One frame and 2.9 seconds are still inside the three-second life; the next 0.15 seconds carry
  // it past the end.
  w.Seconds(2.9f);
  EXPECT_TRUE(shot.gameObject().activeSelf());
  w.Seconds(0.15f);
  EXPECT_FALSE(shot.gameObject().activeSelf());
  EXPECT_TRUE(shot.GetComponent<rl::Rigidbody>()->IsSleeping());
  // Re-used: a new three-second life; switched off early, the old call is gone.
  Shots::Fire(shot, 0);
  w.Seconds(2);
  shot.gameObject().SetActive(false);
  Shots::Fire(shot, 0);
  // Four seconds have passed since the earlier enabling but only two since the latest. A hide call
  // left over from the first life would have fired by now.
  w.Seconds(2);
  EXPECT_TRUE(shot.gameObject().activeSelf()) << "the cancelled call does not hide the new life";
  w.Seconds(1.05f);
  EXPECT_FALSE(shot.gameObject().activeSelf());
}

TEST(CleanupProjectile, EachKindHarmsOnlyItsTargetsWithTheHeightOfTheContact) {
  struct Case {
    const char* what;
    int kind; // 0 Enemy_Bullet_Script, 1 Mermi, 2 Mermi as a sniper round
    const char* tag;
    const char* message; // "" when no message is sent
    // Multiplied by the firing height of 11: the enemy shot reports half the contact height, 5.5,
    // and a Mermi the full 11.
    float heightScale;
    bool hidesAtOnce;
  };
  for (const Case c :
       {Case{"enemy shot on the player", 0, "Player", "DamageProcess", 0.5f, true},
        Case{"enemy shot on an enemy", 0, "Enemy", "", 0, false},
        Case{"enemy shot on the ground", 0, "zorvant", "", 0, false},
        Case{"bullet on an enemy", 1, "Enemy", "Enemy_Damage_Process_Bullet", 1, true},
        Case{"bullet on a boss", 1, "EnemyBoss", "Enemy_Damage_Process_Bullet", 1, true},
        Case{"bullet on a dummy", 1, "Kukla", "Enemy_Damage_Process_Bullet", 1, true},
        Case{"bullet on the player", 1, "Player", "", 0, true},
        Case{"sniper round on a rocket man", 2, "Enemy_RocketMan", "Enemy_Damage_Process_SniperBullet", 1, true},
        Case{"sniper round on a wall", 2, "Untagged", "", 0, true}}) {
    SCOPED_TRACE(c.what);
    Shots w;
    damage_sink& target = w.Target(c.tag, {5, 10, 0});
    rl::Component* shot = nullptr;
    if (c.kind == 0) {
      shot = &w.Shot<Enemy_Bullet_Script>({0, 11, 0});
    } else {
      auto& m = w.Shot<Mermi>({0, 11, 0});
      // The kind of round is set before firing, while the shot is still inactive.
      m.SniperBullet = c.kind == 2;
      shot = &m;
    }
    Shots::Fire(*shot, 20);
    // At 20 m/s the near face of the target, 4.5 m away, is reached in under a quarter of a
    // second, so half a second covers the hit and its message.
    w.Seconds(0.5f);
    EXPECT_EQ(target.last, c.message);
    // *c.message is the first character, which is zero for an empty string. No message therefore
    // means no call, and otherwise exactly one.
    EXPECT_EQ(target.calls, *c.message ? 1 : 0);
    if (*c.message) {
      EXPECT_NEAR(target.height, 11 * c.heightScale, 0.25f);
      EXPECT_EQ(target.size, 7u);
    }
    // An enemy shot that hits something other than the player stays active, while a Mermi hides on
    // whatever it hits in these cases.
    EXPECT_EQ(shot->gameObject().activeSelf(), !c.hidesAtOnce);
    if (c.kind == 2) {
      auto& m = static_cast<Mermi&>(*shot);
      ASSERT_NE(m.impactParticle, w.impact);
      EXPECT_TRUE(m.impactParticle->activeSelf());
      EXPECT_TRUE(m.impactParticle->GetComponent<rl::ParticleSystem>()->isPlaying());
      EXPECT_TRUE(m.impactParticle->GetComponent<rl::AudioSource>()->enabled());
      // The template lies at x = -50, so a position near the box's face shows that the copy was
      // moved to the hit.
      EXPECT_LT(std::abs(m.impactParticle->transform().position().x - 4.5f), 1) << "at the projectile";
    }
  }
}

TEST(CleanupProjectile, AnEnemyShotThatFirstTouchesSomethingElseIgnoresLaterContacts) {
  Shots w;
  // The two targets are 20 m apart in height, so the first flight at 11 can touch only the
  // untagged one.
  w.Target("Untagged", {3, 10, 0});
  damage_sink& player = w.Target("Player", {3, 30, 0});
  auto& shot = w.Shot<Enemy_Bullet_Script>({0, 11, 0});
  Shots::Fire(shot, 15);
  w.Seconds(0.5f);
  EXPECT_TRUE(shot.hasCollided);
  // Then on to the player.
  shot.transform().SetPosition({0, 31, 0});
  // The first hit has changed the shot's motion, so it needs a new speed to reach the player.
  shot.GetComponent<rl::Rigidbody>()->SetVelocity({15, 0, 0});
  w.Seconds(0.5f);
  EXPECT_EQ(player.calls, 0);
  EXPECT_TRUE(shot.gameObject().activeSelf()) << "stays until its three seconds are up";
  // Together with the two half seconds before it this makes 3.1 seconds since firing, just past
  // the shot's life.
  w.Seconds(2.1f);
  EXPECT_FALSE(shot.gameObject().activeSelf());
  // The flag has to be cleared, or a re-used shot would ignore its very first contact.
  EXPECT_FALSE(shot.hasCollided) << "cleared when switched off";
}

TEST(CleanupProjectile, TheImpactCopyWaitsOutOfPlayWhereTheTemplateLies) {
  Shots w;
  auto& m = w.Shot<Mermi>({0, 11, 0});
  Shots::Fire(m, 0);
  w.Frames(1);
  ASSERT_NE(m.impactParticle, w.impact);
  EXPECT_FALSE(m.impactParticle->activeSelf());
  EXPECT_EQ(m.impactParticle->transform().position(), w.impact->transform().position());
  // The record has its full seven entries before anything has been hit.
  EXPECT_EQ(m.Enemy_Damage_info.size(), 7u);
}

TEST(CleanupBackground, OnlyObjectsAtTheBackdropDepthsGoOnce500MetresBehind) {
  struct Case {
    float z;
    bool removable;
  };
  for (const Case c : {Case{0, true}, Case{10, true}, Case{60, true}, Case{80, true}, Case{20, false},
                       Case{10.5f, false}, Case{-10, false}, Case{79.99f, false}}) {
    SCOPED_TRACE(c.z);
    World w;
    rl::GameObject& o = w.s->CreateObject("backdrop");
    o.transform().SetPosition({100, 0, c.z});
    o.AddComponent<BackroundDestroy>();
    // The counter is static and keeps its value between cases, so each case sets it again. With
    // the object at x = 100, 100 + 500 < 600 is false and it stays; at 601 it is true.
    oyunici::carDistanceCounter = 600; // x + 500 is not below the distance yet
    w.Steps(2);
    ASSERT_NE(w.s->Find("backdrop"), nullptr);
    oyunici::carDistanceCounter = 601;
    w.Steps(2);
    // The depths are matched exactly: 79.99 and 10.5 stay although 80 and 10 go.
    EXPECT_EQ(w.s->Find("backdrop") == nullptr, c.removable);
  }
}

TEST(CleanupEffect, ACoinEffectGoesOnceItsFirstChildHasShrunkToNothing) {
  struct Case {
    const char* coin;
    float scale;
    bool removed;
  };
  for (const Case c : {Case{"coin", 0, true}, Case{"coin", 0.01f, false}, Case{"gem", 0, false}, Case{"", 0, false}}) {
    SCOPED_TRACE(std::string(c.coin) + " at " + std::to_string(c.scale));
    World w;
    rl::GameObject& fx = w.s->CreateObject("fx");
    // Only the x scale varies while y and z stay at 1, so a zero x alone counts as shrunk to
    // nothing. The gem at the same scale stays, which shows that the coin text matters too.
    w.s->CreateObject("sparkle", &fx.transform()).transform().SetLocalScale({c.scale, 1, 1});
    fx.AddComponent<DestroyScript>().coin = c.coin;
    w.Frames(2);
    EXPECT_EQ(w.s->Find("fx") == nullptr, c.removed);
  }
}

TEST(CleanupPlacement, RandomPlacementAndTheLoadingPanelDrawAnEntryEachTimeTheyAreEnabled) {
  World w;
  rl::GameObject& prop = w.s->CreateObject("prop");
  // Inactive until the points are filled in, because the draw happens on enabling.
  prop.SetActive(false);
  auto& r = prop.AddComponent<rastgele>();
  for (int i = 0; i < 3; ++i) {
    rl::GameObject& p = w.s->CreateObject("point" + std::to_string(i));
    // The x values 0, 10 and 20 identify the points, so the position after enabling tells which
    // one was drawn.
    p.transform().SetPosition({10.0f * static_cast<float>(i), 1, 0});
    r.point.push_back(&p);
  }
  std::set<int> seen;
  // If the draws are even, thirty of them miss a given point with a chance of (2/3)^30, about 5 in
  // a million.
  for (int k = 0; k < 30; ++k) {
    prop.SetActive(true);
    seen.insert(static_cast<int>(prop.transform().position().x));
    prop.SetActive(false);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 10, 20}));

  rl::GameObject& loading = w.s->CreateObject("loading");
  loading.SetActive(false);
  auto& picker = loading.AddComponent<loading_rastgele>();
  for (int i = 0; i < 4; ++i) {
    rl::GameObject& p = w.s->CreateObject("panel" + std::to_string(i), &loading.transform());
    p.SetActive(false);
    picker.loading_panel.push_back(&p);
  }
  const auto shown = [&] {
    // Counts each panel's own switch, which keeps its value while the loading object above it is
    // inactive.
    int n = 0;
    for (rl::GameObject* p : picker.loading_panel) n += p->activeSelf();
    return n;
  };
  loading.SetActive(true);
  EXPECT_EQ(shown(), 1);
  // Twelve more draws among four panels are practically certain to pick a second one, and the
  // panels shown earlier stay on beside it.
  for (int k = 0; k < 12; ++k) {
    loading.SetActive(false);
    loading.SetActive(true);
  }
  EXPECT_GT(shown(), 1) << "it never hides a panel it showed before";
}

TEST(CleanupTutorial, TheStopTriggerFiresOnceForThePlayerAndLetsGoOfThePedals) {
  World w(6, 0);
  rl::GameObject& root = w.s->CreateObject("car");
  root.SetTag("Player");
  auto& v = root.AddComponent<truckk_yeni>();
  // The vehicle component is disabled so that its own code does not run during the frames, leaving
  // the trigger to change the pedals.
  v.SetEnabled(false);
  w.race->player = &root;
  v.gas = true;
  v.fren = true;
  rl::GameObject& stop = w.s->CreateObject("TutorialStop");
  auto& box = stop.AddComponent<rl::BoxCollider>();
  box.size = {2, 10};
  box.SetTrigger(true);
  auto& t = stop.AddComponent<tutorialtouchscript>();
  w.Frames(1);
  // The computer car's part stands 30 m away, out of the trigger's reach, and is handed to the
  // handler directly. It must neither set the flag nor use up the trigger.
  rl::GameObject& bot = w.Part({30, 0, 0}, 8, "yapay");
  t.OnTriggerEnter(*bot.GetComponent<rl::BoxCollider>());
  EXPECT_FALSE(w.race->tutorialcollidertouch);
  EXPECT_TRUE(stop.activeSelf());
  // The player's part driven through it by physics.
  rl::GameObject& part = w.Part({-3, 0, 0});
  auto* body = part.GetComponent<rl::Rigidbody>();
  // The body must not be kinematic here, so that physics moves it and reports the overlap as it
  // would in a race.
  body->SetKinematic(false);
  body->SetUseGravity(false);
  body->SetVelocity({10, 0, 0});
  // From x = -3 at 10 m/s, the trigger's near face at x = -1 is reached in about 0.2 seconds.
  w.Seconds(0.6f);
  EXPECT_TRUE(w.race->tutorialcollidertouch);
  EXPECT_FALSE(v.gas);
  EXPECT_FALSE(v.fren);
  // Being switched off is what keeps the trigger from firing a second time.
  EXPECT_FALSE(stop.activeSelf());
}

} // namespace
} // namespace world_test
