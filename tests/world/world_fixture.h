#pragma once
// Fixture scenes for the stage world: an engine with an empty scene of a chosen build index, a "Canvas"
// carrying the race manager's fields (its own run points switched off), a small hand-made pool of pieces,
// and helpers to step frames and to stand in for the manager's distance counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "race/oyunici_class.h"
#include "world/pickups/benzin.h"
#include "world/terrain/level_ic.h"
#include "world/terrain/level_yapici.h"
#include "world/terrain/spawner.h"
#include "world/terrain/spawner_ac.h"

namespace world_test {

inline constexpr float kFrame = 1.0f / 120;

/// Counts physics steps, so a test can run whole steps whatever the frame pacing.
class step_count final : public rl::Component {
  RL_COMPONENT(step_count)
  int steps = 0;
  void FixedUpdate() { ++steps; }
};

struct World {
  // A store left behind by another suite may be gone: use the private in-memory one, empty.
  bool freshStore = (prefs::Use(nullptr), prefs::DeleteAll(), true);
  rl::Engine engine;
  rl::Scene* s = nullptr;
  rl::GameObject* canvas = nullptr;
  oyunici* race = nullptr;
  step_count* counter = nullptr;

  explicit World(int buildIndex = 1, int mode = 0, int tur = 0) {
    prefs::SetInt("Oyun_modu", mode);
    prefs::SetInt("Tur", tur);
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
    rl::Random::Seed(11);
    oyunici::carDistanceCounter = 0;
    benzin::gameOver = false;
    s = &engine.NewEmptyScene("World", buildIndex);
    canvas = &s->CreateObject("Canvas");
    race = &canvas->AddComponent<oyunici>();
    race->SetEnabled(false); // the manager's own rules are not under test here
    counter = &s->CreateObject("counter").AddComponent<step_count>();
  }
  ~World() { oyunici::carDistanceCounter = 0; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(float t) { Frames(static_cast<int>(t / kFrame + 0.5f)); }
  void Steps(int n) {
    const int until = counter->steps + n;
    while (counter->steps < until) engine.Frame(kFrame);
  }

  /// A flat piece of `length` metres under `parent`: layout as the builder expects, ground at local y 0.
  rl::GameObject& FlatPiece(rl::Transform* parent, const std::string& name, float length = 100) {
    rl::GameObject& piece = s->CreateObject(name, parent);
    piece.SetActive(false);
    rl::GameObject& bas = s->CreateObject("bas", &piece.transform());
    rl::GameObject& ground = s->CreateObject("Ground", &bas.transform());
    ground.SetLayer(10);
    ground.SetTag("zorvant");
    ground.AddComponent<rl::ChainCollider>().points = {{0, 0}, {length, 0}};
    rl::GameObject& end = s->CreateObject("End", &bas.transform());
    end.transform().SetLocalPosition({length, 0, 0});
    s->CreateObject("Gems", &bas.transform());
    rl::GameObject& destroyed = s->CreateObject("DestroyedObject", &bas.transform());
    auto& rec = piece.AddComponent<level_ic>();
    rec.bas = &bas;
    rec.son = &end;
    piece.AddComponent<spawner_ac>()._destroyedObject = &destroyed;
    return piece;
  }

  /// The object tagged "level" holding `n` flat pieces, and the first piece ("ilkseviye") at the origin.
  std::vector<rl::GameObject*> Pool(int n, float length = 100) {
    rl::GameObject& level = s->CreateObject("level");
    level.SetTag("level");
    std::vector<rl::GameObject*> pieces;
    for (int i = 0; i < n; ++i) pieces.push_back(&FlatPiece(&level.transform(), "Piece" + std::to_string(i), length));
    rl::GameObject& first = FlatPiece(nullptr, "ilkseviye", length);
    first.SetTag("ilkseviye");
    first.SetActive(true);
    return pieces;
  }

  /// "CarFollowCollider" with the builder; its start-up runs on the next frame.
  level_yapici& Builder() {
    rl::GameObject& o = s->CreateObject("CarFollowCollider");
    return o.AddComponent<level_yapici>();
  }

  /// A stand-in for a vehicle part: a kinematic body with a box, on `layer`.
  rl::GameObject& Part(const glm::vec3& at, int layer = 8, const char* tag = "Player") {
    rl::GameObject& o = s->CreateObject("part");
    o.SetLayer(layer);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    auto& rb = o.AddComponent<rl::Rigidbody>();
    rb.SetKinematic(true);
    o.AddComponent<rl::BoxCollider>().size = {1, 1};
    return o;
  }
};

/// The z angle of a piece's carrier as a signed angle, degrees.
inline float TiltOf(const rl::GameObject& piece) {
  const float z = piece.transform().GetChild(0)->localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

} // namespace world_test
