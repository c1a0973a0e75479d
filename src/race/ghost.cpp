/*
 * Replays a stored path beside the player while recording the current one, both against one clock.
 * Start decodes the track; Update starts the clock when the race sets isgas, lets Sample append to
 * `driven`, and has Place read the track at the same time. Before that the model waits at the
 * track's first pose. Recording goes on even when there is no track to show.
 */
#include "race/ghost.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "foundation/replay_hooks.h"
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici.h"
#include "race/oyunici_class.h"

namespace {
constexpr float kPi = 3.14159265f;
}

void ghost::Start() {
  if (!Canvass) Canvass = scene().Find(names::Canvas);
  oyunici* race = RaceManagerOn(Canvass);
  const int stage = scene().buildIndex();
  // Single runs only: in a race the other vehicles are the ones to beat.
  if (race && race->Oyun_modu == 0 && replay_hooks::bestTrack) {
    if (auto t = ghost_track::Decode(replay_hooks::bestTrack(stage))) track_ = std::move(*t);
  }
  if (model) model->SetActive(!track_.empty());
  if (gapText) gapText->gameObject().SetActive(!track_.empty());
}

void ghost::Update() {
  oyunici* race = RaceManagerOn(Canvass);
  rl::GameObject* chassis = race ? race_fields::Chassis(*race) : nullptr;
  if (!race || !chassis) return;
  // Latched: clearing isgas later does not stop the clock.
  if (race_fields::isgas(*race)) running_ = true;
  if (!running_) {
    Place(chassis->transform().position().x);
    return;
  }
  // Sample n belongs to time n * 0.1, the first to time 0. A first frame of 0.25 s therefore
  // stores three samples, all with the same pose.
  runTime_ += rl::Time::deltaTime();
  while (static_cast<float>(driven.size()) * ghost_track::kSampleSeconds <= runTime_) Sample(chassis->transform());
  Place(chassis->transform().position().x);
}

void ghost::Sample(const rl::Transform& chassis) {
  const glm::vec3 p = chassis.position();
  const glm::vec3 ax = chassis.rotation() * glm::vec3(1, 0, 0);
  float angle = std::atan2(ax.y, ax.x);
  // Unwound, so that a flip reads as a turn and the ghost does not spin back between samples.
  if (!driven.empty()) {
    while (angle - driven.back().angle > kPi) angle -= 2 * kPi;
    while (angle - driven.back().angle < -kPi) angle += 2 * kPi;
  }
  driven.push_back({p.x, p.y, angle});
}

void ghost::Place(float playerX) {
  if (track_.empty() || !model) return;
  const GhostPose g = ghost_track::At(track_, runTime_);
  model->transform().SetPosition({g.x, g.y, 0.6f});
  model->transform().SetRotation(glm::angleAxis(g.angle, glm::vec3(0, 0, 1)));
  // Rolling without slipping: 1 m forward on a 0.5 m wheel is -2 radians, clockwise. The lower
  // bound keeps a zero radius from dividing.
  const float spin = -(g.x - track_.front().x) / std::fmax(wheelRadius, 0.05f);
  for (rl::Transform* w : wheels) {
    if (w) w->SetLocalRotation(glm::angleAxis(spin, glm::vec3(0, 0, 1)));
  }
  if (gapText) {
    const int gap = static_cast<int>(std::lround(playerX - g.x));
    gapText->SetText("GHOST " + std::string(gap >= 0 ? "+" : "") + std::to_string(gap) + " M");
  }
}

void ghost::Bind(rl::Binder<ghost>& b) {
  b.field("Canvass", &ghost::Canvass)
      .field("model", &ghost::model)
      .field("wheels", &ghost::wheels)
      .field("wheelRadius", &ghost::wheelRadius)
      .field("gapText", &ghost::gapText);
}
