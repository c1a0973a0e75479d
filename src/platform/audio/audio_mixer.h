#pragma once
// The mixer behind AudioSource: advances every playing source once per frame, into the device when one
// is open, or silently (headless, no sound server) so that source state still moves with game time.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene.h"

namespace rl {

class AudioSource;

inline constexpr int kMixRate = 44100;
/// The most real time one frame may feed the mixer, in seconds: after a stall (a stopped process, a
/// suspended machine) sound picks up where it was instead of leaping on.
inline constexpr double kMaxMixSeconds = 0.25;

/// The sound device as the mixer sees it; the display owns the real one.
class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  /// frames queued in the device and not yet played
  [[nodiscard]] virtual int queuedFrames() const = 0;
  virtual void Queue(const float* mono, int frames) = 0;
};
void SetAudioOutput(AudioOutput* output);

/// A scene's audio: the sources that are enabled and active, in the order they were enabled (kept by
/// AudioSource's OnEnable and OnDisable, so the mixer never searches the scene), and the mixing clock.
class SceneAudio final : public SceneSystem {
public:
  explicit SceneAudio(Scene& s) : scene_(s) {}
  /// Hands sources that moved to another scene (kept across a load) to that scene's audio.
  ~SceneAudio() override;
  void BeforeRender() override;

  void Add(AudioSource& s);
  void Remove(AudioSource& s);
  [[nodiscard]] std::span<AudioSource* const> sources() const { return sources_; }

  int64_t lastFrame = -1;
  double carry = 0; // fractional frames left over between steps

private:
  Scene& scene_;
  std::vector<AudioSource*> sources_;
};

class AudioMixer {
public:
  /// Advances this frame's share of audio (real frame time, at most kMaxMixSeconds); runs once per frame
  /// however often called. Without a device, only playback state moves: no samples are made.
  static void Step(Scene& scene);
  /// Adds `frames` mono frames of the sources into `out` (null: advance only).
  static void Mix(std::span<AudioSource* const> sources, float* out, int frames);
};

} // namespace rl
