// Cost of a race frame (physics and logic, no drawing) with the stunt and crash parts: a plain vehicle, the
// same with its air-time probe, dust, head triggers and hull handling, the loose rag-doll lying on the
// ground, and ten boxes broken into pieces.
#include <benchmark/benchmark.h>

#include "content/data/loader.h"
#include "content/hazards/hazards.h"
#include "content/race/world_settings.h"
#include "content/vehicles/stunt_parts.h"
#include "content/vehicles/vehicle_builder.h"
#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "vehicle/adam_oldu.h"
#include "world/hazards/body_cracked.h"

namespace {

// Plain is the bare vehicle and the baseline. The other three attach the stunt parts too, so
// LooseRagdoll and BrokenBoxes are best read against Stunts rather than against Plain.
enum class Setup { Plain, Stunts, LooseRagdoll, BrokenBoxes };

struct RaceScene {
  // Members initialise in declaration order, so this comma expression empties the store before the
  // engine, the scene or a component can read a saved value. The references below depend on the
  // same order: s needs engine, and race needs s.
  bool store = (prefs::Use(nullptr), prefs::DeleteAll(), true);
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene("Bench", 1);
  oyunici& race = s.CreateObject(names::Canvas).AddComponent<oyunici>();
  rl::GameObject* car = nullptr;

  explicit RaceScene(Setup setup) {
    rl::LogCapture::SetEcho(false);
    ApplyRaceLayerRules(s);
    race.SetEnabled(false);
    race.isgas = true;
    rl::GameObject& g = s.CreateObject("ground");
    g.SetTag(tags::zorvant);
    g.SetLayer(layers::kTerrain);
    // One line of four points: flat ground from x = -50 to 400 with a wall 30 high at each end.
    g.AddComponent<rl::ChainCollider>().SetPoints({{-50, 30}, {-50, 0}, {400, 0}, {400, 30}});
    rl::GameObject& holder = s.CreateObject("Araba");
    car = &BuildPlainVehicle(s, &holder.transform(), PlayerVehicleDefs()[0], false, {0, 0.6f, 0});
    race.player = car;
    if (setup != Setup::Plain) AttachStuntParts(s, *car);
    // Looked up only after the stunt parts are attached, because the LooseRagdoll branch relies on
    // finding the character.
    race.arac_karakteri = s.FindWithTag(tags::karakter_Arac);
    if (setup == Setup::LooseRagdoll) {
      // The crash is set by hand on both the race and the character, so no real accident has to be
      // driven first.
      race.olme = true;
      race.arac_karakteri->GetComponent<adam_oldu>()->dead = true;
    }
    if (setup == Setup::BrokenBoxes) {
      rl::GameObject& piece = s.CreateObject("piece");
      rl::GameObject& pieces = BuildBoxPieces(s, piece.transform(), 1);
      for (int i = 0; i < 10; ++i) {
        // Boxes stand at x = 6, 7.5 and so on up to 19.5, and all ten are given the same pieces
        // object.
        rl::GameObject& box = BuildBox(s, piece.transform(), {6.0f + 1.5f * static_cast<float>(i), 0}, 1, pieces);
        box.GetComponent<rl::Rigidbody>()->SetVelocity({0, -1, 0});
        rl::Collision hit;
        hit.gameObject = car;
        // Calling the handler directly with a made-up hit from the car breaks each box without
        // driving into it.
        box.GetComponent<BodyCracked>()->OnCollisionEnter(hit);
      }
    }
    // 240 frames of 1/120 s make two simulated seconds, spent in the constructor and so outside
    // the timed loop.
    for (int i = 0; i < 240; ++i) engine.Frame(1.0f / 120); // settle, let the rag-doll fall
  }
};

void Run(benchmark::State& state, Setup setup) {
  // Built once per benchmark run. Iterations carry on in the same scene, so each one times the
  // next frame, not a repeat of the first.
  RaceScene r(setup);
  for (auto _ : state) r.engine.Frame(1.0f / 120);
}

void BM_VehiclePlain(benchmark::State& state) { Run(state, Setup::Plain); }
void BM_VehicleWithStuntParts(benchmark::State& state) { Run(state, Setup::Stunts); }
void BM_VehicleWithLooseRagdoll(benchmark::State& state) { Run(state, Setup::LooseRagdoll); }
void BM_VehicleWithTenBrokenBoxes(benchmark::State& state) { Run(state, Setup::BrokenBoxes); }

BENCHMARK(BM_VehiclePlain);
BENCHMARK(BM_VehicleWithStuntParts);
BENCHMARK(BM_VehicleWithLooseRagdoll);
BENCHMARK(BM_VehicleWithTenBrokenBoxes);

} // namespace

BENCHMARK_MAIN();
