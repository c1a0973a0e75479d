/*
 * Builds an ordered list of folders that may hold the program's data and picks the first one that
 * exists as a directory. One process-wide list serves the calls that take no list of their own,
 * and UseDataSearch replaces it. The disk is checked again on every lookup, so a folder that
 * appears later is found without rebuilding the list.
 */
#include "platform/data_dir.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace rl {
namespace {

// A function-local static, so the default order is built on first use and does not depend on the
// start-up order of globals.
std::vector<DataFolderCandidate>& Current() {
  static std::vector<DataFolderCandidate> order = DataSearchOrder(DataSearchInputs::ForThisProgram());
  return order;
}

} // namespace

DataSearchInputs DataSearchInputs::ForThisProgram() {
  DataSearchInputs in;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) in.executable = exe;
#ifdef RIDGELINE_INSTALLED_DATA_DIR
  in.installed = RIDGELINE_INSTALLED_DATA_DIR;
#endif
#ifdef RIDGELINE_SOURCE_DATA_DIR
  in.sourceTree = RIDGELINE_SOURCE_DATA_DIR;
#endif
  return in;
}

std::vector<DataFolderCandidate> DataSearchOrder(const DataSearchInputs& in) {
  std::vector<DataFolderCandidate> order;
  // Normalizing before the duplicate check lets two spellings of one folder count once, under the
  // first origin: with the program at /opt/r/bin/game, the share entry becomes
  // /opt/r/share/ridgeline.
  auto add = [&](const fs::path& folder, const char* origin) {
    if (folder.empty()) return;
    fs::path clean = folder.lexically_normal();
    if (clean.has_filename() == false && clean.has_parent_path()) clean = clean.parent_path(); // "a/b/" -> "a/b"
    const bool seen = std::any_of(order.begin(), order.end(), [&](const auto& c) { return c.folder == clean; });
    if (!seen) order.push_back({clean, origin});
  };
  if (in.commandLine) {
    // An explicit folder is the whole list, so a wrong one gives an error rather than quietly
    // using other data. Made absolute here, it survives a later change of working directory.
    add(fs::absolute(*in.commandLine), "--data");
    return order;
  }
  if (!in.executable.empty()) {
    const fs::path beside = in.executable.parent_path();
    add(beside / ".." / "share" / "ridgeline", "beside the program");
    add(beside / "data", "beside the program");
  }
  add(in.installed, "installed");
  add(in.sourceTree, "source tree");
  return order;
}

std::optional<fs::path> FindDataFolder(const std::vector<DataFolderCandidate>& order) {
  for (const DataFolderCandidate& c : order) {
    // With an error code, a folder that cannot be examined is passed over instead of throwing.
    std::error_code ec;
    if (fs::is_directory(c.folder, ec)) return c.folder;
  }
  return std::nullopt;
}

std::string DescribeDataSearch(const std::vector<DataFolderCandidate>& order) {
  std::string out;
  for (size_t i = 0; i < order.size(); ++i) {
    out += "  " + std::to_string(i + 1) + ". " + order[i].folder.string() + " (" + order[i].origin + ")\n";
  }
  return out;
}

void UseDataSearch(const DataSearchInputs& in) { Current() = DataSearchOrder(in); }

const std::vector<DataFolderCandidate>& DataSearch() { return Current(); }

std::optional<fs::path> DataFolder() { return FindDataFolder(Current()); }

std::optional<fs::path> FindDataFile(std::string_view file, std::string& error) {
  const std::optional<fs::path> folder = DataFolder();
  if (!folder) {
    error = "no data folder for " + std::string(file) + "; looked in:\n" + DescribeDataSearch(Current());
    return std::nullopt;
  }
  const fs::path path = *folder / file;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    error = std::string(file) + " is missing from the data folder " + folder->string();
    return std::nullopt;
  }
  return path;
}

} // namespace rl
