#pragma once
// The ghost of the best run: in a single run, the stage's best run drives beside the player as a
// translucent vehicle (no physics part), with the gap between them on the HUD. The component also keeps
// this run's own path, which the program stores with the run's replay for the next ghost.
#include <vector>

#include "platform/game_object.h"
#include "platform/ui.h"
#include "race/ghost_track.h"

class ghost final : public rl::Component {
  RL_COMPONENT(ghost)
  rl::GameObject* Canvass = nullptr;  // the race manager's object
  rl::GameObject* model = nullptr;    // the translucent vehicle, moved along the track
  std::vector<rl::Transform*> wheels; // spun by the distance covered
  float wheelRadius = 0.5f;           // metres
  rl::Text* gapText = nullptr;        // "GHOST +12 M"
  std::vector<GhostPose> driven;      // this run's path, every kSampleSeconds from GO

  void Start();
  void Update();
  static void Bind(rl::Binder<ghost>& b);

private:
  void Sample(const rl::Transform& chassis);
  void Place(float playerX);

  std::vector<GhostPose> track_; // the best run's path; empty: no ghost
  float runTime_ = 0;            // seconds since GO
  bool running_ = false;
};
