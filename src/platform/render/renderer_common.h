#pragma once
// Small helpers shared by the renderer's files. Platform sources only.
#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/color.h"
#include "platform/render.h"

namespace rl::paint {

inline constexpr float kGuard = 4096; // pixels beyond the window that triangles may reach unclipped

inline Uint8 U8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
inline SDL_Color ToSdl(const Color& c) { return SDL_Color{U8(c.r), U8(c.g), U8(c.b), U8(c.a)}; }

inline double Ms(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

inline bool Gradient(const ShapeRenderer& s) { return s.colorBottom.x >= 0; }

} // namespace rl::paint
