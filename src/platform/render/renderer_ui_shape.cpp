// Interface outlines: a polygon in its rectangle's unit square, filled in the interface's batch.
#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/renderer_common.h"
#include "platform/render/triangulate.h"
#include "platform/ui.h"
#include "platform/ui_shape.h"

namespace rl {
using namespace paint;

// Maps the points to window pixels, triangulates them there and adds them to the current batch in
// one colour. Fewer than three points, no RectTransform or no opacity draws nothing.
void Renderer::DrawUiShape(const UiShape& shape, float alpha) {
  if (shape.points.size() < 3) return;
  const auto* rt = shape.GetComponent<RectTransform>();
  if (!rt) return;
  Color col = shape.color;
  col.a *= alpha;
  if (col.a <= 0) return;
  const float s = Canvas::scaleFactor();
  const float H = static_cast<float>(Screen::height());
  const glm::vec4 r = rt->rect();
  std::vector<glm::vec2>& outline = scratch_;
  outline.clear();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const glm::vec2 u : shape.points) {
    // For a rect at (100, 50) sized 200 by 40, scale 2 and H = 720, the point (0.5, 1) lands at x
    // = 400, y = 720 - 180 = 540.
    const glm::vec2 q{(r.x + u.x * r.z) * s, H - (r.y + u.y * r.w) * s}; // window rows grow downwards
    outline.push_back(q);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  if (!labelRects_.empty()) BeforeShapeOver(x0, y0, x1, y1);
  std::vector<glm::vec2> tris;
  TriangulatePolygon(outline, tris);
  const SDL_Color sc = ToSdl(col);
  Mode(sc.a < 255);
  for (const glm::vec2 p : tris) Add(p.x, p.y, sc);
}

} // namespace rl
