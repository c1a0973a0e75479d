// Gems and fuel cans keep to the ground below them, skipping their ray while nothing has moved: whatever
// moves next (the ground, the pickup with its piece, or the ground going away), they rest on what is under
// them now.
#include <functional>

#include "foundation/scene_names.h"
#include "world/pickups/benzin.h"
#include "world/pickups/particle_ekle.h"
#include "world/pickups_fixture.h"

namespace world_test {
namespace {

struct Ground : Pickups {
  rl::GameObject* upper = nullptr;
  Ground() {
    // A raised slab on the terrain layer over the fixture's ground at 0.
    upper = &s->CreateObject("slab");
    upper->SetLayer(layers::kTerrain);
    upper->transform().SetPosition({30, 3, 0});
    upper->AddComponent<rl::BoxCollider>().size = {20, 1};
  }
  rl::Transform& Make(bool gem, glm::vec3 at) {
    rl::GameObject& o = s->CreateObject(gem ? "Gem" : "Can");
    o.SetLayer(layers::kPickup);
    o.transform().SetPosition(at);
    auto& trigger = o.AddComponent<rl::CircleCollider>();
    trigger.radius = 0.5f;
    trigger.SetTrigger(true);
    if (gem)
      o.AddComponent<particle_ekle>();
    else
      o.AddComponent<benzin>();
    return o.transform();
  }
};

TEST(PickupGround, APickupAtRestFollowsWhateverMovesNext) {
  struct Case {
    const char* what;
    std::function<void(Ground&, rl::Transform&)> change;
    float restY; // ground height under the pickup afterwards
  };
  const Case cases[] = {
      {"nothing moves", [](Ground&, rl::Transform&) {}, 3.5f},
      {"the ground moves down",
       [](Ground& w, rl::Transform&) {
         w.upper->transform().SetPosition({30, 1, 0});
       },
       1.5f},
      {"the ground goes away", [](Ground& w, rl::Transform&) { w.upper->SetActive(false); }, 0},
      {"the pickup moves with its piece",
       [](Ground&, rl::Transform& p) {
         p.SetPosition({60, p.position().y + 4, 0});
       },
       0},
  };
  for (bool gem : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(gem ? "gem, " : "can, ") + c.what);
      Ground w;
      rl::Transform& p = w.Make(gem, {30, 8, 0});
      w.Frames(3);
      const float lift = gem ? 0.35f : 0.5f;
      ASSERT_NEAR(p.position().y, 3.5f + lift, 1e-3f);
      c.change(w, p);
      w.Frames(3);
      EXPECT_NEAR(p.position().y, c.restY + lift, 1e-3f);
    }
  }
}

} // namespace
} // namespace world_test
