// Every sound of the game, made from oscillators and noise at start-up: no sound files ship.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/audio_mixer.h"

namespace rl {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kMixRate;

enum class Wave : uint8_t { Sine, Square, Triangle, Saw };

/// Small deterministic noise source, so every run synthesizes the same samples.
struct Noise {
  uint32_t s = 0x12345678u;
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
};

double Osc(Wave w, double phase) { // phase in cycles
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Square:
      return p < 0.5 ? 0.6 : -0.6;
    case Wave::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

struct Buffer {
  std::vector<float> s;
  bool wrap = false; // loops: tails past the end come back in at the start
  explicit Buffer(double seconds, bool loop = false) : s(static_cast<size_t>(seconds * kRate), 0.0f), wrap(loop) {}
  void Add(size_t i, double v) {
    if (i >= s.size()) {
      if (!wrap || s.empty()) return;
      i %= s.size();
    }
    s[i] += static_cast<float>(v);
  }
};

/// A note with a linear attack and an exponential decay; `slide` bends the pitch to freq * slide by the end.
void Tone(Buffer& b, double start, double dur, double freq, double amp, Wave w, double attack = 0.005,
          double decay = 4.0, double slide = 1.0) {
  const size_t i0 = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(dur * kRate);
  double phase = 0;
  for (size_t k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double f = freq * std::pow(slide, t / dur);
    phase += f / kRate;
    double env = t < attack ? t / attack : std::exp(-(t - attack) * decay);
    const double tail = dur - t;
    if (tail < 0.01) env *= tail / 0.01; // no click at the cut
    b.Add(i0 + k, Osc(w, phase) * amp * env);
  }
}

/// Filtered noise burst; `cutoff` from 0 (dark) to 1 (bright), with its own decay.
void Hiss(Buffer& b, double start, double dur, double amp, double cutoff, double decay, Noise& rng) {
  const size_t i0 = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(dur * kRate);
  double lp = 0;
  for (size_t k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kRate;
    lp += (rng.next() - lp) * cutoff;
    double env = std::exp(-t * decay);
    const double tail = dur - t;
    if (tail < 0.01) env *= tail / 0.01;
    b.Add(i0 + k, lp * amp * env);
  }
}

void Kick(Buffer& b, double at, double amp) { Tone(b, at, 0.25, 110, amp, Wave::Sine, 0.002, 14, 0.35); }
void Hat(Buffer& b, double at, double amp, Noise& rng) { Hiss(b, at, 0.05, amp, 0.9, 60, rng); }
void Snare(Buffer& b, double at, double amp, Noise& rng) {
  Hiss(b, at, 0.18, amp, 0.6, 22, rng);
  Tone(b, at, 0.1, 190, amp * 0.5, Wave::Triangle, 0.001, 30);
}

AudioClipPtr Finish(std::string name, Buffer& b, float peak) {
  float m = 0;
  for (float v : b.s) m = std::max(m, std::abs(v));
  if (m > 0) {
    for (float& v : b.s) v *= peak / m;
  }
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->samples = std::move(b.s);
  return c;
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The engine: a 60 Hz firing note and its harmonics in a 0.5 s loop, every partial a whole number of
// cycles long so the loop has no seam; pitch comes from the source.
AudioClipPtr Engine() {
  Buffer b(0.5, true);
  Noise rng;
  const double partials[][2] = {{60, 0.55}, {120, 0.35}, {180, 0.22}, {240, 0.12}, {360, 0.06}, {30, 0.25}};
  for (size_t k = 0; k < b.s.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    double v = 0;
    for (const auto& p : partials) v += std::sin(2 * kPi * p[0] * t) * p[1];
    const double firing = 0.75 + 0.25 * std::sin(2 * kPi * 30 * t);
    b.s[k] = static_cast<float>(v * firing);
  }
  // A little rumble, low-passed around the loop twice so its start and end meet.
  double lp = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (float& v : b.s) {
      lp += (rng.next() - lp) * 0.05;
      if (pass == 1) v += static_cast<float>(lp * 0.9);
    }
  }
  return Finish("engine", b, 0.7f);
}

AudioClipPtr Squeal() {
  Buffer b(0.5, true);
  Noise rng;
  for (size_t k = 0; k < b.s.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    // 700, 1050 and 4 cycles per loop: seamless.
    b.s[k] = static_cast<float>(std::sin(2 * kPi * 1400 * t) * 0.5 +
                                std::sin(2 * kPi * 2100 * t + std::sin(2 * kPi * 8 * t)) * 0.25 + rng.next() * 0.12);
  }
  return Finish("squeal", b, 0.45f);
}

AudioClipPtr Coin() {
  Buffer b(0.4);
  Tone(b, 0.0, 0.08, Midi(83), 0.5, Wave::Square, 0.002, 6);
  Tone(b, 0.07, 0.33, Midi(88), 0.5, Wave::Square, 0.002, 9);
  return Finish("coin", b, 0.6f);
}

AudioClipPtr Fuel() {
  Buffer b(0.45);
  Tone(b, 0.0, 0.45, 330, 0.6, Wave::Triangle, 0.01, 3, 2.7);
  Tone(b, 0.0, 0.45, 660, 0.2, Wave::Sine, 0.01, 3, 2.7);
  return Finish("fuel", b, 0.6f);
}

AudioClipPtr Crash() {
  Buffer b(0.9);
  Noise rng;
  Hiss(b, 0.0, 0.9, 1.0, 0.35, 5, rng);
  Hiss(b, 0.02, 0.4, 0.6, 0.9, 12, rng);
  Tone(b, 0.0, 0.5, 70, 0.9, Wave::Sine, 0.002, 7, 0.5);
  return Finish("crash", b, 0.85f);
}

AudioClipPtr Click() {
  Buffer b(0.04);
  Tone(b, 0.0, 0.04, 1800, 0.5, Wave::Sine, 0.0005, 120);
  Noise rng;
  Hiss(b, 0.0, 0.01, 0.3, 0.8, 300, rng);
  return Finish("click", b, 0.5f);
}

AudioClipPtr Beep(std::string name, double freq, double dur) {
  Buffer b(dur);
  Tone(b, 0.0, dur, freq, 0.5, Wave::Square, 0.003, 1.5);
  Tone(b, 0.0, dur, freq * 2, 0.15, Wave::Sine, 0.003, 3);
  return Finish(std::move(name), b, 0.55f);
}

AudioClipPtr StartUp() {
  Buffer b(1.3);
  Noise rng;
  for (int i = 0; i < 4; ++i) Tone(b, i * 0.11, 0.1, 45, 0.5, Wave::Saw, 0.005, 18); // cranking
  Tone(b, 0.45, 0.85, 55, 0.8, Wave::Saw, 0.02, 1.2, 2.2);                           // catches and revs
  Tone(b, 0.45, 0.85, 110, 0.3, Wave::Square, 0.02, 1.5, 2.2);
  Hiss(b, 0.45, 0.6, 0.2, 0.1, 4, rng);
  return Finish("start", b, 0.7f);
}

AudioClipPtr Turbo() {
  Buffer b(0.8);
  Noise rng;
  const size_t n = b.s.size();
  double lp = 0;
  for (size_t k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double cutoff = 0.02 + 0.4 * t / 0.8; // the whoosh opens up
    lp += (rng.next() - lp) * cutoff;
    const double env = std::sin(kPi * t / 0.8);
    b.s[k] = static_cast<float>(lp * env);
  }
  Tone(b, 0.0, 0.8, 900, 0.15, Wave::Sine, 0.2, 1, 2.5); // spool whistle
  return Finish("turbo", b, 0.6f);
}

AudioClipPtr Nitro() {
  Buffer b(1.0);
  Noise rng;
  Hiss(b, 0.0, 1.0, 0.9, 0.5, 2.5, rng);
  Tone(b, 0.0, 1.0, 200, 0.4, Wave::Saw, 0.01, 2, 3.0);
  return Finish("nitro", b, 0.7f);
}

AudioClipPtr Magnet() {
  Buffer b(0.7);
  for (size_t k = 0; k < b.s.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double f = 500 + 200 * std::sin(2 * kPi * 9 * t);
    const double env = std::min(1.0, t / 0.05) * std::exp(-t * 3);
    b.s[k] = static_cast<float>(std::sin(2 * kPi * f * t) * env);
  }
  return Finish("magnet", b, 0.5f);
}

AudioClipPtr Buy() {
  Buffer b(0.6);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) Tone(b, i * 0.07, 0.6 - i * 0.07, Midi(notes[i]), 0.4, Wave::Triangle, 0.003, 5);
  return Finish("buy", b, 0.6f);
}

/// A short loop: melody over bass and drums, `bars` of four beats.
struct Song {
  std::string name;
  double bpm;
  int bars;
  std::vector<int> chords;                  // root note per bar
  std::vector<std::pair<int, double>> tune; // (note or -1 for rest, beats)
  Wave lead;
  bool minor;
};

AudioClipPtr Music(const Song& song) {
  const double beat = 60.0 / song.bpm;
  Buffer b(beat * 4 * song.bars, true);
  Noise rng;
  for (int bar = 0; bar < song.bars; ++bar) {
    const double t0 = bar * 4 * beat;
    const int root = song.chords[static_cast<size_t>(bar) % song.chords.size()];
    const int third = root + (song.minor && bar % 2 == 0 ? 3 : 4);
    for (int q = 0; q < 4; ++q) {
      const double t = t0 + q * beat;
      Kick(b, t, q % 2 == 0 ? 0.8 : 0.5);
      if (q % 2 == 1) Snare(b, t, 0.35, rng);
      Hat(b, t + beat * 0.5, 0.18, rng);
      Hat(b, t, 0.1, rng);
      // Bass walks root, root, fifth, octave.
      const int bassNote[] = {root - 24, root - 24, root - 17, root - 12};
      Tone(b, t, beat * 0.9, Midi(bassNote[q]), 0.45, Wave::Triangle, 0.005, 2.5);
    }
    // Soft pad chord under the bar.
    for (int n : {root - 12, third - 12, root - 5}) Tone(b, t0, beat * 4, Midi(n), 0.07, Wave::Sine, 0.2, 0.6);
  }
  double t = 0;
  const double length = beat * 4 * song.bars;
  for (size_t i = 0; t < length - 1e-6; i = (i + 1) % song.tune.size()) {
    const auto [note, beats] = song.tune[i];
    if (note >= 0) {
      Tone(b, t, beats * beat * 0.95, Midi(note), 0.28, song.lead, 0.01, 2.0);
      Tone(b, t, beats * beat * 0.95, Midi(note + 12), 0.06, Wave::Sine, 0.01, 3.0);
    }
    t += beats * beat;
  }
  return Finish(song.name, b, 0.5f);
}

std::map<std::string, AudioClipPtr, std::less<>> MakeAll() {
  std::map<std::string, AudioClipPtr, std::less<>> m;
  auto put = [&](AudioClipPtr c) { m.emplace(c->name, std::move(c)); };
  put(Engine());
  put(Squeal());
  put(Coin());
  put(Fuel());
  put(Crash());
  put(Click());
  put(Beep("beep", 880, 0.18));
  put(Beep("beep_go", 1320, 0.5));
  put(StartUp());
  put(Turbo());
  put(Nitro());
  put(Magnet());
  put(Buy());
  // C major, bright and bouncy: I V vi IV.
  put(Music(
      {"music1",
       124,
       4,
       {72, 67, 69, 65},
       {{76, 0.5}, {79, 0.5}, {81, 1}, {79, 0.5}, {76, 0.5}, {74, 1}, {74, 0.5}, {76, 0.5}, {79, 1}, {76, 1}, {74, 1},
        {72, 0.5}, {74, 0.5}, {76, 1}, {72, 0.5}, {69, 0.5}, {72, 1}, {77, 0.5}, {76, 0.5}, {74, 1}, {72, 1}, {-1, 1}},
       Wave::Square,
       false}));
  // A minor, rolling: i VI III VII.
  put(Music({"music2",
             104,
             4,
             {69, 65, 72, 67},
             {{69, 1},
              {72, 0.5},
              {76, 0.5},
              {74, 1},
              {72, 1},
              {69, 0.5},
              {72, 0.5},
              {77, 1},
              {76, 1},
              {72, 1},
              {76, 1.5},
              {74, 0.5},
              {72, 1},
              {71, 1},
              {74, 1},
              {71, 0.5},
              {67, 0.5},
              {69, 2}},
             Wave::Triangle,
             true}));
  return m;
}

} // namespace

AudioClipPtr GetClip(std::string_view name) {
  static const auto clips = MakeAll(); // synthesized once, on first use, thread-safe
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

} // namespace rl
