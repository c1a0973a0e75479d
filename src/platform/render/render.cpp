/*
 * Holds the state a frame reads from cameras, shapes and particle systems, and derives the costly
 * parts of it on demand. These components enter their scene's RenderRegistry in OnEnable and leave
 * it in OnDisable, which is how a frame finds them. For a shape, triangles() compares the public
 * outline fields with a stored key and rebuilds triangles, bounds and the height-field and band
 * flags together, so the getters for those call it first. Particles are created in Emit, reached
 * from Play and Update, and Update also ages, moves and removes them.
 */
#include "platform/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine.h"
#include "platform/render/render_registry.h"
#include "platform/render/triangulate.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace rl {

// ---- Camera ----

void Camera::Bind(Binder<Camera>& b) {
  // The background colour is bound as three components; setting it makes the stored colour opaque.
  b.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("clearBackground", &Camera::clearBackground)
      .property<glm::vec3>(
          "backgroundColor", +[](const Camera& c) { return glm::vec3(c.backgroundColor); },
          +[](Camera& c, const glm::vec3& v) { c.backgroundColor = Color(v, 1); });
}

void Camera::OnEnable() { RenderRegistry::Of(scene()).Add(*this); }
void Camera::OnDisable() {
  // findSystem may give null, and then there is no list to leave.
  if (auto* r = scene().findSystem<RenderRegistry>()) r->Remove(*this);
}

std::vector<Camera*> Camera::allCameras(Scene& scene) {
  std::vector<Camera*> out;
  if (!scene.awake()) {
    // A scene still being built has no live components yet: its builder sees what it made.
    for (Camera* c : scene.FindObjectsOfType<Camera>()) {
      if (c->enabled()) out.push_back(c);
    }
    return out;
  }
  // The registry keeps no order and still lists objects about to be destroyed, so those are
  // skipped and the rest sorted by creation. This keeps the fallback choice in main() stable.
  for (Camera* c : RenderRegistry::Of(scene).cameras()) {
    if (!c->gameObject().destroyPending()) out.push_back(c);
  }
  std::sort(out.begin(), out.end(),
            [](const Camera* a, const Camera* b) { return a->creationOrder() < b->creationOrder(); });
  return out;
}

// The first camera tagged MainCamera wins; without one the first of allCameras() is taken, and
// null means there is no camera at all.
Camera* Camera::main(Scene& scene) {
  const std::vector<Camera*> all = allCameras(scene);
  for (Camera* c : all) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  return all.empty() ? nullptr : all.front();
}

uint64_t CreationOrder::Next() {
  static uint64_t next = 0;
  return ++next;
}

// ---- RenderSettings ----

SceneRenderSettings& RenderSettings::Of(Scene& scene) { return scene.system<SceneRenderSettings>(); }

// ---- ShapeRenderer ----

bool ShapeRenderer::OutlineChanged() const {
  // Cheap scalar fields and the point count are compared first. The equal count is also what lets
  // memcmp below read the same length from both arrays.
  if (keyKind_ != kind || keySegments_ != segments || keySize_ != size || keyCorner_ != cornerRadius ||
      keyWidth_ != lineWidth || keyPoints_.size() != points.size())
    return true;
  // Bytes, not floats: the renderer asks every frame, and long terrain outlines compare at memory speed.
  return !points.empty() && std::memcmp(keyPoints_.data(), points.data(), points.size() * sizeof(glm::vec2)) != 0;
}

// Caches the matrix against the whole parent chain: each transform's address, version and local
// scale. The reference points into the cache, so a later call may overwrite what it shows.
const glm::mat4& ShapeRenderer::worldMatrix() const {
  if (!world_.cache) world_.cache = std::make_unique<WorldCache>();
  WorldCache& w = *world_.cache;
  int depth = 0;
  bool same = w.depth >= 0;
  for (const Transform* t = &transform(); t; t = t->parent(), ++depth) {
    // A chain longer than kChain does not fit the key. Depth -1 marks the cache invalid, so the
    // matrix is computed afresh on each call until the chain is short enough.
    if (depth == kChain) {
      w.depth = -1;
      w.matrix = transform().localToWorldMatrix();
      return w.matrix;
    }
    same = same && depth < w.depth && w.chain[depth] == t && w.versions[depth] == t->version() &&
           w.scales[depth] == t->localScale();
  }
  // The lengths must match too: if three transforms were cached and the shape now has two, both
  // can match their entries although the third no longer applies.
  if (same && depth == w.depth) return w.matrix;
  depth = 0;
  for (const Transform* t = &transform(); t; t = t->parent(), ++depth) {
    w.chain[depth] = t;
    w.versions[depth] = t->version();
    w.scales[depth] = t->localScale();
  }
  w.depth = depth;
  w.matrix = transform().localToWorldMatrix();
  return w.matrix;
}

void ShapeRenderer::OnEnable() { RenderRegistry::Of(scene()).Add(*this); }
void ShapeRenderer::OnDisable() {
  if (auto* r = scene().findSystem<RenderRegistry>()) r->Remove(*this);
}

namespace {
// Recognises a top edge running left to right, closed by a flat base: p[0] to p[n-3] are the top,
// p[n-2] is the bottom right and p[n-1] the bottom left. Five points are the least, which gives
// three on top.
bool HeightField(const std::vector<glm::vec2>& p) {
  const size_t n = p.size();
  if (n < 5) return false;
  const glm::vec2 right = p[n - 2], left = p[n - 1];
  // Outlines built by stepping along x end a rounding error past their bottom corners: a sliver that
  // thin is drawn as part of the body.
  const float drift = 1e-5f * std::abs(p[n - 3].x - p[0].x);
  if (right.y != left.y || left.x > p[0].x + drift || right.x < p[n - 3].x - drift) return false;
  for (size_t i = 0; i + 2 < n; ++i) {
    // Top points may touch the base but not go below it, and x must strictly increase. The negated
    // comparison also rejects NaN.
    if (p[i].y < left.y || (i > 0 && !(p[i].x > p[i - 1].x))) return false;
  }
  return true;
}

// Recognises a strip whose first half is the top edge from left to right and whose second half is
// the bottom edge coming back. With six points, p[0] pairs with p[5], p[1] with p[4] and p[2] with
// p[3]; each pair must share exactly the same x.
bool Band(const std::vector<glm::vec2>& p) {
  const size_t n = p.size();
  if (n < 4 || n % 2 != 0) return false;
  for (size_t i = 0; i < n / 2; ++i) {
    const glm::vec2 top = p[i], under = p[n - 1 - i];
    if (under.x != top.x || under.y > top.y || (i > 0 && !(top.x > p[i - 1].x))) return false;
  }
  return true;
}
} // namespace

bool ShapeRenderer::isHeightField() const {
  (void)triangles();
  return heightField_;
}

bool ShapeRenderer::isBand() const {
  (void)triangles();
  return band_;
}

// Returns the cached list, three points per triangle, after rebuilding it if the outline changed.
// The reference stays the same object, but its contents change with the next rebuild.
const std::vector<glm::vec2>& ShapeRenderer::triangles() const {
  if (!OutlineChanged()) return tris_;
  keyKind_ = kind;
  keySegments_ = segments;
  keySize_ = size;
  keyCorner_ = cornerRadius;
  keyWidth_ = lineWidth;
  keyPoints_ = points;
  // Counts rebuilds, so that data derived from the triangles elsewhere can tell when it is stale.
  ++builds_;
  tris_.clear();
  heightField_ = kind == ShapeKind::Polygon && HeightField(points);
  band_ = kind == ShapeKind::Polygon && Band(points);
  switch (kind) {
    case ShapeKind::Polygon:
      TriangulatePolygon(points, tris_);
      break;
    case ShapeKind::Circle:
      FanConvex(CircleOutline(size.x * 0.5f, segments), tris_);
      break;
    case ShapeKind::RoundedBox:
      // The segment count is for a full turn, so each corner gets a quarter of it and at least
      // two: 32 gives 8 per corner, 4 gives 2.
      FanConvex(RoundedBoxOutline(size, cornerRadius, std::max(2, segments / 4)), tris_);
      break;
    case ShapeKind::Polyline:
      StrokePolyline(points, lineWidth, tris_);
      break;
    case ShapeKind::Text:
      // Text has no triangles here, so its bounds come out as zero below.
      break;
  }
  if (tris_.empty()) {
    bounds_ = glm::vec4(0.0f);
  } else {
    glm::vec2 lo = tris_[0], hi = tris_[0];
    for (glm::vec2 p : tris_) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    bounds_ = {lo.x, lo.y, hi.x, hi.y};
  }
  return tris_;
}

glm::vec4 ShapeRenderer::localBounds() const {
  (void)triangles();
  return bounds_;
}

void ShapeRenderer::Bind(Binder<ShapeRenderer>& b) {
  // Colour and alpha are bound separately: setting the colour keeps the current alpha, and setting
  // alpha leaves the colour alone.
  b.field("text", &ShapeRenderer::text)
      .field("textSize", &ShapeRenderer::textSize)
      .field("sortingOrder", &ShapeRenderer::sortingOrder)
      .field("cornerRadius", &ShapeRenderer::cornerRadius)
      .field("lineWidth", &ShapeRenderer::lineWidth)
      .field("segments", &ShapeRenderer::segments)
      .property<glm::vec3>(
          "color", +[](const ShapeRenderer& s) { return glm::vec3(s.color); },
          +[](ShapeRenderer& s, const glm::vec3& c) { s.color = Color(c, s.color.a); })
      .property<float>(
          "alpha", +[](const ShapeRenderer& s) { return s.color.a; },
          +[](ShapeRenderer& s, const float& a) { s.color.a = a; });
}

// ---- ParticleSystem ----

namespace {
uint32_t g_particleSeed = 0x9e3779b9u;

/// Particles draw from their own stream so that effects never shift the game's random draws.
float Next01(uint32_t& s) {
  // A xorshift step. A zero state would stay zero, which is why seeds are made odd. The top 24
  // bits fit a float exactly, and dividing by their maximum gives 0 to 1 with both ends included.
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return static_cast<float>(s >> 8) / 16777215.0f;
}
} // namespace

void ParticleSystem::Start() {
  // Zero means not seeded yet. Play and Emit make the same check because they can be called before
  // Start.
  if (rng_ == 0) rng_ = (g_particleSeed += 0x6d2b79f5u) | 1u;
  if (playOnAwake) Play();
}

// Restarts the emission clock and fires the burst again even when already playing; particles still
// alive are kept.
void ParticleSystem::Play() {
  if (rng_ == 0) rng_ = (g_particleSeed += 0x6d2b79f5u) | 1u;
  playing_ = true;
  elapsed_ = 0;
  emitAccumulator_ = 0;
  if (burstOnPlay > 0) Emit(burstOnPlay);
}

// Ends emission only: Update goes on moving and ageing the living particles until they expire.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() { RenderRegistry::Of(scene()).Add(*this); }
void ParticleSystem::OnDisable() {
  if (auto* r = scene().findSystem<RenderRegistry>()) r->Remove(*this);
}

void ParticleSystem::Clear() { particles_.clear(); }

// Adds up to `count` particles at the current position; those beyond maxParticles are dropped, not
// postponed.
void ParticleSystem::Emit(int count) {
  if (rng_ == 0) rng_ = (g_particleSeed += 0x6d2b79f5u) | 1u;
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rot = t.rotation();
  const float spread = glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f));
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A direction inside the cone around the local up axis, spread evenly over the cap.
    const float cosMax = std::cos(spread);
    // Picking the cosine evenly, not the angle, is what spreads directions evenly over the cap. A
    // spread of 0 gives c = 1, straight up; 90 gives c from 1 to 0, the upper half sphere; 180
    // reaches -1, the full sphere.
    const float c = 1 - Next01(rng_) * (1 - cosMax);
    // Rounding can leave 1 - c * c just below zero, which would make the root NaN.
    const float sn = std::sqrt(std::max(0.0f, 1 - c * c));
    const float phi = Next01(rng_) * 6.2831853f;
    const glm::vec3 local{sn * std::cos(phi), c, sn * std::sin(phi)};
    Particle p;
    p.position = origin;
    p.velocity = rot * local * startSpeed;
    p.age = 0;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  const glm::vec3 g{0, -9.81f * gravityModifier, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity is updated before position, so this frame's gravity already counts in the move.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are emitted, which frees their room under maxParticles.
  // New ones are first aged and moved in the next update.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  elapsed_ += dt;
  // Carries fractions of a particle between frames: at 30 per second and 0.02 s a frame the sum is
  // 0.6, then 1.2, which emits one and keeps 0.2. A negative rate counts as zero.
  emitAccumulator_ += std::max(emissionRate, 0.0f) * dt;
  const int n = static_cast<int>(emitAccumulator_);
  emitAccumulator_ -= static_cast<float>(n);
  if (n > 0) Emit(n);
  // Tested after emitting, so the frame that reaches the duration still emits its share.
  if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::Bind(Binder<ParticleSystem>& b) {
  // isPlaying and particleCount have no setter; playing is changed through the Play and Stop
  // handlers.
  b.field("startSize", &ParticleSystem::startSize)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("spreadDegrees", &ParticleSystem::spreadDegrees)
      .field("burstOnPlay", &ParticleSystem::burstOnPlay)
      .field("loop", &ParticleSystem::loop)
      .property<bool>(
          "isPlaying", +[](const ParticleSystem& p) { return p.isPlaying(); }, nullptr)
      .property<int>(
          "particleCount", +[](const ParticleSystem& p) { return p.particleCount(); }, nullptr)
      .handler("Play", &ParticleSystem::Play)
      .handler("Stop", &ParticleSystem::Stop);
}

} // namespace rl
