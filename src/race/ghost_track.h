#pragma once
// The path of a run's vehicle, kept with its replay for the ghost: the chassis pose every tenth of a
// second from GO, coded as centimetre and milliradian steps (a few bytes a sample).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GhostPose {
  float x = 0, y = 0; // metres
  float angle = 0;    // radians about z
};

namespace ghost_track {
inline constexpr float kSampleSeconds = 0.1f;
[[nodiscard]] std::string Encode(const std::vector<GhostPose>& poses);
/// Nullopt when the text is not a track.
[[nodiscard]] std::optional<std::vector<GhostPose>> Decode(std::string_view text);
/// The pose `seconds` after GO, between samples; the last one after the end.
[[nodiscard]] GhostPose At(const std::vector<GhostPose>& poses, float seconds);
} // namespace ghost_track
