/*
 * Checks in stages and stops at the first failure: find the folder, list its .toml files, confirm
 * the required tables exist, then parse every listed file. A missing table is therefore reported
 * before a damaged one.
 */
#include "app/data_check.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <toml++/toml.h>

#include "content/data/loader.h"

namespace fs = std::filesystem;

namespace rl::app {
namespace {

// Tests syntax only; the parsed table is thrown away, so wrong or absent values inside it are not
// noticed here.
bool CheckTable(const fs::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  try {
    (void)toml::parse(in, file.string());
  } catch (const toml::parse_error& e) {
    const auto& at = e.source().begin;
    error = file.string() + " is damaged (line " + std::to_string(at.line) + ", column " + std::to_string(at.column) +
            "): " + std::string(e.description());
    return false;
  }
  return true;
}

} // namespace

bool CheckDataFolder(const std::vector<DataFolderCandidate>& search, std::string& error) {
  const auto folder = FindDataFolder(search);
  if (!folder) {
    // With a folder named on the command line as the sole candidate, a list of places searched
    // would add nothing.
    if (search.size() == 1 && search[0].origin == "--data") {
      error = "the data folder " + search[0].folder.string() + " (given with --data) does not exist";
    } else {
      error = "no data folder was found; looked in:\n" + DescribeDataSearch(search);
    }
    return false;
  }
  std::vector<fs::path> tables;
  std::error_code ec;
  // The error_code forms of the constructor and increment do not throw; a failure ends the loop
  // and is reported just after it, so a partly read list is never used.
  for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".toml") tables.push_back(it->path());
  }
  if (ec) {
    error = "cannot read the data folder " + folder->string() + ": " + ec.message();
    return false;
  }
  for (const char* name : kDataTables) {
    if (!fs::is_regular_file(*folder / name, ec)) {
      error = name + std::string(" is missing from the data folder ") + folder->string();
      return false;
    }
  }
  std::sort(tables.begin(), tables.end()); // the same file is named first on every run
  for (const fs::path& t : tables) {
    if (!CheckTable(t, error)) return false;
  }
  return true;
}

} // namespace rl::app
