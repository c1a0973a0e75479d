/*
 * Loads the race scene, runs it for a while and prints where the player, the chassis, the cameras
 * and the child objects ended up, together with two terrain heights, the result of a downward ray
 * and a screenshot written to a file. The test holds no expectations: its result is the printed
 * text, to be read by a person and compared with the picture.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "content/race_scene.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "race/oyunici.h"
#include "vehicle/truckk_yeni.h"
#include "platform/physics.h"
#include "platform/display.h"
#include "platform/ui.h"
#include "content/provisional_terrain.h"
TEST(RaceScratch, Positions) {
  prefs::Use(nullptr);
  // The wipe comes before the write, so BonusMap is the one key set here, and both come before the
  // load, so the scene starts with it in place.
  prefs::DeleteAll();
  prefs::SetInt("BonusMap", 1);
  rl::Engine engine;
  RegisterRaceScenes(engine);
  engine.LoadSceneNow(1);
  // 240 frames of 1/120 s make 2 s of simulated time before the positions are read.
  for (int i = 0; i < 240; ++i) engine.Frame(1.0f / 120);
  rl::Scene& s = *engine.activeScene();
  auto* race = s.Find("Canvas")->GetComponent<oyunici>();
  auto p = race->player->transform().position();
  auto c = race->Chassis->transform().position();
  auto cam = s.Find("Main Camera")->transform().position();
  printf("player %f %f %f chassis %f %f %f cam %f %f %f\n", p.x, p.y, p.z, c.x, c.y, c.z, cam.x, cam.y, cam.z);
  { TerrainOptions o; o.length=3200; o.maxSlopeDegrees=24; o.seed=11; o.stage=1; printf("h0 %f h10 %f\n", ProvisionalTerrainHeight(o,0), ProvisionalTerrainHeight(o,10)); auto hit = rl::Physics::Raycast({0,50,0},{0,-1,0}); if (hit) printf("ray hit %s y %f layer %d\n", hit->gameObject->name().c_str(), hit->point.y, hit->gameObject->layer()); }
  { std::string err; auto d = rl::Display::Open(true, err); s.Find("Canvas")->GetComponent<rl::Canvas>()->SetEnabled(false); if (d) d->Screenshot(s, "/tmp/noui.png"); else printf("no display %s\n", err.c_str()); }
  for (auto* c : rl::Camera::allCameras()) { auto q=c->transform().position(); printf("cam %s %f %f %f depth %f fov %f\n", c->gameObject().name().c_str(), q.x,q.y,q.z,c->depth,c->fieldOfView);} 
  for (auto* t : race->Chassis->transform().children()) { auto q = t->position(); printf(" child %s %f %f %f act %d\n", t->gameObject().name().c_str(), q.x,q.y,q.z, t->gameObject().activeInHierarchy()); }
  for (auto* t : race->player->transform().children()) { auto q = t->position(); printf(" pchild %s %f %f %f act %d\n", t->gameObject().name().c_str(), q.x,q.y,q.z, t->gameObject().activeInHierarchy()); }
}
