#pragma once
// The mixer behind AudioSource: advances every playing source once per frame, into the device when one
// is open, or silently (headless, no sound server) so that source state still moves with game time.
#include <vector>

namespace rl {

class Scene;
class AudioSource;

inline constexpr int kMixRate = 44100;

/// The sound device as the mixer sees it; the display owns the real one.
class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  /// frames queued in the device and not yet played
  [[nodiscard]] virtual int queuedFrames() const = 0;
  virtual void Queue(const float* mono, int frames) = 0;
};
void SetAudioOutput(AudioOutput* output);

class AudioMixer {
public:
  /// Advances this frame's share of audio (real frame time); runs once per frame however often called.
  static void Step(Scene& scene);
  /// Adds `frames` mono frames of the sources into `out` (null: advance only).
  static void Mix(const std::vector<AudioSource*>& sources, float* out, int frames);
};

} // namespace rl
