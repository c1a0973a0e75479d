// The replay file: every field back as written, small for long runs, and a clear refusal (naming the file
// and the reason) for anything that is not a whole replay of this format and game, fuzzed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/replay.h"
#include "platform/replay/replay_bytes.h"

namespace rl {
namespace {

namespace fs = std::filesystem;
using K = InputEvent::Kind;
using Reason = ReplayError::Reason;

/// A replay using every kind of event and of frame step.
Replay Sample() {
  Replay r;
  r.vehicleId = 4;
  r.info = {{"stage", "2"}, {"mode", "0"}};
  r.start.scene = "Desert";
  r.start.buildRandom = "12 34 56";
  r.start.clock.time = 31.25;
  r.start.clock.realTime = 40.5;
  // The times are chosen to be exact or nearly so and differ from field to field, so two clock
  // values swapped on the way show up as a mismatch.
  r.start.clock.fixedTime = 31.24;
  r.start.clock.frameCount = 4000;
  r.start.clock.timeScale = 1;
  r.start.clock.smoothDeltaTime = 0.0081f;
  r.start.clock.targetFrameRate = 120;
  r.start.accumulator = 0.013;
  r.start.focused = false;
  r.start.heldInput = {{K::Key, 3, true}, {K::Pointer, 0, true, {640, 360}}};
  r.start.screen = {1920, 1200};
  r.start.safeArea = {40, 0, 1840, 1200};
  // A negative number checks that the sign survives the encoding.
  r.start.ints = {{"Money", -5}, {"Varsayilan", 4}};
  r.start.strings = {{"OyuncuAdi", "Zoë"}};
  r.finalDigest = 0x1234;
  r.finalBodies = 17;
  r.events = {{K::Key, 4, true},
              {K::Pointer, 0, true, {1.5f, -2}},
              {K::PointerMove, 0, false, {3, 4}},
              {K::PadConnected, 0, true},
              {K::PadButton, 2, true},
              {K::PadAxis, 3, false, {0.25f, 0}},
              {K::Text, 0, false, {}, "ab"},
              {K::Focus, 0, false},
              {K::UiDown, 0, false, {10, 20}},
              {K::UiUp, 0, false, {11, 21}},
              {K::UiMove, 0, false, {12, 22}},
              {K::Click, 0, false, {}, "Canvas/Go"},
              {K::ScreenSize, 0, false, {1600, 900}}};
  // The steps mix whole ticks, equal neighbours, a value that is no whole number of ticks
  // (0.0123456 s is about 14.8 at 1200 a second) and zero, so the encoder has to keep an odd step
  // exactly as well as the common ones.
  const float steps[] = {FrameTicks::FromTicks(10),
                         FrameTicks::FromTicks(10),
                         FrameTicks::FromTicks(11),
                         FrameTicks::FromTicks(30),
                         0.0123456f,
                         0.0123456f,
                         FrameTicks::FromTicks(10),
                         0};
  uint32_t e = 0;
  // Frames 1, 6, 11 and 16 take three events each and frame 21 takes the last one, 13 in all. The
  // frames between them have a count of 0 but still carry the running index, so `firstEvent` never
  // goes down.
  for (size_t i = 0; i < 40; ++i) {
    const uint32_t n =
        i % 5 == 1 && e < r.events.size() ? std::min<uint32_t>(3, static_cast<uint32_t>(r.events.size()) - e) : 0;
    r.frames.push_back({steps[i % std::size(steps)], e, n});
    e += n;
  }
  return r;
}

// Compares what each frame plays, not where its events are stored: `firstEvent` itself is not
// looked at.
bool SameFrames(const Replay& a, const Replay& b) {
  if (a.frames.size() != b.frames.size()) return false;
  for (size_t i = 0; i < a.frames.size(); ++i) {
    // Steps are compared by their bits, so a rounding error in the last place counts as a
    // difference, and so does a zero that changed sign.
    if (std::bit_cast<uint32_t>(a.frames[i].dt) != std::bit_cast<uint32_t>(b.frames[i].dt)) return false;
    const auto ea = a.EventsOf(a.frames[i]), eb = b.EventsOf(b.frames[i]);
    // The four-iterator form also fails when the two frames have different numbers of events.
    if (!std::equal(ea.begin(), ea.end(), eb.begin(), eb.end())) return false;
  }
  return true;
}

TEST(ReplayFormat, EveryFieldComesBackAsWritten) {
  const Replay r = Sample();
  ReplayError error;
  const auto back = DecodeReplay(EncodeReplay(r), "sample", error);
  ASSERT_TRUE(back) << error.message;
  // `Sample` leaves the version alone, so this expects a new `Replay` to carry the running game's
  // version.
  EXPECT_EQ(back->gameVersion, RIDGELINE_VERSION);
  EXPECT_EQ(back->vehicleId, 4);
  EXPECT_EQ(back->info, r.info);
  EXPECT_EQ(back->start.scene, "Desert");
  EXPECT_EQ(back->start.buildRandom, r.start.buildRandom);
  EXPECT_EQ(back->start.clock.time, 31.25);
  EXPECT_EQ(back->start.clock.fixedTime, 31.24);
  EXPECT_EQ(back->start.clock.frameCount, 4000);
  EXPECT_EQ(back->start.clock.smoothDeltaTime, 0.0081f);
  EXPECT_EQ(back->start.clock.targetFrameRate, 120);
  EXPECT_EQ(back->start.accumulator, 0.013);
  EXPECT_FALSE(back->start.focused);
  EXPECT_EQ(back->start.heldInput, r.start.heldInput);
  EXPECT_EQ(back->start.screen, r.start.screen);
  EXPECT_EQ(back->start.safeArea, r.start.safeArea);
  EXPECT_EQ(back->start.ints, r.start.ints);
  EXPECT_EQ(back->start.strings, r.start.strings);
  EXPECT_EQ(back->finalDigest, 0x1234u);
  EXPECT_EQ(back->finalBodies, 17u);
  EXPECT_TRUE(SameFrames(*back, r));
}

TEST(ReplayFormat, TenMinutesOfAWindowsFramesStayWellUnder100KB) {
  struct Case {
    const char* name;
    double fps;
    double jitter; // seconds either way
    bool paced;    // frames end on a beat (vsync, pacing) rather than each adding its own wobble
    size_t most;   // bytes
  };
  // The limits allow less than a byte a frame: at 144 frames a second, ten minutes are 86400
  // frames in under 50000 bytes, header included.
  for (const Case c :
       {Case{"headless", 120, 0, true, 12000}, Case{"vsync 60", 60, 0.001, true, 30000},
        Case{"paced 120", 120, 0.0005, true, 40000}, Case{"vsync 144", 144, 0.0005, true, 50000},
        Case{"free-running 120", 120, 0.0003, false, 40000}, Case{"rough 120", 120, 0.0015, true, 70000}}) {
    SCOPED_TRACE(c.name);
    Replay r = Sample();
    r.frames.clear();
    r.events.clear();
    // Seeded anew for each case, so a case's size does not depend on the cases before it.
    std::mt19937 rng(5);
    FrameTicks ticks;
    double clock = 0;
    const auto frames = static_cast<size_t>(600 * c.fps);
    for (size_t i = 0; i < frames; ++i) {
      const double wobble = std::uniform_real_distribution<double>(-c.jitter, c.jitter)(rng);
      // A paced frame is placed from its number, so one frame's wobble does not shift the later
      // ones. A free-running frame adds to the last clock, so its wobbles pile up and the frames
      // drift off the beat.
      clock = c.paced ? static_cast<double>(i + 1) / c.fps + wobble : clock + 1 / c.fps + wobble;
      // `FrameTicks` turns clock readings into steps of whole ticks. At 144 frames a second a
      // frame is 8.33 ticks, so the steps vary between 8 and 9 even before jitter is added. The
      // headless case skips the clock and repeats one step of ten ticks.
      const float dt = c.jitter == 0 ? 1.0f / 120 : ticks.Step(clock);
      // The index is taken before the push below, so it points at this frame's event if there is
      // one.
      ReplayFrame f{dt, static_cast<uint32_t>(r.events.size()), 0};
      if (i % 90 == 0) { // a pedal change every three-quarters of a second, as a busy driver's
        r.events.push_back({K::Key, static_cast<uint8_t>(i % 180 == 0 ? 1 : 2), (i / 90) % 2 == 0});
        f.eventCount = 1;
      }
      r.frames.push_back(f);
    }
    const size_t bytes = EncodeReplay(r).size();
    RecordProperty(c.name, static_cast<int>(bytes));
    EXPECT_LT(bytes, c.most);
    ReplayError error;
    // The size only counts if nothing was lost to reach it, so the same run must also come back
    // bit for bit.
    const auto back = DecodeReplay(EncodeReplay(r), "long", error);
    ASSERT_TRUE(back) << error.message;
    EXPECT_TRUE(SameFrames(*back, r));
  }
}

/// The bytes of `r`, with the CRC of each section made right again after `edit` changed it: the reader's
/// own checks are what must hold then.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
  // The first twelve bytes, the format number at byte 8 among them, are under no CRC. Then come
  // two sections, each a four-byte little-endian size, that many bytes, and a four-byte CRC. With
  // 100 bytes in the first, its CRC is at 116 and the second section starts at 120.
  size_t at = 12;
  for (int section = 0; section < 2 && at + 4 <= bytes.size(); ++section) {
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
    // A size that reaches past the end is left as it is, for the reader to refuse.
    if (at + 4 + size + 4 > bytes.size()) break;
    const uint32_t crc = replay_bytes::Crc32(std::span(bytes).subspan(at + 4, size));
    for (int i = 0; i < 4; ++i) bytes[at + 4 + size + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
    at += 8 + size;
  }
  return bytes;
}

TEST(ReplayFormat, BadFilesAreRefusedWithTheFileAndTheReason) {
  const std::vector<uint8_t> good = EncodeReplay(Sample());
  Replay otherGame = Sample();
  otherGame.gameVersion = "0.0.1";
  std::vector<uint8_t> otherFormat = good;
  otherFormat[8] = 9;
  std::vector<uint8_t> flipped = good;
  // The last four bytes are the run's CRC, so this bit lies in the data before it and the stored
  // CRC no longer matches.
  flipped[good.size() - 20] ^= 0x40;
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    Reason reason;
    const char* says;
  };
  // The cuts fall in different places: 5 bytes end before the format number, 20 leave only four
  // bytes of the first section's content, and dropping 9 takes the run's CRC and the five bytes
  // before it.
  const Case cases[] = {
      {"empty", {}, Reason::NotAReplay, "not a Ridgeline replay"},
      {"a picture", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}, Reason::NotAReplay, "not a Ridgeline replay"},
      {"cut in the magic", {good.begin(), good.begin() + 5}, Reason::NotAReplay, "not a Ridgeline replay"},
      {"cut in the header", {good.begin(), good.begin() + 20}, Reason::Truncated, "ends inside its header"},
      {"cut in the run", {good.begin(), good.end() - 9}, Reason::Truncated, "ends inside its run"},
      {"a flipped bit", flipped, Reason::Damaged, "run is damaged"},
      {"more after the end", trailing, Reason::Damaged, "more after the run"},
      {"another format", otherFormat, Reason::OtherFormat, "replay format 9"},
      {"another game version", EncodeReplay(otherGame), Reason::OtherGame, "recorded by Ridgeline 0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplayError error;
    EXPECT_FALSE(DecodeReplay(c.bytes, "runs/best.rlr", error));
    EXPECT_EQ(error.reason, c.reason);
    EXPECT_NE(error.message.find("runs/best.rlr: "), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
  }
}

TEST(ReplayFormat, FilesOnDisk) {
  // The process id keeps test runs going on side by side out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("rl_replay_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // `sub` does not exist yet, so saving has to create it.
  const fs::path file = dir / "sub" / "run.rlr";
  std::string error;
  ASSERT_TRUE(SaveReplayFile(file, Sample(), error)) << error;
  EXPECT_FALSE(fs::exists(dir / "sub" / "run.rlr.part")) << "written whole, then renamed";
  ReplayError readError;
  const auto full = LoadReplayFile(file, readError);
  ASSERT_TRUE(full) << readError.message;
  EXPECT_EQ(full->frames.size(), 40u);
  const auto head = PeekReplayFile(file, readError);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->Info("stage"), "2");
  EXPECT_TRUE(head->frames.empty()) << "a peek reads the header alone";

  EXPECT_FALSE(LoadReplayFile(dir / "missing.rlr", readError));
  EXPECT_EQ(readError.reason, Reason::Unreadable);
  EXPECT_NE(readError.message.find("missing.rlr"), std::string::npos);
  EXPECT_FALSE(SaveReplayFile(dir / "sub", Sample(), error)) << "a folder stands where the file would go";
  EXPECT_NE(error.find("sub"), std::string::npos);
  fs::remove_all(dir);
}

// Thousands of mutations of a good file, most of them resealed so that they get past the CRCs: every one
// is either read as a sound replay or refused with a reason, never a crash, a hang or a huge allocation.
TEST(ReplayFormat, FuzzedFilesAreReadOrRefused) {
  const std::vector<uint8_t> good = EncodeReplay(Sample());
  // A fixed seed makes every run try the same mutations, so a failing one can be repeated.
  std::mt19937 rng(2024);
  int refused = 0, read = 0;
  for (int round = 0; round < 6000; ++round) {
    std::vector<uint8_t> b = good;
    const int edits = 1 + static_cast<int>(rng() % 4);
    // A resize to 0 can empty the file, and `rng() % b.size()` would then divide by zero.
    for (int e = 0; e < edits && !b.empty(); ++e) {
      const size_t at = rng() % b.size();
      switch (rng() % 5) {
        case 0:
          b[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
          break;
        case 1:
          b[at] = static_cast<uint8_t>(rng());
          break;
        case 2:
          b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng()));
          break;
        case 3:
          b.erase(b.begin() + static_cast<long>(at));
          break;
        case 4:
          b.resize(at);
          break;
      }
    }
    // About one round in eight keeps its stale CRCs, so the CRC check gets its share of the
    // mutations too.
    if (rng() % 8 != 0) b = Resealed(std::move(b));
    ReplayError error;
    const auto r = DecodeReplay(b, "fuzz", error);
    if (!r) {
      ++refused;
      EXPECT_NE(error.reason, Reason::None);
      // Searching backwards from position 0 can only match at the start, so the message must begin
      // with the name.
      EXPECT_EQ(error.message.rfind("fuzz: ", 0), 0u);
      continue;
    }
    ++read;
    for (const ReplayFrame& f : r->frames) {
      // Widened before adding: in 32 bits a huge `firstEvent` plus a small count could wrap round
      // to a small number and pass.
      ASSERT_LE(static_cast<size_t>(f.firstEvent) + f.eventCount, r->events.size());
      ASSERT_TRUE(std::isfinite(f.dt) && f.dt >= 0);
    }
    // With a fixed step of zero, a loop that takes steps off the accumulated time would never end.
    ASSERT_GT(r->start.clock.fixedDeltaTime, 0);
  }
  EXPECT_GT(refused, 3000);
  // Without this, a reader that refused everything would pass.
  EXPECT_GT(read, 0) << "some mutations (an info value, a pointer's place) still make a sound replay";
}

} // namespace
} // namespace rl
