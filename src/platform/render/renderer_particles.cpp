// Particles: small squares, or hexagons once they are big enough on screen to look square.
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/render.h"
#include "platform/render/renderer_common.h"

namespace rl {
using namespace paint;

void Renderer::DrawParticles(const ParticleSystem& ps, const glm::mat4& view, RenderStats& stats) {
  const float endSize = ps.endSize;
  for (const ParticleSystem::Particle& p : ps.particles()) {
    const glm::vec3 v = glm::vec3(view * glm::vec4(p.position, 1));
    if (v.z < near_ || v.z > far_) continue;
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size = endSize >= 0 ? glm::mix(p.size, endSize, life) : p.size;
    const float r = size * 0.5f * focal_ / v.z;
    const glm::vec2 c = Project(v);
    if (c.x + r < 0 || c.y + r < 0 || c.x - r > static_cast<float>(w_) || c.y - r > static_cast<float>(h_)) continue;
    Color col = p.color;
    col.a *= std::min(1.0f, (1 - life) * 3); // fade over the last third of its life
    const SDL_Color sc = Shade(col, v.z);
    ++stats.particles;
    Mode(sc.a < 255);
    if (r < 3) {
      Add(c.x - r, c.y - r, sc), Add(c.x + r, c.y - r, sc), Add(c.x + r, c.y + r, sc);
      Add(c.x - r, c.y - r, sc), Add(c.x + r, c.y + r, sc), Add(c.x - r, c.y + r, sc);
      continue;
    }
    // A hexagon reads as round at particle sizes: four triangles fanned from one corner.
    constexpr float kCos[6] = {1, 0.5f, -0.5f, -1, -0.5f, 0.5f};
    constexpr float kSin[6] = {0, 0.8660254f, 0.8660254f, 0, -0.8660254f, -0.8660254f};
    for (int k = 1; k + 1 < 6; ++k) {
      Add(c.x + kCos[0] * r, c.y + kSin[0] * r, sc);
      Add(c.x + kCos[k] * r, c.y + kSin[k] * r, sc);
      Add(c.x + kCos[k + 1] * r, c.y + kSin[k + 1] * r, sc);
    }
  }
}

} // namespace rl
