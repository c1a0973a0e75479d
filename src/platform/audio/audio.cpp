#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace rl {

float AudioListener::volume = 1;
bool AudioListener::pause = false;

namespace {

AudioOutput* g_output = nullptr;

/// Reads a clip at a fractional sample position with linear interpolation.
float SampleAt(const AudioClip& c, double pos, bool wrap) {
  const size_t n = c.samples.size();
  const size_t i = static_cast<size_t>(pos);
  if (i >= n) return 0;
  const float f = static_cast<float>(pos - static_cast<double>(i));
  const size_t j = i + 1 < n ? i + 1 : (wrap ? 0 : i);
  return c.samples[i] + (c.samples[j] - c.samples[i]) * f;
}

/// Plays `frames` output frames of a clip from `cursor`; false once a non-looping clip has run out.
bool Run(const AudioClip& c, double& cursor, double step, bool loop, float gain, float* out, int frames) {
  const double len = static_cast<double>(c.samples.size());
  if (len <= 0) return false;
  if (!out) {
    cursor += step * frames;
    if (cursor < len) return true;
    if (!loop) return false;
    cursor = std::fmod(cursor, len);
    return true;
  }
  for (int k = 0; k < frames; ++k) {
    if (cursor >= len) {
      if (!loop) return false;
      cursor = std::fmod(cursor, len);
    }
    out[k] += SampleAt(c, cursor, loop) * gain;
    cursor += step;
  }
  if (cursor >= len) {
    if (!loop) return false;
    cursor = std::fmod(cursor, len);
  }
  return true;
}

/// This frame's real time for the mixer: nothing for a bad value, at most kMaxMixSeconds for a long one.
double MixSeconds() {
  const double dt = Time::unscaledDeltaTime();
  return dt > 0 ? std::min(dt, kMaxMixSeconds) : 0.0;
}

} // namespace

void SetAudioOutput(AudioOutput* output) { g_output = output; }

// ---- SceneAudio ----

SceneAudio::~SceneAudio() {
  for (AudioSource* s : sources_) {
    s->mixedBy_.audio = nullptr;
    if (&s->scene() != &scene_ && s->isActiveAndEnabled()) s->scene().system<SceneAudio>().Add(*s);
  }
}

void SceneAudio::BeforeRender() { AudioMixer::Step(scene_); }

void SceneAudio::Add(AudioSource& s) {
  if (s.mixedBy_.audio == this) return;
  if (s.mixedBy_.audio) s.mixedBy_.audio->Remove(s);
  sources_.push_back(&s);
  s.mixedBy_.audio = this;
}

void SceneAudio::Remove(AudioSource& s) {
  if (s.mixedBy_.audio != this) return;
  std::erase(sources_, &s);
  s.mixedBy_.audio = nullptr;
}

// ---- AudioMixer ----

void AudioMixer::Mix(std::span<AudioSource* const> sources, float* out, int frames) {
  if (frames <= 0) return;
  for (AudioSource* s : sources) {
    if (!s->isActiveAndEnabled() || s->paused_) continue;
    const float gain =
        (s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f)) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
    const double pitch = std::max(0.0f, s->pitch);
    // Silent sources only move their cursors.
    float* dst = gain > 0 ? out : nullptr;
    if (s->playing_ && s->clip) {
      const double step = pitch * s->clip->sampleRate / kMixRate;
      if (!Run(*s->clip, s->cursor_, step, s->loop, gain, dst, frames)) {
        s->playing_ = false;
        s->cursor_ = 0;
      }
    }
    for (auto& o : s->oneShots_) {
      const double step = pitch * o.clip->sampleRate / kMixRate;
      if (!Run(*o.clip, o.cursor, step, false, gain * o.volume, dst, frames)) o.cursor = -1;
    }
    std::erase_if(s->oneShots_, [](const AudioSource::OneShot& o) { return o.cursor < 0; });
  }
}

void AudioMixer::Step(Scene& scene) {
  auto& audio = scene.system<SceneAudio>();
  if (audio.lastFrame == Time::frameCount()) return;
  audio.lastFrame = Time::frameCount();
  if (AudioListener::pause) return;
  audio.carry += MixSeconds() * kMixRate;
  int frames = static_cast<int>(audio.carry);
  audio.carry -= frames;
  frames = std::min(frames, kMixRate / 2);
  const std::span<AudioSource* const> sources = audio.sources();
  if (!g_output) {
    Mix(sources, nullptr, frames);
    return;
  }
  // The sources move by the frame's time alone, whatever the device has taken, so a clip ends (and the
  // game hears it end) on the same frame with a device or without one, and a replay goes the same way.
  // The device keeps about 50 ms queued: silence fills it after a stall, and sound is held back while it
  // is behind.
  constexpr int kLow = 2048, kHigh = 6144;
  const int queued = g_output->queuedFrames();
  const int pad = queued < kLow ? kLow - queued : 0;
  std::vector<float> buf(static_cast<size_t>(pad + frames), 0.0f);
  Mix(sources, buf.data() + pad, frames);
  if (queued > kHigh) return;
  frames += pad;
  if (frames == 0) return;
  for (float& v : buf) v = std::tanh(v); // soft limit when many sounds stack
  g_output->Queue(buf.data(), frames);
}

// ---- AudioSource ----

AudioSource::~AudioSource() {
  if (mixedBy_.audio) mixedBy_.audio->Remove(*this);
}

void AudioSource::Awake() { scene().system<SceneAudio>(); }

void AudioSource::Start() {
  started_ = true;
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
  scene().system<SceneAudio>().Add(*this);
  if (started_ && playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (mixedBy_.audio) mixedBy_.audio->Remove(*this);
  playing_ = false;
  paused_ = false;
  cursor_ = 0;
  oneShots_.clear();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip) return;
  cursor_ = 0;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  cursor_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!isActiveAndEnabled() || !c || c->samples.empty()) return;
  oneShots_.push_back(OneShot{c, 0.0, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

namespace {
// Scripts and the inspector name clips by their synthesized names.
std::string ClipName(const AudioSource& s) { return s.clip ? s.clip->name : std::string(); }
void SetClipName(AudioSource& s, const std::string& n) { s.clip = GetClip(n); }
bool Playing(const AudioSource& s) { return s.isPlaying(); }
} // namespace

void AudioSource::Bind(Binder<AudioSource>& b) {
  b.field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .property<std::string>("clip", &ClipName, &SetClipName)
      .property<bool>("isPlaying", &Playing, nullptr)
      .handler("Play", &AudioSource::Play)
      .handler("Stop", &AudioSource::Stop)
      .handler("Pause", &AudioSource::Pause);
}

} // namespace rl
