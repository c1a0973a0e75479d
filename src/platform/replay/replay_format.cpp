// The replay file: magic, format version, a header (game version, vehicle, the game's info) and the run
// (its start, then the frames), each part with its own length and CRC so that a list can read the header
// alone and a damaged file is told from a truncated one.
//
// Frames are coded by op bytes. An op of 0x80 or more is three frames without events whose steps each
// change by -2 to +2 ticks (base-5 digits of op - 0x80): a window's wobbling frame times cost a third of a
// byte a frame. Below 0x80, bits 0-1 say how one frame's step is coded: 0 the same as the frame before, 1
// a change of at most 7 ticks up or down in bits 3-6, 2 a change as a varint, 3 a raw float; bit 2 says a
// count of events follows. A frame with the same step and no events stands for 1 to 16 such frames (bits
// 3-6 hold the number less one), so a steady run costs a byte per 16 frames.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/replay.h"
#include "platform/replay/replay_bytes.h"

namespace rl {
namespace {

using replay_bytes::Reader;
using replay_bytes::Writer;
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'R', 'L', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr uint8_t kSameDt = 0, kSmallDt = 1, kVarDt = 2, kRawDt = 3, kEvents = 4, kPack = 0x80;
// The length less one has to fit the four bits 3-6 of an op, so 16 is the most one byte can
// repeat.
constexpr int kMaxRun = 16;
constexpr int kPackFrames = 3, kPackSpread = 2; // three frames, changes of -2 to +2 ticks

// True when dt is exactly what FromTicks gives for a whole number of ticks, so coding it as ticks
// loses no bit. A step of 20 ticks (1/60 s) passes; 0.0171 s is 20.52 ticks, rounds to 21, comes
// back as 0.0175 and is refused. Negative zero fails the bit comparison too and is kept as a raw
// float.
bool Tickable(float dt, int64_t& ticks) {
  const double t = std::round(static_cast<double>(dt) * FrameTicks::kTicksPerSecond);
  // Written as a negated range so that NaN fails as well. The upper bound keeps the casts to
  // int64_t and uint32_t within range.
  if (!(t >= 0 && t < 1e9)) return false;
  ticks = static_cast<int64_t>(t);
  return std::bit_cast<uint32_t>(FrameTicks::FromTicks(static_cast<uint32_t>(ticks))) == std::bit_cast<uint32_t>(dt);
}

// ---- events ----

bool HasCode(InputEvent::Kind k) {
  using K = InputEvent::Kind;
  return k == K::Key || k == K::PadButton || k == K::PadAxis;
}
bool HasPoint(InputEvent::Kind k) {
  using K = InputEvent::Kind;
  return k == K::Pointer || k == K::PointerMove || k == K::UiDown || k == K::UiUp || k == K::UiMove ||
         k == K::ScreenSize;
}
bool HasText(InputEvent::Kind k) { return k == InputEvent::Kind::Text || k == InputEvent::Kind::Click; }

// The first byte holds the kind in its low seven bits and `on` in the top one, then come only the
// fields that kind uses. A key going down with code 32 is 0x80 0x20. The enum's numbers go into
// the file, so moving a kind changes how existing replays read.
void PutEvent(Writer& w, const InputEvent& e) {
  w.U8(static_cast<uint8_t>(static_cast<uint8_t>(e.kind) | (e.on ? 0x80 : 0)));
  if (HasCode(e.kind)) w.U8(e.code);
  if (HasPoint(e.kind)) {
    w.F32(e.v.x);
    w.F32(e.v.y);
  } else if (e.kind == InputEvent::Kind::PadAxis) {
    w.F32(e.v.x);
  }
  if (HasText(e.kind)) w.Str(e.text);
}

// Expects a fresh event: fields the kind does not carry are left as they are, and the finite test
// at the end covers both coordinates whether or not they were read.
bool GetEvent(Reader& r, InputEvent& e) {
  const uint8_t head = r.U8();
  const uint8_t kind = head & 0x7f;
  if (kind >= static_cast<uint8_t>(InputEvent::Kind::Count)) return false;
  e.kind = static_cast<InputEvent::Kind>(kind);
  e.on = (head & 0x80) != 0;
  if (HasCode(e.kind)) e.code = r.U8();
  if (HasPoint(e.kind)) {
    e.v.x = r.F32();
    e.v.y = r.F32();
  } else if (e.kind == InputEvent::Kind::PadAxis) {
    e.v.x = r.F32();
  }
  if (HasText(e.kind)) e.text = r.Str();
  return !r.failed && std::isfinite(e.v.x) && std::isfinite(e.v.y);
}

void PutEvents(Writer& w, std::span<const InputEvent> events) {
  w.Var(events.size());
  for (const InputEvent& e : events) PutEvent(w, e);
}

// Appends to `out` and does not clear it, since GetFrames gathers the events of all frames in one
// vector. After a failure the vector may end in a half-read event.
bool GetEvents(Reader& r, std::vector<InputEvent>& out) {
  const uint64_t n = r.Count();
  for (uint64_t i = 0; i < n; ++i) {
    if (!GetEvent(r, out.emplace_back())) return false;
  }
  return !r.failed;
}

// ---- start ----

void PutClock(Writer& w, const Time::State& c) {
  for (float f :
       {c.deltaTime, c.unscaledDeltaTime, c.smoothDeltaTime, c.fixedDeltaTime, c.maximumDeltaTime, c.timeScale})
    w.F32(f);
  w.F64(c.time);
  w.F64(c.realTime);
  w.F64(c.fixedTime);
  w.SignedVar(c.frameCount);
  w.SignedVar(c.targetFrameRate);
}

// Reads in the order PutClock writes. inFixedStep is not stored; a run starts between steps, so it
// is set to false here.
void GetClock(Reader& r, Time::State& c) {
  for (float* f :
       {&c.deltaTime, &c.unscaledDeltaTime, &c.smoothDeltaTime, &c.fixedDeltaTime, &c.maximumDeltaTime, &c.timeScale})
    *f = r.F32();
  c.time = r.F64();
  c.realTime = r.F64();
  c.fixedTime = r.F64();
  c.frameCount = r.SignedVar();
  c.targetFrameRate = static_cast<int>(r.SignedVar());
  c.inFixedStep = false;
}

bool SaneClock(const Time::State& c) {
  const bool finite = std::isfinite(c.deltaTime) && std::isfinite(c.unscaledDeltaTime) &&
                      std::isfinite(c.smoothDeltaTime) && std::isfinite(c.time) && std::isfinite(c.realTime) &&
                      std::isfinite(c.fixedTime) && std::isfinite(c.maximumDeltaTime);
  // A fixed step that is not positive would never end the frame's loop of steps.
  return finite && c.fixedDeltaTime >= 1e-4f && c.fixedDeltaTime <= 1 && c.timeScale >= 0 && std::isfinite(c.timeScale);
}

void PutStart(Writer& w, const ReplayStart& s) {
  w.Str(s.scene);
  w.Str(s.buildRandom);
  PutClock(w, s.clock);
  w.F64(s.accumulator);
  // Three flags share a byte: a run that is focused, has heard of its focus and is past its first
  // frame stores 2 + 4 = 6.
  w.U8(static_cast<uint8_t>((s.firstFrame ? 1 : 0) | (s.focused ? 2 : 0) | (s.focusHeard ? 4 : 0)));
  PutEvents(w, s.heldInput);
  for (float f : {s.screen.x, s.screen.y, s.safeArea.x, s.safeArea.y, s.safeArea.z, s.safeArea.w}) w.F32(f);
  w.Var(s.ints.size());
  for (const auto& [k, v] : s.ints) {
    w.Str(k);
    w.SignedVar(v);
  }
  w.Var(s.strings.size());
  for (const auto& [k, v] : s.strings) {
    w.Str(k);
    w.Str(v);
  }
}

bool GetStart(Reader& r, ReplayStart& s) {
  s.scene = r.Str();
  s.buildRandom = r.Str();
  GetClock(r, s.clock);
  s.accumulator = r.F64();
  const uint8_t flags = r.U8();
  s.firstFrame = flags & 1;
  s.focused = flags & 2;
  s.focusHeard = flags & 4;
  if (!GetEvents(r, s.heldInput)) return false;
  for (float* f : {&s.screen.x, &s.screen.y, &s.safeArea.x, &s.safeArea.y, &s.safeArea.z, &s.safeArea.w}) *f = r.F32();
  // An entry takes at least two bytes, one for the key's length and one for the value, which
  // bounds the count by the bytes left.
  const uint64_t ints = r.Count(2);
  for (uint64_t i = 0; i < ints && !r.failed; ++i) {
    // The key is read in a statement of its own because the order in which function arguments are
    // evaluated is not fixed, and the key comes first in the file.
    std::string k = r.Str();
    const int64_t v = r.SignedVar();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    s.ints.emplace_back(std::move(k), static_cast<int>(v));
  }
  const uint64_t strings = r.Count(2);
  for (uint64_t i = 0; i < strings && !r.failed; ++i) {
    std::string k = r.Str();
    s.strings.emplace_back(std::move(k), r.Str());
  }
  // The comparisons refuse NaN sizes. Adding up the safe area needs only one test, as an infinity
  // or NaN in any part carries into the sum.
  const bool sizes = s.screen.x >= 1 && s.screen.x <= 16384 && s.screen.y >= 1 && s.screen.y <= 16384 &&
                     std::isfinite(s.safeArea.x + s.safeArea.y + s.safeArea.z + s.safeArea.w);
  // Less than one second of owed physics time is accepted, so the first frame cannot begin with a
  // huge backlog of steps.
  return !r.failed && sizes && !s.scene.empty() && SaneClock(s.clock) && std::isfinite(s.accumulator) && s.accumulator >= 0 &&
         s.accumulator < 1;
}

// ---- frames ----

/// The op of a pack of three frames from `i`, or 0 when they cannot be packed.
uint8_t PackOp(const Replay& rp, size_t i, int64_t prevTicks, int64_t& lastTicks) {
  // A pack is three whole frames, so the last one or two of a run fall to the other codings.
  if (i + kPackFrames > rp.frames.size()) return 0;
  int code = 0;
  for (int k = kPackFrames - 1; k >= 0; --k) {
    const ReplayFrame& f = rp.frames[i + static_cast<size_t>(kPackFrames - 1 - k)];
    int64_t ticks = 0;
    if (f.eventCount != 0 || !Tickable(f.dt, ticks) || ticks - prevTicks < -kPackSpread ||
        ticks - prevTicks > kPackSpread)
      return 0;
    // The first frame ends up as the most significant digit. Changes of +1, -1 and 0 become digits
    // 3, 1 and 2, so the code is 3 * 25 + 1 * 5 + 2 = 82 and the op 0xD2. The largest code is 124,
    // which fits below 0x80.
    code = code * (2 * kPackSpread + 1) + static_cast<int>(ticks - prevTicks + kPackSpread);
    prevTicks = ticks;
  }
  // Set only on success; the caller carries on from the third frame's ticks. A real op is at least
  // 0x80, so 0 is free to mean no pack.
  lastTicks = prevTicks;
  return static_cast<uint8_t>(kPack + code);
}

// Takes the first coding that fits: a run of three or more repeats, a pack, a shorter run, then a
// single frame. prevDt and prevTicks must change exactly as they do in GetFrames, because the
// changes are stored against them. With 41 frames of 20 ticks, the first is a varint change of +20
// (two bytes) and the other 40 are runs of 16, 16 and 8 (ops 0x78, 0x78, 0x38), five bytes in all.
void PutFrames(Writer& w, const Replay& rp) {
  w.Var(rp.frames.size());
  float prevDt = -1; // no frame before the first
  int64_t prevTicks = 0;
  for (size_t i = 0; i < rp.frames.size();) {
    const ReplayFrame& f = rp.frames[i];
    const auto events = rp.EventsOf(f);
    // Compared by bits, so that a repeat restores the very same float.
    const bool same = std::bit_cast<uint32_t>(f.dt) == std::bit_cast<uint32_t>(prevDt);
    size_t run = 0;
    while (same && run < kMaxRun && i + run < rp.frames.size() && rp.frames[i + run].eventCount == 0 &&
           std::bit_cast<uint32_t>(rp.frames[i + run].dt) == std::bit_cast<uint32_t>(prevDt))
      ++run;
    int64_t packedTicks = 0;
    // A run of three or more already covers at least as many frames in its byte as a pack would. A
    // shorter one may do better as part of a pack, such as two equal steps followed by a change of
    // one tick.
    if (run < kPackFrames) {
      if (const uint8_t op = PackOp(rp, i, prevTicks, packedTicks)) {
        w.U8(op);
        prevTicks = packedTicks;
        prevDt = rp.frames[i + kPackFrames - 1].dt;
        i += kPackFrames;
        continue;
      }
    }
    if (run > 0) {
      w.U8(static_cast<uint8_t>(kSameDt | ((run - 1) << 3)));
      i += run;
      continue;
    }
    const uint8_t ev = events.empty() ? 0 : kEvents;
    int64_t ticks = 0;
    // Only a frame with events gets here with the same step; without events it would have made a
    // run of at least one.
    if (same) {
      w.U8(kSameDt | ev);
    } else if (Tickable(f.dt, ticks)) {
      const uint64_t z = replay_bytes::ZigZag(ticks - prevTicks);
      // Four bits hold zigzag values 0 to 15, which are changes of -8 to +7 ticks.
      if (z < 16) {
        w.U8(static_cast<uint8_t>(kSmallDt | ev | (z << 3)));
      } else {
        w.U8(kVarDt | ev);
        w.Var(z);
      }
      prevTicks = ticks;
    } else {
      // prevTicks stays at the last frame coded in ticks, here and in GetFrames, so the next
      // change is measured from there and not from this raw step.
      w.U8(kRawDt | ev);
      w.F32(f.dt);
    }
    prevDt = f.dt;
    if (ev) PutEvents(w, events);
    ++i;
  }
}

bool GetFrames(Reader& r, Replay& rp) {
  const uint64_t count = r.Var();
  // One byte yields at most 16 frames, so with 10 bytes left a count above 160 cannot be true.
  // Testing this before the reserve keeps a damaged count from asking for a huge allocation.
  if (r.failed || count > static_cast<uint64_t>(r.left()) * kMaxRun) return false;
  rp.frames.reserve(count);
  float prevDt = -1;
  int64_t prevTicks = 0;
  while (rp.frames.size() < count) {
    const uint8_t op = r.U8();
    if (r.failed) return false;
    if (op >= kPack) {
      int code = op - kPack;
      // Three base-5 digits end at 124, so ops 0xFD to 0xFF have no meaning. A pack must not run
      // past the promised count either.
      if (code >= 125 || rp.frames.size() + kPackFrames > count) return false;
      int digits[kPackFrames];
      // The last frame is the lowest digit, so the digits are taken off from the back and then
      // applied in playing order.
      for (int k = kPackFrames - 1; k >= 0; --k) {
        digits[k] = code % (2 * kPackSpread + 1) - kPackSpread;
        code /= 2 * kPackSpread + 1;
      }
      for (int d : digits) {
        prevTicks += d;
        // The same limits as in Tickable, tested before the cast to uint32_t.
        if (prevTicks < 0 || prevTicks >= 1000000000) return false;
        prevDt = FrameTicks::FromTicks(static_cast<uint32_t>(prevTicks));
        rp.frames.push_back({prevDt, static_cast<uint32_t>(rp.events.size()), 0});
      }
      continue;
    }
    const uint8_t kind = op & 3;
    const bool events = op & kEvents;
    if (kind == kSameDt && !events) {
      const size_t run = ((op >> 3) & 15) + 1u;
      // prevDt is still -1 before the first frame, when there is no step to repeat.
      if (prevDt < 0 || rp.frames.size() + run > count) return false;
      for (size_t k = 0; k < run; ++k) rp.frames.push_back({prevDt, static_cast<uint32_t>(rp.events.size()), 0});
      continue;
    }
    // Used as it is by a frame with the same step and events. If that is the first frame, the -1
    // is refused by the test for negative steps below.
    float dt = prevDt;
    if (kind == kSmallDt || kind == kVarDt) {
      const uint64_t z = kind == kSmallDt ? ((op >> 3) & 15) : r.Var();
      prevTicks += replay_bytes::UnZigZag(z);
      if (prevTicks < 0 || prevTicks >= 1000000000) return false;
      dt = FrameTicks::FromTicks(static_cast<uint32_t>(prevTicks));
    } else if (kind == kRawDt) {
      dt = r.F32();
    } else if (op >> 3) {
      return false;
    }
    if (r.failed || !std::isfinite(dt) || dt < 0) return false;
    prevDt = dt;
    ReplayFrame f{dt, static_cast<uint32_t>(rp.events.size()), 0};
    if (events) {
      const size_t before = rp.events.size();
      // PutFrames sets the events bit only when there are some, so an empty list behind it means
      // damage.
      if (!GetEvents(r, rp.events) || rp.events.size() == before) return false;
      f.eventCount = static_cast<uint32_t>(rp.events.size() - before);
    }
    rp.frames.push_back(f);
  }
  return !r.failed;
}

// ---- header ----

void PutHeader(Writer& w, const Replay& rp) {
  w.Str(rp.gameVersion);
  w.SignedVar(rp.vehicleId);
  w.Var(rp.info.size());
  for (const auto& [k, v] : rp.info) {
    w.Str(k);
    w.Str(v);
  }
}

bool GetHeader(Reader& r, Replay& rp) {
  rp.gameVersion = r.Str();
  const int64_t vehicle = r.SignedVar();
  if (vehicle < INT32_MIN || vehicle > INT32_MAX) return false;
  rp.vehicleId = static_cast<int>(vehicle);
  const uint64_t n = r.Count(2);
  for (uint64_t i = 0; i < n && !r.failed; ++i) {
    std::string k = r.Str();
    rp.info.emplace_back(std::move(k), r.Str());
  }
  // The section has to be used up exactly; bytes left over mean it was not written by PutHeader.
  return !r.failed && r.left() == 0;
}

// The length comes first so that a reader can find the end of a section without parsing it. The
// CRC covers the contents, not the length.
void PutSection(Writer& out, const Writer& section) {
  out.Fixed32(static_cast<uint32_t>(section.bytes.size()));
  out.Bytes(section.bytes);
  out.Fixed32(replay_bytes::Crc32(section.bytes));
}

using Reason = ReplayError::Reason;

// Returns false so that a reader can report and leave in one statement.
bool Fail(ReplayError& error, Reason reason, std::string_view name, std::string_view why) {
  error.reason = reason;
  error.message = std::string(name) + ": " + std::string(why);
  return false;
}

/// The next section's bytes, checked against their CRC.
bool GetSection(Reader& r, std::span<const uint8_t>& out, std::string_view name, std::string_view part,
                ReplayError& error) {
  const uint32_t size = r.Fixed32();
  out = r.Bytes(size);
  const uint32_t crc = r.Fixed32();
  // Has to come before the CRC test: a failed read leaves `out` empty and `crc` zero, and the CRC
  // of no bytes is zero, so the two would match. A length damaged upwards past the end of the file
  // is also reported as truncated.
  if (r.failed) return Fail(error, Reason::Truncated, name, "the file ends inside its " + std::string(part));
  if (replay_bytes::Crc32(out) != crc)
    return Fail(error, Reason::Damaged, name, "its " + std::string(part) + " is damaged");
  return true;
}

/// Magic, format version and the header; `peek` stops there.
std::optional<Replay> Decode(std::span<const uint8_t> bytes, std::string_view name, ReplayError& error, bool peek) {
  error = {};
  Reader r(bytes);
  const auto magic = r.Bytes(sizeof kMagic);
  // The failed test is needed because a short read gives an empty span, which std::equal would
  // accept.
  if (r.failed || !std::equal(magic.begin(), magic.end(), kMagic)) {
    Fail(error, Reason::NotAReplay, name, "not a Ridgeline replay");
    return std::nullopt;
  }
  const uint32_t format = r.Fixed32();
  if (r.failed) {
    Fail(error, Reason::Truncated, name, "the file ends inside its header");
    return std::nullopt;
  }
  // Tested before any section is read, so that a file in another format is named as such and not
  // called damaged.
  if (format != Replay::kFormatVersion) {
    Fail(error, Reason::OtherFormat, name,
         "replay format " + std::to_string(format) + "; this game reads format " +
             std::to_string(Replay::kFormatVersion));
    return std::nullopt;
  }
  Replay rp;
  std::span<const uint8_t> header, run;
  if (!GetSection(r, header, name, "header", error)) return std::nullopt;
  Reader hr(header);
  if (!GetHeader(hr, rp)) {
    Fail(error, Reason::Damaged, name, "its header does not read as one");
    return std::nullopt;
  }
  // Returns before the game version is compared, so a list can still show replays from other
  // versions of the game.
  if (peek) return rp;
  if (rp.gameVersion != RIDGELINE_VERSION) {
    Fail(error, Reason::OtherGame, name,
         "recorded by Ridgeline " + rp.gameVersion + "; this is " + RIDGELINE_VERSION +
             ", whose physics may drive it elsewhere");
    return std::nullopt;
  }
  if (!GetSection(r, run, name, "run", error)) return std::nullopt;
  // The run is the last section, so anything behind it is refused.
  if (r.left() != 0) {
    Fail(error, Reason::Damaged, name, "there is more after the run");
    return std::nullopt;
  }
  Reader rr(run);
  // The && chain fixes the order of reading, which is that of EncodeReplay: start, digest, body
  // count, frames. The first failure skips the rest.
  const bool ok = GetStart(rr, rp.start) &&
                  [&] {
                    rp.finalDigest = rr.Fixed64();
                    rp.finalBodies = static_cast<uint32_t>(rr.Var());
                    return !rr.failed;
                  }() &&
                  GetFrames(rr, rp) && rr.left() == 0;
  if (!ok) {
    Fail(error, Reason::Damaged, name, "its run does not read as one");
    return std::nullopt;
  }
  return rp;
}

std::optional<std::vector<uint8_t>> ReadAll(const fs::path& file, ReplayError& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Fail(error, Reason::Unreadable, file.string(), "cannot be opened");
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file is normal and does not set badbit; a read error does.
  if (in.bad()) {
    Fail(error, Reason::Unreadable, file.string(), "cannot be read");
    return std::nullopt;
  }
  return bytes;
}

} // namespace

// A view into `events`, valid until that vector changes. The frame's range has to lie within it.
std::span<const InputEvent> Replay::EventsOf(const ReplayFrame& f) const {
  return std::span<const InputEvent>(events).subspan(f.firstEvent, f.eventCount);
}

std::string Replay::Info(std::string_view key) const {
  for (const auto& [k, v] : info) {
    if (k == key) return v;
  }
  return {};
}

// Replaces the first entry with this key in place, so entries keep their order, and appends when
// there is none.
void Replay::SetInfo(std::string_view key, std::string value) {
  for (auto& [k, v] : info) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  info.emplace_back(std::string(key), std::move(value));
}

double Replay::Duration() const {
  double s = 0;
  // Summed in double so that small steps are not rounded away as a long run adds up.
  for (const ReplayFrame& f : frames) s += f.dt;
  return s;
}

std::vector<uint8_t> EncodeReplay(const Replay& rp) {
  Writer out;
  out.Bytes(std::span(reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic));
  out.Fixed32(Replay::kFormatVersion);
  // Each part is built in its own Writer because its length and CRC frame the contents and are
  // known only once it is complete.
  Writer header;
  PutHeader(header, rp);
  PutSection(out, header);
  Writer run;
  PutStart(run, rp.start);
  run.Fixed64(rp.finalDigest);
  run.Var(rp.finalBodies);
  PutFrames(run, rp);
  PutSection(out, run);
  // A member is not moved implicitly on return, so without std::move the whole buffer would be
  // copied.
  return std::move(out.bytes);
}

std::optional<Replay> DecodeReplay(std::span<const uint8_t> bytes, std::string_view name, ReplayError& error) {
  return Decode(bytes, name, error, false);
}

bool SaveReplayFile(const fs::path& file, const Replay& replay, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeReplay(replay);
  std::error_code ec;
  // An error here is not reported by itself; if the folder is missing, opening the temporary fails
  // below.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  temp += ".part";
  {
    // The inner scope closes the stream before the rename. The flush pushes buffered bytes out
    // first, so that a full disk shows in the test of `out`.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      error = temp.string() + ": cannot be written";
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    // The message is taken before the cleanup, which overwrites `ec`.
    error = file.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<Replay> LoadReplayFile(const fs::path& file, ReplayError& error) {
  const auto bytes = ReadAll(file, error);
  if (!bytes) return std::nullopt;
  return Decode(*bytes, file.string(), error, false);
}

// The whole file is read even so; what is saved is checking and decoding the run.
std::optional<Replay> PeekReplayFile(const fs::path& file, ReplayError& error) {
  const auto bytes = ReadAll(file, error);
  if (!bytes) return std::nullopt;
  return Decode(*bytes, file.string(), error, true);
}

namespace replay_bytes {
uint32_t Crc32(std::span<const uint8_t> bytes) {
  // The table is built once, on the first call. Each entry is the CRC step for one byte value, so
  // the loop below handles a byte at a time in place of eight bits.
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
} // namespace replay_bytes

// Rounding the total and not each step keeps errors from adding up: at 144 frames a second a frame
// is 8.33 ticks, the totals are 8, 17 and 25 and the steps 8, 9 and 8.
float FrameTicks::Step(double seconds) {
  const auto tick = static_cast<int64_t>(std::llround(std::max(0.0, seconds) * kTicksPerSecond));
  const int64_t step = std::max<int64_t>(0, tick - lastTick_);
  // Never moves back, so if `seconds` drops the steps are zero until it passes the earlier
  // maximum, and no time is counted twice.
  lastTick_ = std::max(lastTick_, tick);
  return FromTicks(static_cast<uint32_t>(std::min<int64_t>(step, 1000000000)));
}

} // namespace rl
