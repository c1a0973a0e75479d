#pragma once
// A bare race for vehicle and camera tests: an engine, an empty scene, a "Canvas" carrying the race
// manager's fields (its own run points switched off), and helpers to step frames.
#include <vector>

#include <glm/vec2.hpp>

#include "content/race/world_settings.h"
#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici_class.h"

namespace test {

/// Counts physics steps, so rates can be checked per step whatever the frame pacing.
class step_counter final : public rl::Component {
  RL_COMPONENT(step_counter)
  int steps = 0;
  void FixedUpdate() { ++steps; }
};

struct Race {
  // First, before the race manager wakes up and reads the store: a store left behind by another suite
  // may be gone, so use the private in-memory one, empty.
  bool freshStore = (prefs::Use(nullptr), prefs::DeleteAll(), true);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene("Test", 1);
  rl::GameObject& canvasObject = s.CreateObject("Canvas");
  oyunici& race = canvasObject.AddComponent<oyunici>();
  rl::GameObject& panel = s.CreateObject("gamePlayPanel");
  step_counter& counter = s.CreateObject("counter").AddComponent<step_counter>();

  Race() {
    ApplyRaceLayerRules(s); // what a race scene sets: vehicles and their parts pass through each other
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
    race.SetEnabled(false); // the manager's own rules are not under test here
    race.gamePlayPanel = &panel;
    race.isgas = true;
  }

  void Frames(int n, float dt = 1.0f / 120) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  /// Runs frames until `n` more physics steps have happened.
  void Steps(int n) {
    const int until = counter.steps + n;
    while (counter.steps < until) engine.Frame(1.0f / 120);
  }
  void FlatGround(float from = -50, float to = 400) {
    rl::GameObject& g = s.CreateObject("ground");
    g.SetTag(tags::zorvant);
    g.SetLayer(layers::kTerrain);
    g.AddComponent<rl::ChainCollider>().SetPoints({{from, 30}, {from, 0}, {to, 0}, {to, 30}});
  }
};

} // namespace test
