#pragma once
// The driver's head trigger: the head touching the ground kills the player's driver and ends the run.
#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

class olme final : public rl::Component {
  RL_COMPONENT(olme)
  rl::GameObject* karakter_kod = nullptr;         // the driver holder (carries adam_oldu)
  std::vector<rl::AudioClipPtr> _neckCracedSound; // death sounds, one played at random
  rl::GameObject* Canvass = nullptr;              // the race manager

  void Start();
  void Update();
  void OnTriggerEnter(rl::Collider& other);
  static void Bind(rl::Binder<olme>& b);

  /// Layers whose touch kills: the terrain and the further solid world objects.
  [[nodiscard]] static bool Kills(int layer);

private:
  /// Only the player's driver ends the run: a computer car's driver hitting the ground changes nothing.
  [[nodiscard]] bool playersDriver() const;
};
