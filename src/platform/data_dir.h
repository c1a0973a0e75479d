#pragma once
// Where the game's data folder (the TOML tables) is found. One search order, shown by --help and named
// again in the message for a file that is missing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

/// One folder the search looks in, and why it is on the list ("--data", "beside the program", ...).
struct DataFolderCandidate {
  std::filesystem::path folder;
  std::string origin;
};

/// What the search starts from. DataSearchInputs::ForThisProgram() fills in everything but --data.
struct DataSearchInputs {
  std::optional<std::filesystem::path> commandLine; // --data DIR
  std::filesystem::path executable;                 // the running program; empty when unknown
  std::filesystem::path installed;                  // the install prefix's share/ridgeline; empty when none
  std::filesystem::path sourceTree;                 // the checkout's data/; empty in packaged builds
  [[nodiscard]] static DataSearchInputs ForThisProgram();
};

/// The folders to look in, first to last: --data DIR alone when given (a folder asked for by name and
/// silently replaced by another would hide the mistake); else beside the program (../share/ridgeline,
/// then ./data), the installed prefix, the source tree. Duplicates are dropped.
[[nodiscard]] std::vector<DataFolderCandidate> DataSearchOrder(const DataSearchInputs& in);
/// The first candidate that is a folder.
[[nodiscard]] std::optional<std::filesystem::path> FindDataFolder(const std::vector<DataFolderCandidate>& order);
/// One line per candidate: "  1. /usr/share/ridgeline (installed)".
[[nodiscard]] std::string DescribeDataSearch(const std::vector<DataFolderCandidate>& order);

/// The program's search, set once at start-up; until then, DataSearchInputs::ForThisProgram().
void UseDataSearch(const DataSearchInputs& in);
[[nodiscard]] const std::vector<DataFolderCandidate>& DataSearch();
/// The data folder this program reads: the first of DataSearch() that exists.
[[nodiscard]] std::optional<std::filesystem::path> DataFolder();
/// `file` (a name such as "vehicles.toml") in DataFolder(), or nullopt with `error` naming the file and
/// the folder it was looked for in (or every folder searched, when none exists).
[[nodiscard]] std::optional<std::filesystem::path> FindDataFile(std::string_view file, std::string& error);

} // namespace rl
