#pragma once
// Turns shape outlines into triangle lists (three points per triangle) for the renderer.
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace rl {

/// Ear-clips a simple polygon, convex or concave, either winding. Repeated points are dropped;
/// a self-crossing outline still gives triangles (some may overlap).
void TriangulatePolygon(std::span<const glm::vec2> outline, std::vector<glm::vec2>& out);
/// A strip of `width` along the points, with mitred joins (bevelled when too sharp).
void StrokePolyline(std::span<const glm::vec2> points, float width, std::vector<glm::vec2>& out);
/// A band of `width` around a closed outline, every corner mitred (bevelled when too sharp), each part
/// covered once.
void StrokeRing(std::span<const glm::vec2> ring, float width, std::vector<glm::vec2>& out);
/// Outline of a box centred on the origin with rounded corners (radius clamped to half the short side).
std::vector<glm::vec2> RoundedBoxOutline(glm::vec2 size, float radius, int segmentsPerCorner);
/// The same box filled: its middle and side bands as rectangles, each corner a fan from its arc's centre.
void RoundedBoxFill(glm::vec2 size, float radius, int segmentsPerCorner, std::vector<glm::vec2>& out);
std::vector<glm::vec2> CircleOutline(float radius, int segments);
/// Steps per rounded corner that keep the outline within `error` pixels of a true arc of this radius on
/// screen; 0 when a square corner fills the same pixels (radius up to 1.2 pixels).
int CornerStepsFor(float radiusPixels, float error = 0.2f);
/// Fan of a convex outline.
void FanConvex(std::span<const glm::vec2> outline, std::vector<glm::vec2>& out);

} // namespace rl
