/*
 * Turns values into a growing byte vector and back, with Writer and Reader as mirror images:
 * fields carry no tags, so a reader has to ask for the same types in the same order as they were
 * written. Reader walks a span it does not own, and its offset moves only after a check against
 * the bytes that remain. Because a failure sticks, a caller can read a whole group of fields and
 * test for it once at the end.
 */
#pragma once
// Little-endian bytes, varints and a CRC for the replay file. The reader never reads past its end: a short
// or bad read sets `failed` and every later read returns zero.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rl::replay_bytes {

[[nodiscard]] uint32_t Crc32(std::span<const uint8_t> bytes);

// Interleaves the signs so that small values of either sign stay short as varints: 0, -1, 1, -2
// become 0, 1, 2, 3. The shift by 63 spreads the sign over all the bits.
inline uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
inline int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

class Writer {
public:
  std::vector<uint8_t> bytes;
  void U8(uint8_t v) { bytes.push_back(v); }
  void Fixed32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Fixed64(uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
  void Var(uint64_t v) {
    while (v >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(v));
  }
  void SignedVar(int64_t v) { Var(ZigZag(v)); }
  void F32(float v) { Fixed32(std::bit_cast<uint32_t>(v)); }
  void F64(double v) { Fixed64(std::bit_cast<uint64_t>(v)); }
  void Str(std::string_view s) {
    Var(s.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  void Bytes(std::span<const uint8_t> b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
};

class Reader {
public:
  explicit Reader(std::span<const uint8_t> b) : b_(b) {}
  bool failed = false;
  [[nodiscard]] size_t left() const { return failed ? 0 : b_.size() - at_; }
  [[nodiscard]] size_t offset() const { return at_; }

  uint8_t U8() { return Take(1) ? b_[at_ - 1] : 0; }
  uint32_t Fixed32() {
    if (!Take(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b_[at_ - 4 + i]) << (8 * i);
    return v;
  }
  uint64_t Fixed64() {
    if (!Take(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(b_[at_ - 8 + i]) << (8 * i);
    return v;
  }
  uint64_t Var() {
    uint64_t v = 0;
    // Shifts of 0 to 63 allow ten bytes, enough for 64 bits.
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t byte = U8();
      if (failed) return 0;
      v |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return v;
    }
    failed = true; // longer than any 64-bit value
    return 0;
  }
  int64_t SignedVar() { return UnZigZag(Var()); }
  float F32() { return std::bit_cast<float>(Fixed32()); }
  double F64() { return std::bit_cast<double>(Fixed64()); }
  std::string Str() {
    const uint64_t n = Var();
    if (n > left()) {
      failed = true;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(b_.data() + at_), n);
    at_ += n;
    return s;
  }
  std::span<const uint8_t> Bytes(uint64_t n) {
    if (n > left()) {
      failed = true;
      return {};
    }
    at_ += n;
    return b_.subspan(at_ - n, n);
  }
  /// A count of things each taking at least `minBytes`: more than what is left cannot be true.
  uint64_t Count(size_t minBytes = 1) {
    const uint64_t n = Var();
    if (n > left() / (minBytes ? minBytes : 1)) failed = true;
    return failed ? 0 : n;
  }

private:
  bool Take(size_t n) {
    // Compared by subtraction because at_ never exceeds the size, while at_ + n could wrap.
    if (failed || b_.size() - at_ < n) {
      failed = true;
      return false;
    }
    at_ += n;
    return true;
  }
  std::span<const uint8_t> b_;
  size_t at_ = 0;
};

} // namespace rl::replay_bytes
