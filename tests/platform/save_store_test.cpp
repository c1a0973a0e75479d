#include "platform/save_store.h"

#include "platform/log.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace rl {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A fresh directory per test, removed afterwards.
class TempDir {
public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "ridgeline-store-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

private:
  fs::path path_;
};

// "k" + 7 -> "k7". (Spelled out: GCC 12 misfires -Wrestrict on "k" + std::to_string(i).)
std::string Numbered(std::string_view prefix, long long n) {
  std::string out(prefix);
  out += std::to_string(n);
  return out;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in `dir` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}

// The engine log lines written since the previous call.
std::string TakeLog() {
  std::string out;
  for (const std::string& line : LogCapture::Take()) out += line + "\n";
  return out;
}

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

// ---------------------------------------------------------------------------
// Behaviour shared by file-backed and in-memory stores.

enum class Backend { kMemory, kFile };
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::kMemory ? "memory" : "file"); }

class SaveStoreBehaviour : public ::testing::TestWithParam<Backend> {
protected:
  std::unique_ptr<SaveStore> Open() {
    return GetParam() == Backend::kMemory ? SaveStore::OpenInMemory() : std::make_unique<SaveStore>(dir_ / "p.db");
  }
  TempDir dir_;
};

INSTANTIATE_TEST_SUITE_P(Backends, SaveStoreBehaviour, ::testing::Values(Backend::kMemory, Backend::kFile),
                         [](const auto& info) { return info.param == Backend::kMemory ? "Memory" : "File"; });

TEST_P(SaveStoreBehaviour, MissingKeysReadAsDefaults) {
  auto store = Open();
  EXPECT_EQ(store->GetInt("Money"), 0);
  EXPECT_EQ(store->GetString("OyuncuAdi"), "");
  EXPECT_FALSE(store->HasKey("Money"));
  EXPECT_FALSE(store->HasKey(""));
  EXPECT_FALSE(store->recovered());
}

TEST_P(SaveStoreBehaviour, IntAndStringOfOneNameAreSeparate) {
  auto store = Open();
  store->SetInt("both", 7);
  store->SetString("both", "seven");
  store->SetInt("int_only", 3);
  store->SetString("str_only", "x");

  EXPECT_EQ(store->GetInt("both"), 7);
  EXPECT_EQ(store->GetString("both"), "seven");
  EXPECT_EQ(store->GetString("int_only"), "");
  EXPECT_EQ(store->GetInt("str_only"), 0);
  EXPECT_TRUE(store->HasKey("int_only"));
  EXPECT_TRUE(store->HasKey("str_only"));
}

TEST_P(SaveStoreBehaviour, DeleteAllRemovesBothKinds) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetString("b", "2");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("a"), 0);
  store->SetInt("a", 1);
  EXPECT_EQ(store->GetInt("a"), 1);
}

// ---------------------------------------------------------------------------
// Values written to a file come back after closing and reopening it.

class SaveStoreFile : public ::testing::Test {
protected:
  fs::path db() const { return dir_ / "progress.db"; }
  TempDir dir_;
};

TEST_F(SaveStoreFile, ValuesSurviveReopen) {
  const std::vector<std::pair<std::string, int>> ints = {
      {"zero", 0}, {"one", 1}, {"minus", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"big", 1'000'000'007},
      {"shared", 7}};
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"ascii", "Player One"},
      {"turkish", "Şoförün güçlü ığdır aracı"},
      {"emoji", "\xF0\x9F\x9A\x99 4x4"},
      {"nul", std::string("a\0b\0", 4)},
      {"binary", std::string("\xFF\xFE\x00\x80", 4)},
      {"long", std::string(200'000, 'r')},
      {"shared", "seven"},  // same name as an int key; each keeps its own value
  };
  {
    SaveStore store(db());
    for (const auto& [k, v] : ints) store.SetInt(k, v);
    for (const auto& [k, v] : strings) store.SetString(k, v);
  }
  SaveStore store(db());
  EXPECT_FALSE(store.recovered());
  EXPECT_EQ(store.file(), db());
  for (const auto& [k, v] : ints) EXPECT_EQ(store.GetInt(k), v) << k;
  for (const auto& [k, v] : strings) {
    EXPECT_EQ(store.GetString(k), v) << k;
    EXPECT_TRUE(store.HasKey(k)) << k;  // an empty string is stored, not missing
  }
}

TEST_F(SaveStoreFile, OverwritesKeepTheLatestValue) {
  {
    SaveStore store(db());
    store.SetInt("Money", 100);
    store.SetInt("Money", 250);
    store.SetString("OyuncuAdi", "first name");
    store.SetString("OyuncuAdi", "");
  }
  {
    SaveStore store(db());
    EXPECT_EQ(store.GetInt("Money"), 250);
    EXPECT_EQ(store.GetString("OyuncuAdi"), "");
    store.SetInt("Money", 250);  // unchanged
    store.SetInt("Money", 0);
  }
  SaveStore store(db());
  EXPECT_EQ(store.GetInt("Money"), 0);
  EXPECT_TRUE(store.HasKey("Money"));
}

TEST_F(SaveStoreFile, WritesReachTheFileBeforeReturning) {
  SaveStore writer(db());
  writer.SetInt("coins", 12);
  writer.SetString("Vibrate", "on");
  // A second connection sees them while the first is still open.
  SaveStore reader(db());
  EXPECT_EQ(reader.GetInt("coins"), 12);
  EXPECT_EQ(reader.GetString("Vibrate"), "on");
}

TEST_F(SaveStoreFile, DeleteAllIsDurable) {
  {
    SaveStore store(db());
    for (int i = 0; i < 50; ++i) {
      store.SetInt(Numbered("k", i), i);
      store.SetString(Numbered("s", i), "v");
    }
    store.DeleteAll();
    store.SetInt("after", 9);
    store.SetInt("k7", 7);  // the value it had before the reset must still be written
  }
  SaveStore store(db());
  EXPECT_EQ(store.GetInt("k7"), 7);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(store.HasKey(Numbered("k", i)), i == 7) << i;
    EXPECT_FALSE(store.HasKey(Numbered("s", i)));
  }
  EXPECT_EQ(store.GetInt("after"), 9);
}

TEST_F(SaveStoreFile, KeysAndValuesAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "'; DROP TABLE int_values; --",
      "\"; DELETE FROM string_values; --",
      "a'b\"c",
      "k; PRAGMA journal_mode=DELETE;",
      "?1",
      "%_*",
      "",
      "Robert'); DROP TABLE Students;--",
  };
  {
    SaveStore store(db());
    store.SetInt("control", 1);
    store.SetString("control", "c");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      store.SetInt(keys[i], static_cast<int>(i) + 10);
      store.SetString(keys[i], keys[i] + "'); DROP TABLE x;--");
    }
  }
  SaveStore store(db());
  EXPECT_FALSE(store.recovered());
  EXPECT_EQ(store.GetInt("control"), 1);
  EXPECT_EQ(store.GetString("control"), "c");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 10) << keys[i];
    EXPECT_EQ(store.GetString(keys[i]), keys[i] + "'); DROP TABLE x;--") << keys[i];
  }
}

TEST_F(SaveStoreFile, CreatesParentDirectories) {
  const fs::path nested = dir_ / "a" / "b" / "c" / "progress.db";
  {
    SaveStore store(nested);
    store.SetInt("x", 1);
    EXPECT_EQ(store.file(), nested);
  }
  EXPECT_TRUE(fs::is_regular_file(nested));
  EXPECT_EQ(SaveStore(nested).GetInt("x"), 1);
}

TEST_F(SaveStoreFile, FilesAreOwnerOnlyWhateverTheUmask) {
  struct UmaskGuard {
    mode_t old = ::umask(0);  // the loosest setting; SQLite alone would make 0644 files
    ~UmaskGuard() { ::umask(old); }
  } guard;
  {
    SaveStore store(db());
    store.SetInt("x", 1);  // the -wal and -shm exist while the store is open
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path p = db();
      p += suffix;
      ASSERT_TRUE(fs::exists(p)) << p;
      EXPECT_EQ(ModeOf(p), 0600u) << p;
    }
  }
  // A file left readable by someone else is tightened at open.
  ::chmod(db().c_str(), 0644);
  { SaveStore store(db()); }
  EXPECT_EQ(ModeOf(db()), 0600u);
}

// ---------------------------------------------------------------------------
// Damaged files are moved aside, never deleted, and the store starts fresh.

struct Damage {
  const char* name;
  void (*make)(const fs::path& db);
  const char* reason;  // appears in the log line
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

void MakeSaveWithData(const fs::path& db) {
  SaveStore store(db);
  for (int i = 0; i < 3000; ++i) store.SetString(Numbered("key", i), std::string(200, 'v'));
}

const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& db) { WriteAll(db, "this is not a database, just text the player pasted\n"); },
     "not a database"},
    {"GarbageWithSidecars",
     [](const fs::path& db) {
       WriteAll(db, std::string(8192, '\x5a'));
       WriteAll(fs::path(db) += "-wal", "stale wal");
       WriteAll(fs::path(db) += "-shm", "stale shm");
     },
     "not a database"},
    {"Truncated",
     [](const fs::path& db) {
       MakeSaveWithData(db);
       fs::resize_file(db, fs::file_size(db) / 2);
     },
     "malformed"},
    {"ScribbledPages",
     [](const fs::path& db) {
       MakeSaveWithData(db);
       std::string bytes = ReadAll(db);
       // Keep the header page so it still looks like a database.
       for (std::size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i * 31);
       WriteAll(db, bytes);
     },
     "integrity check failed"},
};

class SaveStoreDamage : public ::testing::TestWithParam<Damage> {
protected:
  fs::path db() const { return dir_ / "progress.db"; }
  TempDir dir_;
};

INSTANTIATE_TEST_SUITE_P(Kinds, SaveStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveStoreDamage, FileIsMovedAsideAndStoreStartsFresh) {
  GetParam().make(db());
  const std::string before = ReadAll(db());
  const std::optional<std::string> wal_before =
      fs::exists(fs::path(db()) += "-wal") ? std::optional(ReadAll(fs::path(db()) += "-wal")) : std::nullopt;

  TakeLog();
  {
    SaveStore store(db());
    const std::string log = TakeLog();

    EXPECT_TRUE(store.recovered());
    EXPECT_EQ(store.file(), db());
    EXPECT_FALSE(store.HasKey("key0"));
    store.SetInt("Money", 5);

    const auto aside = FilesStartingWith(dir_.path(), "progress.db.corrupt-");
    const auto main_aside = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
      const std::string n = p.filename().string();
      return n.find("-wal") == std::string::npos && n.find("-shm") == std::string::npos;
    });
    ASSERT_NE(main_aside, aside.end()) << log;
    EXPECT_EQ(ReadAll(*main_aside), before);  // moved as found, not repaired or rewritten
    if (wal_before) {
      EXPECT_EQ(ReadAll(fs::path(*main_aside) += "-wal"), *wal_before);
    }

    EXPECT_THAT(log, HasSubstr("[store] "));
    EXPECT_THAT(log, HasSubstr(main_aside->string()));  // says where it went
    EXPECT_THAT(log, HasSubstr(GetParam().reason));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
  SaveStore again(db());
  EXPECT_FALSE(again.recovered());
  EXPECT_EQ(again.GetInt("Money"), 5);
}

TEST(SaveStoreRecovery, EachDamageKeepsItsOwnCopy) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  for (int round = 0; round < 3; ++round) {
    WriteAll(db, Numbered("garbage ", round));
    TakeLog();
    SaveStore store(db);
    TakeLog();
    EXPECT_TRUE(store.recovered());
  }
  // All three within the same second must still be kept apart.
  std::vector<std::string> contents;
  for (const auto& p : FilesStartingWith(dir.path(), "progress.db.corrupt-")) contents.push_back(ReadAll(p));
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("garbage 0", "garbage 1", "garbage 2"));
}

TEST(SaveStoreRecovery, LeftoverJournalWithoutDatabaseIsMovedAside) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  WriteAll(fs::path(db) += "-wal", "orphaned wal");
  TakeLog();
  {
    SaveStore store(db);
    const std::string log = TakeLog();
    EXPECT_TRUE(store.recovered());
    store.SetInt("x", 1);
    EXPECT_THAT(log, HasSubstr(".corrupt-"));
  }
  const auto aside = FilesStartingWith(dir.path(), "progress.db.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(aside[0]), "orphaned wal");
  EXPECT_EQ(SaveStore(db).GetInt("x"), 1);
}

// Nothing usable at the path: the game still runs, on a store in memory, and
// whatever is at the path is left alone.
TEST(SaveStoreRecovery, UnusableLocationFallsBackToMemory) {
  struct Case {
    const char* name;
    fs::path (*make)(const TempDir& dir);  // returns the path to open
    bool (*untouched)(const TempDir& dir);
    const char* reason;
  };
  const Case cases[] = {
      {"file where a directory should be",
       [](const TempDir& dir) {
         WriteAll(dir / "blocker", "keep me");
         return dir / "blocker" / "progress.db";
       },
       [](const TempDir& dir) { return ReadAll(dir / "blocker") == "keep me"; }, "unable to open"},
      {"directory at the path",
       [](const TempDir& dir) {
         fs::create_directories(dir / "progress.db" / "inside");
         return dir / "progress.db";
       },
       [](const TempDir& dir) { return fs::is_directory(dir / "progress.db" / "inside"); }, "not a regular file"},
      {"empty path", [](const TempDir&) { return fs::path(); }, [](const TempDir&) { return true; }, "no path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path db = c.make(dir);
    TakeLog();
    {
      SaveStore store(db);
      const std::string log = TakeLog();

      EXPECT_THAT(log, HasSubstr("[store] "));
      EXPECT_THAT(log, HasSubstr(c.reason));
      EXPECT_THAT(log, HasSubstr("memory"));
      EXPECT_TRUE(store.file().empty());
      EXPECT_FALSE(store.recovered());
      store.SetInt("Money", 3);
      store.SetString("OyuncuAdi", "ada");
      EXPECT_EQ(store.GetInt("Money"), 3);
      EXPECT_EQ(store.GetString("OyuncuAdi"), "ada");
      store.DeleteAll();
      EXPECT_FALSE(store.HasKey("Money"));
    }
    EXPECT_TRUE(c.untouched(dir));
    EXPECT_TRUE(FilesStartingWith(dir.path(), "progress.db.corrupt-").empty());
  }
}

// ---------------------------------------------------------------------------

class ScopedEnv {
public:
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  void Set(const char* value) {
    if (value) ::setenv(name_, value, 1);
    else ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveStoreDefaultPath, FollowsXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME");
  ScopedEnv home("HOME");
  home.Set("/home/racer");
  struct Case {
    const char* xdg;
    const char* expected;
  };
  for (const Case& c : {Case{"/data/xdg", "/data/xdg/ridgeline/progress.db"},
                        Case{nullptr, "/home/racer/.local/share/ridgeline/progress.db"},
                        Case{"", "/home/racer/.local/share/ridgeline/progress.db"},
                        Case{"relative/dir", "/home/racer/.local/share/ridgeline/progress.db"}}) {
    xdg.Set(c.xdg);
    EXPECT_EQ(SaveStore::DefaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
}

// ---------------------------------------------------------------------------
// A writer process killed at random moments never loses an acknowledged write.

#ifdef RIDGELINE_STORE_WRITER

struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of its stdout
};

Child SpawnWriter(const fs::path& db) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::string exe = RIDGELINE_STORE_WRITER;
  std::string arg = db.string();
  char* argv[] = {exe.data(), arg.data(), nullptr};
  Child child;
  if (posix_spawn(&child.pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  child.out = fds[0];
  return child;
}

// Reads whatever is available until `deadline` (or EOF when no deadline).
void Drain(int fd, std::string& into, std::optional<std::chrono::steady_clock::time_point> deadline) {
  char buf[4096];
  for (;;) {
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    }
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    into.append(buf, static_cast<std::size_t>(n));
  }
}

TEST(SaveStoreKill, AcknowledgedWritesSurviveSigkill) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(Numbered("seed ", seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_ms(0, 300);

  int acknowledged = -1;  // highest step any writer has confirmed
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(Numbered("round ", round));
    Child child = SpawnWriter(db);
    ASSERT_GT(child.pid, 0) << "cannot start " << RIDGELINE_STORE_WRITER;
    std::string output;
    Drain(child.out, output, std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms(rng)));
    ::kill(child.pid, SIGKILL);
    Drain(child.out, output, std::nullopt);  // lines written before the kill
    ::close(child.out);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with status " << WEXITSTATUS(status);

    // Only whole lines count; the child may die halfway through printing.
    std::istringstream lines(output.substr(0, output.rfind('\n') + 1));
    int previous = -1;
    for (int step; lines >> step;) {
      if (previous < 0) {
        EXPECT_GT(step, acknowledged) << "writer restarted behind what it had confirmed";
      } else {
        EXPECT_EQ(step, previous + 1);
      }
      previous = step;
    }
    if (previous >= 0) acknowledged = previous;

    SaveStore store(db);
    ASSERT_FALSE(store.recovered()) << "a killed writer left a damaged file";
    ASSERT_FALSE(store.file().empty());
    EXPECT_GT(store.GetInt("next"), acknowledged);
    int missing = 0;
    for (int i = 0; i <= acknowledged; ++i) {
      const std::string n = std::to_string(i);
      if (store.GetInt("k" + n) != i || store.GetString("s" + n) != "step " + n + " çğış") ++missing;
    }
    ASSERT_EQ(missing, 0) << "of " << acknowledged + 1 << " acknowledged steps";
  }
  EXPECT_GT(acknowledged, 100) << "the writer hardly ran; the test proved little";
}

#endif  // RIDGELINE_STORE_WRITER

}  // namespace
}  // namespace rl
