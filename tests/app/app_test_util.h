#pragma once
// Helpers for the desktop tests: a scratch folder per test, files written in one line, and the
// program run as a player would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <sys/wait.h>

namespace app_test {

namespace fs = std::filesystem;

class TempDir {
public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "ridgeline-app-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

private:
  fs::path path_;
};

inline void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// A copy of the game's real data folder, to damage as a test needs.
inline fs::path CopyOfGameData(const fs::path& into) {
  const fs::path data = into / "data";
  fs::create_directories(data);
  fs::copy(fs::path(RIDGELINE_TEST_DIR) / ".." / "data", data, fs::copy_options::recursive);
  return data;
}

/// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

struct RunResult {
  int status = -1;    // exit status
  std::string output; // stdout and stderr together
};

/// Runs the game program with `args` (already quoted for the shell) and `env` assignments before it.
inline RunResult RunGame(const std::string& env, const std::string& args) {
  const std::string command =
      "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " '" RIDGELINE_BINARY "' " + args + " 2>&1";
  RunResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int raw = ::pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

} // namespace app_test
