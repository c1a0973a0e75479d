// Scene builders create and wire; the settings a scene needs are the scene's own, and no build leaves
// state behind for the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "content/data/loader.h"
#include "content/race/race_scene.h"
#include "content/vehicles/vehicle_builder.h"
#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/save_store.h"
#include "race/oyunici_class.h"

namespace {

struct LayerPair {
  int a, b;
};
constexpr LayerPair kVehiclePairs[] = {
    {layers::kVehicle, layers::kVehicle}, {layers::kVehicle, layers::kDriver}, {layers::kDriver, layers::kDriver}};

class SceneBuilders : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    prefs::Use(nullptr);
    prefs::DeleteAll();
    prefs::SetInt(prefs::keys::BonusMap, 1);
  }
  void TearDown() override { prefs::DeleteAll(); }
  rl::Engine engine;
};

// A vehicle built into a scene (a garage turntable, a test) must not change how layers collide for
// whatever else the process runs.
TEST_F(SceneBuilders, BuildingAVehicleLeavesTheLayerMatrixAlone) {
  rl::Scene& s = engine.NewEmptyScene();
  BuildVehicle(s, nullptr, PlayerVehicleDefs()[0], false, {0, 2, 0});
  BuildVehicle(s, nullptr, ComputerVehicleDefs()[0], true, {0, 2, 0});
  for (const LayerPair& p : kVehiclePairs)
    EXPECT_FALSE(rl::Physics::Of(s).GetIgnoreLayerCollision(p.a, p.b)) << p.a << "-" << p.b;
}

TEST_F(SceneBuilders, ARaceSceneSetsItsOwnLayerRulesAndFog) {
  RegisterRaceScenes(engine);
  ASSERT_TRUE(engine.LoadSceneNow(1));
  for (const LayerPair& p : kVehiclePairs)
    EXPECT_TRUE(rl::Physics::Of(*engine.activeScene()).GetIgnoreLayerCollision(p.a, p.b)) << p.a << "-" << p.b;
  const rl::SceneRenderSettings& fog = rl::RenderSettings::Of(*engine.activeScene());
  EXPECT_TRUE(fog.fog);
  EXPECT_FLOAT_EQ(fog.fogStartDistance, 20);
  EXPECT_FLOAT_EQ(fog.fogEndDistance, 600);
}

// The steps of a build find earlier steps' objects through the scene they build; a second build must wire
// only its own objects, never the first one's.
TEST_F(SceneBuilders, EveryRaceManagerReferencePointsIntoItsOwnScene) {
  RegisterRaceScenes(engine);
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_TRUE(engine.LoadSceneNow(2));
    rl::Scene& scene = *engine.activeScene();
    oyunici* race = FindRaceManager(scene);
    ASSERT_NE(race, nullptr);
    int wired = 0;
    for (const rl::FieldInfo& f : race->type().fields()) {
      if (f.kind != rl::FieldKind::Object) continue;
      rl::GameObject* o = std::get<rl::GameObject*>(f.get(*race));
      if (!o) continue;
      ++wired;
      EXPECT_EQ(&o->scene(), &scene) << f.name;
    }
    EXPECT_GT(wired, 40) << "the builder wires the manager's scene references";
  }
}

} // namespace
