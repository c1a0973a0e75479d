#pragma once
// A piece's ground line from its stretches: a polyline from (0, 0), left to right, level at both ends.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "content/pieces/stage_def.h"

/// Where one stretch of the ground lies along the piece.
struct GroundSpan {
  std::string kind;
  float x0 = 0, x1 = 0;
  float y0 = 0; // ground height where the stretch starts
};

struct GroundProfile {
  std::vector<glm::vec2> points;
  std::vector<GroundSpan> spans;

  /// the last ground point: where the next piece starts
  [[nodiscard]] glm::vec2 end() const { return points.back(); }
  [[nodiscard]] float length() const { return points.back().x; }
  /// ground height at x (clamped to the piece)
  [[nodiscard]] float HeightAt(float x) const;
  /// slope at x, degrees (positive climbs)
  [[nodiscard]] float SlopeAt(float x) const;
  /// steepest slope anywhere, degrees either way
  [[nodiscard]] float MaxSlopeDegrees() const;
  [[nodiscard]] float LowestY() const;
  [[nodiscard]] float HighestY() const;
  /// the first stretch of this kind, or null
  [[nodiscard]] const GroundSpan* FindSpan(std::string_view kind) const;
  /// ground between x0 and x1 stays within `tolerance` metres of level
  [[nodiscard]] bool LevelBetween(float x0, float x1, float tolerance = 0.02f) const;
};

/// Samples the stretches in order (every half metre where the ground curves).
[[nodiscard]] GroundProfile BuildGroundProfile(const std::vector<FeatureDef>& features);
