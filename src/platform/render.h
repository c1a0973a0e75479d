#pragma once
// World rendering: a perspective camera looking along +z and shape renderers on scene objects.
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace rl {

class RenderRegistry;

/// Where a renderer component stands among the others of its kind when nothing else decides: its order of
/// creation, a copy counting as created when copied (as scene order had it).
class CreationOrder {
public:
  CreationOrder() : value_(Next()) {}
  CreationOrder(const CreationOrder&) : value_(Next()) {}
  CreationOrder& operator=(const CreationOrder&) { return *this; }
  [[nodiscard]] uint64_t value() const { return value_; }

private:
  static uint64_t Next();
  uint64_t value_;
};

/// A component's place in its scene's RenderRegistry list; -1 while not listed.
struct RegistrySlot {
  int32_t index = -1;
};

/// Perspective camera looking along +z at the x-y plane; several may draw in depth order.
class Camera final : public Component {
  RL_COMPONENT(Camera)
  float fieldOfView = 60;     // vertical, degrees
  float nearClipPlane = 0.3f; // metres
  float farClipPlane = 1000;  // metres
  float depth = 0;            // cameras draw from low to high depth
  Color backgroundColor{0.55f, 0.75f, 0.95f, 1};
  bool clearBackground = true;
  uint32_t cullingMask = 0xFFFFFFFFu; // layers this camera draws, one bit per layer
  static void Bind(Binder<Camera>& b);
  /// every enabled camera of the scene, in scene order
  [[nodiscard]] static std::vector<Camera*> allCameras(Scene& scene);
  /// the scene's enabled camera on the object tagged "MainCamera", else its first enabled camera
  [[nodiscard]] static Camera* main(Scene& scene);
  void OnEnable();
  void OnDisable();
  [[nodiscard]] uint64_t creationOrder() const { return order_.value(); }

private:
  friend class RenderRegistry;
  CreationOrder order_;
  RegistrySlot slot_;
};

/// A scene's fog, by distance from the camera. Every scene starts with these values.
struct SceneRenderSettings final : SceneSystem {
  SceneRenderSettings() = default;
  explicit SceneRenderSettings(Scene&) {}
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogStartDistance = 0; // metres
  float fogEndDistance = 300; // metres

private:
  friend struct RenderSettings;
  CreationOrder id_;
};

struct RenderSettings {
  /// The scene's own settings.
  [[nodiscard]] static SceneRenderSettings& Of(Scene& scene);
};

/// What a ShapeRenderer draws.
enum class ShapeKind : uint8_t { Polygon, Circle, RoundedBox, Polyline, Text };

/// Draws one filled shape in its object's plane (local x-y), with the object's full 3D transform.
class ShapeRenderer final : public Component {
  RL_COMPONENT(ShapeRenderer)
  ShapeKind kind = ShapeKind::Polygon;
  std::vector<glm::vec2> points; // polygon (convex or concave, any winding) or polyline, local metres
  glm::vec2 size{1.0f, 1.0f};    // rounded box size; circle uses size.x as diameter
  float cornerRadius = 0;        // rounded box
  float lineWidth = 0.1f;        // polyline
  Color color = kWhite;
  Color colorBottom{-1, 0, 0, 0}; // vertical gradient end colour when colorBottom.x >= 0
  std::string text;               // world text
  float textSize = 1;             // world text height, metres
  int sortingOrder = 0;           // ties of equal depth draw low to high
  int segments = 24;              // circle smoothness
  static void Bind(Binder<ShapeRenderer>& b);

  void SetPolygon(std::vector<glm::vec2> p) {
    kind = ShapeKind::Polygon;
    points = std::move(p);
  }
  void SetCircle(float diameter) {
    kind = ShapeKind::Circle;
    size = {diameter, diameter};
  }
  void SetRoundedBox(glm::vec2 s, float r) {
    kind = ShapeKind::RoundedBox;
    size = s;
    cornerRadius = r;
  }
  void SetPolyline(std::vector<glm::vec2> p, float width) {
    kind = ShapeKind::Polyline;
    points = std::move(p);
    lineWidth = width;
  }
  void SetText(std::string t, float height) {
    kind = ShapeKind::Text;
    text = std::move(t);
    textSize = height;
  }

  /// The shape as a local triangle list (three points per triangle), rebuilt only when the outline
  /// (kind, points, size, corner radius, line width, segments) changes. Empty for text.
  [[nodiscard]] const std::vector<glm::vec2>& triangles() const;
  /// local bounds of triangles(): min x, min y, max x, max y
  [[nodiscard]] glm::vec4 localBounds() const;
  /// how many times triangles() has been rebuilt
  [[nodiscard]] uint32_t geometryBuilds() const { return builds_; }
  /// True for a polygon drawn as a height field: a top edge from left to right over a flat bottom, the
  /// corners of the bottom at or beyond the top edge's ends (terrain, hill ranges).
  [[nodiscard]] bool isHeightField() const;
  /// True for a polygon drawn as a band: a top edge from left to right, then a bottom edge back under
  /// the same points, never above them (the layered strips of a ground's cross-section).
  [[nodiscard]] bool isBand() const;

  /// The object's local-to-world matrix, recomputed only when a transform on its parent chain changed.
  [[nodiscard]] const glm::mat4& worldMatrix() const;

  void OnEnable();
  void OnDisable();
  [[nodiscard]] uint64_t creationOrder() const { return order_.value(); }

private:
  friend class RenderRegistry;
  bool OutlineChanged() const;
  CreationOrder order_;
  RegistrySlot slot_;
  static constexpr int kChain = 8; // deeper parent chains are not cached
  struct WorldCache {
    glm::mat4 matrix{1.0f};
    const Transform* chain[kChain] = {};
    uint64_t versions[kChain] = {};
    glm::vec3 scales[kChain] = {};
    int depth = -1;
  };
  /// Made when first drawn, so that shapes stay small for scene-wide scans; a copy starts without one.
  struct WorldCacheSlot {
    WorldCacheSlot() = default;
    WorldCacheSlot(const WorldCacheSlot&) {}
    WorldCacheSlot& operator=(const WorldCacheSlot&) {
      cache.reset();
      return *this;
    }
    std::unique_ptr<WorldCache> cache;
  };
  mutable WorldCacheSlot world_;
  mutable std::vector<glm::vec2> tris_;
  mutable glm::vec4 bounds_{0.0f};
  mutable std::vector<glm::vec2> keyPoints_;
  mutable glm::vec2 keySize_{0.0f};
  mutable float keyCorner_ = 0, keyWidth_ = 0;
  mutable int keySegments_ = -1;
  mutable ShapeKind keyKind_ = ShapeKind::Text;
  mutable uint32_t builds_ = 0;
  mutable bool heightField_ = false;
  mutable bool band_ = false;
};

/// Particles emitted from the object's position, simulated in world space.
class ParticleSystem final : public Component {
  RL_COMPONENT(ParticleSystem)
  float startSize = 0.3f; // metres
  float startSpeed = 1;   // metres per second
  Color startColor = kWhite;
  float startLifetime = 1; // seconds
  float emissionRate = 10; // particles per second
  int maxParticles = 100;
  float gravityModifier = 0; // times the world gravity
  float spreadDegrees = 25;  // emission cone half-angle around the object's up axis
  int burstOnPlay = 0;       // particles emitted at once by Play()
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5; // seconds of emission when not looping
  float endSize = -1; // size at the end of a particle's life; < 0 keeps startSize

  void Play();
  /// Stops emitting; live particles run out their lives.
  void Stop();
  /// Removes every live particle.
  void Clear();
  void Emit(int count);
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }

  struct Particle {
    glm::vec3 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

  void Start();
  void Update();
  void OnEnable();
  void OnDisable();
  static void Bind(Binder<ParticleSystem>& b);
  [[nodiscard]] uint64_t creationOrder() const { return order_.value(); }

private:
  friend class RenderRegistry;
  CreationOrder order_;
  RegistrySlot slot_;
  std::vector<Particle> particles_;
  float emitAccumulator_ = 0;
  float elapsed_ = 0;
  uint32_t rng_ = 0;
  bool playing_ = false;
};

} // namespace rl
