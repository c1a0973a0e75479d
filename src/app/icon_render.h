#pragma once
// Draws the game's icon with the game's own renderer: for the window at start-up and, through
// --render-icon, for the PNGs that the install puts in the icon theme.
#include <filesystem>
#include <string>

#include "platform/display.h"

namespace rl::app {

/// The icon, `size` pixels square, with straight (not premultiplied) alpha: drawn larger, twice (over
/// black and over white, which tells each pixel's coverage), then averaged down so edges are smooth.
/// False with `error` set when no offscreen renderer can be made.
bool RenderIcon(int size, FrameCapture& out, std::string& error);
/// Writes the pixels as a PNG with alpha; false with `error` set on failure.
bool SavePng(const FrameCapture& image, const std::filesystem::path& file, std::string& error);

/// Pixels drawn per icon pixel along each side, so that small icons still get smooth edges.
[[nodiscard]] int IconSupersampling(int size);
/// The straight-alpha image of `onBlack` and `onWhite` (the same drawing over black and over white),
/// `factor` times smaller on each side.
[[nodiscard]] FrameCapture ResolveCoverage(const FrameCapture& onBlack, const FrameCapture& onWhite, int factor);

} // namespace rl::app
