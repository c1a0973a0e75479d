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

  struct Corner {
    float x, y;
    uint32_t rgba; // bytes in r, g, b, a order
  };
  /// The distinct corners of a triangle list, added to `corners`, and for each triangle corner which of
  /// them it is (counted from the first one added), added to `indices`. No OpenGL call: a frame can be
  /// prepared while the one before is still being drawn.
  void Index(const SDL_Vertex* v, int count, std::vector<Corner>& corners, std::vector<uint32_t>& indices);
  /// Draws indexed triangles in window pixels over what SDL has drawn so far (it flushes SDL first) and
  /// leaves SDL's view of the context as it was. `blend`: SDL_BLENDMODE_BLEND, else no blending.
  void Draw(const Corner* corners, size_t cornerCount, const uint32_t* indices, size_t indexCount, bool blend);
  /// glFlush: the rasteriser starts on what is queued while we go on.
  void Start();

private:
  struct Api;
  explicit GlBatch(SDL_Renderer* renderer, std::unique_ptr<Api> gl);
  SDL_Renderer* renderer_;
  std::unique_ptr<Api> gl_;
  unsigned buffers_[2] = {0, 0};
  bool rectangleTextures_ = false;
  std::vector<int32_t> table_; // open addressing: which of the corners being added, -1 when free
};

} // namespace rl
