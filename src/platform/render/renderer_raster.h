#pragma once
// A scanline triangle filler for the headless software surface. SDL's software geometry walks every
// pixel of each triangle's bounding box and blends through a temporary surface per triangle; this one
// touches only covered pixels and fills opaque spans at memory speed. Platform sources only.
#include <SDL.h>

namespace rl {

/// Fills `count` vertices (a triangle list) into an ARGB8888 surface; colours are interpolated across
/// each triangle, blended by their alpha when `blend`.
void RasterTriangles(SDL_Surface* dst, const SDL_Vertex* v, int count, bool blend);
/// Fills a polygon outline (screen pixels, even-odd) row by row: long outlines such as terrain cost one
/// span per row instead of hundreds of thin triangles. The colour runs from `top` at row `yTop` to
/// `bottom` at row `yBottom` and is constant along each row.
void RasterPolygon(SDL_Surface* dst, const SDL_FPoint* pts, int n, SDL_Color top, float yTop, SDL_Color bottom,
                   float yBottom, bool blend);

} // namespace rl
