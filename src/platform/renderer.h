#pragma once
// Draws a scene through an SDL renderer: the world through each camera, then the interface canvases.
// Only platform sources include this (it names SDL types).
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/display.h"
#include "platform/ref.h"

namespace rl {

class Scene;
class Camera;
class TextCache;
class ShapeRenderer;
class ParticleSystem;
class Image;
class Text;

class Renderer {
public:
  /// `surface`: the software renderer's own target, when we have it; triangles are then filled into it
  /// directly (see renderer_raster.h).
  Renderer(SDL_Renderer* renderer, TextCache& text, SDL_Surface* surface = nullptr);

  /// One frame at the renderer's output size. `sync` (when set) waits for queued drawing to finish;
  /// it runs after each part so their times are true.
  void Draw(Scene& scene, RenderStats& stats, const std::function<void()>& sync = {});

private:
  struct Item {
    int64_t depthKey;
    int sortingOrder;
    int seq;
    const ShapeRenderer* shape;
    const ParticleSystem* particles;
  };
  void DrawCamera(Scene& scene, const Camera& cam, bool first, RenderStats& stats);
  struct Vtx {
    glm::vec3 p; // view space, or screen pixels once projected
    glm::vec4 c;
  };
  void DrawShape(const ShapeRenderer& s, const glm::mat4& modelView, bool clipped, RenderStats& stats);
  void DrawWorldText(const ShapeRenderer& s, const glm::mat4& modelView, RenderStats& stats);
  void DrawParticles(const ParticleSystem& p, const glm::mat4& view, RenderStats& stats);
  void EmitClipped(Vtx a, Vtx b, Vtx c);
  void EmitScreenPolygon(Vtx* v, int n);
  [[nodiscard]] glm::vec2 Project(const glm::vec3& v) const {
    return {cx_ + v.x / v.z * focal_, cy_ - v.y / v.z * focal_};
  }
  void DrawInterface(Scene& scene, RenderStats& stats);
  void DrawImage(const Image& img, float alpha);
  void DrawLabel(const Text& t, float alpha, RenderStats& stats);
  void Flush();
  /// Opaque runs go without blending: the software renderer otherwise blends every triangle through a
  /// temporary surface, and a GPU (or llvmpipe) skips reading the frame back.
  void Mode(bool translucent);
  /// Software renderer: a gradient shape cut into flat-coloured bands, since interpolated colours take
  /// its slow path. Cached per shape until its outline changes.
  struct Banded {
    std::weak_ptr<LifeToken> life;
    uint32_t builds = 0;
    std::vector<glm::vec2> tris;
    std::vector<float> shade; // per triangle, 0 at the top colour to 1 at the bottom one
  };
  const Banded& BandsOf(const ShapeRenderer& s);
  void Add(float x, float y, SDL_Color c);
  SDL_Color Shade(const Color& c, float depth) const;

  SDL_Renderer* r_;
  TextCache& text_;
  std::vector<SDL_Vertex> batch_;
  SDL_BlendMode batchMode_ = SDL_BLENDMODE_BLEND;
  SDL_Texture* batchTexture_ = nullptr; // the label atlas while the interface is drawn
  SDL_FPoint uv_{0, 0};                 // texture coordinates untextured shapes use then
  bool software_ = false;
  SDL_Surface* surface_ = nullptr;
  std::unordered_map<const ShapeRenderer*, Banded> bands_;
  std::vector<Item> items_;
  std::vector<glm::vec2> scratch_;
  RenderStats* stats_ = nullptr;
  const std::function<void()>* sync_ = nullptr;
  int w_ = 0, h_ = 0;
  // camera projection of the frame being drawn
  float focal_ = 1, cx_ = 0, cy_ = 0, near_ = 0.3f, far_ = 1000;
  bool fog_ = false;
  float fogStart_ = 0, fogEnd_ = 1;
  Color fogColor_{0.0f};
};

} // namespace rl
