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
#include "platform/render/gl_batch.h"

namespace rl {

class Scene;
class Camera;
class TextCache;
class ShapeRenderer;
class ParticleSystem;
class Image;
class UiShape;
class Canvas;
class GameObject;
class Text;

class Renderer {
public:
  /// `surface`: the software renderer's own target, when we have it; triangles are then filled into it
  /// directly (see renderer_raster.h).
  Renderer(SDL_Renderer* renderer, TextCache& text, SDL_Surface* surface = nullptr);
  ~Renderer();

  /// One frame at the renderer's output size. `sync` (when set) waits for queued drawing to finish;
  /// it runs after each part so their times are true. `countPainted`: add up the pixels triangles cover.
  /// `hold`: on a renderer that records (see `records`), keep the frame until Submit, so that building it
  /// makes no OpenGL call and can run while the frame before is still being rasterised.
  void Draw(Scene& scene, RenderStats& stats, const std::function<void()>& sync = {}, bool countPainted = false,
            bool hold = false);
  /// Sends the recorded frame to the renderer, label uploads first. The rasteriser starts on the first
  /// half of its triangles while the second half is sent.
  void Submit();
  /// Hands what has been sent to the rasteriser without waiting for it.
  void StartRasterising();
  /// True when frames are recorded and sent at Submit: through OpenGL, never on our own surface.
  [[nodiscard]] bool records() const { return gl_ != nullptr; }

private:
  struct Item {
    int64_t depthKey;
    int sortingOrder;
    uint64_t seq;
    const ShapeRenderer* shape;
    const ParticleSystem* particles;
  };
  void DrawCamera(Scene& scene, const Camera& cam, bool first, RenderStats& stats);
  struct Vtx {
    glm::vec3 p; // view space, or screen pixels once projected
    glm::vec4 c;
  };
  /// A shape's place in the view: model-view, depth range, and whether it needs near/guard clipping.
  struct Placed {
    glm::mat4 mv{1.0f};
    float zmin = 0, zmax = 0;
    bool visible = false, inFront = false, clipped = false;
    int trimFirst = -1, trimCount = 0; // its strips in trimmed_, once trimmed against the horizon
  };
  void Place(const ShapeRenderer& s, const glm::mat4& view, Placed& out) const;
  /// True when the shape is opaque and fills the whole view.
  [[nodiscard]] bool Covers(const ShapeRenderer& s, const Placed& p) const;
  /// A covering shape's colours at the top and bottom rows of the screen.
  void CoverColours(const ShapeRenderer& s, const Placed& p, SDL_Color& top, SDL_Color& bottom) const;
  /// True when every pixel of the shape would come out as `c`.
  [[nodiscard]] bool SameColourAs(const ShapeRenderer& s, const Placed& p, SDL_Color c) const;
  void DrawShape(const ShapeRenderer& s, const Placed& p, RenderStats& stats);
  /// Hidden-surface trimming (renderer_occlusion.cpp): opaque upright height fields and bands in front
  /// hide what lies between their top and bottom edges.
  [[nodiscard]] bool Trimmable(const ShapeRenderer& s, const Placed& p) const;
  /// Near to far over items_[start..]: the strips of every trimmable shape, and what is hidden in front
  /// of them all in hideTop_ and hideBottom_.
  void TrimHeightFields(size_t start);
  void AddHeightFieldStrips(const ShapeRenderer& s, Placed& p);
  /// The shape's outline on screen as a top edge and, under each of its points, the bottom edge; false
  /// when it does not fall into columns (an edge turning back, a bottom edge over the top).
  [[nodiscard]] bool ScreenEdges(const ShapeRenderer& s, const Placed& p);
  /// Drops the points of a chain that lie on the straight line between their neighbours.
  void Straighten(std::vector<glm::vec2>& chain);
  /// Marks what the shape in edge_ and edgeBottom_ hides from those behind it.
  void AddHidden();
  void DrawTrimmed(const Placed& p, RenderStats& stats);
  /// A covering gradient (the sky) in bands down to the horizon.
  void AddTrimmedCover(SDL_Color top, SDL_Color bottom);
  /// A circle's triangles with only as many sides as its size on screen needs.
  const std::vector<glm::vec2>& CircleTriangles(const ShapeRenderer& s, const Placed& p);
  /// A rounded box's triangles with only as many corner steps as its size on screen needs.
  const std::vector<glm::vec2>& RoundedBoxTriangles(const ShapeRenderer& s, const Placed& p);
  void DrawWorldText(const ShapeRenderer& s, const glm::mat4& modelView, RenderStats& stats);
  void DrawParticles(const ParticleSystem& p, const glm::mat4& view, RenderStats& stats);
  void EmitClipped(Vtx a, Vtx b, Vtx c);
  void EmitScreenPolygon(Vtx* v, int n);
  [[nodiscard]] glm::vec2 Project(const glm::vec3& v) const {
    return {cx_ + v.x / v.z * focal_, cy_ - v.y / v.z * focal_};
  }
  void DrawInterface(Scene& scene, RenderStats& stats);
  void DrawInterfaceTree(const GameObject& o, float alpha, RenderStats& stats);
  void DrawImage(const Image& img, float alpha);
  void DrawUiShape(const UiShape& shape, float alpha); // renderer_ui_shape.cpp
  void DrawLabel(const Text& t, float alpha, RenderStats& stats);
  void Flush();
  /// Window pixels a triangle covers.
  [[nodiscard]] double OnScreenArea(const SDL_Vertex* v) const;
  /// One untextured triangle list now, on a renderer that does not record.
  void DrawTriangles(const SDL_Vertex* v, int count, SDL_BlendMode mode);
  /// What reaches the SDL renderer, in frame order: carried out at once, or recorded for Submit.
  struct Op {
    enum class Kind : uint8_t { Clear, Fill, Triangles, Geometry, Copy };
    Kind kind = Kind::Triangles;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    bool filtered = true; // Geometry from the atlas: sampled with linear filtering
    SDL_Color color{0, 0, 0, 255};
    SDL_Texture* texture = nullptr;
    size_t first = 0, count = 0;           // vertices, in opVerts_ once recorded (triangles: corners, in opCorners_)
    size_t indexFirst = 0, indexCount = 0; // recorded triangles: their corners' indices in opIndices_
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
  };
  void Emit(Op op, const SDL_Vertex* v = nullptr, size_t count = 0);
  void Execute(const Op& op, const SDL_Vertex* v);
  /// Flush, send what is recorded and wait for it (profiling only).
  void SyncNow();
  void FlushLabels();
  void Defer(SDL_Texture* texture, std::vector<SDL_Vertex>& v, bool filtered = true);
  struct Deferred;
  /// One deferred batch to the renderer (or the recording), counted in the frame's stats.
  void SendDeferred(const Deferred& d, const SDL_Vertex* v);
  void SubmitDeferred();
  /// Call before queuing an interface shape within these window pixels.
  void BeforeShapeOver(float x0, float y0, float x1, float y1);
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
  std::unique_ptr<GlBatch> gl_; // untextured batches straight to OpenGL, when the renderer is SDL's "opengl"
  std::vector<SDL_Vertex> batch_;
  SDL_BlendMode batchMode_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> labels_;       // atlas labels queued while the interface is drawn, at their own size
  std::vector<SDL_Vertex> scaledLabels_; // and those drawn larger or smaller (being tweened), filtered
  std::vector<SDL_FRect> labelRects_;    // and where they are, for shapes drawn over them
  bool atlasLabels_ = false;             // drawing the interface with the atlas: batches are deferred
  struct Deferred {
    SDL_Texture* texture;
    SDL_BlendMode mode;
    bool filtered; // sampled with linear filtering; unfiltered is cheaper and the same at texel size
    size_t first, count;
  };
  std::vector<Deferred> deferred_;
  std::vector<SDL_Vertex> deferredVerts_;
  std::vector<Op> ops_;
  std::vector<SDL_Vertex> opVerts_;
  std::vector<GlBatch::Corner> opCorners_; // recorded triangles, indexed while the frame is built
  std::vector<uint32_t> opIndices_;
  size_t opTriangles_ = 0; // in the recording
  bool atlasFiltered_ = true; // the atlas's scale mode as last set
  bool software_ = false;
  SDL_Surface* surface_ = nullptr;
  std::unordered_map<const ShapeRenderer*, Banded> bands_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<Item> items_;
  std::vector<Placed> placed_; // per item, shapes only
  std::vector<glm::vec2> scratch_;
  // Per column, one run of screen rows hidden by what is in front: from hideTop_ down to hideBottom_.
  std::vector<float> hideTop_, hideBottom_;
  std::vector<SDL_Vertex> trimmed_; // strips of trimmed height fields, screen pixels
  std::vector<glm::vec2> edge_;
  std::vector<glm::vec2> chainTop_, chainBottom_, straight_;
  std::vector<glm::vec4> bodies_; // x0, x1, top row, bottom row
  std::vector<float> edgeBottom_;
  std::vector<glm::vec2> circle_;
  RenderStats* stats_ = nullptr;
  bool countPainted_ = false;
  const std::function<void()>* sync_ = nullptr;
  int w_ = 0, h_ = 0;
  // camera projection of the frame being drawn
  float focal_ = 1, cx_ = 0, cy_ = 0, near_ = 0.3f, far_ = 1000;
  bool fog_ = false;
  float fogStart_ = 0, fogEnd_ = 1;
  Color fogColor_{0.0f};
};

} // namespace rl
