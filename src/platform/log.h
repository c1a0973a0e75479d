#pragma once
// Plain log lines: printed to stderr and kept for automation scripts that expect them.
#include <string>
#include <string_view>
#include <vector>

namespace rl {

void Log(std::string_view line);
/// Logs `line` only the first time `key` is seen in this process, for bad input that could repeat every step.
void LogOnce(std::string_view key, std::string_view line);

class LogCapture {
public:
  /// Lines logged since the last call to Take(); the buffer is then emptied.
  static std::vector<std::string> Take();
  static void SetEcho(bool echo); // false silences stderr (tests)
};

} // namespace rl
