// Box, circle, polygon, chain and edge colliders: their shapes in the body's frame.
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/physics/physics_world.h"

namespace rl {
namespace {

// Turns each collider kind's settings into one Box2D shape in the body's frame. BuildShapes
// receives the matrix made by Collider::BuildNow, moves its points through it, checks them and
// passes the shape to AddFixture; returning without that call leaves the collider out. Boxes and
// polygons share MakePolygon, which runs the hull, area and corner-limit steps in that order.
// Setters store values unchecked and ask for a rebuild, so bad values are caught at build time.
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

/// Convex hull, counter-clockwise, points closer than Box2D's weld distance merged.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> p) {
  // Sorting by x, then y, lets one sweep forwards build the lower side and one backwards the
  // upper. The list must not be empty, since the second sweep starts from size() - 1.
  std::sort(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<glm::vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
    h[k++] = p[i];
  }
  // t keeps the backward sweep from popping points of the finished lower side. The <= 0 test also
  // drops points on a straight edge, so a square with an extra point halfway along a side comes
  // out with 4 corners.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
    h[k++] = p[i];
  }
  // The backward sweep ends on the starting point again, so the last entry is a repeat.
  h.resize(k > 0 ? k - 1 : 0);
  const float weld = 2 * b2_linearSlop;
  std::vector<glm::vec2> out;
  for (glm::vec2 v : h) {
    if (out.empty() || glm::distance(out.back(), v) > weld) out.push_back(v);
  }
  // The outline is a ring, so its two ends need the same distance test as neighbours.
  if (out.size() > 1 && glm::distance(out.front(), out.back()) <= weld) out.pop_back();
  return out;
}

// Signed area, positive for counter-clockwise points. For the unit square from (0, 0) the cross
// products are 0, 1, 1 and 0; half their sum is 1.
float Area(const std::vector<glm::vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * a;
}

/// Drops the vertex whose removal loses the least area until the polygon fits Box2D.
void ReduceTo(std::vector<glm::vec2>& p, size_t n) {
  while (p.size() > n) {
    size_t best = 0;
    float bestLoss = INFINITY;
    for (size_t i = 0; i < p.size(); ++i) {
      const glm::vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      // This is twice the area of the triangle a, b, c, which is enough for comparing. Each
      // removal changes the neighbours, so the outer loop measures all corners again.
      const float loss = std::abs(Cross(b - a, c - a));
      if (loss < bestLoss) {
        bestLoss = loss;
        best = i;
      }
    }
    p.erase(p.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

bool AllFinite(const std::vector<glm::vec2>& p) {
  return std::all_of(p.begin(), p.end(), [](glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); });
}

/// A Box2D polygon from points already in the body frame; false when they enclose no area.
bool MakePolygon(const std::vector<glm::vec2>& pts, b2PolygonShape& out, std::string_view what) {
  // Tested before Hull, because NaN has no place in the sort order it relies on.
  if (pts.size() < 3 || !AllFinite(pts)) return false;
  std::vector<glm::vec2> h = Hull(pts);
  if (h.size() < 3 || std::abs(Area(h)) < 1e-6f) return false;
  if (h.size() > b2_maxPolygonVertices) {
    LogOnce(std::string("polygon-many:") + std::string(what),
            std::string(what) + ": more than 8 corners; using a simplified outline.");
    // Must happen before the copy below, whose array holds just b2_maxPolygonVertices entries.
    ReduceTo(h, b2_maxPolygonVertices);
  }
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < h.size(); ++i) v[i] = ToB2(h[i]);
  out.Set(v, static_cast<int32>(h.size()));
  return true;
}

/// Shapes reaching past the world's extent from their body overflow Box2D's mass and bounds arithmetic.
bool OutOfReach(const std::vector<glm::vec2>& pts, std::string_view what) {
  const auto near = [](glm::vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y) || WithinWorld(p); };
  if (std::all_of(pts.begin(), pts.end(), near)) return false; // non-finite points are refused elsewhere
  LogOnce(std::string("collider-far:") + std::string(what),
          std::string(what) + ": reaches past 100 km from its body; collider left out.");
  return true;
}

} // namespace

void BoxCollider::SetSize(const glm::vec2& s) {
  size = s;
  Rebuild();
}

void BoxCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  // Written as a negated "above 0" so that NaN is refused too.
  if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y))) {
    LogOnce("box-size", "BoxCollider: size must be finite and above 0; collider left out.");
    return;
  }
  const glm::vec2 h = 0.5f * size;
  const std::vector<glm::vec2> corners = {Apply(toBody, {-h.x, -h.y}), Apply(toBody, {h.x, -h.y}),
                                          Apply(toBody, {h.x, h.y}), Apply(toBody, {-h.x, h.y})};
  if (OutOfReach(corners, "BoxCollider")) return;
  b2PolygonShape shape;
  // A negative scale flips the order of the corners; the hull inside MakePolygon puts them back
  // counter-clockwise.
  if (!MakePolygon(corners, shape, "BoxCollider")) {
    LogOnce("box-degenerate", "BoxCollider: box has no area after scaling; collider left out.");
    return;
  }
  AddFixture(body, &shape);
}

void BoxCollider::Bind(Binder<BoxCollider>& b) {
  b.property<bool>(
      "isTrigger", +[](const BoxCollider& c) { return c.isTrigger(); },
      +[](BoxCollider& c, const bool& v) { c.SetTrigger(v); });
}

void CircleCollider::SetRadius(float r) {
  radius = r;
  Rebuild();
}

void CircleCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  // A circle cannot become an ellipse, so it takes the mean of the two axis scales: scales 2 and 4
  // with radius 0.5 give 3 * 0.5 = 1.5.
  const float scale = 0.5f * (glm::length(glm::vec2(toBody[0])) + glm::length(glm::vec2(toBody[1])));
  const float r = radius * scale;
  if (!(r > 0) || !std::isfinite(r)) {
    LogOnce("circle-radius", "CircleCollider: radius must be finite and above 0; collider left out.");
    return;
  }
  const glm::vec2 centre = Apply(toBody, {0, 0});
  // Two opposite corners of the circle's bounding square stand in for its outline.
  if (OutOfReach({centre + glm::vec2(r, r), centre - glm::vec2(r, r)}, "CircleCollider")) return;
  b2CircleShape shape;
  shape.m_p = ToB2(centre);
  shape.m_radius = r;
  AddFixture(body, &shape);
}

void CircleCollider::Bind(Binder<CircleCollider>& b) {
  b.property<float>(
      "radius", +[](const CircleCollider& c) { return c.radius; },
      +[](CircleCollider& c, const float& v) { c.SetRadius(v); });
  b.property<bool>(
      "isTrigger", +[](const CircleCollider& c) { return c.isTrigger(); },
      +[](CircleCollider& c, const bool& v) { c.SetTrigger(v); });
}

void PolygonCollider::SetPoints(std::vector<glm::vec2> p) {
  points = std::move(p);
  Rebuild();
}

void PolygonCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  std::vector<glm::vec2> pts;
  pts.reserve(points.size());
  for (glm::vec2 p : points) pts.push_back(Apply(toBody, p));
  // The hull is smaller when points lie inside it, on a straight side or almost on top of each
  // other.
  if (pts.size() > 3 && Hull(pts).size() < pts.size()) {
    LogOnce("polygon-concave", "PolygonCollider: points are not a convex outline; using their convex hull.");
  }
  if (OutOfReach(pts, "PolygonCollider")) return;
  b2PolygonShape shape;
  if (!MakePolygon(pts, shape, "PolygonCollider")) {
    LogOnce("polygon-degenerate", "PolygonCollider: fewer than 3 usable points or no area; collider left out.");
    return;
  }
  AddFixture(body, &shape);
}

void ChainCollider::SetPoints(std::vector<glm::vec2> p) {
  points = std::move(p);
  Rebuild();
}

void ChainCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  std::vector<b2Vec2> v;
  v.reserve(points.size());
  bool dropped = false;
  for (glm::vec2 p : points) {
    const glm::vec2 q = Apply(toBody, p);
    // Bad points are skipped one by one, so the chain joins the neighbours on either side of the
    // gap.
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !WithinWorld(q)) {
      dropped = true;
      continue;
    }
    // Box2D refuses chain vertices closer than its slop.
    if (!v.empty() && b2DistanceSquared(v.back(), ToB2(q)) <= 4 * b2_linearSlop * b2_linearSlop) {
      dropped = true;
      continue;
    }
    v.push_back(ToB2(q));
  }
  if (dropped) LogOnce("chain-points", "ChainCollider: dropped non-finite, repeated or far (past 100 km) points.");
  if (v.size() < 2) {
    LogOnce("chain-short", "ChainCollider: fewer than 2 usable points; collider left out.");
    return;
  }
  // A Box2D chain is solid on the right of its direction of travel: run it right to left so the solid
  // side faces up, whichever way the points were listed.
  if (v.back().x > v.front().x) std::reverse(v.begin(), v.end());
  // The neighbour points continue the end segments straight on: v[0] = (4, 0) and v[1] = (3, 0)
  // give (5, 0). Both need the two points guaranteed above.
  const b2Vec2 prev = v[0] + (v[0] - v[1]);
  const b2Vec2 next = v[v.size() - 1] + (v[v.size() - 1] - v[v.size() - 2]);
  b2ChainShape shape;
  shape.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
  AddFixture(body, &shape);
}

void EdgeCollider::BuildShapes(void* body, const glm::mat3& toBody) {
  const glm::vec2 p = Apply(toBody, a), q = Apply(toBody, b);
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y) ||
      glm::distance(p, q) <= 2 * b2_linearSlop) {
    LogOnce("edge-degenerate", "EdgeCollider: ends must be finite and apart; collider left out.");
    return;
  }
  if (OutOfReach({p, q}, "EdgeCollider")) return;
  b2EdgeShape shape;
  // Unlike the one-sided chain, this edge collides from both sides.
  shape.SetTwoSided(ToB2(p), ToB2(q));
  AddFixture(body, &shape);
}
} // namespace rl
