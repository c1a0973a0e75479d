#pragma once
// The single-mode terrain builder, on "CarFollowCollider": follows the player's vehicle, keeps the piece
// under it and the piece ahead in play from a pool of pieces, and tilts each piece it places by the
// distance driven.
#include <optional>
#include <vector>

#include "platform/game_object.h"
#include "world/terrain/terrain_rules.h"

class level_yapici final : public rl::Component {
  RL_COMPONENT(level_yapici)
  rl::GameObject* _carFollowCollider = nullptr;
  rl::GameObject* _canvas = nullptr;
  /// the object tagged "level"; its children are the pool
  rl::GameObject* Level = nullptr;
  /// the fixed first piece, tagged "ilkseviye"; not in the pool
  rl::GameObject* ilk_seviye = nullptr;
  /// the pool's pieces in child order of Level
  std::vector<rl::GameObject*> seviye;
  /// index in seviye of the piece placed first
  int seviyeilk = 0;
  /// index in seviye of the piece under the vehicle, as the ground probe last saw it
  int son = 0;
  /// index in seviye of the piece placed last (the piece ahead)
  int x = 0;
  /// degrees either way a piece's accumulated tilt is held within
  float tiltCap = world::kMaxPieceTilt;

  /// Draws for a piece other than the one under the vehicle before spawn gives up (a pool of one).
  static constexpr int kMaxDraws = 64;

  void Start();
  void Update();
  /// Places the next piece at the end of the piece under the vehicle. Called by the end triggers.
  void spawn();
  /// The ground probe: which pool piece lies under the builder. Runs as a repeating call.
  void RaycastCounter();
  static void Bind(rl::Binder<level_yapici>& b);

private:
  [[nodiscard]] std::optional<int> ProbePiece() const;
  [[nodiscard]] rl::Transform* BasOf(const rl::GameObject* piece) const;
  [[nodiscard]] rl::Transform* AnchorOf(const rl::GameObject* piece) const;
  void AddTilt(rl::Transform& bas, float degrees) const;
  void ClearObstacles(rl::GameObject& piece) const;
};
