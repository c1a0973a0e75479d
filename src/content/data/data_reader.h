#pragma once
// Checked reads from one data file. A value that is missing keeps the built-in one already in the target;
// a value of the wrong type or outside what the game can build keeps it too, with one log line naming the
// file, line, key and value, so one mistyped number cannot hang a scene build or eat the memory.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "platform/color.h"

namespace data_read {

/// The values a number may take, both ends included.
struct Range {
  double min, max;
};

class Reader {
public:
  /// `file` is how the log names the file (its path).
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // `where` names the table `t` in log lines ("layout", "vehicle[3]"; empty for the top level).
  void Number(const toml::table& t, std::string_view where, const char* key, Range r, float& out) const;
  /// Whole numbers: a TOML integer, or a float with no fraction.
  void Number(const toml::table& t, std::string_view where, const char* key, Range r, int& out) const;
  void Number(const toml::table& t, std::string_view where, const char* key, Range r, uint32_t& out) const;
  void Text(const toml::table& t, std::string_view where, const char* key, std::string& out) const;
  /// [r, g, b] or [r, g, b, a], each 0 to 1; anything else keeps the whole colour.
  void Colour(const toml::table& t, std::string_view where, const char* key, rl::Color& out) const;
  /// Whole numbers of an array of exactly `count`; a wrong length or element keeps that element.
  void Numbers(const toml::table& t, std::string_view where, const char* key, Range r, int* out, int count) const;

  /// `t[key]` when it is a table (or an array of tables); nullptr when missing, logged when it is
  /// something else.
  [[nodiscard]] const toml::table* Table(const toml::table& t, std::string_view where, const char* key) const;
  [[nodiscard]] const toml::array* Tables(const toml::table& t, const char* key) const;

  /// Logs "file:line: what" (the line of `at`, when known).
  void Note(const toml::node* at, std::string_view what) const;
  [[nodiscard]] const std::string& file() const { return file_; }

private:
  /// The number at `key` if it is one within `r` (and whole when asked); logged otherwise.
  [[nodiscard]] bool Checked(const toml::node& n, const std::string& key, Range r, bool whole,
                             const std::string& fallback, double& value) const;
  std::string file_;
};

/// "where.key", or "key" at the top level.
[[nodiscard]] std::string KeyName(std::string_view where, std::string_view key);
/// A number as a player would write it: 260, 0.5, 1e+30, nan (a float in its own shortest form).
template <class T>
[[nodiscard]] std::string Plain(T v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

} // namespace data_read
