/*
 * Draws batches of coloured triangles with fixed-function OpenGL inside SDL's own context, in
 * between SDL's commands. An object is handed out only for SDL's opengl renderer and only if every
 * entry point loads. Index turns a plain vertex list into shared corners plus indices, and Draw
 * uploads both and draws them in one call. SDL assumes its GL state is unchanged, so Draw flushes
 * SDL's queue first and afterwards restores the program, matrices and attribute groups it saved.
 */
#include "platform/render/gl_batch.h"

#include <cstddef>
#include <cstring>
#include <string>

#include <SDL_opengl.h>

namespace rl {

// Entry points looked up at run time. The defaults are null and Draw calls them unchecked, so
// LoadAll must have succeeded before a GlBatch is built.
struct GlBatch::Api {
  PFNGLGENBUFFERSPROC GenBuffers = nullptr;
  PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
  PFNGLBINDBUFFERPROC BindBuffer = nullptr;
  PFNGLBUFFERDATAPROC BufferData = nullptr;
  PFNGLUSEPROGRAMPROC UseProgram = nullptr;
  PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
  void(APIENTRY* GetIntegerv)(GLenum, GLint*) = nullptr;
  void(APIENTRY* Enable)(GLenum) = nullptr;
  void(APIENTRY* Disable)(GLenum) = nullptr;
  void(APIENTRY* PushAttrib)(GLbitfield) = nullptr;
  void(APIENTRY* PopAttrib)() = nullptr;
  void(APIENTRY* PushClientAttrib)(GLbitfield) = nullptr;
  void(APIENTRY* PopClientAttrib)() = nullptr;
  void(APIENTRY* EnableClientState)(GLenum) = nullptr;
  void(APIENTRY* DisableClientState)(GLenum) = nullptr;
  void(APIENTRY* VertexPointer)(GLint, GLenum, GLsizei, const void*) = nullptr;
  void(APIENTRY* ColorPointer)(GLint, GLenum, GLsizei, const void*) = nullptr;
  void(APIENTRY* DrawElements)(GLenum, GLsizei, GLenum, const void*) = nullptr;
  void(APIENTRY* MatrixMode)(GLenum) = nullptr;
  void(APIENTRY* PushMatrix)() = nullptr;
  void(APIENTRY* PopMatrix)() = nullptr;
  void(APIENTRY* LoadIdentity)() = nullptr;
  void(APIENTRY* Ortho)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) = nullptr;
  void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
  void(APIENTRY* Flush)() = nullptr;

  template <class F>
  bool Load(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return f != nullptr;
  }
  bool LoadAll() {
    // Stops at the first missing function and returns false, leaving the later ones null.
    return Load(GenBuffers, "glGenBuffers") && Load(DeleteBuffers, "glDeleteBuffers") &&
           Load(BindBuffer, "glBindBuffer") && Load(BufferData, "glBufferData") && Load(UseProgram, "glUseProgram") &&
           Load(BlendFuncSeparate, "glBlendFuncSeparate") && Load(GetIntegerv, "glGetIntegerv") &&
           Load(Enable, "glEnable") && Load(Disable, "glDisable") && Load(PushAttrib, "glPushAttrib") &&
           Load(PopAttrib, "glPopAttrib") && Load(PushClientAttrib, "glPushClientAttrib") &&
           Load(PopClientAttrib, "glPopClientAttrib") && Load(EnableClientState, "glEnableClientState") &&
           Load(DisableClientState, "glDisableClientState") && Load(VertexPointer, "glVertexPointer") &&
           Load(ColorPointer, "glColorPointer") && Load(DrawElements, "glDrawElements") &&
           Load(MatrixMode, "glMatrixMode") && Load(PushMatrix, "glPushMatrix") && Load(PopMatrix, "glPopMatrix") &&
           Load(LoadIdentity, "glLoadIdentity") && Load(Ortho, "glOrtho") && Load(Viewport, "glViewport") &&
           Load(Flush, "glFlush");
  }
};

// Returns null when batching is not possible, so callers need another way to draw. The exact name
// shuts out opengles2, which has no matrix stacks or client arrays.
std::unique_ptr<GlBatch> GlBatch::For(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl") return nullptr;
  auto gl = std::make_unique<Api>();
  if (!gl->LoadAll()) return nullptr;
  return std::unique_ptr<GlBatch>(new GlBatch(renderer, std::move(gl)));
}

GlBatch::GlBatch(SDL_Renderer* renderer, std::unique_ptr<Api> gl) : renderer_(renderer), gl_(std::move(gl)) {
  SDL_RenderFlush(renderer_); // SDL's context is current from here on
  gl_->GenBuffers(2, buffers_);
  // Without power-of-two-free textures SDL draws from rectangle textures, which must be off here too.
  rectangleTextures_ = SDL_GL_ExtensionSupported("GL_ARB_texture_rectangle") == SDL_TRUE;
}

GlBatch::~GlBatch() {
  // The renderer must still exist here, so a batch has to be destroyed before it.
  SDL_RenderFlush(renderer_);
  gl_->DeleteBuffers(2, buffers_);
}

// Appends to both lists. The new indices count from base, the number of corners on entry, so a run
// must be drawn with its corners starting there.
void GlBatch::Index(const SDL_Vertex* v, int count, std::vector<Corner>& corners, std::vector<uint32_t>& indices) {
  const size_t base = corners.size();
  // A power of two lets a mask replace the modulo, and at least twice count keeps the table half
  // empty, so probing always ends. 100 vertices give 256 slots.
  size_t size = 64;
  while (size < static_cast<size_t>(count) * 2) size *= 2;
  table_.assign(size, -1);
  indices.reserve(indices.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const SDL_Color& c = v[i].color;
    // Red goes in the lowest byte, so little-endian memory holds r, g, b, a as ColorPointer reads
    // them: 255, 128, 0, 255 packs to 0xFF0080FF.
    const Corner k{v[i].position.x, v[i].position.y,
                   static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
                       static_cast<uint32_t>(c.a) << 24};
    uint32_t bits[3];
    // Hashing and comparing work on raw bits, so corners merge only when position and colour match
    // exactly; 0.0 and -0.0 stay apart.
    std::memcpy(bits, &k, sizeof bits);
    const uint32_t h = (bits[0] * 0x9E3779B1u) ^ (bits[1] * 0x85EBCA77u) ^ (bits[2] * 0xC2B2AE3Du);
    size_t slot = h & (size - 1);
    // Linear probing: step past slots holding other corners until this one or a free slot (-1)
    // turns up.
    while (table_[slot] >= 0 && std::memcmp(&corners[base + static_cast<size_t>(table_[slot])], &k, sizeof k) != 0) {
      slot = (slot + 1) & (size - 1);
    }
    if (table_[slot] < 0) {
      table_[slot] = static_cast<int32_t>(corners.size() - base);
      corners.push_back(k);
    }
    indices.push_back(static_cast<uint32_t>(table_[slot]));
  }
}

// Hands the queued commands to the driver without waiting for them to finish.
void GlBatch::Start() { gl_->Flush(); }

void GlBatch::Draw(const Corner* corners, size_t cornerCount, const uint32_t* indices, size_t indexCount, bool blend) {
  if (indexCount < 3) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // SDL's earlier commands must reach GL first, or they would land on top of this batch.
  SDL_RenderFlush(renderer_);
  Api& gl = *gl_;
  GLint program = 0;
  // Saved by hand, because the attribute stack does not cover the current program.
  gl.GetIntegerv(GL_CURRENT_PROGRAM, &program);
  gl.PushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT | GL_TRANSFORM_BIT);
  gl.PushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  // Program 0 selects the fixed pipeline, which the matrices and colour array below depend on.
  gl.UseProgram(0);
  gl.Disable(GL_TEXTURE_2D);
  if (rectangleTextures_) gl.Disable(GL_TEXTURE_RECTANGLE_ARB);
  gl.Disable(GL_SCISSOR_TEST);
  gl.Disable(GL_DEPTH_TEST);
  gl.Disable(GL_CULL_FACE); // strips and fans come in either winding
  if (blend) {
    gl.Enable(GL_BLEND);
    // Alpha adds up separately so an opaque target stays opaque: a source alpha of 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    gl.Disable(GL_BLEND);
  }
  gl.Viewport(0, 0, w, h);
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  gl.LoadIdentity();
  // One unit per pixel with the origin at the top left and y pointing down, as in SDL.
  gl.Ortho(0, w, h, 0, 0, 1);
  gl.MatrixMode(GL_MODELVIEW);
  gl.PushMatrix();
  gl.LoadIdentity();

  gl.BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cornerCount * sizeof(Corner)), corners, GL_STREAM_DRAW);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices,
                GL_STREAM_DRAW);
  gl.EnableClientState(GL_VERTEX_ARRAY);
  gl.EnableClientState(GL_COLOR_ARRAY);
  gl.DisableClientState(GL_TEXTURE_COORD_ARRAY);
  // With a buffer bound, the pointer arguments are byte offsets into it.
  gl.VertexPointer(2, GL_FLOAT, sizeof(Corner), reinterpret_cast<const void*>(offsetof(Corner, x)));
  gl.ColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Corner), reinterpret_cast<const void*>(offsetof(Corner, rgba)));
  gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
  // Unbound so that later array pointers are not taken for offsets into these buffers.
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  gl.BindBuffer(GL_ARRAY_BUFFER, 0);

  // Modelview is still the current mode, so it pops first. Both pops come before PopAttrib, which
  // restores the matrix mode itself.
  gl.PopMatrix();
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.PopClientAttrib();
  gl.PopAttrib();
  gl.UseProgram(static_cast<GLuint>(program));
}

} // namespace rl
