/*
 * Turns a list of stretches into one polyline and answers height, slope and level questions about
 * it. Each stretch starts at the last point laid so far, so position and height carry over from
 * one to the next. The lookups clamp x to the ends and search by x, so they need at least one
 * point and points in ascending x; building starts with (0, 0) to meet the first need.
 */
#include "content/pieces/ground_profile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSample = 0.5f; // metres between points where the ground curves

/// Appends the curve y0 + f(u), u in (0, 1], over `length` metres from x0.
void Curve(std::vector<glm::vec2>& pts, float x0, float y0, float length, const std::function<float(float)>& f) {
  // The start point is not added, as it is already in the list. A length of 3.2 gives 7 pieces of
  // about 0.46 m; a zero length still gives one point.
  const int n = std::max(1, static_cast<int>(std::ceil(length / kSample)));
  for (int i = 1; i <= n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({x0 + length * u, y0 + f(u)});
  }
}

// Runs from 0 to 1 with zero slope at both ends, so it joins level ground without a kink.
float CosineStep(float u) { return 0.5f * (1 - std::cos(kPi * u)); }

void Steps(std::vector<glm::vec2>& pts, float x0, float y0, const FeatureDef& f) {
  const float tread = f.length / static_cast<float>(f.count);
  // The height applies per step, so the stretch climbs count times that. With length 12, count 3
  // and no run, each tread is 4 m: a 2 m riser, then 2 m flat.
  const float riser = std::clamp(f.run > 0 ? f.run : tread / 2, 0.5f, tread);
  for (int s = 0; s < f.count; ++s) {
    const float sx = x0 + tread * static_cast<float>(s);
    const float sy = y0 + f.height * static_cast<float>(s);
    Curve(pts, sx, sy, riser, [&](float u) { return f.height * CosineStep(u); });
    if (tread > riser) pts.push_back({sx + tread, sy + f.height});
  }
}

// The ramp comes on top of the stretch's length, which covers the landing alone. The end lies at
// start + height - drop, so it returns to the old level when the two are equal.
void Jump(std::vector<glm::vec2>& pts, float x0, float y0, const FeatureDef& f) {
  const float ramp = f.run > 0 ? f.run : 10;
  // Up to the lip with a steepening ramp, then a landing that falls away steeply and levels out.
  Curve(pts, x0, y0, ramp, [&](float u) { return f.height * u * u; });
  const float lip = y0 + f.height;
  Curve(pts, x0 + ramp, lip, f.length, [&](float u) { return -f.drop * (1 - (1 - u) * (1 - u)); });
}

void Basin(std::vector<glm::vec2>& pts, float x0, float y0, const FeatureDef& f) {
  // Half the length is the upper limit, so the banks can't overlap. For a length of 20, no run
  // gives 5 m banks and a 10 m floor, while a run of 15 is cut to 10.
  const float bank = std::clamp(f.run > 0 ? f.run : f.length / 4, 0.5f, f.length / 2);
  const float d = f.height;
  Curve(pts, x0, y0, bank, [&](float u) { return -d * CosineStep(u); });
  if (f.length > 2 * bank) pts.push_back({x0 + f.length - bank, y0 - d});
  Curve(pts, x0 + f.length - bank, y0 - d, bank, [&](float u) { return d * CosineStep(u); });
}

} // namespace

GroundProfile BuildGroundProfile(const std::vector<FeatureDef>& features) {
  GroundProfile g;
  g.points.push_back({0, 0});
  for (const FeatureDef& f : features) {
    // A copy, because adding points may reallocate the vector.
    const glm::vec2 at = g.points.back();
    const size_t before = g.points.size();
    const float h = f.height;
    const int n = std::max(1, f.count);
    if (f.kind == "hills") {
      Curve(g.points, at.x, at.y, f.length, [&](float u) { return 0.5f * h * (1 - std::cos(2 * kPi * n * u)); });
    } else if (f.kind == "dip") {
      Curve(g.points, at.x, at.y, f.length, [&](float u) { return -0.5f * h * (1 - std::cos(2 * kPi * u)); });
    } else if (f.kind == "rise") {
      Curve(g.points, at.x, at.y, f.length, [&](float u) { return h * CosineStep(u); });
    } else if (f.kind == "steps") {
      Steps(g.points, at.x, at.y, f);
    } else if (f.kind == "jump") {
      Jump(g.points, at.x, at.y, f);
    } else if (f.kind == "basin") {
      Basin(g.points, at.x, at.y, f);
    } else {
      // Any kind not named above becomes a flat stretch.
      g.points.push_back({at.x + f.length, at.y});
    }
    // A stretch that added no points, such as steps with a count of zero, gets no span.
    if (g.points.size() > before) g.spans.push_back({f.kind, at.x, g.points.back().x, at.y});
  }
  return g;
}

float GroundProfile::HeightAt(float x) const {
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;
  // The first point beyond x; the two returns above ensure that it exists and has a predecessor.
  const auto it =
      std::upper_bound(points.begin(), points.end(), x, [](float v, const glm::vec2& p) { return v < p.x; });
  const glm::vec2 b = *it, a = *(it - 1);
  return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
}

// Averages over half a metre, which softens kinks. Beyond the ends the height is constant, so a
// steady slope reads about half as steep right at an end.
float GroundProfile::SlopeAt(float x) const {
  constexpr float h = 0.25f;
  return std::atan2(HeightAt(x + h) - HeightAt(x - h), 2 * h) * 180 / kPi;
}

float GroundProfile::MaxSlopeDegrees() const {
  float worst = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const glm::vec2 d = points[i] - points[i - 1];
    if (d.x > 0) worst = std::max(worst, std::atan(std::abs(d.y) / d.x) * 180 / kPi);
  }
  return worst;
}

float GroundProfile::LowestY() const {
  float y = points.front().y;
  for (const glm::vec2& p : points) y = std::min(y, p.y);
  return y;
}

float GroundProfile::HighestY() const {
  float y = points.front().y;
  for (const glm::vec2& p : points) y = std::max(y, p.y);
  return y;
}

const GroundSpan* GroundProfile::FindSpan(std::string_view kind) const {
  for (const GroundSpan& s : spans) {
    if (s.kind == kind) return &s;
  }
  return nullptr;
}

bool GroundProfile::LevelBetween(float x0, float x1, float tolerance) const {
  const float y = HeightAt(x0);
  for (float x = x0; x <= x1; x += 0.25f) {
    if (std::abs(HeightAt(x) - y) > tolerance) return false;
  }
  // The quarter-metre steps can miss x1: from 0 to 0.6 they stop at 0.5.
  return std::abs(HeightAt(x1) - y) <= tolerance;
}
