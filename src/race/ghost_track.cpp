/*
 * Turns a path into compact bytes and back, and reads poses between its samples. Encode rounds
 * each pose to whole steps and writes the sample count, then the differences from the previous
 * pose as variable-length integers; Decode sums them up again and rejects malformed input.
 */
#include "race/ghost_track.h"

#include <cmath>
#include <cstdint>

namespace ghost_track {
namespace {

void PutVar(std::string& out, int64_t v) {
  // Zigzag puts small negatives on small codes: 0, -1, 1, -2 become 0, 1, 2, 3. So 300 becomes 600
  // and is written as the bytes D8 04, low seven bits first.
  uint64_t z = (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
  while (z >= 0x80) {
    out.push_back(static_cast<char>(z | 0x80));
    z >>= 7;
  }
  out.push_back(static_cast<char>(z));
}

bool GetVar(std::string_view in, size_t& at, int64_t& v) {
  uint64_t z = 0;
  for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
    const auto b = static_cast<uint8_t>(in[at++]);
    z |= static_cast<uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) {
      v = static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
      return true;
    }
  }
  return false;
}

int64_t Fixed(float v, float scale) {
  const double d = std::round(static_cast<double>(v) * scale);
  // A non-finite value becomes 0 and the rest is clamped, since converting an out-of-range double
  // to an integer is undefined.
  return std::isfinite(d) ? static_cast<int64_t>(std::fmax(-1e12, std::fmin(1e12, d))) : 0;
}

} // namespace

std::string Encode(const std::vector<GhostPose>& poses) {
  std::string out;
  PutVar(out, static_cast<int64_t>(poses.size()));
  int64_t px = 0, py = 0, pa = 0;
  for (const GhostPose& p : poses) {
    const int64_t x = Fixed(p.x, 100), y = Fixed(p.y, 100), a = Fixed(p.angle, 1000);
    // Differences are taken between rounded values, so rounding errors do not add up along the
    // path.
    PutVar(out, x - px);
    PutVar(out, y - py);
    PutVar(out, a - pa);
    px = x;
    py = y;
    pa = a;
  }
  return out;
}

std::optional<std::vector<GhostPose>> Decode(std::string_view text) {
  size_t at = 0;
  int64_t n = 0;
  // Each sample takes at least three bytes, so a count above the text's length is false; refusing
  // it here also bounds the reserve.
  if (!GetVar(text, at, n) || n < 0 || static_cast<uint64_t>(n) > text.size()) return std::nullopt;
  std::vector<GhostPose> out;
  out.reserve(static_cast<size_t>(n));
  int64_t x = 0, y = 0, a = 0;
  for (int64_t i = 0; i < n; ++i) {
    int64_t dx = 0, dy = 0, da = 0;
    if (!GetVar(text, at, dx) || !GetVar(text, at, dy) || !GetVar(text, at, da)) return std::nullopt;
    x += dx;
    y += dy;
    a += da;
    out.push_back({static_cast<float>(x) / 100, static_cast<float>(y) / 100, static_cast<float>(a) / 1000});
  }
  if (at != text.size()) return std::nullopt;
  return out;
}

GhostPose At(const std::vector<GhostPose>& poses, float seconds) {
  if (poses.empty()) return {};
  const float f = std::fmax(0.0f, seconds / kSampleSeconds);
  const auto i = static_cast<size_t>(f);
  if (i + 1 >= poses.size()) return poses.back();
  const float u = f - static_cast<float>(i);
  const GhostPose& a = poses[i];
  const GhostPose& b = poses[i + 1];
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.angle + (b.angle - a.angle) * u};
}

} // namespace ghost_track
