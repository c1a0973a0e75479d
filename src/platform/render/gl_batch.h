#pragma once
// Untextured triangle batches drawn straight through the OpenGL context of SDL's "opengl" renderer:
// corners shared by neighbouring triangles (fans, strips) are sent once, indexed from a vertex buffer,
// where SDL_RenderGeometry sends and shades three corners per triangle. Platform sources only.
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

namespace rl {

class GlBatch {
public:
  /// Null unless `renderer` is SDL's "opengl" renderer with vertex buffers in its context.
  static std::unique_ptr<GlBatch> For(SDL_Renderer* renderer);
  ~GlBatch();
  GlBatch(const GlBatch&) = delete;
  GlBatch& operator=(const GlBatch&) = delete;

  /// Draws a triangle list in window pixels over what SDL has drawn so far (it flushes SDL first) and
  /// leaves SDL's view of the context as it was. `blend`: SDL_BLENDMODE_BLEND, else no blending.
  void Draw(const SDL_Vertex* v, int count, bool blend);
  /// glFlush: the rasteriser starts on what is queued while we go on.
  void Start();

private:
  struct Api;
  explicit GlBatch(SDL_Renderer* renderer, std::unique_ptr<Api> gl);
  /// The distinct corners of the list and, per triangle corner, which one it is.
  void Index(const SDL_Vertex* v, int count);

  struct Corner {
    float x, y;
    uint32_t rgba; // bytes in r, g, b, a order
  };
  SDL_Renderer* renderer_;
  std::unique_ptr<Api> gl_;
  unsigned buffers_[2] = {0, 0};
  bool rectangleTextures_ = false;
  std::vector<Corner> corners_;
  std::vector<uint32_t> indices_;
  std::vector<int32_t> table_; // open addressing: index into corners_, -1 when free
};

} // namespace rl
