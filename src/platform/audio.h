#pragma once
// Audio sources mixed through one device; clips are synthesized at start-up.
#include <memory>
#include <string>
#include <vector>

#include "platform/game_object.h"

namespace rl {

/// Mono 44.1 kHz samples in -1..1.
struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class SceneAudio;

/// The synthesized clips by name: "engine", "squeal", "coin", "fuel", "crash", "click", "beep", "beep_go",
/// "start", "turbo", "nitro", "magnet", "buy", "music1", "music2". Null for another name.
AudioClipPtr GetClip(std::string_view name);

class AudioSource final : public Component {
  RL_COMPONENT(AudioSource)
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  /// From the start of the clip; nothing happens on an inactive or disabled source.
  void Play();
  /// Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& c, float volumeScale = 1);
  /// the clip or a one-shot is sounding (a muted source still plays, silently)
  [[nodiscard]] bool isPlaying() const;
  /// seconds into the clip
  [[nodiscard]] double time() const { return clip ? cursor_ / clip->sampleRate : 0.0; }

  AudioSource() = default;
  AudioSource(const AudioSource&) = default;
  ~AudioSource() override;

  void Awake();
  void Start();
  void OnEnable();
  void OnDisable();
  static void Bind(Binder<AudioSource>& b);

private:
  friend class AudioMixer;
  friend class SceneAudio;
  /// The scene audio that mixes this source while it is enabled; a copy starts unlisted.
  struct MixList {
    SceneAudio* audio = nullptr;
    MixList() = default;
    MixList(const MixList&) {}
    MixList& operator=(const MixList&) = delete;
  };
  MixList mixedBy_;
  double cursor_ = 0; // in clip samples
  bool playing_ = false;
  bool paused_ = false;
  bool started_ = false;
  struct OneShot {
    AudioClipPtr clip;
    double cursor;
    float volume;
  };
  std::vector<OneShot> oneShots_;
};

/// Global listener volume (0 to 1) and pause switch (paused sources keep their place).
struct AudioListener {
  static float volume;
  static bool pause;
};

} // namespace rl
