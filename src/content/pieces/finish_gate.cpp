#include "content/pieces/finish_gate.h"

#include "content/kit/sound_kit.h"
#include "content/pieces/shape_kit.h"
#include "foundation/scene_names.h"
#include "world/race_progress/finish.h"

namespace pieces {

namespace {

constexpr float kGateHeight = 7; // metres from the ground to the banner's foot
constexpr rl::Color kDark{0.08f, 0.08f, 0.1f, 1};
constexpr rl::Color kLight{0.96f, 0.96f, 0.96f, 1};

/// A chequered band of `columns` x `rows` squares of `cell` metres, its lower left at `at`.
void Chequers(rl::Scene& s, rl::Transform& parent, glm::vec3 at, int columns, int rows, float cell, int order) {
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const glm::vec3 p = at + glm::vec3((c + 0.5f) * cell, (r + 0.5f) * cell, 0);
      AddShape(s, parent, "Square", p, (c + r) % 2 == 0 ? kDark : kLight, order).SetRoundedBox({cell, cell}, 0);
    }
  }
}

void Posts(rl::Scene& s, rl::Transform& gate, const StagePalette& pal, float farZ) {
  for (float z : {-0.9f, farZ}) {
    rl::ShapeRenderer& post = AddShape(s, gate, "Post", {0, kGateHeight / 2 + 0.6f, z}, Shade(pal.wood, 0.8f), 5);
    post.SetRoundedBox({0.35f, kGateHeight + 1.2f}, 0.1f);
  }
  rl::GameObject& banner = s.CreateObject("Banner", &gate);
  banner.transform().SetLocalPosition({0, kGateHeight, farZ});
  AddShape(s, banner.transform(), "Board", {0, 0.9f, 0.02f}, kDark, 6).SetRoundedBox({7.4f, 2.2f}, 0.15f);
  Chequers(s, banner.transform(), {-3.5f, 0.1f, 0}, 14, 3, 0.5f, 7);
  rl::ShapeRenderer& word = AddShape(s, banner.transform(), "Word", {0, 2.6f, 0}, {1, 0.85f, 0.2f, 1}, 8);
  word.SetText("FINISH", 1.1f);
}

} // namespace

rl::GameObject& BuildFinishGate(rl::Scene& s, rl::Transform& bas, float x, float groundY, const StagePalette& pal,
                                float laneDepth) {
  rl::GameObject& gate = s.CreateObject("Finish", &bas);
  gate.SetTag(tags::Finish);
  gate.transform().SetLocalPosition({x, groundY, 0});
  s.CreateObject("Line", &gate.transform()); // first child: where the line is
  gate.AddComponent<finish>();
  kit::AddSound(gate, "start", 0.9f).SetEnabled(false);
  const float farZ = laneDepth * 3 + 1.2f; // behind the last battle lane
  Posts(s, gate.transform(), pal, farZ);
  // The line itself, across every lane, just above the ground.
  rl::GameObject& strip = s.CreateObject("Strip", &gate.transform());
  strip.transform().SetLocalPosition({-0.5f, 0.02f, -0.6f});
  Chequers(s, strip.transform(), {0, 0, 0}, 2, 1, 0.5f, 4);
  return gate;
}

} // namespace pieces
