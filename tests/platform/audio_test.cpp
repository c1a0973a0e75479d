// Synthesized clips and audio source state, which moves with game frames even without a sound device.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/audio_mixer.h"
#include "platform/display.h"
#include "platform/engine.h"

namespace {

// Checks length, range, loudness and caching of each clip by name, so a clip that is silent,
// clipped or far too long fails under its own name.
TEST(AudioClips, EveryNamedClipIsSynthesizedAndSane) {
  const struct {
    const char* name;
    double minSeconds, maxSeconds;
  } clips[] = {{"engine", 0.2, 2},   {"squeal", 0.2, 2}, {"coin", 0.1, 1},      {"fuel", 0.1, 1},  {"crash", 0.3, 2},
               {"click", 0.01, 0.2}, {"beep", 0.05, 1},  {"beep_go", 0.1, 1.5}, {"start", 0.5, 3}, {"turbo", 0.3, 2},
               {"nitro", 0.3, 2},    {"magnet", 0.2, 2}, {"buy", 0.2, 1.5},     {"music1", 4, 30}, {"music2", 4, 30}};
  for (const auto& c : clips) {
    rl::AudioClipPtr clip = rl::GetClip(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->name, c.name);
    const double seconds = double(clip->samples.size()) / clip->sampleRate;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    float peak = 0;
    double energy = 0;
    for (float v : clip->samples) {
      // Checked before the peak because a NaN would not show there: std::max keeps its first
      // argument when the comparison is false.
      ASSERT_TRUE(std::isfinite(v)) << c.name;
      peak = std::max(peak, std::abs(v));
      energy += double(v) * v;
    }
    EXPECT_LE(peak, 1.0f) << c.name;
    // The root mean square over the whole clip: a single loud click in a long silence would pass a
    // peak test but not this one.
    EXPECT_GT(std::sqrt(energy / clip->samples.size()), 0.02) << c.name << " is audible";
    EXPECT_EQ(rl::GetClip(c.name), clip) << "made once";
  }
  EXPECT_FALSE(rl::GetClip("trumpet"));
  // Loops meet themselves: the last sample leads smoothly into the first.
  for (const char* loop : {"engine", "music1", "music2"}) {
    // Holds a reference into the clip after the returned pointer is gone, so it relies on GetClip
    // keeping the clips it has made.
    const auto& s = rl::GetClip(loop)->samples;
    // A bigger step between the two ends would be heard as a click on every pass of the loop.
    EXPECT_LT(std::abs(s.back() - s.front()), 0.2f) << loop;
  }
}

/// A sound device that keeps what it is sent. Its queue stays between the mixer's low and high marks, so
/// each frame sends exactly that frame's share.
class RecordingOutput final : public rl::AudioOutput {
public:
  // The object is the current output for as long as it lives, so its scope decides which frames
  // have a device.
  RecordingOutput() { rl::SetAudioOutput(this); }
  ~RecordingOutput() override { rl::SetAudioOutput(nullptr); }
  int queuedFrames() const override { return 4000; }
  void Queue(const float* mono, int frames) override {
    // Replaces the previous samples, so only the latest call is measured. A silent frame must
    // therefore send zeros; if it sent nothing, the old loudness would still be read.
    last.assign(mono, mono + frames);
    total += frames;
  }
  /// loudness of the last frame's samples
  double LastRms() const {
    double e = 0;
    for (float v : last) e += double(v) * v;
    return last.empty() ? 0 : std::sqrt(e / last.size());
  }
  std::vector<float> last;
  long long total = 0;
};

class AudioTest : public ::testing::Test {
protected:
  // Listener volume and pause are class-wide, so a value left by another test would change what is
  // heard here.
  void SetUp() override { rl::AudioListener::volume = 1, rl::AudioListener::pause = false; }
  // Makes a new object on each call, so a test can hold several independent sources in one scene,
  // even of the same clip.
  rl::AudioSource& Source(const char* clip) {
    auto& a = s.CreateObject(clip).AddComponent<rl::AudioSource>();
    a.clip = rl::GetClip(clip);
    return a;
  }
  /// Frames of 1/120 s until the source stops, up to a limit.
  int FramesUntilSilent(const rl::AudioSource& a, int limit = 100000) {
    // Counts the frames run, none if the source is already silent. The limit ends the wait for a
    // source that never stops: 100000 frames are about 833 seconds.
    int n = 0;
    while (a.isPlaying() && n < limit) engine.Frame(1.0f / 120), ++n;
    return n;
  }
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
};

TEST_F(AudioTest, OneShotClipsStopAfterTheirLengthScaledByPitch) {
  for (float pitch : {1.0f, 2.0f, 0.5f}) {
    rl::AudioSource& a = Source("beep");
    a.pitch = pitch;
    a.Play();
    EXPECT_TRUE(a.isPlaying());
    // Pitch is playing speed, so 2 halves the time and 0.5 doubles it.
    const double seconds = double(a.clip->samples.size()) / a.clip->sampleRate / pitch;
    // The end can only be noticed at a frame's edge, so the count may be off by a frame or so.
    EXPECT_NEAR(FramesUntilSilent(a) / 120.0, seconds, 2.0 / 120) << "pitch " << pitch;
  }
}

/// A sound device whose queue holds whatever a test says, keeping nothing.
class QueueOf final : public rl::AudioOutput {
public:
  explicit QueueOf(int queued) : queued_(queued) { rl::SetAudioOutput(this); }
  ~QueueOf() override { rl::SetAudioOutput(nullptr); }
  int queuedFrames() const override { return queued_; }
  void Queue(const float*, int) override {}

private:
  int queued_;
};

// A clip ends on the same frame whether the device has stalled, is behind or is not there: the game reads
// that end (a sound picked at random when the last one is over), so a replay depends on it.
TEST_F(AudioTest, AClipEndsOnTheSameFrameWhateverTheDeviceHasTaken) {
  // The count with no output set is the reference for the runs below.
  int without = 0;
  {
    rl::AudioSource& a = Source("beep");
    a.Play();
    without = FramesUntilSilent(a);
  }
  // An empty queue, one at a normal level, and one holding over a second of sound at 44100 samples
  // per second.
  for (int queued : {0, 4000, 50000}) {
    QueueOf device(queued);
    rl::AudioSource& a = Source("beep");
    a.Play();
    // Compared exactly, with no tolerance: a single frame of difference would already let a replay
    // drift.
    EXPECT_EQ(FramesUntilSilent(a), without) << queued << " frames queued";
  }
}

TEST_F(AudioTest, LoopsPlayOnUntilStoppedAndTimeWraps) {
  rl::AudioSource& a = Source("engine");
  a.loop = true;
  a.Play();
  for (int i = 0; i < 240; ++i) engine.Frame(1.0f / 120); // 2 s: four times the clip
  EXPECT_TRUE(a.isPlaying());
  // Two seconds have been played, so a time below half a second shows that it wraps with the clip
  // instead of counting on.
  EXPECT_LT(a.time(), 0.5);
  a.Pause();
  const double at = a.time();
  EXPECT_FALSE(a.isPlaying());
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 120);
  EXPECT_DOUBLE_EQ(a.time(), at) << "a paused source keeps its place";
  a.UnPause();
  EXPECT_TRUE(a.isPlaying());
  a.Stop();
  EXPECT_FALSE(a.isPlaying());
  // Stop goes back to the beginning, unlike Pause, which kept its place.
  EXPECT_EQ(a.time(), 0);
}

TEST_F(AudioTest, EnabledFlagAndActivationGovernPlayback) {
  rl::AudioSource& a = Source("music1");
  a.loop = true;
  a.volume = 0.3f;
  a.Play();
  a.SetEnabled(false);
  EXPECT_FALSE(a.isPlaying()) << "disabling stops";
  a.Play();
  EXPECT_FALSE(a.isPlaying()) << "a disabled source does not start";
  EXPECT_FLOAT_EQ(a.volume, 0.3f) << "settings survive";
  a.SetEnabled(true);
  // The component is enabled but its object is not, and that alone is enough to make Play do
  // nothing.
  a.gameObject().SetActive(false);
  a.Play();
  EXPECT_FALSE(a.isPlaying());
  a.gameObject().SetActive(true);
  a.Play();
  EXPECT_TRUE(a.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndOneShots) {
  rl::AudioSource& bgm = Source("music2");
  bgm.playOnAwake = true;
  bgm.loop = true;
  EXPECT_FALSE(bgm.isPlaying());
  engine.Frame(1.0f / 120); // starts with the scene's first frame
  EXPECT_TRUE(bgm.isPlaying());
  // Checked without a frame in between: only the first start waits for the scene, a later
  // activation plays at once.
  bgm.gameObject().SetActive(false);
  bgm.gameObject().SetActive(true);
  EXPECT_TRUE(bgm.isPlaying()) << "re-enabled, it plays again";

  rl::AudioSource& fx = Source("coin");
  // One-shots bring their own clips, so the source can play them with none of its own.
  fx.clip = nullptr;
  fx.Play();
  EXPECT_FALSE(fx.isPlaying()) << "nothing to play";
  fx.PlayOneShot(rl::GetClip("coin"));
  fx.PlayOneShot(rl::GetClip("click"));
  EXPECT_TRUE(fx.isPlaying());
  // The divisor is the clips' sample rate written out, so this number has to follow if that rate
  // changes.
  const double coin = double(rl::GetClip("coin")->samples.size()) / 44100;
  EXPECT_NEAR(FramesUntilSilent(fx) / 120.0, coin, 2.0 / 120) << "the longer one-shot decides";
}

TEST_F(AudioTest, MixerFollowsVolumePitchAndMute) {
  rl::AudioSource& a = Source("beep");
  a.Play();
  std::vector<rl::AudioSource*> one{&a};
  // Mixes straight into a buffer, with no engine frame, and moves the source on by what it mixed.
  // The buffer starts at zero, so the result is this source alone.
  auto loudness = [&](int frames) {
    std::vector<float> buf(size_t(frames), 0.0f);
    rl::AudioMixer::Mix(one, buf.data(), frames);
    double e = 0;
    for (float v : buf) e += double(v) * v;
    return std::sqrt(e / frames);
  };
  a.volume = 1;
  const double full = loudness(2000);
  // Play starts again from the beginning, so the full and the half volume are measured over the
  // same 2000 samples. Without it a different stretch of the clip would be compared.
  a.Play();
  a.volume = 0.5f;
  // Volume scales the amplitude, and the root mean square scales with it, so half the volume gives
  // half the figure.
  EXPECT_NEAR(loudness(2000), full * 0.5, full * 0.01);
  a.Play();
  a.mute = true;
  EXPECT_EQ(loudness(2000), 0);
  EXPECT_NEAR(a.time(), 2000.0 / 44100, 1e-6) << "a muted source still moves on";
  a.mute = false;
  a.Play();
  // At double pitch 1000 output frames use up 2000 samples of the clip, so the time matches that
  // of 2000 frames at normal pitch.
  a.pitch = 2;
  (void)loudness(1000);
  EXPECT_NEAR(a.time(), 2000.0 / 44100, 1e-6);
}

TEST_F(AudioTest, AFrameFeedsTheMixerAtMostAQuarterSecond) {
  // Each row is a frame time and the audio time it may yield. 49000 s would be 2,160,900,000
  // samples, above the int limit of 2,147,483,647. Too long or infinite is cut to 0.25 s, NaN and
  // negative give nothing, and the last row shows that an ordinary frame still works afterwards.
  const struct {
    float dt;
    double seconds;
  } frames[] = {
      {49000.0f, 0.25}, // 13.6 hours: that many samples overflow an int
      {3.0e38f, 0.25},
      {std::numeric_limits<float>::infinity(), 0.25},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {-1.0f, 0},
      {0.1f, 0.1},
  };
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "with a device" : "headless");
    // Left empty, no output is set; filled, the device registers itself and is removed at the end
    // of this pass.
    std::optional<RecordingOutput> out;
    if (device) out.emplace();
    rl::AudioSource& a = Source("music1");
    a.loop = true;
    a.Play();
    for (const auto& f : frames) {
      SCOPED_TRACE(f.dt);
      const double before = a.time();
      const long long sent = out ? out->total : 0;
      engine.Frame(f.dt);
      // Plain subtraction works because the loop never wraps here: the rows add up to 0.85 s and
      // the clip lasts at least 4.
      EXPECT_NEAR(a.time() - before, f.seconds, 1.0 / 44100);
      if (out) {
        // The device must get the same share as the source's clock, 11025 samples for a frame cut
        // to 0.25 s.
        EXPECT_NEAR(double(out->total - sent), f.seconds * 44100, 1.0);
      }
    }
    EXPECT_TRUE(a.isPlaying());
    // Both passes use one scene, so a source left playing would be mixed into the next pass too.
    a.Stop();
  }
}

TEST_F(AudioTest, OnlyEnabledActiveSourcesAreMixed) {
  RecordingOutput out;
  // Runs a frame and returns the loudness of what that frame sent, so each call also moves the
  // playing sources on.
  auto loudness = [&] {
    engine.Frame(1.0f / 120);
    return out.LastRms();
  };
  rl::AudioSource& a = Source("music1");
  a.loop = true;
  a.Play();
  EXPECT_GT(loudness(), 0.01);
  a.SetEnabled(false);
  EXPECT_EQ(loudness(), 0);
  a.SetEnabled(true);
  EXPECT_EQ(loudness(), 0) << "enabling alone does not play";
  a.Play();
  EXPECT_GT(loudness(), 0.01);
  a.gameObject().SetActive(false);
  EXPECT_EQ(loudness(), 0);
  a.gameObject().SetActive(true);
  a.Play();
  EXPECT_GT(loudness(), 0.01);

  // A copy is mixed on its own and outlives the original.
  rl::AudioSource& copy = *s.Instantiate(a.gameObject()).GetComponent<rl::AudioSource>();
  // The original was playing when it was copied, and the copy plays without a Play of its own.
  EXPECT_TRUE(copy.isPlaying());
  const double copyAt = copy.time();
  s.Destroy(a.gameObject());
  // The original is still there during this frame and gone after it, so only the second reading
  // hears the copy alone.
  EXPECT_GT(loudness(), 0.01) << "destruction waits for the end of the frame";
  EXPECT_GT(loudness(), 0.01) << "the copy plays on";
  // Two frames ran since the time was taken, one for each reading above.
  EXPECT_NEAR(copy.time() - copyAt, 2.0 / 120, 1e-4);

  // A source made while others play, then its component destroyed alone.
  rl::AudioSource& late = Source("engine");
  late.loop = true;
  late.Play();
  // With the copy silent, what is heard next comes from the new source only.
  copy.Stop();
  EXPECT_GT(loudness(), 0.01);
  s.Destroy(late);
  // This frame carries out the destruction; the silence is measured in the one after it.
  engine.Frame(1.0f / 120);
  EXPECT_EQ(loudness(), 0);
}

TEST(AudioScenes, ASourceKeptAcrossASceneLoadPlaysOn) {
  rl::Engine engine;
  engine.RegisterScene(1, "One", [](rl::Scene& s) {
    auto& a = s.CreateObject("Music").AddComponent<rl::AudioSource>();
    a.clip = rl::GetClip("music1");
    a.loop = true;
    a.playOnAwake = true;
    s.DontDestroyOnLoad(a.gameObject());
  });
  // The second scene builds nothing, so a Music object found in it can only be the one carried
  // over.
  engine.RegisterScene(2, "Two", [](rl::Scene&) {});
  ASSERT_TRUE(engine.LoadSceneNow(1));
  // The source starts with the scene's first frame, so it has to run before the next scene is
  // loaded.
  engine.Frame(1.0f / 120);
  ASSERT_TRUE(engine.LoadSceneNow(2));
  rl::GameObject* music = engine.activeScene()->Find("Music");
  ASSERT_TRUE(music);
  rl::AudioSource& a = *music->GetComponent<rl::AudioSource>();
  const double at = a.time();
  for (int i = 0; i < 12; ++i) engine.Frame(1.0f / 120);
  EXPECT_TRUE(a.isPlaying());
  // Twelve frames of 1/120 s make 0.1 s.
  EXPECT_NEAR(a.time() - at, 0.1, 1e-4);
  // Ends by destroying the kept source while it is disabled; there is nothing to compare, the
  // frame only has to run through.
  a.SetEnabled(false);
  engine.activeScene()->Destroy(*music);
  engine.Frame(1.0f / 120);
}

TEST(AudioDisplay, HeadlessHasNoDeviceAndKeepsSourceState) {
  std::string error;
  auto display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  EXPECT_FALSE(display->hasAudioDevice());
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  auto& a = s.CreateObject("Beep").AddComponent<rl::AudioSource>();
  a.clip = rl::GetClip("beep");
  a.Play();
  // The app calls UpdateAudio after every frame; one frame is advanced once however often it is called.
  engine.Frame(1.0f / 120);
  // Two more calls must add nothing: the time stays at one frame, 1/120 s, instead of growing with
  // each call.
  display->UpdateAudio(s);
  display->UpdateAudio(s);
  EXPECT_NEAR(a.time(), 1.0 / 120, 1e-4);
}

} // namespace
