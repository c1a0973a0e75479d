#include "platform/log.h"

#include <cstdio>
#include <set>

#include "platform/class_field.h"

namespace rl {
namespace {
std::vector<std::string>& Pending() {
  static std::vector<std::string> lines;
  return lines;
}
bool g_echo = true;
constexpr size_t kMaxKept = 4096;
} // namespace

void Log(std::string_view line) {
  if (g_echo) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  auto& lines = Pending();
  if (lines.size() >= kMaxKept) lines.erase(lines.begin(), lines.begin() + kMaxKept / 2);
  lines.emplace_back(line);
}

void LogOnce(std::string_view key, std::string_view line) {
  // Once per engine: a new engine (a new run, or the next test) hears about its own bad input.
  static ClassField<std::set<std::string, std::less<>>> seenField;
  auto& seen = seenField.value();
  if (seen.find(key) != seen.end()) return;
  seen.emplace(key);
  Log(line);
}

std::vector<std::string> LogCapture::Take() {
  std::vector<std::string> out;
  out.swap(Pending());
  return out;
}

void LogCapture::SetEcho(bool echo) { g_echo = echo; }

} // namespace rl
