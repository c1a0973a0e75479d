#pragma once
// Command-line options of the ridgeline program. One table describes them: the parser, --help and the
// manual page are all made from it, so the three cannot disagree.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_dir.h"

namespace rl::app {

struct Options {
  bool help = false;
  bool version = false;
  bool manPage = false;
  bool headless = false;
  bool timedemo = false;
  bool dev = false; // developer shortcuts on
  std::optional<std::string> savePath;
  std::optional<uint64_t> seed;
  std::optional<std::string> scene;
  std::optional<long> frames;
  std::optional<std::string> script;
  std::optional<std::string> replay; // a replay file to play
  std::optional<std::string> dataDir;
  struct IconRequest {
    int size = 0; // pixels, square
    std::string file;
  };
  std::optional<IconRequest> renderIcon;
  /// Runs the game (as opposed to printing something or drawing the icon): needs the data folder.
  [[nodiscard]] bool playsGame() const { return !help && !version && !manPage && !renderIcon; }
};

/// One command-line option.
struct OptionEntry {
  std::string_view name;   // "--save"
  std::string_view alias;  // "-h", or empty
  std::string_view values; // names of the values that follow, "PATH" or "SIZE FILE"; empty for a switch
  std::string_view help;   // one sentence, for --help and the manual page alike
  /// Stores the option's values (as many as `values` names); false with `error` set when one is bad.
  bool (*apply)(Options& o, std::span<const std::string> values, std::string& error);
};
[[nodiscard]] std::span<const OptionEntry> OptionTable();

/// A file or folder the program reads or writes, and what it holds (--help's and the manual's FILES).
struct FileSpec {
  std::string_view path;
  std::string_view what;
};
[[nodiscard]] std::span<const FileSpec> FileTable();
/// How the data folder is chosen, in words (the folders themselves depend on the installation).
[[nodiscard]] std::string_view DataSearchSummary();

inline constexpr int kMinIconSize = 8, kMaxIconSize = 1024;

/// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// --help: the options, then this program's data folder search in order, then the files.
std::string UsageText(const std::vector<DataFolderCandidate>& dataSearch = DataSearch());

} // namespace rl::app
