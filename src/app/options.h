#pragma once
// Command-line options of the ridgeline program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rl::app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool timedemo = false;
  std::optional<std::string> savePath;
  std::optional<uint64_t> seed;
  std::optional<std::string> scene;
  std::optional<long> frames;
  std::optional<std::string> script;
};

/// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

} // namespace rl::app
